// The find issue completes Find and Find Next (and the window `frmFind`).
#include "editor/main_window.h"

namespace quillet {

void MainWindow::mnuEditFind_Click() {}
void MainWindow::mnuEditFindNext_Click() {}

}  // namespace quillet
