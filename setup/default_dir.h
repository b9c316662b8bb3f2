// setup/default_dir.h — `DefaultDir`, "Default Directories": the folder
// chooser of the Change Directory button, which can also make a new folder.
// Made by its opener for one use, shown modally, read and destroyed. Pixels.
#pragma once

#include "platform/forms/forms.h"
#include "setup/setup_program.h"

namespace setup {

// Two borderless panels divide the client area: 201 pixels on the left for the folder controls and
// 97 on the right for the buttons, leaving 7 of the 305 between them. Members are built in
// declaration order, so each panel must stay above the controls that name it as their parent.
class TDefaultDir final : public forms::Form {
public:
    explicit TDefaultDir(SetupProgram& program);

    // Held by reference, so it must outlive the form; BitBtn3Click needs it for the prompt and for
    // error messages.
    SetupProgram& program;

    forms::Panel3D Panel1{*this, "Panel1", {.align = forms::Align::Left, .bevelOuter = 0, .width = 201}};
    // Attached to the folder list by the constructor; BitBtn3Click also copies its caption to the
    // name prompt.
    forms::Label Label1{Panel1, "Label1",
                        {.left = 8, .top = 8, .width = 185, .height = 16,
                         .font = forms::Font{.name = "Arial", .size = 8.25, .bold = true},
                         .foreColor = forms::vbBlack, .backColor = forms::vbWhite}};
    // Holds the form's result: its Path is the base for a new folder and moves to that folder once
    // it exists.
    forms::DirListBox DirectoryListBox1{Panel1, "DirectoryListBox1",
                                        {.left = 8, .top = 32, .width = 185, .height = 97,
                                         .font = forms::Font{.name = "Arial", .size = 8.25, .bold = true},
                                         .foreColor = forms::vbBlack}};
    forms::DriveListBox DriveComboBox1{Panel1, "DriveComboBox1",
                                       {.left = 8, .top = 136, .width = 185, .height = 20,
                                        .font = forms::Font{.name = "Arial", .size = 8.25, .bold = true},
                                        .foreColor = forms::vbBlack}};
    forms::Panel3D Panel2{*this, "Panel2", {.align = forms::Align::Right, .bevelOuter = 0, .width = 97}};
    forms::CommandButton BitBtn3{Panel2, "BitBtn3",
                                 {.caption = "MakeDir", .left = 8, .top = 16, .width = 81, .height = 30,
                                  .font = forms::Font{.name = "Arial", .size = 8.25, .bold = true},
                                  .foreColor = forms::vbBlack}};
    // Gets no Click handler in the constructor, unlike BitBtn3; its role comes from buttonKind
    // alone.
    forms::CommandButton BitBtn1{Panel2, "BitBtn1",
                                 {.buttonKind = forms::ButtonKind::OK, .left = 8, .top = 80, .width = 81,
                                  .height = 30, .font = forms::Font{.name = "Arial", .size = 8.25, .bold = true},
                                  .foreColor = forms::vbBlack}};
    // Cancelling does not undo MakeDir: a folder already made stays on disk.
    forms::CommandButton BitBtn2{Panel2, "BitBtn2",
                                 {.buttonKind = forms::ButtonKind::Cancel, .left = 8, .top = 120, .width = 81,
                                  .height = 30, .font = forms::Font{.name = "Arial", .size = 8.25, .bold = true},
                                  .foreColor = forms::vbBlack}};

    void BitBtn3Click();
};

}  // namespace setup
