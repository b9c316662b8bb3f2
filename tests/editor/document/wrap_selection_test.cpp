// Insertion around the selection, its undo pieces, and Redo Last Insert.
#include <string>
#include <vector>

#include "editor/document/edit_routines.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// Checks how WrapSelection puts one text before and one after the document's selection, and what
// it leaves behind: undo pieces, the two remembered texts and an enabled Redo item. A test sets
// text and selection with Given, calls the routine, then compares the document and the undo lists;
// the Redo tests go on through Ctrl+Y or the menu. In an ordinary insertion each non-empty text
// adds one piece (start, length, replaced text), and the operation adds one count of its pieces.
// With TagEdit.EditMode set, the selected tag is replaced and the remembered texts stay as they
// were.
class WrapSelectionTest : public EditingTest {};

TEST_F(WrapSelectionTest, WorkedExampleBoldAroundASelectedWord) {
    Given("abc def", 4, 3);
    WrapSelection(ql, "<B>", "</B>");

    EXPECT_EQ(document().Text(), "abc <B>def</B>");
    EXPECT_EQ(document().SelStart(), 7);
    EXPECT_EQ(document().SelLength(), 3);
    // The start text goes in at 4, so the end text lands at 4 + 3 + 3 = 10, a position in the
    // document that already holds "<B>".
    EXPECT_EQ(starts(), (Items{"4", "10"}));
    EXPECT_EQ(lengths(), (Items{"3", "4"}));
    EXPECT_EQ(replaced(), (Items{"", ""}));
    EXPECT_EQ(counts(), (Items{"2"}));
    EXPECT_EQ(ql.LastStartTag, "<B>");
    EXPECT_EQ(ql.LastEndTag, "</B>");
    EXPECT_TRUE(main().mnuEditRedo.Enabled());
    EXPECT_TRUE(document().hasFocus());
}

struct WrapCase {
    const char* what;
    std::string text;
    long selStart, selLength;
    std::string startText, endText;
    std::string after;
    long afterStart, afterLength;
    Items starts, lengths, counts;
};

