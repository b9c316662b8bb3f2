// setup/install_form.h — `InstallForm`, "Getting started": the installer's one
// window. It shows the destination folder, lets the user change it, and
// Finish installs there. Pixels at 96 dpi.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "setup/com_session.h"
#include "setup/setup_program.h"

namespace setup {

// The window and the state its handlers share. Loading fills the source folder, the two name lists
// and the COM session; Finish later passes them to the installation together with the destination
// shown in the label. Controls are built in declaration order and each takes its parent as first
// argument, so a parent must stand above its children: ButtonPanel before its buttons, and
// Notebook, OriwenDirPage and GroupBox1 in that order before the labels.
class TInstallForm final : public forms::Form {
public:
    explicit TInstallForm(SetupProgram& program);
    ~TInstallForm() override;

    // Held by reference: the handlers reach the messages, the shell and the application through
    // it, so it must outlive the window.
    SetupProgram& program;

    forms::Panel3D ButtonPanel{*this, "ButtonPanel", {.align = forms::Align::Right, .bevelOuter = 0, .width = 87}};
    forms::CommandButton PreviousButton{ButtonPanel, "PreviousButton",
                                        {.caption = "<< Previous", .left = 6, .top = 32, .width = 77, .height = 27,
                                         .enabled = false}};
    forms::CommandButton NextButton{ButtonPanel, "NextButton",
                                    {.caption = "Next >>", .left = 6, .top = 72, .width = 77, .height = 27}};
    // Starts disabled; FormCreate enables it once the source folder and lists have been read.
    forms::CommandButton FinishButton{ButtonPanel, "FinishButton",
                                      {.caption = "Finish", .isDefault = true, .picture = "setup_bulb", .left = 6,
                                       .top = 140, .width = 77, .height = 27, .enabled = false}};
    forms::CommandButton CancelBtn{ButtonPanel, "CancelBtn",
                                   {.buttonKind = forms::ButtonKind::Cancel, .left = 6, .top = 182, .width = 77,
                                    .height = 27}};
    forms::Notebook Notebook{*this, "Notebook",
                             {.align = forms::Align::Left, .width = 273,
                              .font = forms::Font{.name = "Arial", .size = 9, .bold = true}}};
    forms::NotebookPage OriwenDirPage{Notebook, "OriwenDirPage",
                                      {.font = forms::Font{.name = "Arial", .size = 9, .bold = true}}};
    forms::Frame GroupBox1{OriwenDirPage, "GroupBox1",
                           {.caption = "Oriwen's directory", .left = 8, .top = 8, .width = 249, .height = 209,
                            .font = forms::Font{.name = "Arial", .size = 9, .bold = true}}};
    forms::Label S1Label1{GroupBox1, "S1Label1",
                          {.caption = "Oriwen is glad to see you!", .autoSize = true, .left = 8, .top = 24,
                           .width = 233, .height = 15, .font = forms::Font{.name = "Arial", .size = 9}}};
    forms::Label S1Label2{GroupBox1, "S1Label2",
                          {.caption = "If you like Oriwen to live in another directory, then press the Change "
                                      "Directory button.",
                           .wordWrap = true, .left = 8, .top = 56, .width = 225, .height = 49,
                           .font = forms::Font{.name = "Arial", .size = 9}}};
    // Holds the destination itself, not just a display of it: Finish reads this caption back. It
    // must end in "/", because file names are appended to it as they are.
    forms::Label OriwenDirLabel{GroupBox1, "OriwenDirLabel",
                                {.autoSize = true, .left = 8, .top = 112, .width = 233, .height = 15,
                                 .font = forms::Font{.name = "Arial", .size = 9, .bold = true}}};
    forms::CommandButton OriwenDirBtn{GroupBox1, "OriwenDirBtn",
                                      {.caption = "Change Directory", .left = 24, .top = 152, .width = 129,
                                       .height = 27, .font = forms::Font{.name = "Arial", .size = 9, .bold = true}}};

    void FormCreate();
    void OriwenDirBtnClick();
    void FinishButtonClick();
    void CancelBtnClick();

private:
    // Closing the main window ends the program.
    void Close();

    // The folder part of the program's path, so "/media/cd/setup" gives "/media/cd/". Choosing
    // another destination leaves it alone.
    std::string FSourceDir;
    // Names as listed in the "RootFiles" section, still unchecked; the copying step converts "\"
    // and turns away names that would leave the folders.
    std::vector<std::string> FRootFiles;
    std::vector<std::string> FHelpFiles;
    // Empty until FormCreate runs, hence the optional. Being the last member, it is destroyed
    // first, while the controls and the program reference still exist.
    std::optional<ComSession> com_;
};

}  // namespace setup
