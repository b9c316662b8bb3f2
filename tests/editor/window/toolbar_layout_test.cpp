// The toolbar strip: the row laid out from ToolCodes, its two scroll arrows,
// the Resize steps, the rebuild after Options, the enhanced switches, and the
// faces the tool buttons are given.
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/window/tool_table.h"
#include "editor/window/toolbar_layout.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

using Placed = std::vector<std::pair<std::string, int>>;  // button, left

// Twenty tools, no separator: 60 + 20 x 375 + 60 = 7620 twips.
constexpr const char* kTwentyTools = "0102031204060708097125172118192014151122";
// All 77 tools in code order: 60 + 77 x 375 + 60 = 28995 twips.
constexpr const char* kAllTools =
    "0102030405060708091011121314151617181920212223242526272829303132333435363738"
    "404142434445464748495051525354555657585960616263646566676869707172737475767778";

// Base of the tests here. It drives the real main window through the form driver and reads the
// result from two places: the buttons' Left values and the shared fields ql.ToolbarExtent and
// ql.ToolbarOffset. In the cases tested, the offset is zero or negative, and a tool stands at its
// place in the unscrolled row plus the offset.
class ToolbarTest : public QuilletTest {
protected:
    void SetUp() override { StartEditing(); }

    // The strip laid out afresh for `codes`, from its start, in a window of
    // that outer width (the document box is 115 narrower).
    void LayOut(std::string codes, int outerWidth) {
        // Resizing comes first because a resize can itself lay out the row and change the offset.
        // Codes and offset set before it could be overwritten or used early. A failing ASSERT
        // leaves this helper only, so the calling test still runs on.
        ASSERT_TRUE(driver.resize(main(), outerWidth, 6000));
        ql.Settings.ToolCodes = std::move(codes);
        // RebuildToolbar keeps whatever offset it finds, so a scroll left by an earlier LayOut in
        // the same test has to be cleared here.
        ql.ToolbarOffset = 0;
        RebuildToolbar(ql);
        ASSERT_EQ(document().Width(), outerWidth - 115);
    }

    // Dereferences the lookup without a check, so the name must be that of an existing tool
    // button. EnhancedSwitchesTest::enabled tests the pointer instead, because it is also given
    // menu item names.
    forms::Button3D& button(std::string_view name) { return *main().toolButtons.find(name); }
    // The control names run opposite to the sides where the arrows stand. A click on
    // btnToolbarLeft, at the right end, makes the offset more negative and so moves the row left;
    // btnToolbarRight, at the left end, brings it back.
    forms::Button3D& arrowAtLeftEnd() { return main().btnToolbarRight; }
    forms::Button3D& arrowAtRightEnd() { return main().btnToolbarLeft; }

