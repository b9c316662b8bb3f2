// editor/preferences/macro_dialog.h — `frmMacro`, "Define Macros": five rows
// of menu caption, start text and end text. OK gives the Macros menu's five
// user items their captions (an empty row: "undefined" and disabled), stores
// the texts and writes them to the profile; Cancel changes nothing. The window
// edits a copy, loaded afresh at each opening.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class MacroDialog final : public forms::Form {
public:
    explicit MacroDialog(Quillet& ql);

    Quillet& ql;

    forms::Label lblMacroCaption{*this, "lblMacroCaption",
                                 {.caption = "Menu Caption", .alignment = forms::Alignment::Center, .left = 840,
                                  .top = 180, .width = 1395, .height = 195, .tabIndex = 23}};
    forms::Label lblMacroStart{*this, "lblMacroStart",
                               {.caption = "Start Text", .alignment = forms::Alignment::Center, .left = 2400,
                                .top = 180, .width = 1935, .height = 195, .tabIndex = 24}};
    forms::Label lblMacroEnd{*this, "lblMacroEnd",
                             {.caption = "End Text", .alignment = forms::Alignment::Center, .left = 4560, .top = 180,
                              .width = 1935, .height = 195, .tabIndex = 25}};
    // Each row's label takes the tab place before its caption box, so its
    // access key moves the focus there.
    forms::Label lblMacro1{*this, "lblMacro1", RowLabel("Macro &1", 0)};
    forms::Label lblMacro2{*this, "lblMacro2", RowLabel("Macro &2", 1)};
    forms::Label lblMacro3{*this, "lblMacro3", RowLabel("Macro &3", 2)};
    forms::Label lblMacro4{*this, "lblMacro4", RowLabel("Macro &4", 3)};
    forms::Label lblMacro5{*this, "lblMacro5", RowLabel("Macro &5", 4)};
    forms::ControlArray<forms::TextBox> txtMacroCaption{*this, "txtMacroCaption", RowBoxes(900, 1275, 1, 235)};
    forms::ControlArray<forms::TextBox> txtMacroStart{*this, "txtMacroStart", RowBoxes(2400, 1935, 2, 0)};
    forms::ControlArray<forms::TextBox> txtMacroEnd{*this, "txtMacroEnd", RowBoxes(4560, 1935, 3, 0)};
    forms::CommandButton btnMacroOK{*this, "btnMacroOK",
                                    {.caption = "OK", .isDefault = true, .left = 6780, .top = 60, .width = 1095,
                                     .height = 495, .tabIndex = 20}};
    forms::CommandButton btnMacroNo{*this, "btnMacroNo",
                                    {.caption = "Cancel", .isCancel = true, .left = 6780, .top = 660, .width = 1095,
                                     .height = 495, .tabIndex = 21}};
    forms::CommandButton btnMacroHelp{*this, "btnMacroHelp",
                                      {.caption = "Help", .left = 6780, .top = 1260, .width = 1095, .height = 495,
                                       .tabIndex = 22}};

    void Form_Load();
    void btnMacroOK_Click();
    void btnMacroNo_Click();
    void btnMacroHelp_Click();

private:
    // Rows lie 480 twips apart from 480; each row takes four tab places.
    static constexpr int kRowTop = 480;
    static constexpr int kRowPitch = 480;
    static forms::Label::Design RowLabel(const char* caption, int row);
    static std::vector<forms::TextBox::Design> RowBoxes(int left, int width, int tabOffset, int maxLength);
    void CloseToDocument();
};

}  // namespace quillet
