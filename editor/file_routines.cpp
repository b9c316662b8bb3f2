// The file issue completes these routines; until then a command that needs
// them does nothing.
#include "editor/file_routines.h"

#include "editor/main_window.h"

namespace quillet {

void NewDocument(Quillet&) {}
void OpenDocument(Quillet&) {}
void SaveDocument(Quillet&) {}
void SaveDocumentAs(Quillet&) {}

void MainWindow::mnuFileImport_Click() {}
void MainWindow::mnuFileView_Click() {}

}  // namespace quillet
