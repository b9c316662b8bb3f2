// editor/edit_current_tag.h — Edit > Edit Current Tag (Ctrl+E), also reached
// from the Edit menu that pops up over the document.
//
// Finds the start tag of the element around the caret, selects it and opens
// the dialog that builds that element in edit mode, its fields filled from the
// tag (editor/edit_tag_fill.h); the dialog's OK then replaces the selected
// text and its Cancel puts the old selection back. Tags that take no
// attributes are stripped of theirs instead. Every ending that opens no dialog
// leaves edit mode off, the document enabled with the focus, and `main` with
// its normal pointer.
#pragma once

#include <string_view>

namespace quillet {

class Quillet;

void EditCurrentTag(Quillet& ql);

// Whether to go on with an element that needs an enhanced switch: 0
// Netscape's, 1 Internet Explorer's, 2 either. With the switch off the user is
// asked; true for Yes, and always true while the switch is on.
bool EditEnhanced(Quillet& ql, std::string_view tagType, int eType);

}  // namespace quillet
