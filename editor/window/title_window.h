// editor/title_window.h — `QL_Title`, the window the program starts with: its
// Load brings up the editor behind it, and either button closes it for good.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class TitleWindow final : public forms::Form {
public:
    explicit TitleWindow(Quillet& ql);

    Quillet& ql;

    // The backdrop picture fills the client area, behind every label.
    forms::Image imgTitle{*this, "imgTitle",
                          {.picture = "title_backdrop", .stretch = true, .width = 3480, .height = 2925}};
    forms::CommandButton btnTitleNew{*this, "btnTitleNew",
                                     {.caption = "&New HTML", .isDefault = true, .left = 300, .top = 2400,
                                      .width = 1275, .height = 375, .tabIndex = 0, .helpContextID = 1}};
    forms::CommandButton btnTitleOpen{*this, "btnTitleOpen",
                                      {.caption = "&Open File", .left = 1920, .top = 2400, .width = 1275,
                                       .height = 375, .tabIndex = 1, .helpContextID = 2}};
    forms::Label lblVersion{*this, "lblVersion",
                            {.caption = "32 Bit Version 1.3", .alignment = forms::Alignment::Right,
                             .autoSize = true, .backStyle = 0, .left = 1785, .top = 960, .width = 1530,
                             .height = 195}};
    forms::Label lblCreditLine{*this, "lblCreditLine",
                               {.caption = "An HTML editor", .backStyle = 0, .left = 120, .top = 1860,
                                .width = 2055, .height = 255, .foreColor = forms::rgb(128, 0, 0)}};
    // The Symbol font's byte 211 is the copyright sign.
    forms::Label lblCreditSign{*this, "lblCreditSign",
                               {.caption = "\xD3", .backStyle = 0, .left = 120, .top = 2040, .width = 255,
                                .height = 315, .font = forms::Font{.name = "Symbol", .size = 12, .bold = true},
                                .foreColor = forms::rgb(255, 0, 0)}};
    forms::Label lblCreditYear{*this, "lblCreditYear",
                               {.caption = "1996 - 1997", .backStyle = 0, .left = 360, .top = 2100,
                                .width = 1395, .height = 255, .foreColor = forms::rgb(0, 0, 128)}};

    void Form_Load();
    void btnTitleNew_Click();
    void btnTitleOpen_Click();
};

}  // namespace quillet
