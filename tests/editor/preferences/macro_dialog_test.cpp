// Define Macros: the five rows loaded from the Macros menu, OK giving the
// menu its captions and the texts their store and the profile its section,
// the refusal of a row without a caption, Cancel, and running the macros.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/preferences/macro_dialog.h"
#include "tests/editor/files_fixture.h"

namespace quillet::testing {
namespace {

// Drives the Define Macros dialog through the running program and checks the places a macro lives
// in: the dialog's row, the Macros menu item, the MacroStart and MacroEnd texts, and the profile
// file. Tests open the dialog from the menu, fill rows, then press OK or cancel; Define bundles
// the successful path for tests that need macros to exist first. Rows, items and texts are indexed
// from 0, while messages and profile keys number them from 1. An undefined macro is an empty row
// in the dialog, a disabled item captioned "undefined" in the menu and an empty value in the
// profile.
struct Row {
    const char* caption;
    const char* start;
    const char* end;
};

class MacroDialogTest : public FilesTest {
protected:
    void SetUp() override {
        StartEditing();
        fake.messageBox.AlwaysAnswer(platform::vbOK);
    }
    MacroDialog& OpenMacros() {
        EXPECT_TRUE(driver.pickMenu(main(), "mnuMacroDefine"));
        MacroDialog* dialog = ql.frmMacro.loaded();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Replaces all three boxes of a row, so an empty string in `values` clears what the dialog had
    // loaded there.
    void Fill(MacroDialog& dialog, int row, const Row& values) {
        dialog.txtMacroCaption[row].Text(values.caption);
        dialog.txtMacroStart[row].Text(values.start);
        dialog.txtMacroEnd[row].Text(values.end);
    }
    // The macros as defined through the dialog.
    void Define(const std::vector<Row>& rows) {
        MacroDialog& dialog = OpenMacros();
        // Rows beyond the end of `rows` are not touched: they keep what the dialog loaded from the
        // current macros, and OK applies them again.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) Fill(dialog, i, rows[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(driver.click(dialog.btnMacroOK));
        // OK unloads the dialog only when it accepts the rows, so a refusal shows up here. A
        // failed ASSERT leaves just this helper, and the calling test runs on.
        ASSERT_FALSE(ql.frmMacro.isLoaded());
    }
    forms::Menu& item(int i) { return main().mnuMacroUser(i); }
};

TEST_F(MacroDialogTest, DefineOpensItOverADisabledMainWithEmptyRows) {
    MacroDialog& dialog = OpenMacros();
    EXPECT_FALSE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 11);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Caption(), "Define Macros");
    EXPECT_EQ(dialog.BorderStyle(), forms::BorderStyle::Sizable);
    EXPECT_FALSE(dialog.ControlBox());
    EXPECT_EQ(dialog.HelpContextID(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialog.txtMacroCaption[i].Text(), "") << i;
        EXPECT_EQ(dialog.txtMacroStart[i].Text(), "") << i;
        EXPECT_EQ(dialog.txtMacroEnd[i].Text(), "") << i;
        // Captions are limited to 235 characters; the 0 on the start text means no limit of its
        // own.
        EXPECT_EQ(dialog.txtMacroCaption[i].MaxLength(), 235) << i;
        EXPECT_EQ(dialog.txtMacroStart[i].MaxLength(), 0) << i;
        EXPECT_FALSE(dialog.txtMacroCaption[i].Font().bold) << i;
    }
    EXPECT_EQ(dialog.lblMacro1.Caption(), "Macro &1");
    EXPECT_EQ(dialog.lblMacro5.Caption(), "Macro &5");
    EXPECT_EQ(dialog.lblMacroCaption.Caption(), "Menu Caption");
    EXPECT_EQ(dialog.lblMacroStart.Caption(), "Start Text");
    EXPECT_EQ(dialog.lblMacroEnd.Caption(), "End Text");
    EXPECT_EQ(dialog.btnMacroOK.Caption(), "OK");
    EXPECT_TRUE(dialog.btnMacroOK.Default());
    EXPECT_TRUE(dialog.btnMacroNo.Cancel());
}

TEST_F(MacroDialogTest, OKSetsTheMenuAndTheTextsAndWritesTheProfile) {
    // Rows 1 and 4 are wholly empty, which is allowed and gives undefined macros; row 3 shows that
    // a caption with a start text alone is enough.
    Define({{"&Bold", "<B>", "</B>"},
            {"", "", ""},
            {"Note", "<!-- ", " -->"},
            {"Rule only", "<HR>", ""},
            {"", "", ""}});
    const struct {
        const char* caption;
        bool enabled;
        const char* start;
        const char* end;
    } expected[] = {
        {"&Bold", true, "<B>", "</B>"},
        {"undefined", false, "", ""},
        {"Note", true, "<!-- ", " -->"},
        {"Rule only", true, "<HR>", ""},
        {"undefined", false, "", ""},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item(i).Caption(), expected[i].caption);
        EXPECT_EQ(item(i).Enabled(), expected[i].enabled);
        EXPECT_EQ(ql.MacroStart[static_cast<std::size_t>(i)], expected[i].start);
        EXPECT_EQ(ql.MacroEnd[static_cast<std::size_t>(i)], expected[i].end);
    }
    // The ampersand in "&Bold" works as in any menu caption and makes B the access key.
    EXPECT_EQ(item(0).accessKey(), 'B');
    // The keys are grouped by kind, not by macro: five captions, then five starts, then five ends.
    // Undefined macros keep their keys with empty values, and the word "undefined" is not written.
    // The space that ends Start3 and the one that begins End3 must survive, as they are part of
    // the inserted text.
    EXPECT_EQ(ReadFile(profile()),
              "[Macros]\r\n"
              "Caption1=&Bold\r\nCaption2=\r\nCaption3=Note\r\nCaption4=Rule only\r\nCaption5=\r\n"
              "Start1=<B>\r\nStart2=\r\nStart3=<!-- \r\nStart4=<HR>\r\nStart5=\r\n"
              "End1=</B>\r\nEnd2=\r\nEnd3= -->\r\nEnd4=\r\nEnd5=\r\n");
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_TRUE(document().hasFocus());
}

