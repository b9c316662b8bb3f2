// The undo issue completes these handlers (recording typed and deleted text,
// trimming the store, Undo).
#include "editor/main_window.h"

namespace quillet {

void MainWindow::Document_KeyDown(int&, int) {}
void MainWindow::Document_KeyPress(int&) {}
void MainWindow::Document_Change() { ql.FileSaved = 0; }
void MainWindow::mnuEditUndo_Click() {}

}  // namespace quillet
