// editor/dialogs/spacer_dialog.h — `frmSpace`, the dialog that builds one
// SPACER start tag: a horizontal or vertical spacer of a size, or a block of a
// width and height with an optional alignment. It has no end text.
#pragma once

#include <optional>
#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class SpacerDialog final : public forms::Form {
public:
    explicit SpacerDialog(Quillet& ql);

    Quillet& ql;

    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = 0, .width = 3075, .height = 1815, .tabIndex = 0}};
    forms::Label lblSpaceType{Frame1, "lblSpaceType",
                              {.caption = "&Type", .alignment = forms::Alignment::Right, .left = 60, .top = 225,
                               .width = 1035, .height = 195, .tabIndex = 1}};
    forms::ComboBox cmbSpaceType{Frame1, "cmbSpaceType",
                                 {.style = forms::ComboStyle::DropDownList, .left = 1140, .top = 180, .width = 1755,
                                  .height = 315, .tabIndex = 2}};
    // Size and width share one place and only one pair shows at a time; each
    // label comes right before its own box in the tab order, so that its
    // access key reaches that box whichever pair is showing.
    forms::Label lblSpaceSize{Frame1, "lblSpaceSize",
                              {.caption = "&Size", .alignment = forms::Alignment::Right, .left = 60, .top = 645,
                               .width = 1035, .height = 195, .tabIndex = 3}};
    forms::TextBox txtSpaceSize{Frame1, "txtSpaceSize",
                                {.left = 1140, .top = 600, .width = 1755, .height = 285, .tabIndex = 4}};
    forms::Label lblSpaceWidth{Frame1, "lblSpaceWidth",
                               {.caption = "&Width", .alignment = forms::Alignment::Right, .left = 60, .top = 645,
                                .width = 1035, .height = 195, .tabIndex = 5}};
    forms::TextBox txtSpaceWidth{Frame1, "txtSpaceWidth",
                                 {.left = 1140, .top = 600, .width = 1755, .height = 285, .tabIndex = 6}};
    forms::Label lblSpaceHeight{Frame1, "lblSpaceHeight",
                                {.caption = "&Height", .alignment = forms::Alignment::Right, .left = 60, .top = 1065,
                                 .width = 1035, .height = 195, .tabIndex = 7}};
    forms::TextBox txtSpaceHeight{Frame1, "txtSpaceHeight",
                                  {.left = 1140, .top = 1020, .width = 1755, .height = 285, .tabIndex = 8}};
    forms::Label lblSpaceAlign{Frame1, "lblSpaceAlign",
                               {.caption = "&Alignment", .alignment = forms::Alignment::Right, .left = 60,
                                .top = 1485, .width = 1035, .height = 195, .tabIndex = 9}};
    forms::ComboBox cmbSpaceAlign{Frame1, "cmbSpaceAlign",
                                  {.style = forms::ComboStyle::DropDownList, .left = 1140, .top = 1440,
                                   .width = 1755, .height = 315, .tabIndex = 10}};

    forms::CommandButton btnSpaceOK{*this, "btnSpaceOK",
                                    {.caption = "OK", .isDefault = true, .left = 3240, .top = 120, .width = 975,
                                     .height = 345, .enabled = false, .tabIndex = 11}};
    forms::CommandButton btnSpaceCancel{*this, "btnSpaceCancel",
                                        {.caption = "Cancel", .isCancel = true, .left = 3240, .top = 525,
                                         .width = 975, .height = 345, .tabIndex = 12}};
    forms::CommandButton btnSpaceHelp{*this, "btnSpaceHelp",
                                      {.caption = "Help", .left = 3240, .top = 930, .width = 975, .height = 345,
                                       .tabIndex = 13}};

    void Form_Load();
    void cmbSpaceType_Click();
    void txtSpaceSize_Change();
    void txtSpaceWidth_Change();
    void txtSpaceHeight_Change();
    void btnSpaceOK_Click();
    void btnSpaceCancel_Click();
    void btnSpaceHelp_Click();

private:
    bool isBlock() const;
    void EnableOK();
    // The tag built from the fields, or nothing when a number was refused.
    std::optional<std::string> BuildTag();
};

}  // namespace quillet
