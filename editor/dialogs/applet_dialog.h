// editor/dialogs/applet_dialog.h — `frmApplet`, the dialog that builds an
// APPLET element around the selection (typically the applet's parameters)
// from its code, size, alignment and optional name, code base, alternate text
// and spacing.
#pragma once

#include <optional>
#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// The controls are built by their default initialisers in declaration order, so Frame1 has to stay
// above the labels and boxes that name it as their container. Moving a control above its container
// would hand it a reference to an object not yet built. The captions, positions and tab order are
// set here too, so the layout is changed in this class rather than in code that runs at load.
class AppletDialog final : public forms::Form {
public:
    // Explicit, so a Quillet is not turned into a dialog by an implicit conversion.
    explicit AppletDialog(Quillet& ql);

    // A reference, not a copy: the dialog works on the shared program state, and that object has
    // to outlive the dialog.
    Quillet& ql;

    // The frame ends at 60 + 5895 = 5955, just short of the button column at 6000. Its tabIndex 21
    // puts it after the fields (0 to 17) and the buttons (18 to 20).
    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = 0, .width = 5895, .height = 2295, .tabIndex = 21}};
    // The left column.
    forms::Label lblAppletName{Frame1, "lblAppletName",
                               {.caption = "&Name", .alignment = forms::Alignment::Right, .left = 60, .top = 225,
                                .width = 1095, .height = 195, .tabIndex = 0}};
    // Each label's tabIndex is one below that of its field, here 0 and 1; a new row has to keep
    // the two adjacent. A label 195 high beside a box 285 high sits (285 - 195) / 2 = 45 lower to
    // be centred: 180 + 45 = 225.
    forms::TextBox txtAppletName{Frame1, "txtAppletName",
                                 {.left = 1200, .top = 180, .width = 1935, .height = 285, .tabIndex = 1}};
    forms::Label lblAppletCode{Frame1, "lblAppletCode",
                               {.caption = "&Code", .alignment = forms::Alignment::Right, .left = 60, .top = 645,
                                .width = 1095, .height = 195, .tabIndex = 2}};
    // Required for OK. The rows are 420 apart, so this one is at 180 + 420 = 600 and the next at
    // 1020.
    forms::TextBox txtAppletCode{Frame1, "txtAppletCode",
                                 {.left = 1200, .top = 600, .width = 1935, .height = 285, .tabIndex = 3}};
    forms::Label lblAppletCodeBase{Frame1, "lblAppletCodeBase",
                                   {.caption = "Code &Base", .alignment = forms::Alignment::Right, .left = 60,
                                    .top = 1065, .width = 1095, .height = 195, .tabIndex = 4}};
    forms::TextBox txtAppletCodeBase{Frame1, "txtAppletCodeBase",
                                     {.left = 1200, .top = 1020, .width = 1935, .height = 285, .tabIndex = 5}};
    // The height of 390 is two lines of 195, so with wordWrap the long caption can break over two
    // lines in the 1095 wide column.
    forms::Label lblAppletAlt{Frame1, "lblAppletAlt",
                              {.caption = "&Alternate Text", .alignment = forms::Alignment::Right,
                               .wordWrap = true, .left = 60, .top = 1410, .width = 1095, .height = 390,
                               .tabIndex = 6}};
    forms::TextBox txtAppletAlt{Frame1, "txtAppletAlt",
                                {.left = 1200, .top = 1440, .width = 1935, .height = 285, .tabIndex = 7}};
    // The right column.
    forms::Label lblAppletWidth{Frame1, "lblAppletWidth",
                                {.caption = "&Width", .alignment = forms::Alignment::Right, .left = 3240, .top = 225,
                                 .width = 975, .height = 195, .tabIndex = 8}};
    // Required for OK, but a free text box: Enabled_Check asks only that it holds text, so a value
    // that is no number is found later, when the tag is built.
    forms::TextBox txtAppletWidth{Frame1, "txtAppletWidth",
                                  {.left = 4260, .top = 180, .width = 1515, .height = 285, .tabIndex = 9}};
    forms::Label lblAppletHeight{Frame1, "lblAppletHeight",
                                 {.caption = "H&eight", .alignment = forms::Alignment::Right, .left = 3240,
                                  .top = 645, .width = 975, .height = 195, .tabIndex = 10}};
    forms::TextBox txtAppletHeight{Frame1, "txtAppletHeight",
                                   {.left = 4260, .top = 600, .width = 1515, .height = 285, .tabIndex = 11}};
    forms::Label lblAppletAlign{Frame1, "lblAppletAlign",
                                {.caption = "&Align", .alignment = forms::Alignment::Right, .left = 3240,
                                 .top = 1065, .width = 975, .height = 195, .tabIndex = 12}};
    // A DropDownList takes a choice from its list and no typed text. No items are given here, so
    // the list has to be filled at run time; until one is chosen the text is empty and OK stays
    // disabled.
    forms::ComboBox cmbAppletAlign{Frame1, "cmbAppletAlign",
                                   {.style = forms::ComboStyle::DropDownList, .left = 4260, .top = 1020,
                                    .width = 1515, .height = 315, .tabIndex = 13}};
    forms::Label lblAppletVSpace{Frame1, "lblAppletVSpace",
                                 {.caption = "&VSpace", .alignment = forms::Alignment::Right, .left = 3240,
                                  .top = 1485, .width = 975, .height = 195, .tabIndex = 14}};
    // Optional: OK does not wait for either of the spacing fields.
    forms::TextBox txtAppletVSpace{Frame1, "txtAppletVSpace",
                                   {.left = 4260, .top = 1440, .width = 1515, .height = 285, .tabIndex = 15}};
    forms::Label lblAppletHSpace{Frame1, "lblAppletHSpace",
                                 {.caption = "H&Space", .alignment = forms::Alignment::Right, .left = 3240,
                                  .top = 1905, .width = 975, .height = 195, .tabIndex = 16}};
    // The last field in the tab order; the next stop, 18, is OK. The row ends at 1860 + 285 =
    // 2145, inside the frame's height of 2295.
    forms::TextBox txtAppletHSpace{Frame1, "txtAppletHSpace",
                                   {.left = 4260, .top = 1860, .width = 1515, .height = 285, .tabIndex = 17}};

    // The buttons belong to the form, not to Frame1, so their positions count from the form's own
    // edge. OK starts disabled to agree with the empty required fields, and as the default button
    // it answers Enter.
    forms::CommandButton btnAppletOK{*this, "btnAppletOK",
                                     {.caption = "OK", .isDefault = true, .left = 6000, .top = 120, .width = 915,
                                      .height = 345, .enabled = false, .tabIndex = 18}};
    // As the cancel button it answers Escape. The buttons are 405 apart: 345 of height and a gap
    // of 60.
    forms::CommandButton btnAppletCancel{*this, "btnAppletCancel",
                                         {.caption = "Cancel", .isCancel = true, .left = 6000, .top = 525,
                                          .width = 915, .height = 345, .tabIndex = 19}};
    forms::CommandButton btnAppletHelp{*this, "btnAppletHelp",
                                       {.caption = "&Help", .left = 6000, .top = 930, .width = 915, .height = 345,
                                        .tabIndex = 20}};

    // OK is enabled while code, width, height and alignment all hold text.
    void Enabled_Check();

    void Form_Load();
    void btnAppletOK_Click();
    void btnAppletCancel_Click();
    void btnAppletHelp_Click();

private:
    // The start tag built from the fields, or nothing when a number was refused.
    std::optional<std::string> BuildTag();
};

}  // namespace quillet
