// The Find window and Find Next, driven as the user drives them: Ctrl+F, the
// window's controls, Enter and Esc, F3.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/window/find_window.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

using platform::headless::MsgBoxCall;

constexpr const char* kCaption = "Quillet - /home/ann/pages/index.htm";

// A selection of the document: start and length.
struct Range {
    long start, length;
    bool operator==(const Range&) const = default;
};

void PrintTo(const Range& r, std::ostream* os) { *os << "{" << r.start << ", " << r.length << "}"; }

class FindWindowTest : public QuilletTest {
protected:
    void SetUp() override {
        StartEditing();
        main().Caption(kCaption);
    }

    FindWindow* findWindow() { return ql.frmFind.loaded(); }
    bool findWindowShown() { return findWindow() && findWindow()->Visible(); }

    bool CtrlF() { return driver.press(forms::ctrl('F')); }
    bool F3() { return driver.press(forms::fkey(3)); }

    // Opens the window, types the text over what it shows, chooses direction and
    // Match Case, and presses Enter.
    void FindFromWindow(std::string_view text, bool up = false, bool matchCase = false) {
        ASSERT_TRUE(CtrlF());
        ASSERT_TRUE(findWindowShown());
        FindWindow& frmFind = *findWindow();
        ASSERT_TRUE(driver.type(frmFind.Text1, text));
        if (up) {
            ASSERT_TRUE(driver.click(frmFind.optDirection[0]));
        }
        if (matchCase) {
            ASSERT_TRUE(driver.click(frmFind.chkCase));
        }
        ASSERT_TRUE(driver.press(forms::vbKeyReturn));
        EXPECT_FALSE(ql.frmFind.isLoaded());
    }

    Range selection() { return {document().SelStart(), document().SelLength()}; }

    const std::vector<MsgBoxCall>& boxes() { return fake.messageBox.Calls(); }
};

// Each case: the search from the window, then F3 for each further step. A step
// without a selection expects "Cannot find" and the selection of the step before.
struct SearchCase {
    const char* what;
    const char* text;
    long caret;
    const char* find;
    bool up;
    bool matchCase;
    std::vector<std::optional<Range>> steps;
};

TEST_F(FindWindowTest, SearchesFromTheWindowThenWithF3) {
    using S = Range;
    const std::vector<SearchCase> cases = {
        {"down: begins at the caret, then the next, then nothing more", "one two one two", 4, "two", false, false,
         {S{4, 3}, S{12, 3}, std::nullopt, std::nullopt}},
        {"overlapping occurrences, one byte on each time", "aaaa", 0, "aa", false, false,
         {S{0, 2}, S{1, 2}, S{2, 2}, std::nullopt}},
        {"up from the end walks back and never wraps", "ab ab ab", 8, "ab", true, false,
         {S{6, 2}, S{3, 2}, S{0, 2}, std::nullopt}},
        {"up with the caret at 0", "abc", 0, "a", true, false, {std::nullopt}},
        {"up with the caret at 1: nothing ends before it", "abc", 1, "b", true, false, {std::nullopt}},
        {"up, repeated from an occurrence just after another", "abcb", 4, "b", true, false,
         {S{3, 1}, S{1, 1}, std::nullopt}},
        {"Match Case on: abc is not ABC", "ABC", 0, "abc", false, true, {std::nullopt}},
        {"Match Case off: abc finds ABC", "ABC", 0, "abc", false, false, {S{0, 3}}},
        {"only ASCII letters fold", "\xC3\x89t\xC3\xA9", 0, "\xC3\xA9T\xC3\xA9", false, false, {std::nullopt}},
        {"a line break counts two bytes", "a\r\nb\r\nb", 0, "b", false, false, {S{3, 1}, S{6, 1}}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        Given(c.text, c.caret, 0);
        fake.messageBox.ClearCalls();
        fake.messageBox.AlwaysAnswer(platform::vbOK);
        S before = selection();
        for (std::size_t step = 0; step < c.steps.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const std::size_t boxesBefore = boxes().size();
            if (step == 0) {
                FindFromWindow(c.find, c.up, c.matchCase);
            } else {
                ASSERT_TRUE(F3());
            }
            if (c.steps[step]) {
                EXPECT_EQ(selection(), *c.steps[step]);
                EXPECT_EQ(boxes().size(), boxesBefore);
            } else {
                EXPECT_EQ(selection(), before);
                ASSERT_EQ(boxes().size(), boxesBefore + 1);
            }
            before = selection();
        }
    }
}

// Ruling: a new search upwards also tries the occurrence that ends at the
// caret, so searching up for "b" right after it finds it.
TEST_F(FindWindowTest, UpFindsTheOccurrenceThatEndsAtTheCaret) {
    Given("abc", 2, 0);
    FindFromWindow("b", /*up=*/true);
    EXPECT_EQ(Selected(), "b");
    EXPECT_EQ(selection(), (Range{1, 1}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FindWindowTest, CannotFindSaysTheTextInQuotesWithoutIconUnderMainsCaption) {
    Given("<P>Some text</P>", 0, 0);
    fake.messageBox.Answer(platform::vbOK);
    FindFromWindow("<TABLE");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Cannot find \"<TABLE\"");
    EXPECT_EQ(boxes()[0].style, 0);
    EXPECT_EQ(boxes()[0].title, kCaption);

    // The title is main's caption at the moment of the search.
    main().Caption("Quillet - /tmp/other.htm");
    fake.messageBox.Answer(platform::vbOK);
    ASSERT_TRUE(F3());
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].title, "Quillet - /tmp/other.htm");
    EXPECT_EQ(selection(), (Range{0, 0}));
}

