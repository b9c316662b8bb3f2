// editor/preferences/options_dialog.h — `frmOptions`, "Quillet Options": the
// enhanced-command switches, the document's font and size, the default
// folder (typed, or picked with the built-in folder picker), the e-mail
// address, the browser program, the two confirmations, and the toolbar's
// layout below them. OK stores it all, writes the profile, applies the
// switches and returns to the window that opened it: `main`, or the
// new-document dialog, whose path and browser-specific fields it brings up
// to date. Cancel keeps everything as it was.
#pragma once

#include "editor/preferences/toolbar_customise.h"
#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// ReturnTarget is compared with these two texts to choose the window that gets control back. It
// must be set before the dialog opens: with any other value OK stores the settings and closes
// without enabling a window.
inline constexpr const char* kReturnToMain = "main";
// Also the name handed to loadedWindow, so it must stay the one under which that window is found.
inline constexpr const char* kReturnToNewDocument = "NewHTML";

// The controls hold a copy of the settings, which Form_Load fills and OK writes back. Form_Load
// adds list entries and ticks boxes but clears none, so it counts on controls still in their
// design state.
class OptionsDialog final : public forms::Form {
public:
    explicit OptionsDialog(Quillet& ql);

    // Members are built in declaration order, so this reference must stay ahead of toolbar, whose
    // initialiser reads it, just as each frame must stay ahead of the controls placed in it.
    Quillet& ql;

    forms::Frame Frame2{*this, "Frame2",
                        {.caption = "Enhanced Options", .left = 60, .top = 0, .width = 4035, .height = 855,
                         .tabIndex = 34}};
    forms::CheckBox chkNetscape{Frame2, "chkNetscape",
                                {.caption = "Enable &Netscape Enhanced Commands", .value = 0, .left = 60,
                                 .top = 240, .width = 3915, .height = 255, .tabIndex = 0}};
    forms::CheckBox chkIEexp{Frame2, "chkIEexp",
                             {.caption = "Enable IE &Explorer Enhanced Commands", .value = 0, .left = 60,
                              .top = 510, .width = 3915, .height = 255, .tabIndex = 1}};

    forms::Frame Frame1{*this, "Frame1",
                        {.caption = "General Options", .left = 60, .top = 900, .width = 4035, .height = 4860,
                         .tabIndex = 35}};
    forms::Label Label5{Frame1, "Label5",
                        {.caption = "Default &Font", .alignment = forms::Alignment::Right, .left = 60, .top = 330,
                         .width = 1425, .height = 195, .tabIndex = 2}};
    // Sorted, so a font's index here can differ from its index in Screen().Fonts;
    // SelectDocumentFont therefore searches by name.
    forms::ComboBox cmbFont{Frame1, "cmbFont",
                            {.style = forms::ComboStyle::DropDownList, .sorted = true, .left = 1530, .top = 270,
                             .width = 2385, .height = 315, .tabIndex = 3}};
    forms::Label Label4{Frame1, "Label4",
                        {.caption = "Font &Size", .alignment = forms::Alignment::Right, .left = 60, .top = 690,
                         .width = 1425, .height = 195, .tabIndex = 4}};
    forms::ComboBox cmbFontsize{Frame1, "cmbFontsize",
                                {.style = forms::ComboStyle::DropDownList, .left = 1530, .top = 630, .width = 975,
                                 .height = 315, .tabIndex = 5}};
    forms::Label Label3{Frame1, "Label3",
                        {.caption = "Sa&ve Directory", .alignment = forms::Alignment::Right, .left = 60,
                         .top = 1050, .width = 1425, .height = 195, .tabIndex = 6}};
    forms::TextBox txtDefaultPath{Frame1, "txtDefaultPath",
                                  {.left = 1530, .top = 1005, .width = 2025, .height = 285, .tabIndex = 7}};
    forms::Button3D btnDirBrowse{Frame1, "btnDirBrowse",
                                 {.picture = "options_dir_browse", .left = 3600, .top = 990, .width = 375,
                                  .height = 315, .tabIndex = 8}};
    forms::Label Label2{Frame1, "Label2",
                        {.caption = "Email &Address", .alignment = forms::Alignment::Right, .left = 60,
                         .top = 1410, .width = 1425, .height = 195, .tabIndex = 12}};
    forms::TextBox txtEmailAddress{Frame1, "txtEmailAddress",
                                   {.left = 1530, .top = 1365, .width = 2385, .height = 285, .tabIndex = 13}};
    forms::Label lblBrowser{Frame1, "lblBrowser",
                            {.caption = "HTML &Browser", .alignment = forms::Alignment::Right, .left = 60,
                             .top = 1770, .width = 1425, .height = 195, .tabIndex = 14}};
    forms::TextBox txtBrowser{Frame1, "txtBrowser",
                              {.left = 1530, .top = 1725, .width = 2025, .height = 285, .tabIndex = 15}};
    forms::Button3D btnBrowserBrowse{Frame1, "btnBrowserBrowse",
                                     {.picture = "options_browser_browse", .left = 3600, .top = 1710,
                                      .width = 375, .height = 315, .tabIndex = 16}};
    forms::CheckBox chkUnknownConfirm{Frame1, "chkUnknownConfirm",
                                      {.caption = "Confirm on &Remove Unknown Attributes", .value = 0,
                                       .left = 60, .top = 2100, .width = 3915, .height = 255, .tabIndex = 17}};
    forms::CheckBox chkDelConfirm{Frame1, "chkDelConfirm",
                                  {.caption = "Confirm on &Delete Tag", .value = 0, .left = 60, .top = 2385,
                                   .width = 3915, .height = 255, .tabIndex = 18}};
    // The toolbar's layout, in the lower part of `Frame1`.
    ToolbarCustomise toolbar{ql, Frame1};

