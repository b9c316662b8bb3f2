// editor/dialogs/link_dialog.h — `URLLink`, the dialog that builds a whole A
// element (start tag, link text, "</A>") in place of the selected text: a
// hypertext link, or a named anchor once code ticks the hidden `chkAnchor`.
// The opening commands lay out the target and title rows; the image button
// lets the image dialog put an IMG tag into the link text.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class LinkDialog final : public forms::Form {
public:
    explicit LinkDialog(Quillet& ql);

    Quillet& ql;

    // The opening commands move and show the rows of this frame by these places.
    forms::Frame Frame1{*this, "Frame1", {.left = 60, .top = -60, .width = 5715, .height = 1515, .tabIndex = 15}};
    forms::Label lblLinkDest{Frame1, "lblLinkDest",
                             {.caption = "Link &Destination", .alignment = forms::Alignment::Right, .left = 60,
                              .top = 300, .width = 1455, .height = 195, .tabIndex = 0}};
    forms::ComboBox cmbLinkDest{Frame1, "cmbLinkDest",
                                {.style = forms::ComboStyle::DropDownCombo, .left = 1560, .top = 240, .width = 3615,
                                 .height = 315, .tabIndex = 1}};
    forms::TextBox txtLinkName{Frame1, "txtLinkName",
                               {.left = 1560, .top = 240, .width = 3615, .height = 315, .visible = false,
                                .tabIndex = 2}};
    forms::Button3D btnLinkBrowse{Frame1, "btnLinkBrowse",
                                  {.picture = "dialog_link_browse", .left = 5220, .top = 240, .width = 375, .height = 315,
                                   .tabIndex = 3}};
    forms::Label lblLinkText{Frame1, "lblLinkText",
                             {.caption = "Link &Text", .alignment = forms::Alignment::Right, .left = 540,
                              .top = 720, .width = 975, .height = 195, .tabIndex = 4}};
    forms::TextBox txtLinkText{Frame1, "txtLinkText",
                               {.left = 1560, .top = 660, .width = 3615, .height = 315, .tabIndex = 5}};
    forms::Button3D btnLinkImgBrowse{Frame1, "btnLinkImgBrowse",
                                     {.picture = "tool_image", .left = 5220, .top = 660, .width = 375,
                                      .height = 315, .tabIndex = 6}};
    forms::Label lblTarget{Frame1, "lblTarget",
                           {.caption = "Target &Window", .alignment = forms::Alignment::Right, .left = 120,
                            .top = 1140, .width = 1395, .height = 195, .visible = false, .tabIndex = 7}};
    forms::ComboBox cmbTarget{Frame1, "cmbTarget",
                              {.style = forms::ComboStyle::DropDownCombo, .left = 1560, .top = 1080, .width = 4035,
                               .height = 315, .visible = false, .tabIndex = 8}};
    forms::Label lblLinkTitle{Frame1, "lblLinkTitle",
                              {.caption = "&Link Title", .alignment = forms::Alignment::Right, .left = 420,
                               .top = 1140, .width = 1095, .height = 195, .visible = false, .tabIndex = 9}};
    forms::TextBox txtLinkTitle{Frame1, "txtLinkTitle",
                                {.left = 1560, .top = 1080, .width = 4035, .height = 315, .visible = false,
                                 .tabIndex = 10}};

    forms::CommandButton btnLinkOK{*this, "btnLinkOK",
                                   {.caption = "&OK", .isDefault = true, .left = 5850, .top = 60, .width = 915,
                                    .height = 345, .enabled = false, .tabIndex = 11}};
    forms::CommandButton btnLinkNO{*this, "btnLinkNO",
                                   {.caption = "Cancel", .isCancel = true, .left = 5850, .top = 465, .width = 915,
                                    .height = 345, .tabIndex = 12}};
    forms::CommandButton btnURLHelp{*this, "btnURLHelp",
                                    {.caption = "Help", .left = 5850, .top = 870, .width = 915, .height = 345,
                                     .tabIndex = 13}};
    // Only code sets it: the anchor command and Edit Current Tag on a NAME.
    forms::CheckBox chkAnchor{Frame1, "chkAnchor",
                              {.caption = "This link defines an &Anchor", .left = 1560, .top = 1080, .width = 4035,
                               .height = 255, .visible = false, .tabIndex = 14, .tabStop = false}};

    void Form_Load();
    void chkAnchor_Click();
    void cmbLinkDest_Change();
    void cmbLinkDest_Click();
    void cmbLinkDest_DblClick();
    void cmbLinkDest_KeyPress(int& keyAscii);
    void txtLinkName_Change();
    void btnLinkBrowse_Click();
    void btnLinkImgBrowse_Click();
    void btnLinkOK_Click();
    void btnLinkNO_Click();
    void btnURLHelp_Click();

private:
    bool anchorMode() const { return chkAnchor.Value() == 1; }
    void EnableOKForDestination();
    void OfferAddressAsLinkText();
    std::string BuildElement();
};

}  // namespace quillet
