/*
 * Builds the program's shared services before its window. Members initialise in declaration order,
 * so messages and shell are ready when InstallForm receives *this, and they outlive it on
 * destruction.
 */
#include "setup/setup_program.h"

#include "setup/install_form.h"

namespace setup {

SetupProgram::SetupProgram(forms::Application& app, std::string programPath)
    : app(app),
      programPath(std::move(programPath)),
      messages(*app.services().messageBox, app.App().Title()),
      shell(*app.services().shell),
      InstallForm(app, *this) {}

SetupProgram::~SetupProgram() = default;

void SetupProgram::Start() { InstallForm->Show(); }

}  // namespace setup