TEST_F(FindWindowTest, OpeningPutsTheSelectionInTheBoxAllSelected) {
    Given("<B>bold</B> text", 3, 4);
    ASSERT_TRUE(CtrlF());
    ASSERT_TRUE(findWindowShown());
    FindWindow& frmFind = *findWindow();
    EXPECT_EQ(frmFind.Text1.Text(), "bold");
    EXPECT_TRUE(frmFind.Text1.hasFocus());
    EXPECT_EQ(frmFind.Text1.SelText(), "bold");
    EXPECT_TRUE(frmFind.cmdFind.Enabled());
    // Modeless: main stays enabled and no hourglass.
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_TRUE(ql.Search.NewFind);

    // The search starts at the caret, so the selected occurrence itself is found.
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    EXPECT_FALSE(ql.frmFind.isLoaded());
    EXPECT_EQ(selection(), (Range{3, 4}));
    EXPECT_EQ(ql.Search.FindText, "bold");
}

TEST_F(FindWindowTest, OpeningWithoutSelectionEmptiesTheBoxAndFindStaysDisabled) {
    Given("some text", 2, 0);
    ASSERT_TRUE(CtrlF());
    FindWindow& frmFind = *findWindow();
    EXPECT_EQ(frmFind.Text1.Text(), "");
    EXPECT_FALSE(frmFind.cmdFind.Enabled());

    ASSERT_TRUE(driver.type(frmFind.Text1, "x"));
    EXPECT_TRUE(frmFind.cmdFind.Enabled());
    ASSERT_TRUE(driver.press(forms::vbKeyBack));
    EXPECT_FALSE(frmFind.cmdFind.Enabled());

    // Enter with an empty text searches nothing and leaves the window open.
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    EXPECT_TRUE(findWindowShown());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(ql.Search.FindText, "");
}

