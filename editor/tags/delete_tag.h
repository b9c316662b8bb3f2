// editor/delete_tag.h — Edit > Delete Current Tag (Ctrl+D), also reached from
// the Edit menu that pops up over the document.
#pragma once

namespace quillet {

class Quillet;

// Removes the start tag around the caret of `Document` and its matching end
// tag, leaving the element's content selected, after asking when
// `ConfirmDelete` is 1. Both deletions are one operation of the undo store, so
// that one Undo puts both tags back exactly as they stood.
void DeleteCurrentTag(Quillet& ql);

}  // namespace quillet
