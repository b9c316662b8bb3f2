// editor/about_window.h — `About`: the program's name, version and history.
// It has no control box: its button is the only way to close it.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// A fixed-size window whose controls are placed by hand, in the units of the 4035 by 3930 client
// area. Nothing reflows: a longer text needs a larger height here and a new `top` for everything
// below it.
class AboutWindow final : public forms::Form {
public:
    // Hooks up handlers that capture `this`, so the object must stay at its address. Only `ql.app`
    // is read here; `ql.main` is first needed when the form loads.
    explicit AboutWindow(Quillet& ql);

    // A reference, so the `Quillet` must outlive this window, whose handlers reach `main` through
    // it.
    Quillet& ql;

    // Ends at 735 while `Shape2` starts at 720, so the two overlap by 15; keep that when changing
    // either height.
    forms::Shape Shape1{*this, "Shape1", {.left = 0, .top = 0, .width = 4035, .height = 735}};
    forms::Shape Shape2{*this, "Shape2", {.left = 0, .top = 720, .width = 4035, .height = 3195}};
    // Its right edge is at 60 + 510 = 570, just short of the header labels at 600. It is kept out
    // of the tab order.
    forms::PictureBox Picture1{*this, "Picture1",
                               {.picture = "about_logo", .borderStyle = 0, .autoSize = true, .left = 60,
                                .top = 60, .width = 510, .height = 510, .tabStop = false,
                                .backColor = forms::vbWhite}};
    forms::Label Label3{*this, "Label3",
                        {.caption = "Quillet for Windows", .backStyle = 0, .left = 600, .top = 60, .width = 3375,
                         .height = 375, .font = forms::Font{.name = "Arial", .size = 18}}};
    forms::Label Label8{*this, "Label8",
                        {.caption = "V1.3 - 32 Bit", .backStyle = 0, .left = 600, .top = 480, .width = 1515,
                         .height = 195}};
    // Starts 45 after `Label8` ends (600 + 1515 = 2115) and shares the right edge of `Label3`,
    // 3975.
    forms::Label Label2{*this, "Label2",
                        {.caption = "by the Quillet team", .backStyle = 0, .left = 2160, .top = 480,
                         .width = 1815, .height = 255,
                         .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}};
    // The bullet for each paragraph lies 60 below the paragraph's top, here 840 + 60 = 900, so the
    // two must be moved together. Paragraphs are 45 apart: this one ends at 1275 and the next
    // begins at 1320.
    forms::Label Label4{*this, "Label4",
                        {.caption = "  Version 1.0 was the first release: a small editor for writing pages by hand.",
                         .backStyle = 0, .wordWrap = true, .left = 60, .top = 840, .width = 3855, .height = 435}};
    forms::Label Label6{*this, "Label6",
                        {.caption = "  Version 1.3 adds the toolbar settings, macros and the enhanced elements.",
                         .backStyle = 0, .wordWrap = true, .left = 60, .top = 1320, .width = 3855, .height = 435}};
    forms::Label Label1{*this, "Label1",
                        {.caption = "  Quillet began as a tool for writing HTML source quickly, with a command or "
                                    "a dialog for every element. It was made for the 32-bit versions of Windows "
                                    "and runs on any later one.",
                         .backStyle = 0, .wordWrap = true, .left = 60, .top = 1800, .width = 3915, .height = 1035}};
    forms::Label Label5{*this, "Label5",
                        {.caption = "  You can contact me for bug reports (or to find out my address to send me "
                                    "money) by e-mail at:",
                         .backStyle = 0, .wordWrap = true, .left = 60, .top = 2880, .width = 3975, .height = 495}};
    // Red squares standing as bullets before the paragraphs, which begin with
    // two blanks to leave them room.
    forms::ControlArray<forms::Label> Label7{*this, "Label7",
                                             {{.left = 60, .top = 900, .width = 75, .height = 75,
                                               .backColor = forms::vbRed},
                                              {.left = 60, .top = 1380, .width = 75, .height = 75,
                                               .backColor = forms::vbRed},
                                              {.left = 60, .top = 1860, .width = 75, .height = 75,
                                               .backColor = forms::vbRed},
                                              {.left = 60, .top = 2940, .width = 75, .height = 75,
                                               .backColor = forms::vbRed}}};
    // Shows the contact address that `Label5` leads up to, and doubles as the close button.
    forms::Button3D Command3D1{*this, "Command3D1",
                               {.caption = "quillet@example.org", .left = 120, .top = 3420, .width = 3915,
                                .height = 435, .font = forms::Font{.name = "Arial", .size = 15, .bold = true}}};

    // Puts the hourglass on `main`, not on this window, for as long as About is loaded.
    void Form_Load();
    // Restores the default pointer and leaves `cancel` untouched, so it never refuses the
    // unloading.
    void Form_Unload(bool& cancel);
    // Enables `main` before unloading, since a disabled window cannot take the focus that is then
    // given to `Document`.
    void Command3D1_Click();
};

}  // namespace quillet
