// editor/dialogs/table_dialog.h — `frmTable`, the dialog that builds a TABLE
// start tag, optionally followed by a whole CAPTION element, and wraps the
// selection in it and "</TABLE>". Alignment, clearing, width, border, flow and
// wrapping are for everyone; the background colour needs an enhanced switch,
// the three border colours the Internet Explorer one.
#pragma once

#include <optional>
#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// The frames nest three deep, Frame1 around Frame2 around Frame4 and Frame3, and each control
// receives its parent in its initialiser. Members are constructed in declaration order, so a frame
// has to stay above everything placed in it.
class TableDialog final : public forms::Form {
public:
    explicit TableDialog(Quillet& ql);

    // Held by reference, so the Quillet object must outlive the dialog.
    Quillet& ql;

    // Everything but the buttons.
    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = 0, .width = 5580, .height = 3360, .tabIndex = 30}};
    // Positions count from the parent's corner: Frame4 at 60 inside Frame2 at 60 inside Frame1 at
    // 60 lies 180 units from the form's left edge. The frames take tab positions 30 to 33, behind
    // the working controls' 0 to 29.
    forms::Frame Frame2{Frame1, "Frame2", {.left = 60, .top = 120, .width = 5460, .height = 2220, .tabIndex = 31}};

    // The caption group.
    forms::Frame Frame4{Frame2, "Frame4", {.left = 60, .top = 120, .width = 5340, .height = 840, .tabIndex = 32}};
    forms::Label lblTblCaption{Frame4, "lblTblCaption",
                               {.caption = "Ca&ption", .alignment = forms::Alignment::Right, .left = 60,
                                .top = 195, .width = 900, .height = 195, .tabIndex = 0}};
    // This text decides whether a CAPTION element is written at all, and its Change handler
    // enables the caption lists.
    forms::TextBox txtTblCaption{Frame4, "txtTblCaption",
                                 {.left = 1020, .top = 150, .width = 4200, .height = 285, .tabIndex = 1}};
    // Form_Load replaces this caption under the enhanced switch, where a separate vertical list
    // takes over TOP and BOTTOM.
    forms::Label lblTblCaptionAlign{Frame4, "lblTblCaptionAlign",
                                    {.caption = "C&aption Align", .alignment = forms::Alignment::Right,
                                     .left = 60, .top = 540, .width = 1260, .height = 195, .tabIndex = 2}};
    // Disabled at first because the caption starts empty. Its items depend on the enhanced switch,
    // so the same position can mean different words: position 3 is CENTER with the switch and TOP
    // without it.
    forms::ComboBox cmbTblCaptionAlign{Frame4, "cmbTblCaptionAlign",
                                       {.style = forms::ComboStyle::DropDownList, .left = 1380, .top = 480,
                                        .width = 1215, .height = 315, .enabled = false, .tabIndex = 3}};
    forms::Label lblTblCaptionValign{Frame4, "lblTblCaptionValign",
                                     {.caption = "&Vertical Align", .alignment = forms::Alignment::Right,
                                      .left = 2700, .top = 540, .width = 1260, .height = 195, .enabled = false,
                                      .tabIndex = 4}};
    // Needs both a caption and the enhanced switch before it is enabled.
    forms::ComboBox cmbTblCaptionValign{Frame4, "cmbTblCaptionValign",
                                        {.style = forms::ComboStyle::DropDownList, .left = 4020, .top = 480,
                                         .width = 1215, .height = 315, .enabled = false, .tabIndex = 5}};

    // The layout group.
    forms::Frame Frame3{Frame2, "Frame3", {.left = 60, .top = 960, .width = 3180, .height = 1200, .tabIndex = 33}};
    forms::Label lblTblAlign{Frame3, "lblTblAlign",
                             {.caption = "&Table Alignment", .alignment = forms::Alignment::Right, .left = 60,
                              .top = 195, .width = 1440, .height = 195, .tabIndex = 6}};
    // A drop-down list offers only its own items, so BuildTable writes the chosen text without
    // checking it.
    forms::ComboBox cmbTblAlign{Frame3, "cmbTblAlign",
                                {.style = forms::ComboStyle::DropDownList, .left = 1560, .top = 150, .width = 1515,
                                 .height = 315, .tabIndex = 7}};
    forms::Label lblTblClear{Frame3, "lblTblClear",
                             {.caption = "&Until Clear on", .alignment = forms::Alignment::Right, .left = 60,
                              .top = 555, .width = 1440, .height = 195, .tabIndex = 8}};
    // The enabled state is part of the data here: BuildTable writes CLEAR only while this list is
    // enabled, whatever text it shows.
    forms::ComboBox cmbTblClear{Frame3, "cmbTblClear",
                                {.style = forms::ComboStyle::DropDownList, .left = 1560, .top = 510, .width = 1515,
                                 .height = 315, .tabIndex = 9}};
    forms::Label Label1{Frame3, "Label1",
                        {.caption = "Table Wi&dth", .alignment = forms::Alignment::Right, .left = 60, .top = 915,
                         .width = 1440, .height = 195, .tabIndex = 10}};
    // The one list of the dialog that accepts typed text, and therefore the one that
    // PassesWidthTest has to check.
    forms::ComboBox cmbTblWidth{Frame3, "cmbTblWidth",
                                {.style = forms::ComboStyle::DropDownCombo, .left = 1560, .top = 870, .width = 1515,
                                 .height = 315, .tabIndex = 11}};

    // Starts without a tick, and a tick writes BORDER. Clicking it also enables or disables the
    // border colour boxes and their buttons, where the Internet Explorer switch allows them.
    forms::CheckBox chkTblBorder{Frame2, "chkTblBorder",
                                 {.caption = "Table has &Border", .left = 3360, .top = 1080, .width = 2040,
                                  .height = 255, .tabIndex = 12}};
    // Starts ticked because the attribute behind it is negative: clearing the box writes NOWRAP.
    forms::CheckBox chkTblWrap{Frame2, "chkTblWrap",
                               {.caption = "&Wrap Text in Cells", .value = 1, .left = 3360, .top = 1440,
                                .width = 2040, .height = 255, .tabIndex = 13}};
    // Starts ticked, which matches the clear list starting enabled. Clearing it writes NOFLOW and
    // disables that list.
    forms::CheckBox chkTblFlow{Frame2, "chkTblFlow",
                               {.caption = "&Text Surrounds Table", .value = 1, .left = 3360, .top = 1800,
                                .width = 2040, .height = 255, .tabIndex = 14}};

    // The colour rows below Frame2.
    forms::Label lbltblBG{Frame1, "lbltblBG",
                          {.caption = "Back Colour", .alignment = forms::Alignment::Right, .left = 120, .top = 2475,
                           .width = 1620, .height = 195, .enabled = false, .tabIndex = 15}};
    // Enabled by Form_Load under the enhanced switch. Its colour is painted behind the digits of
    // the border boxes as well when the Internet Explorer switch is on.
    forms::TextBox txtTblBG{Frame1, "txtTblBG",
                            {.maxLength = 6, .left = 1800, .top = 2430, .width = 735, .height = 285, .enabled = false,
                             .tabIndex = 16}};
    forms::Button3D btnTblBG{Frame1, "btnTblBG",
                             {.picture = "dialog_colour", .left = 2580, .top = 2415, .width = 315, .height = 315,
                              .enabled = false, .tabIndex = 17}};
    // The three border labels are enabled once, in Form_Load, and do not follow the border check
    // box afterwards.
    forms::Label lblTblborder{Frame1, "lblTblborder",
                              {.caption = "Border Colour", .alignment = forms::Alignment::Right, .left = 2940,
                               .top = 2475, .width = 1470, .height = 195, .enabled = false, .tabIndex = 18}};
    // While this box holds text, its colour is also the text colour of the background box.
    forms::TextBox txtTblBorder{Frame1, "txtTblBorder",
                                {.maxLength = 6, .left = 4470, .top = 2430, .width = 735, .height = 285,
                                 .enabled = false, .tabIndex = 19}};
    forms::Button3D btnTblBorder{Frame1, "btnTblBorder",
                                 {.picture = "dialog_colour", .left = 5220, .top = 2415, .width = 315,
                                  .height = 315, .enabled = false, .tabIndex = 20}};
    forms::Label lblTbl3D1{Frame1, "lblTbl3D1",
                           {.caption = "3D Border Colour 1", .alignment = forms::Alignment::Right, .left = 120,
                            .top = 2895, .width = 1620, .height = 195, .enabled = false, .tabIndex = 21}};
    // Written as BORDERCOLORLIGHT; the caption's number 1 is the light side.
    forms::TextBox txtTbl3D1{Frame1, "txtTbl3D1",
                             {.maxLength = 6, .left = 1800, .top = 2850, .width = 735, .height = 285, .enabled = false,
                              .tabIndex = 22}};
    forms::Button3D btnTbl3D1{Frame1, "btnTbl3D1",
                              {.picture = "dialog_colour", .left = 2580, .top = 2835, .width = 315, .height = 315,
                               .enabled = false, .tabIndex = 23}};
    forms::Label lblTbl3D2{Frame1, "lblTbl3D2",
                           {.caption = "3D Border Colour 2", .alignment = forms::Alignment::Right, .left = 2940,
                            .top = 2895, .width = 1470, .height = 195, .enabled = false, .tabIndex = 24}};
    // Written as BORDERCOLORDARK, the counterpart of the box numbered 1.
    forms::TextBox txtTbl3D2{Frame1, "txtTbl3D2",
                             {.maxLength = 6, .left = 4470, .top = 2850, .width = 735, .height = 285, .enabled = false,
                              .tabIndex = 25}};
    forms::Button3D btnTbl3D2{Frame1, "btnTbl3D2",
                              {.picture = "dialog_colour", .left = 5220, .top = 2835, .width = 315, .height = 315,
                               .enabled = false, .tabIndex = 26}};

    // Enabled from the start, unlike the spacer dialog's OK: no field is required, and a table
    // without any attribute is a valid result.
    forms::CommandButton btnTableOK{*this, "btnTableOK",
                                    {.caption = "&OK", .isDefault = true, .left = 5700, .top = 120, .width = 915,
                                     .height = 345, .tabIndex = 27}};
    forms::CommandButton btnTableCancel{*this, "btnTableCancel",
                                        {.caption = "Cancel", .isCancel = true, .left = 5700, .top = 525,
                                         .width = 915, .height = 345, .tabIndex = 28}};
    forms::CommandButton btnTblHelp{*this, "btnTblHelp",
                                    {.caption = "Help", .left = 5700, .top = 930, .width = 915, .height = 345,
                                     .tabIndex = 29}};

    // Repaints the four colour boxes: each shows its digits in its own colour
    // on the table's background colour.
    void SetColours();

    // The lists are empty until this has run, so an item can be picked by position only
    // afterwards.
    void Form_Load();
    void txtTblCaption_Change();
    // Tied to the clear list, which has a meaning only while text flows around the table.
    void chkTblFlow_Click();
    void chkTblBorder_Click();
    void btnTblBG_Click();
    void btnTblBorder_Click();
    void btnTbl3D1_Click();
    void btnTbl3D2_Click();
    // Does nothing further when BuildTable returns nothing, so the user can correct the width and
    // press OK again.
    void btnTableOK_Click();
    void btnTableCancel_Click();
    void btnTblHelp_Click();

private:
    // The start tag and caption built from the fields, or nothing when the
    // width was refused.
    std::optional<std::string> BuildTable();
    // Called only for a width that is not empty; false makes BuildTable give up the whole tag.
    bool PassesWidthTest();
};

}  // namespace quillet
