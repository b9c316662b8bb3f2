// The frameset dialog opened by Enhanced > Frames > FrameSet: one definition
// closing the other, OK waiting for either, the FRAMESET container around the
// selection, the border size written as its number, the colour field, Cancel,
// Help and edit mode.
#include <string>
#include <vector>

#include "editor/dialogs/frameset_dialog.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

// Drives the frameset dialog through a simulated user and checks the document text, the message
// boxes and the state of the controls afterwards. A test places text and a selection with Given,
// opens the dialog from its menu item, fills the boxes and presses a button. Edit mode is the
// exception: it prepares the tag state itself and shows the dialog directly. Tests that loop over
// cases must end each pass with the dialog closed, because the next pass opens it again from the
// menu.
class FramesetDialogTest : public ElementDialogTest {
protected:
    FramesetDialog& OpenFrameset() { return Open("mnuEnhFrameSet", ql.frmFrame); }
};

// The size list starts on its empty entry while the borders box is ticked, so an untouched dialog
// asks for borders without giving a size. OK stays closed until there is a column or row
// definition.
TEST_F(FramesetDialogTest, OpensWithBordersOnAnEmptySizeAndOKWaiting) {
    FramesetDialog& d = OpenFrameset();
    EXPECT_EQ(d.Caption(), "FrameSet Properties");
    EXPECT_EQ(d.cmbFrameBorder.items(),
              (std::vector<std::string>{"", "0", "5", "10", "15", "20", "30", "40", "50", "75", "100"}));
    EXPECT_EQ(d.cmbFrameBorder.ListIndex(), 0);
    EXPECT_EQ(d.cmbFrameBorder.Text(), "");
    EXPECT_EQ(d.chkFrameBorder.Value(), 1);
    EXPECT_EQ(d.txtFrameColour.MaxLength(), 6);
    EXPECT_FALSE(d.btnFrameOK.Enabled());
}

TEST_F(FramesetDialogTest, EitherDefinitionClosesTheOtherAndEnablesOK) {
    FramesetDialog& d = OpenFrameset();
    ASSERT_TRUE(driver.type(d.txtFrameCols, "25%,*"));
    EXPECT_TRUE(d.btnFrameOK.Enabled());
    EXPECT_FALSE(d.txtFrameRows.Enabled());
    EXPECT_FALSE(d.lblFrameRows.Enabled());
    // Emptying the box by assignment must have the same effect as a user deleting the text: the
    // other definition opens again and OK closes. The second half repeats the check with the roles
    // exchanged.
    d.txtFrameCols.Text("");
    EXPECT_FALSE(d.btnFrameOK.Enabled());
    EXPECT_TRUE(d.txtFrameRows.Enabled());
    EXPECT_TRUE(d.lblFrameRows.Enabled());

    ASSERT_TRUE(driver.type(d.txtFrameRows, "50,50"));
    EXPECT_TRUE(d.btnFrameOK.Enabled());
    EXPECT_FALSE(d.txtFrameCols.Enabled());
    EXPECT_FALSE(d.lblFrameCols.Enabled());
    d.txtFrameRows.Text("");
    EXPECT_TRUE(d.txtFrameCols.Enabled());
    EXPECT_FALSE(d.btnFrameOK.Enabled());
}

struct FramesetCase {
    const char* cols;
    const char* rows;
    bool borders;
    const char* size;
    const char* colour;
    const char* tag;
};

// An empty size or colour leaves its attribute out, while a size of 0 is still written as
// BORDER=0. Sizes come out as whole numbers, with halves going to the even neighbour: 05 gives 5,
// 2.5 gives 2 and 3.5 gives 4. The colour FF0000 gains a leading #, but zz, which is not
// hexadecimal, is written as it stands.
TEST_F(FramesetDialogTest, OKPutsTheSelectionIntoTheFrameset) {
    const std::vector<FramesetCase> cases = {
        {"25%,*", "", true, "5", "FF0000", R"(<FRAMESET COLS="25%,*" FRAMEBORDER=YES BORDER=5 BORDERCOLOR=#FF0000>)"},
        {"", "50,50", false, "", "", R"(<FRAMESET ROWS="50,50" FRAMEBORDER=NO>)"},
        {"*", "", true, "0", "", R"(<FRAMESET COLS="*" FRAMEBORDER=YES BORDER=0>)"},
        {"*", "", true, "05", "", R"(<FRAMESET COLS="*" FRAMEBORDER=YES BORDER=5>)"},
        {"*", "", true, "2.5", "", R"(<FRAMESET COLS="*" FRAMEBORDER=YES BORDER=2>)"},
        {"*", "", true, "3.5", "", R"(<FRAMESET COLS="*" FRAMEBORDER=YES BORDER=4>)"},
        {"*", "", true, "", "zz", R"(<FRAMESET COLS="*" FRAMEBORDER=YES BORDERCOLOR=zz>)"},
    };
    for (const FramesetCase& c : cases) {
        SCOPED_TRACE(c.tag);
        // Offset 3 and length 4 select the word here, so the paragraph tags must stay outside the
        // new container.
        Given("<p>here</p>", 3, 4);
        FramesetDialog& d = OpenFrameset();
        Type(d.txtFrameCols, c.cols);
        Type(d.txtFrameRows, c.rows);
        // The box starts ticked, so one click clears it and the tag gets FRAMEBORDER=NO.
        if (!c.borders) {
            ASSERT_TRUE(driver.click(d.chkFrameBorder));
        }
        // Sizes such as 05 and 2.5 are not among the list entries, so the text is assigned instead
        // of picking an item.
        d.cmbFrameBorder.Text(c.size);
        Type(d.txtFrameColour, c.colour);
        ASSERT_TRUE(driver.click(d.btnFrameOK));

        EXPECT_EQ(document().Text(), std::string("<p>") + c.tag + "\r\nhere\r\n</FRAMESET></p>");
        EXPECT_TRUE(boxes().empty());
        ExpectClosed(ql.frmFrame.loaded());
    }
}

