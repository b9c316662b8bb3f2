// Edit Current Tag: finding and classifying the tag at the caret, the endings
// without a dialog, the tags that take no attributes, the unknown-attribute
// question, the enhanced-switch question, the restarts to an enclosing
// element, and edit mode kept for the dialog's OK and Cancel.
#include <string>
#include <vector>

#include "editor/dialogs/link_dialog.h"
#include "editor/dialogs/tag_insert.h"
#include "editor/tags/edit_current_tag.h"
#include "editor/document/undo.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// A plain character pointer, so each message built with it starts from a std::string; two pointers
// cannot be added.
constexpr const char* NL = "\r\n";

// Shared checks for the two ways the command can finish: over at once with the windows usable
// again, or waiting for a dialog in edit mode. The settings stay as StartEditing leaves them
// unless a test changes them.
class EditCurrentTagTest : public QuilletTest {
protected:
    void SetUp() override { StartEditing(); }

    // The document holds `text` with the given selection; then Edit Current Tag.
    void EditAt(std::string_view text, long start, long length = 0) {
        // The ASSERT below leaves just this helper when it fails, so the calling test runs on and
        // its own checks must cope with a command that did not start.
        Given(text, start, length);
        ASSERT_TRUE(driver.pickMenu(main(), "mnuEditTag"));
    }

    // The recorded calls are not cleared between commands in one test. Loops therefore compare
    // sizes before and after, or look at the last box.
    const std::vector<platform::headless::MsgBoxCall>& boxes() { return fake.messageBox.Calls(); }

    // Edit mode has to be 0 again on each path that opens no dialog, with both windows enabled and
    // the focus back in the document.
    void ExpectEndedWithoutDialog() {
        EXPECT_EQ(ql.TagEdit.EditMode, 0);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(document().Enabled());
        EXPECT_TRUE(document().hasFocus());
        EXPECT_EQ(main().MousePointer(), 0);
    }

    // While a dialog is open for editing, the main window and the document stay disabled and the
    // pointer stays at 11; closing with OK or Cancel ends that. The null check comes first because
    // the next line dereferences the dialog.
    void ExpectWaitingForDialog(const forms::Form* dialog) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Visible());
        EXPECT_EQ(ql.TagEdit.EditMode, 1);
        EXPECT_FALSE(main().Enabled());
        EXPECT_FALSE(document().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
    }
};

// ---- endings without a dialog ---------------------------------------------------------

struct EndingCase {
    const char* what;
    const char* text;
    long start, length;
    const char* message;
    // Where the selection ends up; it differs from start and length in the unknown-tag cases
    // alone.
    long selStart, selLength;  // afterwards
};

TEST_F(EditCurrentTagTest, EndingsWithoutADialogShowTheirMessageAndLeaveEditMode) {
    // A caret right before a tag is not inside it, so offset 0 of <P>x finds nothing, while offset
    // 10 of <P>x<B>y</B> is within the end tag and counts as bold. An unknown tag is selected to
    // show it: <FOO> gives 0,5, the whole tag, and <FOO X=1> gives 0,7, which ends after the
    // equals sign. The > inside the comment does not end it.
    const EndingCase cases[] = {
        {"no tag before the caret", "just text", 5, 0, "You are not inside a valid HTML Tag", 5, 0},
        {"only end tags before it", "a</B> bc", 6, 2, "You are not inside a valid HTML Tag", 6, 2},
        {"caret at the start", "<P>x", 0, 0, "You are not inside a valid HTML Tag", 0, 0},
        {"unknown tag, selected to its first word", "<FOO X=1>abc", 10, 0, "An unknown HTML Tag was found", 0,
         7},
        {"unknown tag without attributes", "<FOO>abc", 6, 0, "An unknown HTML Tag was found", 0, 5},
        {"bold without attributes", "<B>bold</B>", 5, 0, "The <B> Tag can contain no attributes", 5, 0},
        {"caret inside the bold end tag", "<P>x<B>y</B>", 10, 0, "The <B> Tag can contain no attributes", 10, 0},
        {"a comment's text is no attribute", "<!-- a > b -->x", 6, 0, "The <!--> Tag can contain no attributes",
         6, 0},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = boxes().size();
        // Queued before the command, because the box is answered while the command is still
        // running.
        fake.messageBox.Answer(platform::vbOK);
        EditAt(c.text, c.start, c.length);
        // Stops the case when no box was added, since back() would then read an older call, or an
        // empty list.
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(boxes().back().text, c.message);
        EXPECT_EQ(boxes().back().style, 48);
        EXPECT_EQ(boxes().back().title, "Quillet");
        EXPECT_EQ(document().Text(), c.text);
        EXPECT_EQ(document().SelStart(), c.selStart);
        EXPECT_EQ(document().SelLength(), c.selLength);
        EXPECT_EQ(ql.TagInsert.loaded(), nullptr);
        ExpectEndedWithoutDialog();
    }
}

