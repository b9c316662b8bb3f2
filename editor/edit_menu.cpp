// The Edit menu issue completes these handlers (the enabling on opening, Cut,
// Copy and Paste).
#include "editor/main_window.h"

namespace quillet {

void MainWindow::mnuEdit_Click() {}
void MainWindow::mnuEditCut_Click() {}
void MainWindow::mnuEditCopy_Click() {}
void MainWindow::mnuEditPaste_Click() {}

}  // namespace quillet
