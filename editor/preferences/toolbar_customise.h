// editor/preferences/toolbar_customise.h — the lower part of the Options
// dialog: the tools of a category on the left, the toolbar as a list on the
// right (top to bottom is left to right on the strip), arrows that add, remove
// and move entries, "Load Default", and two previews of the selected tools'
// faces. Nothing here touches the real toolbar: the dialog's OK reads the list
// through CurrentToolCodes.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace quillet {

class Quillet;

class ToolbarCustomise {
public:
    // The controls stand in the dialog's frame `Frame1`, in twips relative to it.
    ToolbarCustomise(Quillet& ql, forms::Frame& Frame1);
    ToolbarCustomise(const ToolbarCustomise&) = delete;
    ToolbarCustomise& operator=(const ToolbarCustomise&) = delete;

    Quillet& ql;
    forms::Frame& Frame1;

    forms::Label lblToolbarButtons{Frame1, "lblToolbarButtons",
                                   {.caption = "Customize &Toolbar Buttons", .left = 120, .top = 2700,
                                    .width = 3795, .height = 195, .tabIndex = 19}};
    forms::ComboBox cmbOptTools{Frame1, "cmbOptTools",
                                {.style = forms::ComboStyle::DropDownList, .left = 120, .top = 3000, .width = 1515,
                                 .height = 315, .tabIndex = 20}};
    forms::CommandButton btnToolDefault{Frame1, "btnToolDefault",
                                        {.caption = "Load Default", .left = 2040, .top = 3000, .width = 1515,
                                         .height = 315, .tabIndex = 24}};
    forms::ListBox lstAllTools{Frame1, "lstAllTools",
                               {.left = 120, .top = 3420, .width = 1515, .height = 1035, .tabIndex = 21}};
    forms::Button3D btnLeft{Frame1, "btnLeft",
                            {.picture = "options_arrow_right", .left = 1680, .top = 3480, .width = 315,
                             .height = 315, .tabIndex = 22}};
    forms::Button3D btnRight{Frame1, "btnRight",
                             {.picture = "options_arrow_left", .left = 1680, .top = 3900, .width = 315,
                              .height = 315, .tabIndex = 23}};
    forms::ListBox lstCurrentTools{Frame1, "lstCurrentTools",
                                   {.left = 2040, .top = 3420, .width = 1515, .height = 1035, .tabIndex = 25}};
    forms::Button3D btnUp{Frame1, "btnUp",
                          {.picture = "options_arrow_up", .left = 3600, .top = 3480, .width = 315, .height = 315,
                           .tabIndex = 26}};
    forms::Button3D btnDown{Frame1, "btnDown",
                            {.picture = "options_arrow_down", .left = 3600, .top = 3900, .width = 315,
                             .height = 315, .tabIndex = 27}};
    forms::Button3D btnOptExampleA{Frame1, "btnOptExampleA",
                                   {.left = 1620, .top = 4320, .width = 375, .height = 315, .tabIndex = 32}};
    forms::Button3D btnOptExampleC{Frame1, "btnOptExampleC",
                                   {.left = 3540, .top = 4320, .width = 375, .height = 315, .tabIndex = 33}};

    // ---- operations of the dialog ---------------------------------------------
    // The available list for the category shown in `cmbOptTools`.
    void FillAllTools();
    // Appends the entries that `ToolCodes` names (the dialog's Load, once).
    void FillCurrentTools();
    // The toolbar list as a layout string, for the dialog's OK.
    std::string CurrentToolCodes() const;
    // The entry selected on the left: a whole group in group order, or one tool.
    void AddSelectedTools();
    // One entry after the toolbar list's selection (or at its end); a tool
    // already on the list is refused with a message, a separator never is.
    void AddTool(std::string_view name);
    // The example shows the face of the tool selected in the list.
    void ShowToolExample(forms::ListBox& list, forms::Button3D& example);

    // ---- handlers ------------------------------------------------------------
    void cmbOptTools_Click();
    void lstAllTools_Click();
    void lstCurrentTools_Click();
    void lstAllTools_DblClick();
    void lstCurrentTools_DblClick();
    void btnLeft_Click();
    void btnRight_Click();
    void btnUp_Click();
    void btnDown_Click();
    void btnToolDefault_Click();
    void btnOptExampleA_Click();
    void btnOptExampleC_Click();

private:
    void MoveSelectedTool(int step);
};

}  // namespace quillet
