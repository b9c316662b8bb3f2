// The multicolumn dialog opened by Enhanced > Multicolumn: its lists and
// starting texts, the MULTICOL section around the selection, the refused
// gutters and widths, OK waiting for a column count, Cancel, Help and edit
// mode.
#include <string>
#include <vector>

#include "editor/dialogs/multicol_dialog.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

// Opens the dialog from the menu, sets its three combo boxes mostly by code and checks the section
// that OK builds around the selection. Unlike an empty form, the boxes start with usable texts, so
// a test that wants no gutter or width has to clear them. OK tests the gutter before the width and
// reports the first bad value, while the column count only has to be present. In edit mode the
// start tag alone is replaced, without the line break that a new section gets after it.
class MulticolDialogTest : public ElementDialogTest {
protected:
    MulticolDialog& OpenMulticol() { return Open("mnuEnhMulticol", ql.frmMulticol); }
};

TEST_F(MulticolDialogTest, OpensWithItsListsAndDesignTextsAndOKReady) {
    MulticolDialog& d = OpenMulticol();
    EXPECT_EQ(d.Caption(), "Multicolumn Properties");
    EXPECT_EQ(d.cmbColNum.items(), (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(d.cmbColGutter.items(), (std::vector<std::string>{"5", "10", "15", "20", "25"}));
    EXPECT_EQ(d.cmbColWidth.items(), (std::vector<std::string>{"10%", "20%", "30%", "40%", "50%", "60%", "70%",
                                                                "80%", "90%", "100%"}));
    EXPECT_EQ(d.cmbColNum.Text(), "2");
    EXPECT_EQ(d.cmbColGutter.Text(), "10");
    EXPECT_EQ(d.cmbColWidth.Text(), "100%");
    // The text 2 is a starting text and not a picked item, so the list index stays -1 even though
    // the list contains it.
    EXPECT_EQ(d.cmbColNum.ListIndex(), -1);
    EXPECT_TRUE(d.btnColOK.Enabled());

    // Clearing the column count disables OK at once, even when done by code. Picking item 2, which
    // is the text 4, enables it again.
    d.cmbColNum.Text("");
    EXPECT_FALSE(d.btnColOK.Enabled());
    ASSERT_TRUE(driver.selectItem(d.cmbColNum, 2));
    EXPECT_TRUE(d.btnColOK.Enabled());
}

struct MulticolCase {
    const char* cols;
    const char* gutter;
    const char* width;
    const char* tag;
};

TEST_F(MulticolDialogTest, OKPutsTheSelectionIntoTheSection) {
    // Empty gutter and width leave out their attributes. The column count is not tested, so "two"
    // is written as it stands. A percentage has no upper limit here, so 150% passes, and a gutter
    // of 0 is allowed. Accepted texts are not reformatted: 007 and 2.5 appear unchanged.
    const std::vector<MulticolCase> cases = {
        {"2", "10", "100%", "<MULTICOL COLS=2 GUTTER=10 WIDTH=100%>"},
        {"3", "10", "80%", "<MULTICOL COLS=3 GUTTER=10 WIDTH=80%>"},
        {"2", "", "", "<MULTICOL COLS=2>"},
        {"2", "0", "150%", "<MULTICOL COLS=2 GUTTER=0 WIDTH=150%>"},
        {"two", "007", "400", "<MULTICOL COLS=two GUTTER=007 WIDTH=400>"},
        {"4", "2.5", "0.6", "<MULTICOL COLS=4 GUTTER=2.5 WIDTH=0.6>"},
    };
    for (const MulticolCase& c : cases) {
        SCOPED_TRACE(c.tag);
        Given("see: here.", 5, 4);
        MulticolDialog& d = OpenMulticol();
        d.cmbColNum.Text(c.cols);
        d.cmbColGutter.Text(c.gutter);
        d.cmbColWidth.Text(c.width);
        ASSERT_TRUE(driver.click(d.btnColOK));

        // A line break separates the start tag from the content, but none is put before the end
        // tag. The break also belongs to LastStartTag.
        EXPECT_EQ(document().Text(), std::string("see: ") + c.tag + "\r\nhere</MULTICOL>.");
        EXPECT_EQ(ql.LastStartTag, std::string(c.tag) + "\r\n");
        EXPECT_EQ(ql.LastEndTag, "</MULTICOL>");
        EXPECT_TRUE(boxes().empty());
        ExpectClosed(ql.frmMulticol.loaded());
    }
}

struct MulticolRefusal {
    const char* gutter;
    const char* width;
    // Tells which of the two boxes must have the focus after the refusal.
    bool onGutter;
    const char* message;
};

TEST_F(MulticolDialogTest, RefusedGuttersAndWidthsKeepTheDialogOpen) {
    const char* gutter = "The Gutter cannot be less than 0";
    const char* percentage = "The percentage width must be greater than 0%";
    const char* width = "The width must be greater that 0.";
    // The row with -1 and 0 has two bad values and expects the gutter message, so the gutter is
    // tested first. The last row shows that an empty gutter passes and the test goes on to the
    // width. There 0.5 is refused while 0.6 is accepted elsewhere, since the rounded value counts:
    // 0.5 becomes 0 and 0.6 becomes 1. A percent sign selects the percentage message for a width
    // but is itself an error in a gutter.
    const std::vector<MulticolRefusal> cases = {
        {"-1", "100%", true, gutter},  {"abc", "100%", true, gutter}, {"5%", "100%", true, gutter},
        {"-1", "0", true, gutter},     {"10", "0%", false, percentage}, {"10", "%", false, percentage},
        {"10", "x%", false, percentage}, {"10", "0", false, width},   {"10", "abc", false, width},
        {"10", "40000", false, width}, {"", "0.5", false, width},
    };
    for (const MulticolRefusal& c : cases) {
        SCOPED_TRACE(c.gutter);
        SCOPED_TRACE(c.width);
        // Removes the warning of the previous round, so that a message seen below belongs to this
        // one.
        fake.messageBox.ClearCalls();
        Given("ab", 1, 0);
        MulticolDialog& d = OpenMulticol();
        d.cmbColGutter.Text(c.gutter);
        d.cmbColWidth.Text(c.width);
        ASSERT_TRUE(driver.click(d.btnColOK));

        ExpectRefused(c.message, c.onGutter ? d.cmbColGutter : d.cmbColWidth);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(document().Text(), "ab");
        ASSERT_TRUE(driver.click(d.btnColCancel));
    }
}

TEST_F(MulticolDialogTest, CancelLeavesTheDocumentAndHelpOpensItsTopic) {
    Given("abc", 1, 2);
    MulticolDialog& d = OpenMulticol();
    ASSERT_TRUE(driver.click(d.btnColHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(871));
    EXPECT_TRUE(d.Visible());
    // Escape works as Cancel: the text and the selection are as before. The dialog had to stay
    // open after Help for this key to reach it.
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 2);
    ExpectClosed(ql.frmMulticol.loaded());
}

TEST_F(MulticolDialogTest, EditModeReplacesOnlyTheStartTag) {
    const std::string text = "<MULTICOL COLS=2 ID=m>\r\ntext</MULTICOL>";
    // The start tag takes 22 characters. The line break behind it is outside the selection, and
    // the saved caret 25 lies inside "text".
    EditingTag(text, 0, 22, 25, 0, " ID=m");
    MulticolDialog& d = *ql.frmMulticol;
    d.cmbColNum.Text("2");
    // The edited tag has neither gutter nor width. Without clearing these boxes their starting
    // texts 10 and 100% would be written into it.
    d.cmbColGutter.Text("");
    d.cmbColWidth.Text("");
    d.Show();
    d.cmbColNum.Text("3");
    ASSERT_TRUE(driver.click(d.btnColOK));
    // There is still exactly one line break after the tag, the one already in the document.
    EXPECT_EQ(document().Text(), "<MULTICOL COLS=3 ID=m>\r\ntext</MULTICOL>");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    ExpectClosed(ql.frmMulticol.loaded());
}

}  // namespace
}  // namespace quillet::testing