// One message answers all four refusals: a negative number, a word, a number as large as 40000 and
// a number with a percent sign.
TEST_F(FramesetDialogTest, ARefusedBorderSizeKeepsTheDialogOpen) {
    for (const char* size : {"-1", "abc", "40000", "5%"}) {
        SCOPED_TRACE(size);
        // The record of message boxes is emptied for each size, so the refusal checked below
        // belongs to this pass.
        fake.messageBox.ClearCalls();
        Given("ab", 1, 0);
        FramesetDialog& d = OpenFrameset();
        ASSERT_TRUE(driver.type(d.txtFrameCols, "*"));
        d.cmbFrameBorder.Text(size);
        ASSERT_TRUE(driver.click(d.btnFrameOK));

        ExpectRefused("The Border Size cannot be less than 0!", d.cmbFrameBorder);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(document().Text(), "ab");
        // A refusal leaves the dialog open, so it has to be closed here before the next size can
        // open it afresh.
        ASSERT_TRUE(driver.click(d.btnFrameNO));
    }
}

// Colour values hold blue in the high byte and red in the low one, while HTML writes red first. So
// 0x00FF8000, with blue FF, green 80 and red 00, becomes 0080FF in the box, and the box's text
// takes on the original value as its colour.
TEST_F(FramesetDialogTest, TheColourButtonFillsTheBoxAndTheBoxShowsItsColour) {
    FramesetDialog& d = OpenFrameset();
    fake.commonDialog.ChooseColor(0x00FF8000);
    ASSERT_TRUE(driver.click(d.btnFrameBorderColour));
    EXPECT_EQ(d.txtFrameColour.Text(), "0080FF");
    EXPECT_EQ(d.txtFrameColour.ForeColor(), 0x00FF8000u);

    // Cancelling the colour choice must keep the earlier text and show no message.
    fake.commonDialog.CancelColor();
    ASSERT_TRUE(driver.click(d.btnFrameBorderColour));
    EXPECT_EQ(d.txtFrameColour.Text(), "0080FF");
    EXPECT_TRUE(boxes().empty());

    d.txtFrameColour.Text("");
    EXPECT_EQ(d.txtFrameColour.ForeColor(), forms::vbWindowBackground);
}

// Typing after the Help click also proves that Help leaves the dialog usable. Escape then acts as
// Cancel, and the selection of two characters from offset 1 must survive.
TEST_F(FramesetDialogTest, CancelLeavesTheDocumentAndHelpOpensItsTopic) {
    Given("abc", 1, 2);
    FramesetDialog& d = OpenFrameset();
    ASSERT_TRUE(driver.click(d.btnFrameHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(860));
    ASSERT_TRUE(driver.type(d.txtFrameCols, "*"));
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 2);
    ExpectClosed(ql.frmFrame.loaded());
}

TEST_F(FramesetDialogTest, EditModeWithBothDefinitionsWritesRowsFirstInPlaceOfTheTag) {
    const std::string text = "<FRAMESET COLS=\"*\" ROWS=\"1,2\" ID=f>\r\n</FRAMESET>";
    // The tag is the first 35 characters; 40 and 0 are the caret's earlier position and selection
    // length. ID=f has no box in the dialog, so it travels separately with its leading space.
    EditingTag(text, 0, 35, 40, 0, " ID=f");
    FramesetDialog& d = *ql.frmFrame;
    // Both texts are assigned in code because the first definition already closes the other box.
    // With both filled, each closes the other, which is why neither is enabled once the dialog
    // shows.
    d.txtFrameCols.Text("*");
    d.txtFrameRows.Text("1,2");
    d.Show();
    EXPECT_FALSE(d.txtFrameCols.Enabled());
    EXPECT_FALSE(d.txtFrameRows.Enabled());
    ASSERT_TRUE(driver.click(d.btnFrameOK));
    // Only the opening tag is replaced, so the existing end tag is kept and no second one is
    // added. The extra attribute follows those built from the dialog.
    EXPECT_EQ(document().Text(), "<FRAMESET ROWS=\"1,2\" COLS=\"*\" FRAMEBORDER=YES ID=f>\r\n</FRAMESET>");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    ExpectClosed(ql.frmFrame.loaded());
}

}  // namespace
}  // namespace quillet::testing