TEST_F(MacroDialogTest, LoadShowsTheDefinedMacrosAndEmptyRowsForUndefinedOnes) {
    // Only three rows are given; the last two stay undefined and must load as empty boxes, not
    // with the menu's word "undefined" in them.
    Define({{"One", "<1>", "</1>"}, {"", "", ""}, {"Three", "", "</3>"}});
    MacroDialog& dialog = OpenMacros();
    const Row expected[] = {{"One", "<1>", "</1>"}, {"", "", ""}, {"Three", "", "</3>"}, {"", "", ""}, {"", "", ""}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialog.txtMacroCaption[i].Text(), expected[i].caption) << i;
        EXPECT_EQ(dialog.txtMacroStart[i].Text(), expected[i].start) << i;
        EXPECT_EQ(dialog.txtMacroEnd[i].Text(), expected[i].end) << i;
    }
}

TEST_F(MacroDialogTest, EmptyingEveryRowUndefinesEveryMacro) {
    Define({{"One", "<1>", ""}, {"Two", "", "</2>"}});
    // The dialog opens with "One" and "Two" loaded, so both rows have to be emptied explicitly;
    // the other three are empty already.
    Define({{"", "", ""}, {"", "", ""}});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(item(i).Caption(), "undefined") << i;
        EXPECT_FALSE(item(i).Enabled()) << i;
        EXPECT_EQ(ql.MacroStart[static_cast<std::size_t>(i)], "") << i;
        EXPECT_EQ(ql.MacroEnd[static_cast<std::size_t>(i)], "") << i;
    }
}

