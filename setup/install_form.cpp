/*
 * Runs the installer's window from loading to program end. The constructor only wires events;
 * loading then finds the distribution folder, reads the file lists and starts COM. The destination
 * lives in the caption of OriwenDirLabel, which the folder chooser rewrites and Finish hands to
 * Install. Finish and Cancel both leave through Close, whose unload leads to the Unload handler
 * that ends the application.
 */
#include "setup/install_form.h"

#include <memory>

#include "setup/default_dir.h"
#include "setup/distribution.h"
#include "setup/installation.h"

namespace setup {

TInstallForm::TInstallForm(SetupProgram& program)
    : forms::Form(program.app, "InstallForm",
                  {.caption = "Getting started", .clientWidth = 373, .clientHeight = 230, .left = 262, .top = 122,
                   .borderStyle = forms::BorderStyle::FixedDialog, .minButton = false, .maxButton = false,
                   .icon = "setup_icon",
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true},
                   .foreColor = forms::vbBlack}),
      program(program) {
    PreviousButton.TabIndex(0);
    NextButton.TabIndex(1);
    FinishButton.TabIndex(2);
    CancelBtn.TabIndex(3);
    OriwenDirBtn.TabIndex(4);

    Load = [this] { FormCreate(); };
    // Goes through this->program because a bare name here would mean the constructor's parameter,
    // which the lambda does not capture.
    Unload = [this](bool&) { this->program.app.End(); };
    OriwenDirBtn.Click = [this] { OriwenDirBtnClick(); };
    FinishButton.Click = [this] { FinishButtonClick(); };
    CancelBtn.Click = [this] { CancelBtnClick(); };
}

// The window's destruction stops COM (ComSession), once.
TInstallForm::~TInstallForm() = default;

void TInstallForm::FormCreate() {
    SetupMessages& messages = program.messages;
    FSourceDir = FolderPart(program.programPath);
    if (!FindDistributionFile(FSourceDir, kExecutableName)) {
        messages.Error("Did not find ORIWEN.EXE.");
        NextButton.Enabled(false);
    }
    OriwenDirLabel.Caption(FSourceDir);
    const std::optional<std::string> setupIni = FindDistributionFile(FSourceDir, kSetupIniName);
    if (!setupIni) {
        messages.Error("Did not find SETUP.INI.");
        NextButton.Enabled(false);
    }
    // Without the file both lists stay empty, so Install copies no listed files.
    if (setupIni) {
        FRootFiles = ListedNames(*setupIni, "RootFiles");
        FHelpFiles = ListedNames(*setupIni, "HelpFiles");
    }
    NextButton.Visible(false);
    PreviousButton.Visible(false);
    FinishButton.Enabled(true);
    com_.emplace(program.shell, messages);
}

void TInstallForm::OriwenDirBtnClick() {
    const auto chooser = std::make_unique<TDefaultDir>(program);
    // Install appends names directly, so "/opt/oriwen" must become "/opt/oriwen/" first. Any other
    // result keeps the old folder.
    if (chooser->ShowModal() == forms::mrOK) OriwenDirLabel.Caption(WithClosingSlash(chooser->DirectoryListBox1.Path()));
}

void TInstallForm::FinishButtonClick() {
    const Distribution distribution{FSourceDir, FRootFiles, FHelpFiles};
    // A false result keeps the window open, so Finish can be pressed again.
    if (Install(distribution, OriwenDirLabel.Caption(), {program.messages, program.shell, com_ && com_->ready()}))
        Close();
}

void TInstallForm::CancelBtnClick() { Close(); }

void TInstallForm::Close() { unload(); }

}  // namespace setup
