// editor/find_window.h — `frmFind`, the small modeless window of Edit > Find.
// Unlike the property dialogs it leaves `main` enabled and shows no hourglass;
// Find searches and closes it, Cancel only closes it. The search state lives in
// the program object (`Quillet::Search`), so Find Next works after it closed.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class FindWindow final : public forms::Form {
public:
    explicit FindWindow(Quillet& ql);

    Quillet& ql;

    // Frame2 is the border around Label2 and Text1 and comes last in the tab
    // order; it is made first only because it holds them.
    forms::Frame Frame2{*this, "Frame2", {.left = 120, .top = 60, .width = 3495, .height = 555, .tabIndex = 9}};
    forms::Label Label2{Frame2, "Label2",
                        {.caption = "Fi&nd What:", .left = 120, .top = 210, .width = 915, .height = 195,
                         .tabIndex = 0}};
    forms::TextBox Text1{Frame2, "Text1", {.left = 1080, .top = 165, .width = 2295, .height = 285, .tabIndex = 1}};
    forms::Frame Frame1{*this, "Frame1",
                        {.caption = "Direction", .left = 120, .top = 660, .width = 1815, .height = 615,
                         .tabIndex = 2}};
    forms::ControlArray<forms::OptionButton> optDirection{
        Frame1,
        "optDirection",
        {{.caption = "&Up", .left = 120, .top = 270, .width = 735, .height = 255, .tabIndex = 3},
         {.caption = "&Down", .value = true, .left = 900, .top = 270, .width = 855, .height = 255, .tabIndex = 4}}};
    forms::CheckBox chkCase{*this, "chkCase",
                            {.caption = "Match &Case", .left = 2100, .top = 900, .width = 1455, .height = 255,
                             .tabIndex = 5}};
    forms::CommandButton cmdFind{*this, "cmdFind",
                                 {.caption = "&Find", .isDefault = true, .left = 3735, .top = 120, .width = 1140,
                                  .height = 345, .enabled = false, .tabIndex = 6}};
    forms::CommandButton cmdcancel{*this, "cmdcancel",
                                   {.caption = "Cancel", .isCancel = true, .left = 3735, .top = 525, .width = 1140,
                                    .height = 345, .tabIndex = 7}};
    forms::CommandButton btnHelp{*this, "btnHelp",
                                 {.caption = "Help", .left = 3735, .top = 930, .width = 1140, .height = 345,
                                  .tabIndex = 8}};

    void Form_Load();
    void optDirection_Click(int index);
    void chkCase_Click();
    void Text1_Change();
    void Text1_GotFocus();
    void cmdFind_Click();
    void cmdcancel_Click();
    void btnHelp_Click();
};

// Searches `Search.FindText` in `Document` from its selection and selects the
// occurrence, or says "Cannot find" with main's caption as the title.
void FindNext(Quillet& ql);

}  // namespace quillet