// Every row is checked before any is applied: a refused OK applies no row, not
// even the rows before the refused one, so a Cancel after it leaves the menu
// as it was and the menu never shows a macro the profile does not hold.
TEST_F(MacroDialogTest, ARefusedRowAppliesNoRowNotEvenThoseBeforeItAndCancelThenKeepsTheOldMenu) {
    Define({{"One", "<1>", ""}});
    MacroDialog& dialog = OpenMacros();
    Fill(dialog, 0, {"Changed", "<changed>", ""});
    // An end text without a caption is enough for a refusal. Row 2 is Macro 3 in the message, and
    // the valid change in row 0 comes before it, which would expose rows being applied one at a
    // time.
    Fill(dialog, 2, {"", "", "</3>"});
    const std::string profileBefore = ReadFile(profile());
    ASSERT_TRUE(driver.click(dialog.btnMacroOK));

    // The count covers the whole test, so it also shows that the earlier Define raised no message.
    ASSERT_EQ(fake.messageBox.Calls().size(), 1u);
    EXPECT_EQ(fake.messageBox.Calls()[0].text, "You need to give Macro 3 a Menu Caption!");
    EXPECT_EQ(fake.messageBox.Calls()[0].style, 48);
    EXPECT_EQ(fake.messageBox.Calls()[0].title, "Quillet");
    EXPECT_TRUE(dialog.txtMacroCaption[2].hasFocus());
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(item(0).Caption(), "One");
    EXPECT_EQ(ql.MacroStart[0], "<1>");
    EXPECT_EQ(ReadFile(profile()), profileBefore);

    ASSERT_TRUE(driver.click(dialog.btnMacroNo));
    EXPECT_EQ(item(0).Caption(), "One");
    EXPECT_EQ(ql.MacroStart[0], "<1>");
}

TEST_F(MacroDialogTest, TheFirstRowWithoutACaptionIsTheOneNamed) {
    MacroDialog& dialog = OpenMacros();
    Fill(dialog, 1, {"", "<2>", ""});
    Fill(dialog, 4, {"", "<5>", ""});
    // Rows 1 and 4 both lack a caption, but one click gives one message, for Macro 2. Once row 1
    // is mended, the second click gets as far as row 4 and names Macro 5.
    ASSERT_TRUE(driver.click(dialog.btnMacroOK));
    Fill(dialog, 1, {"Two", "<2>", ""});
    ASSERT_TRUE(driver.click(dialog.btnMacroOK));
    std::vector<std::string> texts;
    for (const auto& call : fake.messageBox.Calls()) texts.push_back(call.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"You need to give Macro 2 a Menu Caption!",
                                               "You need to give Macro 5 a Menu Caption!"}));
    EXPECT_TRUE(dialog.txtMacroCaption[4].hasFocus());
    // No OK has succeeded in this test, so the profile has not even been created.
    EXPECT_FALSE(std::filesystem::exists(profile()));
}

TEST_F(MacroDialogTest, CancelChangesAndWritesNothing) {
    MacroDialog& dialog = OpenMacros();
    Fill(dialog, 0, {"One", "<1>", "</1>"});
    // Escape presses btnMacroNo, the dialog's Cancel button.
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(ql.frmMacro.isLoaded());
    EXPECT_EQ(item(0).Caption(), "undefined");
    EXPECT_FALSE(item(0).Enabled());
    EXPECT_EQ(ql.MacroStart[0], "");
    EXPECT_FALSE(std::filesystem::exists(profile()));
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_TRUE(document().hasFocus());
}

TEST_F(MacroDialogTest, ACaptionTypedAsUndefinedIsEnabledButWrittenEmpty) {
    Define({{"undefined", "<U>", ""}});
    EXPECT_EQ(item(0).Caption(), "undefined");
    EXPECT_TRUE(item(0).Enabled());
    // The line break in the search text matters: it matches only when nothing follows the equals
    // sign, so "Caption1=undefined" would not pass.
    EXPECT_NE(ReadFile(profile()).find("Caption1=\r\n"), std::string::npos);
}

