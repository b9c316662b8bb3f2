// editor/dialogs/frameset_dialog.h — `frmFrame`, the dialog that builds a
// FRAMESET container around the selection from a rows or a columns
// definition, the frames' borders and an optional default border size and
// colour.
#pragma once

#include <optional>
#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// The controls are members built in declaration order, and each takes its parent in its
// constructor. A frame must therefore stand before the controls inside it. The measures fit
// together: the buttons end at 3870 + 915 = 4785, which leaves 60 of the form's width of 4845.
class FramesetDialog final : public forms::Form {
public:
    explicit FramesetDialog(Quillet& ql);

    // Held by reference, so the Quillet object must outlive the form.
    Quillet& ql;

    // The two definitions: the columns on top, "or", the rows below.
    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = 0, .width = 3735, .height = 1215, .tabIndex = 7}};
    // Takes the tab place just before its field, 0 and then 1, after the Windows convention by
    // which a label's access key leads to the control that follows it.
    forms::Label lblFrameCols{Frame1, "lblFrameCols",
                              {.caption = "Frame &Columns Definition", .alignment = forms::Alignment::Right,
                               .left = 60, .top = 225, .width = 2055, .height = 195, .tabIndex = 0}};
    // Text here disables txtFrameRows and its label until the box is empty again.
    forms::TextBox txtFrameCols{Frame1, "txtFrameCols",
                                {.left = 2160, .top = 180, .width = 1455, .height = 285, .tabIndex = 1}};
    forms::Label lblFrameRows{Frame1, "lblFrameRows",
                              {.caption = "Frame &Rows Definition", .alignment = forms::Alignment::Right,
                               .left = 60, .top = 885, .width = 2055, .height = 195, .tabIndex = 2}};
    // The counterpart of txtFrameCols: text here disables that box and its label.
    forms::TextBox txtFrameRows{Frame1, "txtFrameRows",
                                {.left = 2160, .top = 840, .width = 1455, .height = 285, .tabIndex = 3}};
    forms::Label Label1{Frame1, "Label1",
                        {.caption = "or", .alignment = forms::Alignment::Center, .left = 60, .top = 540,
                         .width = 3555, .height = 195, .tabIndex = 8}};

    // Starts disabled because both definitions start empty; EnableOK opens it.
    forms::CommandButton btnFrameOK{*this, "btnFrameOK",
                                    {.caption = "&OK", .isDefault = true, .left = 3870, .top = 120, .width = 915,
                                     .height = 345, .enabled = false, .tabIndex = 4}};
    forms::CommandButton btnFrameNO{*this, "btnFrameNO",
                                    {.caption = "Cancel", .isCancel = true, .left = 3870, .top = 525, .width = 915,
                                     .height = 345, .tabIndex = 5}};
    forms::CommandButton btnFrameHelp{*this, "btnFrameHelp",
                                      {.caption = "Help", .left = 3870, .top = 930, .width = 915, .height = 345,
                                       .tabIndex = 6}};

    // The borders: the check box, the size row, the colour row.
    forms::Frame Frame2{*this, "Frame2", {.left = 60, .top = 1215, .width = 3735, .height = 1215, .tabIndex = 9}};
    // Ticked at the start, so an untouched dialog writes FRAMEBORDER as YES.
    forms::CheckBox chkFrameBorder{Frame2, "chkFrameBorder",
                                   {.caption = "Frames have borders", .value = 1,
                                    .alignment = forms::Alignment::Right, .left = 60, .top = 165, .width = 2310,
                                    .height = 255, .tabIndex = 10}};
    forms::Label lblFrameBorder{Frame2, "lblFrameBorder",
                                {.caption = "Default Border Size", .alignment = forms::Alignment::Right, .left = 60,
                                 .top = 540, .width = 2055, .height = 195, .tabIndex = 11}};
    forms::Label lblFrameBorderColour{Frame2, "lblFrameBorderColour",
                                      {.caption = "Default Border Colour", .alignment = forms::Alignment::Right,
                                       .left = 60, .top = 915, .width = 2055, .height = 195, .tabIndex = 12}};
    // Holds six characters at most. Its width leaves room for the colour button: it ends at 3195,
    // the button starts at 3240 and ends at 3615, level with the size list's right edge (2160 +
    // 1455).
    forms::TextBox txtFrameColour{Frame2, "txtFrameColour",
                                  {.maxLength = 6, .left = 2160, .top = 870, .width = 1035, .height = 285,
                                   .tabIndex = 13}};
    // Hands txtFrameColour to the colour picker, so a picked and a typed colour reach the tag
    // through the same field.
    forms::Button3D btnFrameBorderColour{Frame2, "btnFrameBorderColour",
                                         {.picture = "dialog_colour", .left = 3240, .top = 855, .width = 375,
                                          .height = 315, .tabIndex = 14}};
    // A DropDownCombo also accepts typed sizes, which is why BuildTag checks the number. Its tab
    // place of 15 comes after the colour row's 13 and 14, although it stands above that row.
    forms::ComboBox cmbFrameBorder{Frame2, "cmbFrameBorder",
                                   {.style = forms::ComboStyle::DropDownCombo, .left = 2160, .top = 495,
                                    .width = 1455, .height = 315, .tabIndex = 15}};

    // The handlers from here on are called by the lambdas set in the constructor, which hold this
    // form's address.
    void Form_Load();
    void txtFrameCols_Change();
    void txtFrameRows_Change();
    void txtFrameColour_Change();
    void btnFrameBorderColour_Click();
    void btnFrameOK_Click();
    void btnFrameNO_Click();
    void btnFrameHelp_Click();

private:
    // Called by the change handlers of both definitions, so the button follows each edit.
    void EnableOK();
    // The start tag built from the fields, or nothing when the border size was refused.
    std::optional<std::string> BuildTag();
};

}  // namespace quillet
