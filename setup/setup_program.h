// The setup program object: its one window, the services it talks to and the
// path it was started from.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "setup/setup_messages.h"

namespace setup {

class TInstallForm;

// The program's title: the caption of its plain messages.
inline constexpr std::string_view kProgramTitle = "Setup";

class SetupProgram {
public:
    // `programPath`: the full path of the running program, links resolved;
    // its folder is the distribution folder.
    SetupProgram(forms::Application& app, std::string programPath);
    SetupProgram(const SetupProgram&) = delete;
    SetupProgram& operator=(const SetupProgram&) = delete;
    ~SetupProgram();

    forms::Application& app;
    const std::string programPath;
    SetupMessages messages;
    platform::ShellService& shell;

    // The application's main window: closing it ends the program.
    forms::FormSlot<TInstallForm> InstallForm;

    // Creates and shows the main window.
    void Start();
};

}  // namespace setup
