// The Delete Current Tag issue completes this handler.
#include "editor/main_window.h"

namespace quillet {

void MainWindow::mnuEditDelete_Click() {}

}  // namespace quillet
