// editor/dialogs/area_dialog.h — `frmArea`, the dialog that builds one AREA
// tag of a client-side image map: a shape and its co-ordinates, a destination
// (with a target window while the enhanced commands are on) or the no-action
// flag, and an alternate text. The tag goes before the selection on a line of
// its own; there is no end text. OK waits for the co-ordinates.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class AreaDialog final : public forms::Form {
public:
    explicit AreaDialog(Quillet& ql);

    Quillet& ql;

    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = -60, .width = 4995, .height = 2295, .tabIndex = 0}};
    forms::Label lblAreaShape{Frame1, "lblAreaShape",
                              {.caption = "&Shape", .alignment = forms::Alignment::Right, .left = 120, .top = 300,
                               .width = 1215, .height = 195, .tabIndex = 1}};
    // SHAPE; Edit Current Tag picks RECT 0, CIRCLE 1, POLYGON 2.
    forms::ComboBox cmbAreaShape{Frame1, "cmbAreaShape",
                                 {.style = forms::ComboStyle::DropDownList, .left = 1440, .top = 240,
                                  .width = 1335, .height = 300, .tabIndex = 2}};
    forms::Label lblAreaCoordinates{Frame1, "lblAreaCoordinates",
                                    {.caption = "&Co-ordinates", .alignment = forms::Alignment::Right, .left = 120,
                                     .top = 720, .width = 1215, .height = 195, .tabIndex = 3}};
    // COORDS, written as typed whether or not they fit the shape.
    forms::TextBox txtAreaCoordinates{Frame1, "txtAreaCoordinates",
                                      {.left = 1440, .top = 660, .width = 3435, .height = 315, .tabIndex = 4}};
    // On: NOHREF, and the destination and target are left out.
    forms::CheckBox chkAreaNoHref{Frame1, "chkAreaNoHref",
                                  {.caption = "Clicks in this area perform &no action", .left = 1440, .top = 1080,
                                   .width = 3435, .height = 255, .tabIndex = 5}};
    forms::Label lblAreaDestination{Frame1, "lblAreaDestination",
                                    {.caption = "&Destination", .alignment = forms::Alignment::Right, .left = 120,
                                     .top = 1500, .width = 1215, .height = 195, .tabIndex = 6}};
    // HREF.
    forms::TextBox txtAreaDestination{Frame1, "txtAreaDestination",
                                      {.left = 1440, .top = 1440, .width = 3435, .height = 315, .tabIndex = 7}};
    // The target row is hidden at design in the alternate-text row's place.
    forms::Label lblAreaTarget{Frame1, "lblAreaTarget",
                               {.caption = "&Target Window", .alignment = forms::Alignment::Right, .left = 120,
                                .top = 1920, .width = 1215, .height = 195, .visible = false, .tabIndex = 8}};
    // TARGET.
    forms::ComboBox cmbAreaTarget{Frame1, "cmbAreaTarget",
                                  {.style = forms::ComboStyle::DropDownCombo, .left = 1440, .top = 1860,
                                   .width = 3435, .height = 315, .visible = false, .tabIndex = 9}};
    forms::Label lblAreaAlt{Frame1, "lblAreaAlt",
                            {.caption = "&Alternate Text", .alignment = forms::Alignment::Right, .left = 120,
                             .top = 1920, .width = 1215, .height = 195, .tabIndex = 10}};
    // ALT.
    forms::TextBox txtAreaAlt{Frame1, "txtAreaAlt",
                              {.left = 1440, .top = 1860, .width = 3435, .height = 315, .tabIndex = 11}};

    forms::CommandButton btnAreaOK{*this, "btnAreaOK",
                                   {.caption = "OK", .isDefault = true, .left = 5160, .top = 60, .width = 915,
                                    .height = 315, .enabled = false, .tabIndex = 12}};
    forms::CommandButton btnAreaNo{*this, "btnAreaNo",
                                   {.caption = "Cancel", .isCancel = true, .left = 5160, .top = 420, .width = 915,
                                    .height = 315, .tabIndex = 13}};
    forms::CommandButton btnAreaHelp{*this, "btnAreaHelp",
                                     {.caption = "Help", .left = 5160, .top = 780, .width = 915, .height = 315,
                                      .tabIndex = 14}};
    // The co-ordinate pattern of the chosen shape.
    forms::Label lblAreaHelp{Frame1, "lblAreaHelp",
                             {.caption = "x1,y1,x2,y2", .alignment = forms::Alignment::Center, .left = 2880,
                              .top = 300, .width = 1995, .height = 195, .tabIndex = 15}};

    // ---- handlers ------------------------------------------------------------
    void Form_Load();
    void cmbAreaShape_Click();
    void cmbAreaShape_Change();
    void cmbAreaShape_DblClick();
    void cmbAreaShape_KeyPress(int& keyAscii);
    void txtAreaCoordinates_Change();
    void chkAreaNoHref_Click();
    void btnAreaOK_Click();
    void btnAreaNo_Click();
    void btnAreaHelp_Click();

private:
    // lblAreaHelp shows the pattern of the shape in cmbAreaShape.
    void ShowShapePattern();
};

}  // namespace quillet
