// Edit > Find and Edit > Find Next, and the search they share.
#include <string>

#include "editor/window/find_window.h"
#include "editor/window/main_window.h"
#include "editor/document/selection.h"
#include "editor/document/text_search.h"

namespace quillet {

void FindNext(Quillet& ql) {
    MainWindow& main = *ql.main;
    forms::TextBox& Document = main.Document;
    const FindOutcome outcome = FindNext(Document.Text(), {Document.SelStart(), Document.SelLength()}, ql.Search);
    if (outcome.found) {
        Document.select(static_cast<long>(outcome.selection.start), static_cast<long>(outcome.selection.length));
    } else {
        ql.app.MsgBox(CannotFindText(ql.Search.FindText), kCannotFindStyle, main.Caption());
    }
}

// Setting Text1 loads the window when it is not open; when it is, its Load
// does not run again, so direction and Match Case stay as the user left them.
void MainWindow::mnuEditFind_Click() {
    FindWindow& frmFind = *ql.frmFind;
    frmFind.Text1.Text(Document.SelLength() > 0 ? Document.SelText() : std::string());
    ql.Search.NewFind = true;
    frmFind.Show();
}

void MainWindow::mnuEditFindNext_Click() {
    if (ql.Search.FindText.empty()) {
        mnuEditFind_Click();
    } else {
        FindNext(ql);
    }
}

}  // namespace quillet
