// editor/dialogs/object_dialog.h — `frmObject`, the dialog that builds one
// EMBED tag from a source file, typed or browsed for, and an optional width
// and height. It has no end text.
#pragma once

#include <optional>
#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// Frame1 is handed to the source, height and width controls as their parent, and members are
// constructed in declaration order. Frame1 therefore has to stay declared ahead of them, or they
// would attach to an object that does not exist yet.
class ObjectDialog final : public forms::Form {
public:
    explicit ObjectDialog(Quillet& ql);

    // A reference, not a copy: the Quillet object has to outlive the dialog, and a constructor
    // must bind it.
    Quillet& ql;

    // The source row on top, height and width below it.
    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = 0, .width = 4815, .height = 1095, .tabIndex = 1}};
    // Positions inside the frame count from the frame's own corner. The label ends at 60 + 1215 =
    // 1275, which leaves 45 units before the box at 1320, and its top of 285 centres 195 units of
    // text on a box 285 high at 240.
    forms::Label lblObjSrc{Frame1, "lblObjSrc",
                           {.caption = "Object Source", .alignment = forms::Alignment::Right, .left = 60, .top = 285,
                            .width = 1215, .height = 195, .tabIndex = 0}};
    forms::TextBox txtObjSrc{Frame1, "txtObjSrc",
                             {.left = 1320, .top = 240, .width = 2955, .height = 285, .tabIndex = 2}};
    // Fills the rest of the source row: the box ends at 1320 + 2955 = 4275, so the button at 4320
    // keeps the 45-unit gap and ends at 4695, inside the frame's 4815.
    forms::Button3D btnObjSrc{Frame1, "btnObjSrc",
                              {.picture = "dialog_object_browse", .left = 4320, .top = 225, .width = 375, .height = 315,
                               .tabIndex = 3}};
    forms::Label lblObjHeight{Frame1, "lblObjHeight",
                              {.caption = "Height", .alignment = forms::Alignment::Right, .left = 60, .top = 705,
                               .width = 1215, .height = 195, .tabIndex = 4}};
    forms::TextBox txtObjHeight{Frame1, "txtObjHeight",
                                {.left = 1320, .top = 660, .width = 855, .height = 285, .tabIndex = 5}};
    forms::Label lblObjWidth{Frame1, "lblObjWidth",
                             {.caption = "Width", .alignment = forms::Alignment::Right, .left = 2220, .top = 705,
                              .width = 1215, .height = 195, .tabIndex = 6}};
    // Ends at 3480 + 795 = 4275, the same right edge as the source box above it.
    forms::TextBox txtObjWidth{Frame1, "txtObjWidth",
                               {.left = 3480, .top = 660, .width = 795, .height = 285, .tabIndex = 7}};

    // Starts disabled because the source box starts out empty.
    forms::CommandButton btnObjectOK{*this, "btnObjectOK",
                                     {.caption = "OK", .isDefault = true, .left = 4920, .top = 60, .width = 855,
                                      .height = 345, .enabled = false, .tabIndex = 8}};
    forms::CommandButton btnObjectNO{*this, "btnObjectNO",
                                     {.caption = "Cancel", .isCancel = true, .left = 4920, .top = 420, .width = 855,
                                      .height = 345, .tabIndex = 9}};
    forms::CommandButton btnObjectHelp{*this, "btnObjectHelp",
                                       {.caption = "Help", .left = 4920, .top = 780, .width = 855, .height = 345,
                                        .tabIndex = 10}};

    void txtObjSrc_Change();
    void btnObjSrc_Click();
    void btnObjectOK_Click();
    void btnObjectNO_Click();
    void btnObjectHelp_Click();

private:
    // The tag built from the fields, or nothing when a size was refused.
    std::optional<std::string> BuildTag();
};

}  // namespace quillet
