/*
 * Shows the tools as one row that may be wider than the window, and scrolls it by moving the
 * buttons themselves. A layout walks the code string once, tracking the next button's place and,
 * in `ToolbarExtent`, the row's whole width. Fitting and scrolling use the extent left by the last
 * layout to choose a new `ToolbarOffset`, then lay out again, which places the buttons and decides
 * the arrows. Rebuilding hides the buttons first, because a layout only ever shows them. The
 * enhanced switches change which buttons are enabled, not where they stand.
 */
#include "editor/window/toolbar_layout.h"

#include <algorithm>
#include <limits>
#include <string>

#include "editor/window/command_table.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/window/tool_table.h"

namespace quillet {
namespace {

using namespace toolbar;

// `ToolbarExtent` is 16-bit. A row longer than 32767 twips (some 87 buttons)
// is not supported; it counts as 32767 wide, so the extent never wraps round
// to a negative width that would hide the arrows and scroll the wrong way.
void GrowExtent(Quillet& ql, int width) {
    const int grown = std::min<int>(ql.ToolbarExtent + width, std::numeric_limits<std::int16_t>::max());
    ql.ToolbarExtent = static_cast<std::int16_t>(grown);
}

// Clamped before the cast: scrolling a 6240-twip row onward in a 40000-twip document asks for
// 33760, which would wrap to -31776 and move the row out of sight. As 32767 it stays positive, and
// LayoutToolbar resets it to 0.
void SetOffset(Quillet& ql, int offset) {
    ql.ToolbarOffset = static_cast<std::int16_t>(
        std::clamp<int>(offset, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Half a width in whole twips, an exact half going to the even neighbour.
int HalfRoundedToEven(int width) {
    int half = width / 2;
    // Division drops the fraction towards zero, so only an odd half moves outwards: 5 gives 2 and
    // stays, 7 gives 3 and becomes 4.
    if (width % 2 != 0 && half % 2 != 0) half += width > 0 ? 1 : -1;
    return half;
}

forms::Button3D& ButtonOfTool(MainWindow& main, const Tool& tool) { return *main.toolButtons.find(tool.button); }

}  // namespace

forms::Button3D::Design ToolButtonDesign(const Tool& tool) {
    forms::Button3D::Design design{.top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight,
                                   .visible = false, .tabStop = false};
    const ToolFace& face = tool.face;
    if (face.kind == FaceKind::Picture) {
        design.picture = std::string(face.pictureId);
        // A picture face stops here, so the caption, text style and font keep the design's
        // defaults.
        return design;
    }
    design.caption = std::string(face.caption);
    design.font3D = face.textStyle;
    design.font = forms::Font{.name = std::string(face.fontName), .size = face.fontSize, .bold = face.bold,
                              .italic = face.italic, .underline = face.underline,
                              .strikethrough = face.strikethrough};
    return design;
}

void FitToolbarToWindow(Quillet& ql) {
    const int documentWidth = ql.main->Document.Width();
    if (ql.ToolbarExtent <= documentWidth) {
        ql.ToolbarOffset = 0;
    } else if (ql.ToolbarOffset + ql.ToolbarExtent < documentWidth) {
        // With extent 6240, offset -500 and width 6000 the row would end at 5740; the offset
        // becomes -240 and the end meets the edge again.
        SetOffset(ql, documentWidth - ql.ToolbarExtent);
    }
    LayoutToolbar(ql);
}

void LayoutToolbar(Quillet& ql) {
    MainWindow& main = *ql.main;
    // Hidden while the buttons move, so that the strip repaints once.
    main.pnlToolbar.Visible(false);
    int x = kLeftMargin;
    ql.ToolbarExtent = kLeftMargin;
    if (ql.ToolbarOffset > 0) ql.ToolbarOffset = 0;
    for (std::string_view code : ReadLayoutCodes(ql.Settings.ToolCodes)) {
        if (code == kSeparatorCode) {
            x += kSeparatorGap;
            GrowExtent(ql, kSeparatorGap);
        } else if (const Tool* tool = FindToolByCode(code)) {
            PlaceToolButton(ql, ButtonOfTool(main, *tool), x);
            x += kButtonPitch;
        }
    }
    // The default codes, 16 buttons and 2 separators, come to 60 + 6000 + 120 + 60 = 6240. The
    // total must be complete before the end arrow is tested below.
    GrowExtent(ql, kRightMargin);
    main.pnlToolbar.Visible(true);

    if (ql.ToolbarOffset < 0) {
        main.btnToolbarRight.Left(0);
        main.btnToolbarRight.Visible(true);
        main.btnToolbarRight.ZOrder(0);
    } else {
        main.btnToolbarRight.Visible(false);
    }
    if (ql.ToolbarOffset + ql.ToolbarExtent > main.Document.Width()) {
        main.btnToolbarLeft.Left(main.Width() - kDocumentWidthMargin - kArrowSize);
        main.btnToolbarLeft.Visible(true);
        main.btnToolbarLeft.ZOrder(0);
    } else {
        main.btnToolbarLeft.Visible(false);
    }
}

void PlaceToolButton(Quillet& ql, forms::Button3D& button, int x) {
    GrowExtent(ql, kButtonWidth);
    button.Left(x + ql.ToolbarOffset);
    button.Visible(true);
}

void ScrollToolbar(Quillet& ql, int direction) {
    const int documentWidth = ql.main->Document.Width();
    const int step = HalfRoundedToEven(documentWidth);
    if (direction == 1) {
        if (-ql.ToolbarOffset >= step) {
            SetOffset(ql, ql.ToolbarOffset + step);
        } else {
            ql.ToolbarOffset = 0;
        }
    } else if (direction == -1) {
        // With extent 6240 and width 6000 the step is 3000, but only 240 twips are left, so the
        // offset goes to -240 and the row stops at its end.
        if (ql.ToolbarOffset + ql.ToolbarExtent - documentWidth >= step) {
            SetOffset(ql, ql.ToolbarOffset - step);
        } else {
            SetOffset(ql, documentWidth - ql.ToolbarExtent);
        }
    }
    LayoutToolbar(ql);
}

void RebuildToolbar(Quillet& ql) {
    HideToolButtons(ql);
    ql.main->pnlToolbar.Left(0);
    LayoutToolbar(ql);
}

void HideToolButtons(Quillet& ql) {
    for (forms::Button3D& button : ql.main->toolButtons) button.Visible(false);
}

void ApplyEnhancedSwitches(Quillet& ql) {
    MainWindow& main = *ql.main;
    const int netscape = ql.Settings.NetscapeEnabled;
    const int ie = ql.Settings.IEEnabled;
    const bool on = netscape != 0 || ie != 0;
    main.mnuEnhanced.Enabled(on);
    if (on) {
        for (const MenuCommand& row : MenuCommands()) {
            // `mnuEnhanced` was already set above from both switches together, so its own row is
            // passed over.
            if (row.enhancedSwitch == EnhancedSwitch::None || row.item == "mnuEnhanced") continue;
            main.menuItem(row.item, row.index).Enabled(EnhancedSwitchHolds(row.enhancedSwitch, netscape, ie));
        }
    }
    for (const Tool& tool : Tools()) {
        if (tool.enhancedSwitch == EnhancedSwitch::None) continue;
        ButtonOfTool(main, tool).Enabled(on && EnhancedSwitchHolds(tool.enhancedSwitch, netscape, ie));
    }
}

}  // namespace quillet
