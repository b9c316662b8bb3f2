// editor/dialogs/font_dialog.h — `frmFont`, the dialog that builds a FONT start
// tag from a size, a colour and an ordered list of typefaces, wrapped with its
// end tag around the selection, or a BASEFONT tag (a base size from 1 to 7)
// put before the selection with no end text. The relative sizes, the base-size
// box and the typeface list are offered only while the enhanced commands of
// either browser are on; without them the window is cut down to the size and
// colour rows.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class FontDialog final : public forms::Form {
public:
    explicit FontDialog(Quillet& ql);

    Quillet& ql;

    // The size and colour rows with the base-size box.
    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = -60, .width = 2235, .height = 1515, .tabIndex = 16}};
    forms::Label lblfontSize{Frame1, "lblfontSize",
                             {.caption = "Font &Size", .alignment = forms::Alignment::Right, .left = 60,
                              .top = 300, .width = 915, .height = 195, .tabIndex = 0}};
    // SIZE: "" and 1 to 7 always, the relative sizes with the enhanced commands.
    forms::ComboBox cmbFontSize{Frame1, "cmbFontSize",
                                {.style = forms::ComboStyle::DropDownList, .left = 1080, .top = 240, .width = 1035,
                                 .height = 300, .tabIndex = 1}};
    // On: a BASEFONT tag of the size alone.
    forms::CheckBox chkFontBase{Frame1, "chkFontBase",
                                {.caption = "Set as &Default Size", .left = 120, .top = 660, .width = 1995,
                                 .height = 255, .enabled = false, .tabIndex = 2}};
    forms::Label lblFontColour{Frame1, "lblFontColour",
                               {.caption = "Font &Colour", .alignment = forms::Alignment::Right, .left = 60,
                                .top = 1080, .width = 915, .height = 195, .tabIndex = 3}};
    // COLOR: six hexadecimal digits RRGGBB.
    forms::TextBox txtFontColour{Frame1, "txtFontColour",
                                 {.maxLength = 6, .left = 1080, .top = 1020, .width = 735, .height = 315,
                                  .tabIndex = 4}};
    forms::Button3D btnFontcolour{Frame1, "btnFontcolour",
                                  {.picture = "dialog_colour", .left = 1800, .top = 1020, .width = 315,
                                   .height = 315, .tabIndex = 5}};

    // The typeface group, shown only with the enhanced commands.
    forms::Frame Frame2{*this, "Frame2",
                        {.left = 60, .top = 1395, .width = 3255, .height = 1785, .visible = false, .tabIndex = 17}};
    forms::Label lblFontName{Frame2, "lblFontName",
                             {.caption = "&Font", .alignment = forms::Alignment::Right, .left = 60, .top = 300,
                              .width = 495, .height = 195, .enabled = false, .tabIndex = 6}};
    // The typeface to add: a screen font, or any name typed.
    forms::ComboBox cmbFontName{Frame2, "cmbFontName",
                                {.style = forms::ComboStyle::DropDownCombo, .sorted = true, .left = 600, .top = 240,
                                 .width = 1875, .height = 300, .enabled = false, .tabIndex = 7}};
    forms::Button3D btnAdd{Frame2, "btnAdd",
                           {.caption = "Add", .left = 2520, .top = 240, .width = 675, .height = 315, .enabled = false,
                            .tabIndex = 8}};
    // FACE: the typefaces in the order the tag names them.
    forms::ListBox lstFontName{Frame2, "lstFontName",
                               {.left = 600, .top = 660, .width = 1875, .height = 1035, .enabled = false,
                                .tabIndex = 9}};
    forms::Button3D btnUp{Frame2, "btnUp",
                          {.picture = "options_arrow_up", .left = 2520, .top = 660, .width = 315, .height = 315,
                           .enabled = false, .tabIndex = 10}};
    forms::Button3D btnDown{Frame2, "btnDown",
                            {.picture = "options_arrow_down", .left = 2880, .top = 660, .width = 315,
                             .height = 315, .enabled = false, .tabIndex = 11}};
    forms::Button3D btnRemove{Frame2, "btnRemove",
                              {.caption = "Remove", .left = 2520, .top = 1380, .width = 675, .height = 315,
                               .enabled = false, .tabIndex = 12}};

    forms::CommandButton btnFontOK{*this, "btnFontOK",
                                   {.caption = "&OK", .isDefault = true, .left = 2400, .top = 60, .width = 915,
                                    .height = 315, .enabled = false, .tabIndex = 13}};
    forms::CommandButton btnFontNO{*this, "btnFontNO",
                                   {.caption = "Cancel", .isCancel = true, .left = 2400, .top = 420, .width = 915,
                                    .height = 315, .tabIndex = 14}};
    forms::CommandButton btnFontHelp{*this, "btnFontHelp",
                                     {.caption = "Help", .left = 2400, .top = 780, .width = 915, .height = 315,
                                      .tabIndex = 15}};

    // OK waits for a size, a colour or a typeface.
    void CheckEnable();

    // ---- handlers ------------------------------------------------------------
    void Form_Load();
    void cmbFontSize_Click();
    void cmbFontSize_Change();
    void chkFontBase_Click();
    void txtFontColour_Change();
    void btnFontcolour_Click();
    void cmbFontName_KeyPress(int& keyAscii);
    void btnAdd_Click();
    void btnRemove_Click();
    void btnUp_Click();
    void btnDown_Click();
    void btnFontOK_Click();
    void btnFontNO_Click();
    void btnFontHelp_Click();

private:
    // The controls that the base-size box switches off and on again.
    void EnableColourAndTypefaces(bool enabled);
    // Moves the selected typeface one place towards `step` (-1 up, +1 down).
    void MoveSelectedTypeface(int step);
};

}  // namespace quillet