TEST_F(EditCurrentTagTest, CtrlEIsTheShortcut) {
    fake.messageBox.Answer(platform::vbOK);
    // Uses Given directly, as EditAt would start the command from the menu and bypass the key.
    Given("<I>x</I>", 4, 0);
    ASSERT_TRUE(driver.press(forms::ctrl('E')));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "The <I> Tag can contain no attributes");
}

// ---- tags that take no attributes -------------------------------------------------------

TEST_F(EditCurrentTagTest, AttributesOfABoldTagAreRemovedOnYesAndUndoBringsThemBack) {
    // With this setting on, the attributes are listed and asked about before they are removed;
    // with 0 they go silently.
    ql.Settings.ConfirmUnknown = 1;
    fake.messageBox.Answer(platform::vbYes);
    // The tag takes 20 characters from offset 2, so caret 24 is in the middle of "bold", which
    // starts at 22.
    EditAt("ab<B CLASS=x ID=\"p q\">bold</B>", 24, 0);

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, std::string("The <B> Tag can contain no attributes!") + NL +
                                   "The following attributes were found:" + NL + " CLASS=x ID=\"p q\"" + NL +
                                   "Do you want to remove them?");
    EXPECT_EQ(boxes()[0].style, 36);
    EXPECT_EQ(document().Text(), "ab<B>bold</B>");
    // The offset 24 is set again after the removal, but ab<B>bold</B> has 13 characters, so the
    // caret ends at 13.
    EXPECT_EQ(document().SelStart(), 13);  // the kept offset, clamped by the shorter text
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    ExpectEndedWithoutDialog();

    // One Undo must restore the whole start tag, so the removal has to be a single operation.
    Undo(ql);
    EXPECT_EQ(document().Text(), "ab<B CLASS=x ID=\"p q\">bold</B>");
}

TEST_F(EditCurrentTagTest, AttributesOfATagThatTakesNoneStayOnNo) {
    ql.Settings.ConfirmUnknown = 1;
    // No leaves the text untouched and still ends the command, as there is nothing for a dialog to
    // edit in this tag.
    fake.messageBox.Answer(platform::vbNo);
    EditAt("<EM LANG=en>x</EM>", 13, 0);
    EXPECT_EQ(document().Text(), "<EM LANG=en>x</EM>");
    EXPECT_EQ(document().SelStart(), 13);
    ExpectEndedWithoutDialog();
}

