// editor/edit_menu.h — the clipboard routines of EditRoutines behind the Edit
// menu's Cut, Copy and Paste. Opening the menu (mnuEdit_Click) enables them.
#pragma once

namespace quillet {

class Quillet;

// Put the selected text of `Document` on the clipboard; Cut then deletes it.
// With nothing selected both leave the clipboard alone.
void CopySelection(Quillet& ql);
void CutSelection(Quillet& ql);
// Replaces the selection by the clipboard's text; the caret ends after it.
void PasteClipboard(Quillet& ql);

}  // namespace quillet