TEST_F(WrapSelectionTest, EdgeCases) {
    const WrapCase cases[] = {
        {"both texts empty", "abc def", 4, 3, "", "", "abc def", 4, 3, {}, {}, {"0"}},
        {"start text only keeps the selection after it", "abc def", 4, 3, "&AMP;", "", "abc &AMP;def", 9, 3,
         {"4"}, {"5"}, {"1"}},
        {"end text only goes after the selection", "abc def", 4, 3, "", "<WBR>", "abc def<WBR>", 4, 3, {"7"},
         {"5"}, {"1"}},
        {"nothing selected leaves the caret between", "abcdef", 3, 0, "<B>", "</B>", "abc<B></B>def", 6, 0,
         {"3", "6"}, {"3", "4"}, {"2"}},
        {"at the very end", "abc", 3, 0, "<I>", "</I>", "abc<I></I>", 6, 0, {"3", "6"}, {"3", "4"}, {"2"}},
        {"line breaks count two", "a\r\nb", 3, 1, "<CENTER>\r\n", "</CENTER>", "a\r\n<CENTER>\r\nb</CENTER>", 13,
         1, {"3", "14"}, {"10", "9"}, {"2"}},
        {"multi-byte text counts bytes", "\xC3\xA9t\xC3\xA9", 0, 5, "<EM>", "</EM>",
         "<EM>\xC3\xA9t\xC3\xA9</EM>", 4, 5, {"0", "9"}, {"4", "5"}, {"2"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so pieces recorded by an earlier case would otherwise stay
        // in the lists and be compared too.
        main().lstUndoStart.Clear();
        main().lstUndoLength.Clear();
        main().lstUndoReplace.Clear();
        main().lstUndoLastEdit.Clear();
        Given(c.text, c.selStart, c.selLength);

        WrapSelection(ql, c.startText, c.endText);

        EXPECT_EQ(document().Text(), c.after);
        EXPECT_EQ(document().SelStart(), c.afterStart);
        EXPECT_EQ(document().SelLength(), c.afterLength);
        EXPECT_EQ(starts(), c.starts);
        EXPECT_EQ(lengths(), c.lengths);
        // An ordinary insertion overwrites nothing, so each piece has an empty replaced text; with
        // both texts empty there are no pieces, yet a count of "0" is still recorded.
        EXPECT_EQ(replaced(), Items(c.starts.size(), ""));
        EXPECT_EQ(counts(), c.counts);
        EXPECT_EQ(ql.LastStartTag, c.startText);
        EXPECT_EQ(ql.LastEndTag, c.endText);
        EXPECT_TRUE(main().mnuEditRedo.Enabled());
    }
}

TEST_F(WrapSelectionTest, EditModeReplacesTheSelectedTagAndLeavesRedoAlone) {
    Given("x <P ALIGN=LEFT>para", 2, 14);
    WrapSelection(ql, "<B>", "</B>");  // the last ordinary insertion
    Given("x <P ALIGN=LEFT>para", 2, 14);
    // Drops what the "<B>" insertion recorded, so that the lists compared below hold the edit
    // alone.
    main().lstUndoStart.Clear();
    main().lstUndoLength.Clear();
    main().lstUndoReplace.Clear();
    main().lstUndoLastEdit.Clear();
    ql.TagEdit.EditMode = 1;
    ql.TagEdit.EditSelStart = 5;
    ql.TagEdit.EditSelLength = 1;
    ql.TagEdit.ExtraAttributes = " ID=a";

    WrapSelection(ql, "<P ALIGN=CENTER>", "");

    EXPECT_EQ(document().Text(), "x <P ALIGN=CENTER>para");
    // The caret ends behind the new tag, at 2 + 16 = 18. The saved selection (5, 1) is not
    // restored here, nor is " ID=a" added to the text.
    EXPECT_EQ(document().SelStart(), 18);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(starts(), (Items{"2"}));
    EXPECT_EQ(lengths(), (Items{"16"}));
    EXPECT_EQ(replaced(), (Items{"<P ALIGN=LEFT>"}));
    EXPECT_EQ(counts(), (Items{"1"}));
    EXPECT_EQ(ql.LastStartTag, "<B>");
    EXPECT_EQ(ql.LastEndTag, "</B>");
    // The dialog that called it resets the edit state, never the routine.
    EXPECT_EQ(ql.TagEdit.EditMode, 1);
    EXPECT_EQ(ql.TagEdit.EditSelStart, 5);
    EXPECT_EQ(ql.TagEdit.EditSelLength, 1);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=a");
}

TEST_F(WrapSelectionTest, EditModeKeepsAReplacedTagLongerThanAThousandCharactersWhole) {
    const std::string tag = "<IMG SRC=\"" + std::string(1500, 'a') + "\">";
    Given("<BR>" + tag, 4, static_cast<long>(tag.size()));
    main().lstUndoReplace.Clear();
    ql.TagEdit.EditMode = 1;

    WrapSelection(ql, "<IMG>", "</IMG>");

    EXPECT_EQ(document().Text(), "<BR><IMG></IMG>");
    // The old tag, 10 + 1500 + 2 = 1512 characters, belongs to the start text's piece; the end
    // text's piece replaces nothing.
    EXPECT_EQ(replaced(), (Items{tag, ""}));
}

TEST_F(WrapSelectionTest, EditModeReEnablesTheDocumentAndGivesItTheFocus) {
    Given("<HR>", 0, 4);
    ql.TagEdit.EditMode = 1;
    document().Enabled(false);

    WrapSelection(ql, "<HR NOSHADE>", "");

    EXPECT_TRUE(document().Enabled());
    EXPECT_TRUE(document().hasFocus());
}

TEST_F(WrapSelectionTest, RedoIsDisabledUntilTheFirstInsertion) {
    EXPECT_FALSE(main().mnuEditRedo.Enabled());
    Given("abc", 0, 0);
    // The shortcut must respect the disabled menu item: the text stays the same and not even an
    // empty operation is recorded.
    ASSERT_TRUE(driver.press(forms::ctrl('Y')));
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_TRUE(counts().empty());
}

TEST_F(WrapSelectionTest, RedoInsertsTheLastTextsAroundTheCurrentSelection) {
    Given("one two", 0, 3);
    WrapSelection(ql, "<U>", "</U>");
    // After the first insertion the text is "<U>one</U> two", so "two" starts at 3 + 3 + 4 + 1 =
    // 11.
    ASSERT_TRUE(driver.select(document(), 11, 3));

    ASSERT_TRUE(driver.press(forms::ctrl('Y')));

    EXPECT_EQ(document().Text(), "<U>one</U> <U>two</U>");
    EXPECT_EQ(Selected(), "two");
    EXPECT_EQ(counts(), (Items{"2", "2"}));
    EXPECT_EQ(ql.LastStartTag, "<U>");
    EXPECT_EQ(ql.LastEndTag, "</U>");
}

TEST_F(WrapSelectionTest, RedoAfterTwoEmptyTextsRecordsAnEmptyOperation) {
    Given("abc", 1, 1);
    WrapSelection(ql, "", "");
    // Two empty texts still count as a last insertion: Redo is enabled and adds a second "0"
    // operation, with "b" still selected.
    ASSERT_TRUE(driver.pickMenu(main(), "mnuEditRedo"));
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(Selected(), "b");
    EXPECT_EQ(counts(), (Items{"0", "0"}));
}

TEST_F(WrapSelectionTest, EveryInsertionMarksTheDocumentModified) {
    Given("abc", 0, 0);
    // Set after Given, so that only the insertion can account for the 0 checked below.
    ql.FileSaved = 1;
    WrapSelection(ql, "<P>", "");
    EXPECT_EQ(ql.FileSaved, 0);
}

}  // namespace
}  // namespace quillet::testing
