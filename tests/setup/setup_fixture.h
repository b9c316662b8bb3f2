// The setup program run headless from a fixture distribution folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "messages.h"
#include "platform/forms/driver.h"
#include "platform/forms/forms.h"
#include "platform/services/headless/headless_services.h"
#include "scratch.h"
#include "setup/default_dir.h"
#include "setup/get_string_form.h"
#include "setup/install_form.h"
#include "setup/setup_program.h"

namespace setup_test {

// Runs the whole program against headless services, with the current folder moved into the scratch
// folder for the length of a test. Members are destroyed in reverse order, so the program goes
// before the driver and the application, and the scratch folder after them.
class SetupWindowTest : public ::testing::Test {
protected:
    SetupWindowTest() : previousFolder_(std::filesystem::current_path()) {
        fake.title = "Setup";
        fake.messageBox.AlwaysAnswer(platform::vbOK);
        fake.shell.SetFolders(
            platform::ShellFolders{scratch / "home/.local/share/applications", scratch / "home/Desktop"});
        fake.shell.linkResults.Always(platform::LinkResult::Ok);
        WriteFile(dist + "setup", "installer");
        WriteFile(dist + "ORIWEN.EXE", "the program");
        WriteFile(dist + "SETUP.INI", "[RootFiles]\r\nReadMe.txt=\r\n[HelpFiles]\r\nOriwen.hlp=\r\n");
        WriteFile(dist + "ReadMe.txt", "read me");
        WriteFile(dist + "Oriwen.hlp", "help");
        // The chooser opens at the process's current folder.
        std::filesystem::current_path(scratch.Path());
    }
    ~SetupWindowTest() override {
        // The program ends while its folders still exist. The current folder is then restored
        // before the scratch folder, a member, is removed.
        program.reset();
        std::filesystem::current_path(previousFolder_);
    }

    // Starts the program: its window is created and shown.
    setup::TInstallForm& Start() {
        // May be called again to restart within a test. The old objects go in reverse order of
        // their making, because the driver and the program are both built on the application. The
        // fake services are kept, so earlier messages and links remain.
        program.reset();
        driver.reset();
        app.reset();
        services = fake.Get();
        app = std::make_unique<forms::Application>(services, forms::ScaleMode::Pixels);
        driver = std::make_unique<forms::Driver>(*app);
        program = std::make_unique<setup::SetupProgram>(*app, dist + "setup");
        program->Start();
        return *program->InstallForm;
    }
    // Valid only after Start and while the window is loaded, since the result is dereferenced
    // without a check.
    setup::TInstallForm& Window() { return *program->InstallForm.loaded(); }
    std::vector<std::string> Messages() const { return Boxes(fake.messageBox); }
    // Runs the forms destroyed by the program's end.
    void Settle() { app->collectGarbage(); }

    platform::headless::HeadlessServices fake;
    platform::Services services;
    ScratchFolder scratch;
    const std::string dist = scratch / "Dist/";
    std::unique_ptr<forms::Application> app;
    std::unique_ptr<forms::Driver> driver;
    std::unique_ptr<setup::SetupProgram> program;

private:
    std::filesystem::path previousFolder_;
};

}  // namespace setup_test