TEST_F(EditCurrentTagTest, WithoutConfirmUnknownAttributesGoWithoutAQuestion) {
    ql.Settings.ConfirmUnknown = 0;
    // No answer is queued, because no box may appear.
    EditAt("<CODE CLASS=x>y</CODE>", 15, 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(document().Text(), "<CODE>y</CODE>");
}

// ---- the dialog in edit mode ------------------------------------------------------------

TEST_F(EditCurrentTagTest, TheParagraphAroundBoldTextOpensTheTagDialogWithItsStartTagSelected) {
    // Caret 36 is the end of the text. Going back from there, <B> is already closed by </B>, so it
    // does not enclose the caret, and the open <P> is the tag to edit.
    EditAt("<P ALIGN=CENTER>one <B>two</B> three", 36, 0);
    TagInsertDialog* dialog = ql.TagInsert.loaded();
    ExpectWaitingForDialog(dialog);
    EXPECT_EQ(dialog->txtTagStart.Text(), "<P");
    EXPECT_EQ(dialog->HelpContextID(), 815);
    EXPECT_EQ(dialog->cmbTag1.Text(), "CENTER");
    // The document's selection now covers the tag that OK will replace, while EditSelStart holds
    // the user's own caret, which Cancel needs.
    EXPECT_EQ(Selected(), "<P ALIGN=CENTER>");
    EXPECT_EQ(ql.TagEdit.EditSelStart, 36);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(EditCurrentTagTest, ASelectedTagFromItsOpeningIsTheTagEdited) {
    // The selection starts exactly at the < of <BR CLEAR=ALL> and covers its 14 characters. With a
    // bare caret at that offset the tag would not count as entered, and the paragraph would be the
    // enclosing element.
    EditAt("<P>a<BR CLEAR=ALL>b</P>", 4, 14);
    TagInsertDialog* dialog = ql.TagInsert.loaded();
    ExpectWaitingForDialog(dialog);
    EXPECT_EQ(dialog->txtTagStart.Text(), "<BR");
    EXPECT_EQ(Selected(), "<BR CLEAR=ALL>");
    EXPECT_EQ(ql.TagEdit.EditSelStart, 4);
    EXPECT_EQ(ql.TagEdit.EditSelLength, 14);
}

TEST_F(EditCurrentTagTest, UnknownAttributesAreAskedAboutAndKeptOnNoForTheRebuiltTag) {
    ql.Settings.ConfirmUnknown = 1;
    fake.messageBox.Answer(platform::vbNo);
    EditAt("<P ALIGN=LEFT ID=7 TITLE=\"a b\">x</P>", 32, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, std::string("The following unknown or unsupported attributes were found:") + NL +
                                   " ID=7 TITLE=\"a b\"" + NL + "Do you want to remove them?");
    EXPECT_EQ(boxes()[0].style, 36);
    // The kept attributes are stored with their leading space and quotes, so they can be joined to
    // the rebuilt tag as they are.
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=7 TITLE=\"a b\"");

    // Confirming without a change must give back the same text, kept attributes included.
    ASSERT_TRUE(driver.click(ql.TagInsert->btnTagOK));
    EXPECT_EQ(document().Text(), "<P ALIGN=LEFT ID=7 TITLE=\"a b\">x</P>");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
}

TEST_F(EditCurrentTagTest, UnknownAttributesAreDroppedOnYesOrWithoutConfirmUnknown) {
    for (int confirm : {1, 0}) {
        SCOPED_TRACE(confirm);
        ql.Settings.ConfirmUnknown = static_cast<std::int16_t>(confirm);
        // An answer is queued just for the round that asks; in the other one it would stay unused.
        if (confirm == 1) fake.messageBox.Answer(platform::vbYes);
        EditAt("<DIV ID=7 ALIGN=RIGHT>x</DIV>", 23, 0);
        EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
        ASSERT_TRUE(driver.click(ql.TagInsert->btnTagOK));
        // ALIGN survives because the dialog has a field for it, although ID stood before it in the
        // tag.
        EXPECT_EQ(document().Text(), "<DIV ALIGN=RIGHT>x</DIV>");
    }
    // Over both rounds one box was shown, which proves that the second round asked nothing.
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(EditCurrentTagTest, CancelPutsBackTheSelectionAlsoBeyond32KB) {
    // The tag starts at 40000, beyond 32767, the largest signed 16-bit value. An offset cut to 16
    // bits anywhere on the way would select or restore the wrong place.
    const std::string text = std::string(40000, 'x') + "<P ALIGN=LEFT>para</P>";
    EditAt(text, 40016, 2);
    ExpectWaitingForDialog(ql.TagInsert.loaded());
    EXPECT_EQ(Selected(), "<P ALIGN=LEFT>");
    // Cancel must not touch the text and must bring back the user's two selected characters, not
    // leave the tag selected.
    ASSERT_TRUE(driver.click(ql.TagInsert->btnTagNO));
    EXPECT_EQ(document().SelStart(), 40016);
    EXPECT_EQ(document().SelLength(), 2);
    EXPECT_EQ(document().Text(), text);
}

TEST_F(EditCurrentTagTest, OKRebuildsTheWholeLinkAndAHeadingWithItsEndTag) {
    ql.Settings.ConfirmUnknown = 1;
    // This answers the question about ID=k on the link. The heading further down has no unknown
    // attributes, so the single answer is enough.
    fake.messageBox.Answer(platform::vbNo);
    EditAt("<P><A HREF=\"a.htm\" ID=k>go</A> on", 22, 0);
    ASSERT_NE(ql.URLLink.loaded(), nullptr);
    ASSERT_TRUE(driver.click(ql.URLLink->btnLinkOK));
    EXPECT_EQ(document().Text(), "<P><A HREF=\"a.htm\" ID=k>go</A> on");

    EditAt("<H2 ALIGN=LEFT>T</H2>x", 16, 0);
    TagInsertDialog* dialog = ql.TagInsert.loaded();
    ExpectWaitingForDialog(dialog);
    // The list counts from 0, so index 2 is level 3. Choosing it must change <H2> and its </H2>
    // together, or the heading would be left with a mismatched end tag.
    ASSERT_TRUE(dialog->cmbTag5.ListIndex(2));
    ASSERT_TRUE(driver.click(dialog->btnTagOK));
    EXPECT_EQ(document().Text(), "<H3 ALIGN=LEFT>T</H3>x");
}

// ---- enhanced elements -----------------------------------------------------------------

struct EnhancedCase {
    // Which switch the element belongs to: 0 looks at NetscapeEnabled, 1 at IEEnabled, and 2 is
    // content with either one. Type 7 asks nothing even with both switches off.
    int eType;
    int netscape, explorer;
    const char* question;  // "" when none is asked
};

TEST_F(EditCurrentTagTest, EditEnhancedAsksOnlyWhileTheElementsSwitchIsOff) {
    const EnhancedCase cases[] = {
        {0, 0, 1,
         "The <SPACER> is a Netscape Enhanced Tag!\r\nYou currently have Netscape Enhanced Tags turned off.\r\n"
         "Are you sure you want to edit this?"},
        {0, 1, 0, ""},
        {1, 1, 0,
         "The <SPACER> is an IE Explorer Enhanced Tag!\r\nYou currently have IE Explorer Enhanced Tags turned "
         "off.\r\nAre you sure you want to edit this?"},
        {1, 0, 1, ""},
        {2, 0, 0,
         "The <SPACER> is an Enhanced Tag!\r\nYou currently have Enhanced Tags turned off.\r\n"
         "Are you sure you want to edit this?"},
        {2, 1, 0, ""},
        {2, 0, 1, ""},
        {7, 0, 0, ""},
    };
    for (const EnhancedCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.eType << " " << c.netscape << c.explorer);
        ql.Settings.NetscapeEnabled = static_cast<std::int16_t>(c.netscape);
        ql.Settings.IEEnabled = static_cast<std::int16_t>(c.explorer);
        const std::size_t before = boxes().size();
        // An empty question means that EditEnhanced must agree at once; a box here would also
        // raise the count.
        if (*c.question == '\0') {
            EXPECT_TRUE(EditEnhanced(ql, "<SPACER", c.eType));
            EXPECT_EQ(boxes().size(), before);
            continue;
        }
        // Each asking case is run twice, once with No and once with Yes, because the return value
        // decides whether editing goes on. This is why two boxes are expected below.
        fake.messageBox.Answer(platform::vbNo);
        EXPECT_FALSE(EditEnhanced(ql, "<SPACER", c.eType));
        fake.messageBox.Answer(platform::vbYes);
        EXPECT_TRUE(EditEnhanced(ql, "<SPACER", c.eType));
        ASSERT_EQ(boxes().size(), before + 2);
        EXPECT_EQ(boxes().back().text, c.question);
        EXPECT_EQ(boxes().back().style, 36);
        EXPECT_EQ(boxes().back().title, "Quillet");
    }
}

TEST_F(EditCurrentTagTest, NoToTheEnhancedQuestionEndsWithTheOldSelection) {
    fake.messageBox.Answer(platform::vbNo);
    EditAt("<CENTER ID=1>x</CENTER>", 14, 0);
    // A single box shows that the question about ID=1 was not reached: No to the first question
    // ends the command before the attributes are looked at.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(document().SelStart(), 14);
    EXPECT_EQ(document().Text(), "<CENTER ID=1>x</CENTER>");
    ExpectEndedWithoutDialog();
}

TEST_F(EditCurrentTagTest, YesToTheEnhancedQuestionOpensTheDialogWithTheGatedFieldsEmpty) {
    // The order matters: Yes lets the switched-off element be edited, and No then keeps the
    // attribute that has no usable field. This test relies on the settings the fixture starts with
    // for both questions.
    fake.messageBox.Answer(platform::vbYes);
    fake.messageBox.Answer(platform::vbNo);
    EditAt("<FRAMESET><FRAME SRC=\"a.htm\" BORDERCOLOR=FF0000>", 13, 0);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, std::string("The <FRAME> is an Enhanced Tag!") + NL +
                                   "You currently have Enhanced Tags turned off." + NL +
                                   "Are you sure you want to edit this?");
    TagInsertDialog* dialog = ql.TagInsert.loaded();
    ExpectWaitingForDialog(dialog);
    EXPECT_EQ(dialog->txtListHeader.Text(), "a.htm");
    EXPECT_EQ(dialog->txtTblBG.Text(), "");
    // The colour the switched-off field cannot show is offered to keep, and kept.
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " BORDERCOLOR=FF0000");
    EXPECT_EQ(Selected(), "<FRAME SRC=\"a.htm\" BORDERCOLOR=FF0000>");
}