TEST_F(MacroDialogTest, FunctionKeysRunTheDefinedMacrosAroundTheSelection) {
    Define({{"One", "<1>", "</1>"}, {"Two", "<2>", ""}, {"", "", ""}, {"Four", "", ""}, {"Five", "[", "]"}});
    const struct {
        int key;
        const char* text;
    } runs[] = {
        {forms::vbKeyF5, "a<1>b</1>c"},
        {forms::vbKeyF6, "a<2>bc"},
        {forms::vbKeyF7, "abc"},  // undefined: its item and shortcut are disabled
        {forms::vbKeyF8, "abc"},  // a caption only: nothing to put around the selection
        {forms::vbKeyF9, "a[b]c"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.text);
        // Each run starts again from "abc" with "b" selected, since the run before may have left
        // its texts in the document.
        document().Text("abc");
        ASSERT_TRUE(driver.focus(document()));
        ASSERT_TRUE(driver.select(document(), 1, 1));
        // The result of the press is not checked; the document's text decides, for the disabled F7
        // as well.
        driver.press(run.key);
        EXPECT_EQ(document().Text(), run.text);
    }
}

TEST_F(MacroDialogTest, HelpOpensTopicZeroAndLeavesTheWindowOpen) {
    MacroDialog& dialog = OpenMacros();
    ASSERT_TRUE(driver.click(dialog.btnMacroHelp));
    ASSERT_FALSE(fake.help.Calls().empty());
    // Topic 0 agrees with the HelpContextID of 0 that the dialog has when it opens.
    EXPECT_EQ(fake.help.Calls().back().data, 0);
    EXPECT_TRUE(dialog.Visible());
}

TEST_F(MacroDialogTest, TabbingGoesRowByRowAndEachBoxSelectsItsText) {
    Define({{"One", "<1>", "</1>"}, {"Two", "<2>", "</2>"}});
    MacroDialog& dialog = OpenMacros();
    std::vector<std::string> order;
    for (forms::Control* control : dialog.tabOrder()) {
        // Labels have a place in the tab order but cannot take the focus, so they are left out. A
        // control outside an array has a negative index and is listed by its bare name.
        if (control->kind() == forms::ControlKind::Label) continue;
        order.push_back(control->Name() + (control->Index() >= 0 ? std::to_string(control->Index()) : ""));
    }
    EXPECT_EQ(order, (std::vector<std::string>{
                         "txtMacroCaption0", "txtMacroStart0", "txtMacroEnd0", "txtMacroCaption1", "txtMacroStart1",
                         "txtMacroEnd1", "txtMacroCaption2", "txtMacroStart2", "txtMacroEnd2", "txtMacroCaption3",
                         "txtMacroStart3", "txtMacroEnd3", "txtMacroCaption4", "txtMacroStart4", "txtMacroEnd4",
                         "btnMacroOK", "btnMacroNo", "btnMacroHelp"}));
    // Alt+2 is the access key of the second row's label; a label passes the focus to the next
    // control in tab order, here that row's caption box.
    ASSERT_TRUE(driver.press('2', forms::vbAltMask));
    EXPECT_TRUE(dialog.txtMacroCaption[1].hasFocus());
    // Gaining the focus selects the box's whole text, by access key or by Tab: "Two" and "<2>"
    // give 3, "</2>" gives 4.
    EXPECT_EQ(dialog.txtMacroCaption[1].SelLength(), 3);
    ASSERT_TRUE(driver.press(forms::vbKeyTab));
    EXPECT_TRUE(dialog.txtMacroStart[1].hasFocus());
    EXPECT_EQ(dialog.txtMacroStart[1].SelLength(), 3);
    ASSERT_TRUE(driver.press(forms::vbKeyTab));
    EXPECT_TRUE(dialog.txtMacroEnd[1].hasFocus());
    EXPECT_EQ(dialog.txtMacroEnd[1].SelLength(), 4);
}

}  // namespace
}  // namespace quillet::testing