TEST_F(FindWindowTest, DesignOfTheWindow) {
    Given("", 0, 0);
    ASSERT_TRUE(CtrlF());
    FindWindow& frmFind = *findWindow();
    EXPECT_EQ(frmFind.Caption(), "Find");
    EXPECT_EQ(frmFind.BorderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_FALSE(frmFind.ControlBox());
    EXPECT_EQ(frmFind.ScaleWidth(), 4995);
    EXPECT_EQ(frmFind.ScaleHeight(), 1350);
    EXPECT_EQ(frmFind.HelpContextID(), 45);
    EXPECT_EQ(frmFind.Font().name, "MS Sans Serif");
    EXPECT_TRUE(frmFind.Font().bold);

    std::vector<std::string> tabOrder;
    for (forms::Control* control : frmFind.tabOrder()) {
        tabOrder.push_back(control->Name() + (control->Index() >= 0 ? "(" + std::to_string(control->Index()) + ")" : ""));
    }
    EXPECT_EQ(tabOrder, (std::vector<std::string>{"Label2", "Text1", "Frame1", "optDirection(0)", "optDirection(1)",
                                                  "chkCase", "cmdFind", "cmdcancel", "btnHelp", "Frame2"}));
    EXPECT_EQ(frmFind.Label2.Caption(), "Fi&nd What:");
    EXPECT_EQ(frmFind.Frame1.Caption(), "Direction");
    EXPECT_EQ(frmFind.optDirection[0].Caption(), "&Up");
    EXPECT_EQ(frmFind.optDirection[1].Caption(), "&Down");
    EXPECT_TRUE(frmFind.optDirection[1].Value());
    EXPECT_EQ(frmFind.chkCase.Caption(), "Match &Case");
    EXPECT_EQ(frmFind.chkCase.Value(), 0);
    EXPECT_EQ(frmFind.cmdFind.Caption(), "&Find");
    EXPECT_EQ(frmFind.defaultButton(), &frmFind.cmdFind);
    EXPECT_EQ(frmFind.cmdcancel.Caption(), "Cancel");
    EXPECT_EQ(frmFind.cancelButton(), &frmFind.cmdcancel);
    EXPECT_EQ(frmFind.btnHelp.Caption(), "Help");
    EXPECT_EQ(frmFind.Frame2.Caption(), "");
    EXPECT_EQ(&frmFind.Label2.container(), &frmFind.Frame2);
    EXPECT_EQ(&frmFind.Text1.container(), &frmFind.Frame2);
}

TEST_F(FindWindowTest, LoadResetsDirectionAndCaseOnlyWhenTheWindowLoads) {
    Given("abc", 0, 0);
    ASSERT_TRUE(CtrlF());
    FindWindow* frmFind = findWindow();
    ASSERT_TRUE(driver.click(frmFind->optDirection[0]));
    ASSERT_TRUE(driver.click(frmFind->chkCase));
    EXPECT_EQ(ql.Search.FindDirection, 0);
    EXPECT_EQ(ql.Search.FindMatchCase, 1);

    // Find chosen again while the window is open: the new selection goes in,
    // the user's direction and Match Case stay, on the window and in the state.
    ASSERT_TRUE(driver.focus(document()));
    ASSERT_TRUE(driver.select(document(), 1, 2));
    ASSERT_TRUE(CtrlF());
    ASSERT_EQ(findWindow(), frmFind);
    EXPECT_TRUE(frmFind->isActive());
    EXPECT_EQ(frmFind->Text1.Text(), "bc");
    EXPECT_TRUE(frmFind->optDirection[0].Value());
    EXPECT_EQ(frmFind->chkCase.Value(), 1);
    EXPECT_EQ(ql.Search.FindDirection, 0);
    EXPECT_EQ(ql.Search.FindMatchCase, 1);

    // Closed and opened afresh: down and Match Case off again.
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(ql.frmFind.isLoaded());
    EXPECT_EQ(ql.Search.FindDirection, 0);  // Cancel changes nothing
    ASSERT_TRUE(CtrlF());
    frmFind = findWindow();
    EXPECT_TRUE(frmFind->optDirection[1].Value());
    EXPECT_EQ(frmFind->chkCase.Value(), 0);
    EXPECT_EQ(ql.Search.FindDirection, 1);
    EXPECT_EQ(ql.Search.FindMatchCase, 0);
}

TEST_F(FindWindowTest, F3WithoutASearchOpensTheWindowPrefilled) {
    Given("one two", 4, 3);
    ASSERT_TRUE(F3());
    ASSERT_TRUE(findWindowShown());
    EXPECT_EQ(findWindow()->Text1.Text(), "two");

    // Cancel on a first search: F3 still has nothing to repeat.
    ASSERT_TRUE(driver.click(findWindow()->cmdcancel));
    EXPECT_FALSE(ql.frmFind.isLoaded());
    EXPECT_EQ(selection(), (Range{4, 3}));
    ASSERT_TRUE(F3());
    EXPECT_TRUE(findWindowShown());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FindWindowTest, CancelKeepsTheLastTextForF3) {
    Given("x y x y", 0, 0);
    FindFromWindow("y");
    EXPECT_EQ(selection(), (Range{2, 1}));

    ASSERT_TRUE(CtrlF());
    ASSERT_TRUE(driver.type(findWindow()->Text1, "x"));
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(ql.frmFind.isLoaded());
    EXPECT_EQ(ql.Search.FindText, "y");

    // Opening the window made the next search a new one: it starts at the
    // caret, on the occurrence still selected, and F3 then moves on.
    ASSERT_TRUE(F3());
    EXPECT_EQ(selection(), (Range{2, 1}));
    ASSERT_TRUE(F3());
    EXPECT_EQ(selection(), (Range{6, 1}));
}

// Moving the caret after a search makes F3 start at the caret again.
TEST_F(FindWindowTest, MovingTheCaretStartsF3AtTheCaret) {
    Given("ab ab ab", 0, 0);
    FindFromWindow("ab");
    EXPECT_EQ(selection(), (Range{0, 2}));
    ASSERT_TRUE(driver.select(document(), 3, 0));
    ASSERT_TRUE(F3());
    EXPECT_EQ(selection(), (Range{3, 2}));
    ASSERT_TRUE(F3());
    EXPECT_EQ(selection(), (Range{6, 2}));
}

// Ruling: the position of the last search is kept in full, so F3 moves on
// beyond the first 32 kB too instead of finding the same occurrence again.
TEST_F(FindWindowTest, F3MovesOnInLongDocuments) {
    Given(std::string(70000, '.') + "<td>x<td>", 70000, 0);
    FindFromWindow("<TD>");
    EXPECT_EQ(selection(), (Range{70000, 4}));
    ASSERT_TRUE(F3());
    EXPECT_EQ(selection(), (Range{70005, 4}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FindWindowTest, HelpOpensTopic45AndKeepsTheWindow) {
    Given("", 0, 0);
    ASSERT_TRUE(CtrlF());
    ASSERT_TRUE(driver.click(findWindow()->btnHelp));
    ASSERT_FALSE(fake.help.Calls().empty());
    EXPECT_EQ(fake.help.Calls().back().command, platform::HELP_CONTEXT);
    EXPECT_EQ(fake.help.Calls().back().data, 45);
    EXPECT_TRUE(findWindowShown());
}

}  // namespace
}  // namespace quillet::testing
