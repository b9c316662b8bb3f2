// The default editing of text boxes and combo edit parts: what a key does to
// the text and selection when no handler stopped it.
#pragma once

#include <string_view>

namespace forms {

class EditControl;

namespace editing {

// Typed or pasted text replaces the selection. A one-line box keeps only the
// first line; MaxLength cuts; a locked box takes nothing.
void insert(EditControl& box, std::string_view text);
// The selection, or the character before the caret (CR LF counts as one when
// both precede it; otherwise one whole UTF-8 sequence).
void backspace(EditControl& box);
// The selection, or the character after the caret.
void deleteForward(EditControl& box);
// Caret and selection keys (33-40, with Shift extending and Ctrl by word or
// to the ends); no change of text. False for other keys.
bool navigate(EditControl& box, int keyCode, int shift);
void copy(EditControl& box);
void cut(EditControl& box);
void paste(EditControl& box);

}  // namespace editing
}  // namespace forms
