// editor/dialogs/form_input.h — `frmInput`, the one dialog behind the thirteen
// kinds of form field: INPUT of eleven types, a SELECT menu and one OPTION.
//
// Its frame holds a pool of generic fields, all hidden at design but the
// Enable Field box. The opener writes the kind ("TEXT", "SELECT"...) into the
// hidden box `txtInputType`, and that box's Change lays the window out for the
// kind: the fields shown with their captions, places and focus order, the
// frame's and window's size, the caption and help topic. OK turns the fields
// into the field's start tag.
#pragma once

#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// Picture of the image-file browse button: a paint brush.
inline constexpr const char* kImageBrushPicture = "dialog_paint_brush";

class FormInputDialog final : public forms::Form {
public:
    explicit FormInputDialog(Quillet& ql);

    Quillet& ql;

    // The frame comes first because it holds every field; its focus place is
    // the design's 16. All fields are placed relative to it.
    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = -60, .width = 5715, .height = 1455, .tabIndex = 16}};
    forms::Label lblInput1{Frame1, "lblInput1",
                           {.caption = "&Name of Field", .alignment = forms::Alignment::Right, .autoSize = true,
                            .left = 120, .top = 300, .width = 1215, .height = 195, .visible = false, .tabIndex = 0}};
    forms::TextBox txtInput1{Frame1, "txtInput1",
                             {.left = 1440, .top = 240, .width = 1515, .height = 315, .visible = false,
                              .tabIndex = 1}};
    forms::Label lblInput2{Frame1, "lblInput2",
                           {.caption = "&Initial Value", .alignment = forms::Alignment::Right, .autoSize = true,
                            .left = 120, .top = 720, .width = 1215, .height = 195, .visible = false, .tabIndex = 2}};
    forms::TextBox txtInput2{Frame1, "txtInput2",
                             {.left = 1440, .top = 660, .width = 1515, .height = 315, .visible = false,
                              .tabIndex = 3}};
    forms::Label lblInput3{Frame1, "lblInput3",
                           {.caption = "&Length of Field", .alignment = forms::Alignment::Right, .autoSize = true,
                            .left = 3660, .top = 300, .width = 1395, .height = 195, .visible = false, .tabIndex = 4}};
    forms::TextBox txtInput3{Frame1, "txtInput3",
                             {.left = 5100, .top = 240, .width = 435, .height = 315, .visible = false,
                              .tabIndex = 5}};
    forms::Label lblInput4{Frame1, "lblInput4",
                           {.caption = "&Maximum Length", .alignment = forms::Alignment::Right, .autoSize = true,
                            .left = 3600, .top = 720, .width = 1455, .height = 195, .visible = false, .tabIndex = 6}};
    forms::TextBox txtInput4{Frame1, "txtInput4",
                             {.left = 5100, .top = 660, .width = 435, .height = 315, .visible = false,
                              .tabIndex = 7}};
    forms::Label lblInput5{Frame1, "lblInput5",
                           {.caption = "Initial State", .alignment = forms::Alignment::Right, .autoSize = true,
                            .left = 120, .top = 1140, .width = 1155, .height = 195, .visible = false, .tabIndex = 15}};
    // Checked, selected, multiple choice or accept all files, by kind.
    forms::CheckBox chkInput1{Frame1, "chkInput1",
                              {.caption = "&Selected", .value = 0, .left = 1380, .top = 1020, .width = 1515,
                               .height = 315, .visible = false, .tabIndex = 10}};
    forms::Label lblInput6{Frame1, "lblInput6",
                           {.caption = "Image &Alignment", .alignment = forms::Alignment::Right, .autoSize = true,
                            .left = 3000, .top = 1140, .width = 1515, .height = 195, .visible = false, .tabIndex = 8}};
    forms::ComboBox cmbInput1{Frame1, "cmbInput1",
                              {.style = forms::ComboStyle::DropDownList, .left = 4620, .top = 1020, .width = 1035,
                               .height = 300, .visible = false, .tabIndex = 11}};
    // The MIME types a file attachment accepts.
    forms::ListBox lstInput1{Frame1, "lstInput1",
                             {.multiSelect = 1, .left = 4500, .top = 240, .width = 1095, .height = 810,
                              .visible = false, .tabIndex = 18}};
    forms::Button3D btnInputImage{Frame1, "btnInputImage",
                                  {.picture = kImageBrushPicture, .left = 5220, .top = 240, .width = 375,
                                   .height = 315, .visible = false, .tabIndex = 17}};
    // Cleared, OK writes DISABLED.
    forms::CheckBox chkInputEnable{Frame1, "chkInputEnable",
                                   {.caption = "&Enable Field", .value = 1, .left = 4260, .top = 1020,
                                    .width = 1395, .height = 315, .tabIndex = 9}};
    // The kind of field; writing it lays the window out.
    forms::TextBox txtInputType{Frame1, "txtInputType", {.visible = false, .tabIndex = 19, .tabStop = false}};
    forms::CommandButton btnInputOK{*this, "btnInputOK",
                                    {.caption = "&OK", .isDefault = true, .left = 5880, .top = 60, .width = 915,
                                     .height = 375, .enabled = false, .tabIndex = 12}};
    forms::CommandButton btnInputNO{*this, "btnInputNO",
                                    {.caption = "Cancel", .isCancel = true, .left = 5880, .top = 480, .width = 915,
                                     .height = 375, .tabIndex = 13}};
    forms::CommandButton btnHelp{*this, "btnHelp",
                                 {.caption = "Help", .left = 5880, .top = 900, .width = 915, .height = 375,
                                  .tabIndex = 14}};

    // ---- handlers ------------------------------------------------------------
    void txtInputType_Change();
    void txtInput1_Change();
    void txtInput2_Change();
    void chkInput1_Click();
    void lstInput1_Click();
    void btnInputImage_Click();
    void btnInputOK_Click();
    void btnInputNO_Click();
    void btnHelp_Click();

private:
    // OK's enabling after a change of the name or the value.
    void CheckRequired();
    // OK's steps that read the fields; false when a check refused one.
    bool AppendFields(const std::string& kind, std::string& tag);
    // The window fitted round its frame, the buttons beside it.
    void FitToFrame();
};

}  // namespace quillet
