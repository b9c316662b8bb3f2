#include "editor/window/edit_menu.h"

#include <string>

#include "editor/window/main_window.h"
#include "editor/document/undo.h"

namespace quillet {

// Cut and Paste are recorded like typing, so Undo takes them back and the
// offsets of older operations stay true. The clipboard object gives a paste
// here the copied bytes themselves, and other programs Unicode text with LF.

void CopySelection(Quillet& ql) {
    forms::TextBox& Document = ql.main->Document;
    if (Document.SelLength() == 0) return;
    ql.app.Clipboard().SetText(Document.SelText());
}

void CutSelection(Quillet& ql) {
    forms::TextBox& Document = ql.main->Document;
    if (Document.SelLength() == 0) return;
    ql.app.Clipboard().SetText(Document.SelText());
    ReplaceSelectionRecorded(ql, "");
}

void PasteClipboard(Quillet& ql) { ReplaceSelectionRecorded(ql, ql.app.Clipboard().GetText()); }

// The enabled states are set here, each time the menu opens from the bar or
// as the popup over `Document`, and before each of its items' shortcuts is
// handled, so that Ctrl+Z or Ctrl+V acts on the document and the clipboard as
// they are now.
void MainWindow::mnuEdit_Click() {
    const auto newestCount = UndoStore(*this).newestCount();
    const bool nothingToUndo = lstUndoLastEdit.ListCount() == 0 || (newestCount && *newestCount == 0);
    mnuEditUndo.Enabled(!nothingToUndo);
    const bool selected = Document.SelLength() != 0;
    mnuEditCut.Enabled(selected);
    mnuEditCopy.Enabled(selected);
    mnuEditPaste.Enabled(app().Clipboard().HasText());
}

void MainWindow::mnuEditCut_Click() { CutSelection(ql); }
void MainWindow::mnuEditCopy_Click() { CopySelection(ql); }
void MainWindow::mnuEditPaste_Click() { PasteClipboard(ql); }

}  // namespace quillet
