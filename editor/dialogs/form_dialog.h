// editor/dialogs/form_dialog.h — `frmForm`, the dialog that builds the FORM
// element around the fields of an HTML form: its start tag from an action, a
// method and a script, and in insert mode its end tag on a line of its own
// after the selection. Nothing is required, so OK is always enabled.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class FormDialog final : public forms::Form {
public:
    explicit FormDialog(Quillet& ql);

    Quillet& ql;

    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = -60, .width = 4575, .height = 1215, .tabIndex = 9}};
    forms::Label lblFormAction{Frame1, "lblFormAction",
                               {.caption = "&Action", .alignment = forms::Alignment::Right, .left = 120,
                                .top = 300, .width = 735, .height = 195, .tabIndex = 0}};
    // ACTION: the URL that receives the form.
    forms::TextBox txtFormAction{Frame1, "txtFormAction",
                                 {.left = 900, .top = 240, .width = 3555, .height = 315, .tabIndex = 1}};
    forms::Label lblFormMethod{Frame1, "lblFormMethod",
                               {.caption = "&Method", .alignment = forms::Alignment::Right, .left = 120,
                                .top = 720, .width = 735, .height = 195, .tabIndex = 2}};
    // METHOD, filled at Load.
    forms::ComboBox cmbFormMethod{Frame1, "cmbFormMethod",
                                  {.style = forms::ComboStyle::DropDownList, .left = 900, .top = 660, .width = 1035,
                                   .height = 300, .tabIndex = 3}};
    forms::Label lblFormScript{Frame1, "lblFormScript",
                               {.caption = "&Script", .alignment = forms::Alignment::Right, .left = 2040,
                                .top = 720, .width = 615, .height = 195, .tabIndex = 4}};
    // SCRIPT.
    forms::TextBox txtFormScript{Frame1, "txtFormScript",
                                 {.left = 2700, .top = 660, .width = 1755, .height = 315, .tabIndex = 5}};
    forms::CommandButton btnFormOK{*this, "btnFormOK",
                                   {.caption = "&OK", .isDefault = true, .left = 4740, .top = 60, .width = 915,
                                    .height = 315, .tabIndex = 6}};
    forms::CommandButton btnFormNo{*this, "btnFormNo",
                                   {.caption = "Cancel", .isCancel = true, .left = 4740, .top = 420, .width = 915,
                                    .height = 315, .tabIndex = 7}};
    forms::CommandButton btnHelp{*this, "btnHelp",
                                 {.caption = "Help", .left = 4740, .top = 780, .width = 915, .height = 315,
                                  .tabIndex = 8}};

    // ---- handlers ------------------------------------------------------------
    void Form_Load();
    void btnFormOK_Click();
    void btnFormNo_Click();
    void btnHelp_Click();
};

}  // namespace quillet
