// editor/dialogs/multicol_dialog.h — `frmMulticol`, the dialog that puts the
// selection into a MULTICOL section of a number of columns, with an optional
// gutter and width.
#pragma once

#include <optional>
#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// Collects the column count, gutter and width in three combo boxes and turns them into one start
// tag through BuildTag. The controls are members that take their parent as first argument and are
// built in declaration order, so Frame1 has to stay above the labels and boxes placed inside it.
class MulticolDialog final : public forms::Form {
public:
    explicit MulticolDialog(Quillet& ql);

    // Held by reference, so the Quillet object has to outlive the dialog.
    Quillet& ql;

    // Ends at 60 + 2955 = 3015, which keeps it clear of the button column at 3090.
    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = 0, .width = 2955, .height = 1455, .tabIndex = 0}};
    forms::Label lblColNum{Frame1, "lblColNum",
                           {.caption = "No. &Columns", .alignment = forms::Alignment::Right, .left = 60, .top = 225,
                            .width = 1395, .height = 195, .tabIndex = 1}};
    // This style takes typed text as well as a listed choice, so the content cannot be assumed to
    // be a number.
    forms::ComboBox cmbColNum{Frame1, "cmbColNum",
                              {.style = forms::ComboStyle::DropDownCombo, .text = "2", .left = 1500, .top = 180,
                               .width = 1335, .height = 315, .tabIndex = 2}};
    forms::Label lblColGutter{Frame1, "lblColGutter",
                              {.caption = "&Gutter Width", .alignment = forms::Alignment::Right, .left = 60,
                               .top = 645, .width = 1395, .height = 195, .tabIndex = 3}};
    forms::ComboBox cmbColGutter{Frame1, "cmbColGutter",
                                 {.style = forms::ComboStyle::DropDownCombo, .text = "10", .left = 1500, .top = 600,
                                  .width = 1335, .height = 315, .tabIndex = 4}};
    forms::Label lblColWidth{Frame1, "lblColWidth",
                             {.caption = "&Width", .alignment = forms::Alignment::Right, .left = 60, .top = 1065,
                              .width = 1395, .height = 195, .tabIndex = 5}};
    // The starting value carries a percent sign, so this text is not a bare number like the 2 and
    // 10 above.
    forms::ComboBox cmbColWidth{Frame1, "cmbColWidth",
                                {.style = forms::ComboStyle::DropDownCombo, .text = "100%", .left = 1500,
                                 .top = 1020, .width = 1335, .height = 315, .tabIndex = 6}};

    // Enter presses this button, and Escape presses Cancel below.
    forms::CommandButton btnColOK{*this, "btnColOK",
                                  {.caption = "OK", .isDefault = true, .left = 3090, .top = 120, .width = 915,
                                   .height = 345, .tabIndex = 7}};
    forms::CommandButton btnColCancel{*this, "btnColCancel",
                                      {.caption = "Cancel", .isCancel = true, .left = 3090, .top = 525, .width = 915,
                                       .height = 345, .tabIndex = 8}};
    forms::CommandButton btnColHelp{*this, "btnColHelp",
                                    {.caption = "Help", .left = 3090, .top = 930, .width = 915, .height = 345,
                                     .tabIndex = 9}};

    void Form_Load();
    void cmbColNum_Change();
    // BuildTag may return nothing, so accepting the dialog needs a path on which there is no tag.
    void btnColOK_Click();
    void btnColCancel_Click();
    void btnColHelp_Click();

private:
    // The start tag built from the fields, or nothing when a number was refused.
    std::optional<std::string> BuildTag();
};

}  // namespace quillet