    // While the folder picker is open this button is disabled and btnDirOK is the default, so the
    // settings cannot be stored until a folder has been taken.
    forms::CommandButton btnOptOK{*this, "btnOptOK",
                                  {.caption = "&OK", .isDefault = true, .left = 4200, .top = 60, .width = 855,
                                   .height = 435, .tabIndex = 28}};
    forms::CommandButton btnOptNo{*this, "btnOptNo",
                                  {.caption = "Cancel", .isCancel = true, .left = 4200, .top = 540, .width = 855,
                                   .height = 435, .tabIndex = 29}};
    forms::CommandButton btnOptHelp{*this, "btnOptHelp",
                                    {.caption = "Help", .left = 4200, .top = 1020, .width = 855, .height = 435,
                                     .tabIndex = 30}};

    // The folder picker, seen only while the window is widened.
    forms::Label lblPathSelect{*this, "lblPathSelect",
                               {.caption = "Select Path:", .alignment = forms::Alignment::Center, .left = 4560,
                                .top = 1800, .width = 1275, .height = 195, .visible = false, .tabIndex = 31}};
    // The picker's tab places, 9 to 11, fill the gap between the browse button's 8 and the e-mail
    // label's 12.
    forms::DriveListBox Drive1{*this, "Drive1",
                               {.left = 4200, .top = 2040, .width = 1815, .height = 315, .visible = false,
                                .tabIndex = 9}};
    forms::DirListBox Dir1{*this, "Dir1",
                           {.left = 4200, .top = 2400, .width = 1815, .height = 1155, .visible = false,
                            .tabIndex = 10}};
    forms::CommandButton btnDirOK{*this, "btnDirOK",
                                  {.caption = "&OK", .left = 4680, .top = 3660, .width = 855, .height = 435,
                                   .visible = false, .tabIndex = 11}};

    void Form_Load();
    // Leaves cancel untouched, so it never stops the window from closing. It reads ReturnTarget to
    // choose whose pointer to reset, so that text must still be in place when the window unloads.
    void Form_Unload(bool& cancel);
    // The toolbar is rebuilt only when the new tool codes differ from the stored ones. The profile
    // is written and the switches are applied once the settings hold their new values, and unload
    // comes last because ReturnToNewDocument still reads txtDefaultPath.
    void btnOptOK_Click();
    void btnOptNo_Click();
    void btnOptHelp_Click();
    void btnDirBrowse_Click();
    // When Dir1 refuses the drive, a message appears and the drive box goes back to the first
    // character of the folder still shown.
    void Drive1_Change();
    void btnDirOK_Click();
    void btnBrowserBrowse_Click();

private:
    // A listed size equal to the document's wins; otherwise the one nearest to the drawn size
    // does, and in a tie the earlier entry. A drawn size of 14 is 0.5 from 13.5 and 4 from 18, so
    // 13.5 is selected.
    void SelectDocumentFont();
    void ReturnToNewDocument();
    // Must run after OK has stored the switches, since it asks EnhancedEnabled and IEEnabled
    // rather than this window's check boxes.
    void UpdateNewDocumentFields(forms::Form& newDocument);
};

// Outer widths of the window: the picker's lists are seen only when wide.
inline constexpr int kOptionsNarrowWidth = 5250;
// The button column ends at 4200 + 855 = 5055 and fits the narrow width of 5250. The picker's
// lists end at 4200 + 1815 = 6015 and need this one.
inline constexpr int kOptionsWideWidth = 6225;

}  // namespace quillet
