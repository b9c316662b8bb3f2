// editor/edit_routines.h — EditRoutines' insertion, help and selection
// routines, shared by every window.
#pragma once

#include <cstdint>
#include <string_view>

namespace forms {
class EditControl;
}

namespace quillet {

class Quillet;

// Puts startText before and endText after the selection of `Document`
// (in edit mode startText replaces the selected tag), records the pieces for
// Undo, selects the formerly selected text again and gives the document the
// focus. Outside edit mode it remembers both texts for Redo Last Insert.
void WrapSelection(Quillet& ql, std::string_view startText, std::string_view endText);
// Inserts the last texts WrapSelection remembered around the selection.
void RedoLastInsert(Quillet& ql);

// The program's folder followed by "Quillet.hlp" becomes the help file.
void SetHelpFile(Quillet& ql);
// Opens the help topic of that context number; failures are ignored.
void ShowHelpContext(Quillet& ql, std::int32_t contextId);
// Opens the help engine's search with an empty key.
void ShowHelpSearch(Quillet& ql);

// Selects the whole text of the box.
void SelectAllText(forms::EditControl& box);

}  // namespace quillet