    // The visible tool buttons with their lefts, left to right.
    Placed Shown() {
        Placed shown;
        for (forms::Button3D& b : main().toolButtons) {
            if (b.Visible()) shown.emplace_back(b.Name(), b.Left());
        }
        // Orders by left edge and then by name, so that two buttons at the same place still come
        // out in a fixed order. The stale layout test relies on this, with btnNew and btnStrong
        // both at 60.
        std::sort(shown.begin(), shown.end(),
                  [](auto& a, auto& b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
        return shown;
    }

    void ScrollToEnd() {
        // The arrow hides itself once the row's end is reached, which ends the loop. The limit of
        // 100 clicks turns an arrow that never hides into a failed expectation instead of a hang.
        for (int clicks = 0; arrowAtRightEnd().Visible() && clicks < 100; ++clicks) {
            ASSERT_TRUE(driver.click(arrowAtRightEnd()));
        }
    }
};

TEST_F(ToolbarTest, DefaultLayoutPlacesEighteenEntriesIn6240Twips) {
    LayOut("010203000607080923222811002441403738", 9000);

    // Sixteen tools of 375 and two separators of 60 make the eighteen entries: 60 + 6000 + 120 +
    // 60 = 6240. A separator shows only as a wider step: btnSave at 810 ends at 1185, and
    // btnStrong follows at 1245.
    EXPECT_EQ(Shown(), (Placed{{"btnNew", 60},       {"btnOpen", 435},      {"btnSave", 810},
                               {"btnStrong", 1245},  {"btnBold", 1620},     {"btnEmphasis", 1995},
                               {"btnItalic", 2370},  {"btnBreak", 2745},    {"btnParagraph", 3120},
                               {"btnPre", 3495},     {"btnHeading", 3870},  {"btnComment", 4305},
                               {"btnHR", 4680},      {"btnImage", 5055},    {"btnLink", 5430},
                               {"btnAnchor", 5805}}));
    EXPECT_EQ(ql.ToolbarExtent, 6240);
    EXPECT_EQ(ql.ToolbarOffset, 0);
    for (auto& [name, left] : Shown()) {
        EXPECT_EQ(button(name).Top(), 60) << name;
        EXPECT_EQ(button(name).Width(), 375) << name;
        EXPECT_EQ(button(name).Height(), 315) << name;
    }
    EXPECT_FALSE(arrowAtLeftEnd().Visible());
    EXPECT_FALSE(arrowAtRightEnd().Visible());
    EXPECT_TRUE(main().pnlToolbar.Visible());
}

TEST_F(ToolbarTest, LayoutStringsThatAreNotPlainRows) {
    struct Case {
        const char* what;
        const char* codes;
        Placed shown;
        int extent;
    };
    // Codes are read two characters at a time. In the fourth case the pairs are 01, 39, 99, 00, x1
    // and 02, with a 0 left over: btnNew at 60, a separator from 435 to 495, then btnOpen at 495,
    // which gives 495 + 375 + 60 = 930. In the repeated case btnBold is first put at 60 and then
    // moved to 810, yet the extent still counts all three slots.
    const Case cases[] = {
        {"empty: no button, margins only", "", {}, 120},
        {"separators only", "0000", {}, 240},
        {"a repeated code ends at its later place, the earlier slot stays empty", "070807",
         {{"btnEmphasis", 435}, {"btnBold", 810}}, 1245},
        {"39, 99 and two letters are skipped without a gap; an odd last character is ignored", "01399900x1020",
         {{"btnNew", 60}, {"btnOpen", 495}}, 930},
        {"the last tool", "78", {{"btnSpace", 60}}, 495},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayOut(c.codes, 9000);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(ql.ToolbarExtent, c.extent);
        EXPECT_FALSE(arrowAtLeftEnd().Visible());
        EXPECT_FALSE(arrowAtRightEnd().Visible());
    }
}

TEST_F(ToolbarTest, LayoutLeavesUnnamedButtonsAndRebuildHidesThem) {
    LayOut("010203", 9000);
    ql.Settings.ToolCodes = "0607";
    // Called directly, without the hiding that RebuildToolbar does. The two new tools are placed
    // from 60 again while the three old ones stay visible where they were, so places overlap.
    LayoutToolbar(ql);
    EXPECT_EQ(Shown(), (Placed{{"btnNew", 60}, {"btnStrong", 60}, {"btnBold", 435}, {"btnOpen", 435}, {"btnSave", 810}}));

    // Displaces the panel so that the check for 0 below proves the rebuild puts it back, rather
    // than finding it there already.
    main().pnlToolbar.Left(-500);
    RebuildToolbar(ql);
    EXPECT_EQ(Shown(), (Placed{{"btnStrong", 60}, {"btnBold", 435}}));
    EXPECT_EQ(main().pnlToolbar.Left(), 0);
}

TEST_F(ToolbarTest, ArrowsStandAtTheEndsInFrontOfTheTools) {
    LayOut(kAllTools, 5000);
    EXPECT_TRUE(arrowAtRightEnd().Visible());
    // The arrow is placed from the document box's right edge, not the window's: 4885 - 255 = 4630.
    EXPECT_EQ(arrowAtRightEnd().Left(), 5000 - 115 - 255);
    EXPECT_EQ(arrowAtRightEnd().Top(), 0);
    EXPECT_FALSE(arrowAtLeftEnd().Visible());

    ASSERT_TRUE(driver.click(arrowAtRightEnd()));
    EXPECT_TRUE(arrowAtLeftEnd().Visible());
    EXPECT_EQ(arrowAtLeftEnd().Left(), 0);
    EXPECT_EQ(arrowAtLeftEnd().Top(), 180);
    // Clicking an arrow must not take the keyboard away from the text being edited.
    EXPECT_TRUE(document().hasFocus());
    for (forms::Button3D& tool : main().toolButtons) {
        // A higher zOrder is nearer the front. Tools scroll underneath the arrows, so an arrow
        // behind any one of them could be covered.
        EXPECT_GT(arrowAtLeftEnd().zOrder(), tool.zOrder()) << tool.Name();
        EXPECT_GT(arrowAtRightEnd().zOrder(), tool.zOrder()) << tool.Name();
    }
}

TEST_F(ToolbarTest, ScrollingStepsByHalfTheDocumentWidthToBothEnds) {
    struct Case {
        int outerWidth;
        int step;  // half of the document's width, an exact half to the even neighbour
    };
    // Document widths 4885 and 4887: halves 2442.5 and 2443.5.
    const Case cases[] = {{5000, 2442}, {5002, 2444}, {6115, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outerWidth);
        LayOut(kAllTools, c.outerWidth);
        ASSERT_EQ(ql.ToolbarExtent, 28995);
        const int documentWidth = c.outerWidth - 115;
        const int end = documentWidth - 28995;

        std::vector<int> expected, offsets;
        // The strict comparison leaves the end itself out, so it is added exactly once below even
        // if a whole step lands on it. At width 5000 the end is 4885 - 28995 = -24110: nine full
        // steps reach -21978, and the tenth click is cut short there.
        for (int offset = -c.step; offset > end; offset -= c.step) expected.push_back(offset);
        expected.push_back(end);
        for (int clicks = 0; arrowAtRightEnd().Visible() && clicks < 100; ++clicks) {
            ASSERT_TRUE(driver.click(arrowAtRightEnd()));
            offsets.push_back(ql.ToolbarOffset);
        }
        EXPECT_EQ(offsets, expected);
        EXPECT_EQ(button("btnNew").Left(), 60 + end);
        EXPECT_EQ(button("btnSpace").Left() + 375 + 60, documentWidth);  // the row's end meets the box's edge
        EXPECT_FALSE(arrowAtRightEnd().Visible());
        EXPECT_TRUE(arrowAtLeftEnd().Visible());

        ASSERT_TRUE(driver.click(arrowAtLeftEnd()));
        // The way back starts from the end, not from a multiple of the step, so the offsets differ
        // from those on the way out: -24110 + 2442 = -21668.
        EXPECT_EQ(ql.ToolbarOffset, end + c.step);
        EXPECT_TRUE(arrowAtRightEnd().Visible());
        for (int clicks = 0; arrowAtLeftEnd().Visible() && clicks < 100; ++clicks) {
            ASSERT_TRUE(driver.click(arrowAtLeftEnd()));
        }
        EXPECT_EQ(ql.ToolbarOffset, 0);
        EXPECT_EQ(button("btnNew").Left(), 60);
        EXPECT_FALSE(arrowAtLeftEnd().Visible());
        EXPECT_TRUE(arrowAtRightEnd().Visible());
    }
}

TEST_F(ToolbarTest, OneClickScrollsHalfTheBoxOrWhatIsLeft) {
    LayOut(kTwentyTools, 5000);  // 7620 in a box of 4885: 2735 beyond its edge
    ASSERT_TRUE(driver.click(arrowAtRightEnd()));
    EXPECT_EQ(ql.ToolbarOffset, -2442);
    ASSERT_TRUE(driver.click(arrowAtRightEnd()));
    EXPECT_EQ(ql.ToolbarOffset, -2735);
    ASSERT_TRUE(driver.click(arrowAtLeftEnd()));
    EXPECT_EQ(ql.ToolbarOffset, -293);
    ASSERT_TRUE(driver.click(arrowAtLeftEnd()));
    EXPECT_EQ(ql.ToolbarOffset, 0);
}

TEST_F(ToolbarTest, WideningAfterScrollingKeepsTheEndAtTheEdgeThenTheStart) {
    LayOut(kTwentyTools, 5000);
    ScrollToEnd();
    ASSERT_EQ(ql.ToolbarOffset, 4885 - 7620);

    // The box grows to 5885. Keeping the offset of -2735 would leave a gap after the last tool, so
    // it rises to -1735.
    ASSERT_TRUE(driver.resize(main(), 6000, 6000));
    EXPECT_EQ(ql.ToolbarOffset, 5885 - 7620);
    EXPECT_EQ(button("btnParagraph").Left() + 375 + 60, 5885);
    EXPECT_FALSE(arrowAtRightEnd().Visible());
    EXPECT_TRUE(arrowAtLeftEnd().Visible());

    // Narrowing keeps the scrolled place: the row runs on past the edge.
    ASSERT_TRUE(driver.resize(main(), 5500, 6000));
    EXPECT_EQ(ql.ToolbarOffset, 5885 - 7620);
    EXPECT_TRUE(arrowAtRightEnd().Visible());
    EXPECT_EQ(arrowAtRightEnd().Left(), 5500 - 115 - 255);

    ASSERT_TRUE(driver.resize(main(), 7735, 6000));  // a box of exactly 7620
    EXPECT_EQ(ql.ToolbarOffset, 0);
    EXPECT_EQ(button("btnNew").Left(), 60);
    EXPECT_FALSE(arrowAtRightEnd().Visible());
    EXPECT_FALSE(arrowAtLeftEnd().Visible());
}

TEST_F(ToolbarTest, ResizeLaysOutFromThePreviousExtent) {
    // A layout does not hide tools that its codes leave out, so the strip is cleared first;
    // otherwise leftovers could spoil the count of twenty.
    HideToolButtons(ql);
    ql.Settings.ToolCodes = kTwentyTools;
    // An extent of 0 fits in any box, so the resize returns the offset to 0 before the new extent
    // is known. Judged by the new 7620, an offset of -1000 would be within range, the limit being
    // -2735, and would have stayed.
    ql.ToolbarExtent = 0;
    ql.ToolbarOffset = -1000;  // as if left over: the first layout starts the row at its start
    ASSERT_TRUE(driver.resize(main(), 5000, 6000));
    EXPECT_EQ(ql.ToolbarOffset, 0);
    EXPECT_EQ(ql.ToolbarExtent, 7620);
    EXPECT_EQ(Shown().size(), 20u);
    EXPECT_TRUE(arrowAtRightEnd().Visible());
}

TEST_F(ToolbarTest, RebuildKeepsTheOffset) {
    LayOut(kTwentyTools, 5000);
    ASSERT_TRUE(driver.click(arrowAtRightEnd()));
    ql.Settings.ToolCodes = "0102";
    RebuildToolbar(ql);
    // The short row is only 870 long, so at this offset it ends at -1572, wholly outside the box.
    // The arrow at the left end must therefore be visible, as it is the way to bring the tools
    // back.
    EXPECT_EQ(ql.ToolbarOffset, -2442);
    EXPECT_EQ(Shown(), (Placed{{"btnNew", 60 - 2442}, {"btnOpen", 435 - 2442}}));
    EXPECT_TRUE(arrowAtLeftEnd().Visible());
    EXPECT_FALSE(arrowAtRightEnd().Visible());
}

TEST_F(ToolbarTest, ARowPast32767TwipsCountsAs32767) {
    std::string codes;
    for (int i = 0; i < 2; ++i) codes += kAllTools;  // 154 buttons: 57870 twips if it could count them
    // Each button exists once, so the second pass moves the same 77 buttons further right. The
    // extent stops at the largest signed 16-bit value, and scrolling then uses that capped figure
    // for the row's end.
    LayOut(codes, 5000);
    EXPECT_EQ(ql.ToolbarExtent, 32767);
    ScrollToEnd();
    EXPECT_EQ(ql.ToolbarOffset, 4885 - 32767);
    ASSERT_TRUE(driver.click(arrowAtLeftEnd()));
    EXPECT_EQ(ql.ToolbarOffset, 4885 - 32767 + 2442);
}

// The elements the two switches govern, with the state each gets.
struct SwitchedElement {
    std::string_view name;  // a menu item or a tool button
    bool withNetscape, withIE;
};
// Three groups: elements enabled by either switch, then those of Netscape alone, then those of
// Internet Explorer alone. Some entries, such as mnuEnhFrame, have no tool button of a matching
// name.
constexpr SwitchedElement kSwitched[] = {
    {"mnuEnhCenter", true, true},      {"btnCenter", true, true},
    {"mnuEnhWBreak", true, true},      {"btnWBR", true, true},
    {"mnuEnhNOBR", true, true},        {"btnNOBR", true, true},
    {"mnuEnhFont", true, true},        {"btnFont", true, true},
    {"mnuEnhFrame", true, true},       {"mnuEnhFrameSet", true, true},
    {"mnuEnhFrameFrame", true, true},  {"mnuEnhFrameNo", true, true},
    {"btnFrameSet", true, true},       {"btnFrame", true, true},
    {"btnNoFrame", true, true},        {"mnuEnhEmbed", true, true},
    {"btnEmbed", true, true},          {"mnuEnhApplet", true, true},
    {"mnuEnhJavaApplet", true, true},  {"btnApplet", true, true},
    {"mnuEnhJavaParam", true, true},   {"btnParam", true, true},
    {"mnuEnhMulticol", true, false},   {"btnMulticol", true, false},
    {"mnuEnhSpace", true, false},      {"btnSpace", true, false},
    {"mnuEnhMarquee", false, true},    {"btnMarquee", false, true},
    {"mnuEnhBGSound", false, true},    {"btnBGSound", false, true},
};

class EnhancedSwitchesTest : public ToolbarTest {
protected:
    bool enabled(std::string_view name) {
        // A name that is no tool button is looked up as a menu item, which lets one table cover
        // both kinds.
        if (forms::Button3D* b = main().toolButtons.find(name)) return b->Enabled();
        return main().menuItem(name).Enabled();
    }
    void Switch(int netscape, int ie) {
        ql.Settings.NetscapeEnabled = static_cast<std::int16_t>(netscape);
        ql.Settings.IEEnabled = static_cast<std::int16_t>(ie);
        ApplyEnhancedSwitches(ql);
    }
};

TEST_F(EnhancedSwitchesTest, EachSwitchEnablesItsElements) {
    struct Case {
        int netscape, ie;
    };
    // Any nonzero value counts as on, hence 2 and -1. The cases run on one window without a reset,
    // so going from {1, 0} to {0, 1} also proves that a switch disables what no longer applies,
    // such as btnMulticol.
    const Case cases[] = {{1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Netscape " << c.netscape << ", IE " << c.ie);
        Switch(c.netscape, c.ie);
        EXPECT_TRUE(main().mnuEnhanced.Enabled());
        for (const SwitchedElement& e : kSwitched) {
            EXPECT_EQ(enabled(e.name), (c.netscape != 0 && e.withNetscape) || (c.ie != 0 && e.withIE)) << e.name;
        }
    }
}

TEST_F(EnhancedSwitchesTest, BothOffDisablesTheMenuAndToolsButLeavesTheItems) {
    // Gives the items a known mixed state first. With both switches then off, mnuEnhMulticol must
    // still be enabled and mnuEnhMarquee disabled, which shows that the items were not touched.
    Switch(1, 0);
    Switch(0, 0);
    EXPECT_FALSE(main().mnuEnhanced.Enabled());
    for (const SwitchedElement& e : kSwitched) {
        const bool isTool = e.name.starts_with("btn");
        // Items keep what Netscape alone gave them; tools are all greyed.
        EXPECT_EQ(enabled(e.name), isTool ? false : e.withNetscape) << e.name;
    }
    EXPECT_TRUE(main().menuItem("mnuInsLink").Enabled());
    EXPECT_TRUE(button("btnBold").Enabled());
}

TEST_F(EnhancedSwitchesTest, SwitchesNeverMoveTheTools) {
    LayOut("10671305", 9000);
    const Placed before = Shown();
    Switch(0, 0);
    // Shown() looks at visibility and place, not at Enabled, so equality here means that greying a
    // tool neither hides it nor closes up the row.
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(button("btnCenter").Enabled());
    EXPECT_FALSE(driver.click(button("btnCenter")));
    Switch(0, 1);
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(button("btnMarquee").Enabled());
    EXPECT_FALSE(button("btnMulticol").Enabled());
}

// What the buttons show: the tool table's faces carried onto the buttons.
TEST_F(ToolbarTest, ButtonsShowTheirFaces) {
    struct Case {
        const char* button;
        const char* caption;
        const char* picture;
        const char* font;
        double size;
        bool bold, italic, underline, strikethrough;
        int font3D;
    };
    // Each face is either a caption or a picture, with the other empty. An ampersand in a caption
    // marks an access key, so it is doubled to show one. The captions of btnCopyright and
    // btnRegTrade are single bytes that depend on the Symbol font, so caption and font belong
    // together.
    const Case cases[] = {
        {"btnStrong", "St", "", "MS Sans Serif", 8.25, true, false, false, false, 4},
        {"btnBold", "B", "", "MS Sans Serif", 8.25, true, false, false, false, 4},
        {"btnOptions", "Opt", "", "MS Sans Serif", 8.25, true, false, false, false, 3},
        {"btnEmphasis", "Em", "", "MS Sans Serif", 8.25, true, true, false, false, 3},
        {"btnUnderline", "U", "", "MS Sans Serif", 8.25, true, false, true, false, 3},
        {"btnStrike", "S", "", "MS Sans Serif", 8.25, true, false, false, true, 3},
        {"btnAmper", "&&", "", "MS Sans Serif", 8.25, true, false, false, false, 3},
        {"btnCopyright", "\xD3", "", "Symbol", 14.25, false, false, false, false, 3},
        {"btnRegTrade", "\xD2", "", "Symbol", 14.25, false, false, false, false, 3},
        {"btnWBR", "WB", "", "MS Sans Serif", 8.25, true, false, false, false, 3},
        {"btnNew", "", "tool_new", "MS Sans Serif", 8.25, true, false, false, false, 0},
        {"btnNoFrame", "", "tool_noframe", "MS Sans Serif", 8.25, true, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        forms::Button3D& b = button(c.button);
        EXPECT_EQ(b.Caption(), c.caption);
        EXPECT_EQ(b.Picture(), c.picture);
        EXPECT_EQ(b.Font().name, c.font);
        // Exact comparison of doubles works here because 8.25 and 14.25 are both represented
        // exactly in binary.
        EXPECT_EQ(b.Font().size, c.size);
        EXPECT_EQ(b.Font().bold, c.bold);
        EXPECT_EQ(b.Font().italic, c.italic);
        EXPECT_EQ(b.Font().underline, c.underline);
        EXPECT_EQ(b.Font().strikethrough, c.strikethrough);
        EXPECT_EQ(b.Font3D(), c.font3D);
        EXPECT_FALSE(b.TabStop());
    }
}

// Every picture a strip button names is drawn: a missing file would leave a
// blank button.
TEST_F(ToolbarTest, EveryPictureHasItsDrawing) {
    const std::filesystem::path folder = std::filesystem::path(QUILLET_SOURCE_DIR) / "resources" / "pictures";
    std::vector<std::string> pictures;
    for (forms::Button3D& b : main().toolButtons) {
        if (!b.Picture().empty()) pictures.push_back(b.Picture());
    }
    // Counted before the two arrows' pictures are added, so the number covers tool buttons only.
    // It also keeps the loop below from passing on an empty or shortened list.
    EXPECT_EQ(pictures.size(), 51u);
    pictures.push_back(main().btnToolbarLeft.Picture());
    pictures.push_back(main().btnToolbarRight.Picture());
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / (picture + ".svg"))) << picture;
    }
}

}  // namespace
}  // namespace quillet::testing