// ---- restarts ----------------------------------------------------------------------------

TEST_F(EditCurrentTagTest, AListHeaderEditsItsListWithTheHeader) {
    // Caret 22 is inside "Fruit", in the header, yet the list is edited. The start tag, the line
    // break and the whole header are selected, since the dialog writes them back as one piece.
    EditAt("<UL CLEAR=LEFT>\r\n<LH>Fruit</LH><LI>apple</UL>", 22, 0);
    TagInsertDialog* dialog = ql.TagInsert.loaded();
    ExpectWaitingForDialog(dialog);
    EXPECT_EQ(dialog->txtTagStart.Text(), "<UL");
    EXPECT_EQ(dialog->txtListHeader.Text(), "Fruit");
    EXPECT_EQ(Selected(), "<UL CLEAR=LEFT>\r\n<LH>Fruit</LH>");
}

// The header tag's attributes are asked about with the list tag's; kept, each
// goes back onto its own tag.
TEST_F(EditCurrentTagTest, AListHeadersAttributesAreAskedAboutAndStayOnTheHeader) {
    // Caret 30 falls inside the <LH CLASS=x> tag itself, which spans 20 to 32, so the restart at
    // the list is covered from within the header's tag as well.
    const std::string list = "<UL CLEAR=LEFT ID=u><LH CLASS=x>Fruit</LH><LI>apple</UL>";
    ql.Settings.ConfirmUnknown = 1;
    for (const int answer : {platform::vbNo, platform::vbYes}) {
        SCOPED_TRACE(answer);
        fake.messageBox.Answer(answer);
        EditAt(list, 30, 0);
        ASSERT_FALSE(boxes().empty());
        // The attributes of both tags are listed in one question, in document order, and the one
        // answer decides for both.
        EXPECT_EQ(boxes().back().text, std::string("The following unknown or unsupported attributes were found:") +
                                           NL + " ID=u CLASS=x" + NL + "Do you want to remove them?");
        TagInsertDialog* dialog = ql.TagInsert.loaded();
        ExpectWaitingForDialog(dialog);
        EXPECT_EQ(dialog->txtListHeader.Text(), "Fruit");
        ASSERT_TRUE(driver.click(dialog->btnTagOK));
        // After No the text must match exactly. If the two sets were merged, CLASS=x would turn up
        // on <UL> instead of <LH>.
        EXPECT_EQ(document().Text(), answer == platform::vbNo ? list : "<UL CLEAR=LEFT><LH>Fruit</LH><LI>apple</UL>");
    }
}

TEST_F(EditCurrentTagTest, AnInputTypeTheFieldDialogDoesNotKnowEndsTheCommand) {
    fake.messageBox.Answer(platform::vbOK);
    // OPTION is a kind that frmInput shows for an <OPTION> tag, but it is refused as the TYPE of
    // an <INPUT>. The command has to end before the dialog is loaded.
    EditAt("<FORM><INPUT TYPE=\"option\" NAME=a>", 20, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Unknown Input Type!");
    EXPECT_EQ(boxes()[0].style, 48);
    EXPECT_EQ(ql.loadedWindow("frmInput"), nullptr);
    EXPECT_EQ(document().SelStart(), 20);
    ExpectEndedWithoutDialog();
}

}  // namespace
}  // namespace quillet::testing
