// The spacer dialog opened by Enhanced > Spacer: the fields that each type
// shows, when OK may be pressed, the SPACER tag built from the fields, the
// refused numbers, Cancel, Help and edit mode.
#include <string>
#include <vector>

#include "editor/dialogs/spacer_dialog.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

class SpacerDialogTest : public ElementDialogTest {
protected:
    SpacerDialog& OpenSpacer() { return Open("mnuEnhSpace", ql.frmSpace); }

    // The two groups exclude each other, so one flag settles both: true expects the six block
    // controls to show and the size label and box to be hidden, false the reverse.
    void ExpectBlockLayout(const SpacerDialog& d, bool block) {
        for (const forms::Control* c : std::vector<const forms::Control*>{
                 &d.lblSpaceWidth, &d.txtSpaceWidth, &d.lblSpaceHeight, &d.txtSpaceHeight, &d.lblSpaceAlign,
                 &d.cmbSpaceAlign}) {
            EXPECT_EQ(c->Visible(), block) << c->Name();
        }
        EXPECT_EQ(d.lblSpaceSize.Visible(), !block);
        EXPECT_EQ(d.txtSpaceSize.Visible(), !block);
    }
};

TEST_F(SpacerDialogTest, OpensHorizontalWithTheSizeFieldAndOKWaitingForIt) {
    SpacerDialog& d = OpenSpacer();
    EXPECT_EQ(d.Caption(), "Spacer Properties");
    EXPECT_EQ(d.HelpContextID(), 872);
    // The tests pick items by position, so the order matters: 0 HORIZONTAL, 1 VERTICAL, 2 BLOCK,
    // and for the alignment 0 for none up to 9 for ABSBOTTOM.
    EXPECT_EQ(d.cmbSpaceType.items(), (std::vector<std::string>{"HORIZONTAL", "VERTICAL", "BLOCK"}));
    EXPECT_EQ(d.cmbSpaceAlign.items(), (std::vector<std::string>{"", "LEFT", "RIGHT", "TOP", "BOTTOM", "MIDDLE",
                                                                  "BASELINE", "TEXTTOP", "ABSMIDDLE", "ABSBOTTOM"}));
    EXPECT_EQ(d.cmbSpaceType.Text(), "HORIZONTAL");
    EXPECT_EQ(d.cmbSpaceAlign.ListIndex(), 0);
    ExpectBlockLayout(d, false);
    EXPECT_EQ(d.txtSpaceSize.Text(), "");
    EXPECT_FALSE(d.btnSpaceOK.Enabled());

    ASSERT_TRUE(driver.type(d.txtSpaceSize, "8"));
    EXPECT_TRUE(d.btnSpaceOK.Enabled());
    d.txtSpaceSize.Text("");
    EXPECT_FALSE(d.btnSpaceOK.Enabled());
}

TEST_F(SpacerDialogTest, ABlockNeedsWidthAndHeightAndSwitchingTypesKeepsTheTexts) {
    SpacerDialog& d = OpenSpacer();
    ASSERT_TRUE(driver.type(d.txtSpaceSize, "8"));
    // Item 2 is BLOCK. The change of type decides OK anew: the 8 in the size box, now hidden, no
    // longer counts.
    ASSERT_TRUE(driver.selectItem(d.cmbSpaceType, 2));
    ExpectBlockLayout(d, true);
    EXPECT_FALSE(d.btnSpaceOK.Enabled());
    ASSERT_TRUE(driver.type(d.txtSpaceWidth, "20"));
    EXPECT_FALSE(d.btnSpaceOK.Enabled());
    ASSERT_TRUE(driver.type(d.txtSpaceHeight, "10"));
    EXPECT_TRUE(d.btnSpaceOK.Enabled());
    // The size box is hidden: its changes no longer decide.
    d.txtSpaceSize.Text("");
    EXPECT_TRUE(d.btnSpaceOK.Enabled());

    // Back at VERTICAL, OK depends on the size again, which was emptied while hidden. The 20 and
    // 10 still in width and height do not help.
    ASSERT_TRUE(driver.selectItem(d.cmbSpaceType, 1));
    ExpectBlockLayout(d, false);
    EXPECT_FALSE(d.btnSpaceOK.Enabled());
    d.txtSpaceWidth.Text("");
    ASSERT_TRUE(driver.type(d.txtSpaceSize, "3"));
    EXPECT_TRUE(d.btnSpaceOK.Enabled());
    // The height has outlived both changes of type, but the width was emptied in between, so the
    // block is incomplete again.
    ASSERT_TRUE(driver.selectItem(d.cmbSpaceType, 2));
    EXPECT_EQ(d.txtSpaceHeight.Text(), "10");
    EXPECT_FALSE(d.btnSpaceOK.Enabled());
}

TEST_F(SpacerDialogTest, EachLabelsAccessKeyReachesTheBoxShowingInItsPlace) {
    SpacerDialog& d = OpenSpacer();
    ASSERT_TRUE(driver.press('S', forms::vbAltMask));
    EXPECT_TRUE(d.txtSpaceSize.hasFocus());
    // The width box is hidden until BLOCK is chosen, and a hidden box cannot take the focus, so
    // the type has to change before Alt+W.
    ASSERT_TRUE(driver.selectItem(d.cmbSpaceType, 2));
    ASSERT_TRUE(driver.press('W', forms::vbAltMask));
    EXPECT_TRUE(d.txtSpaceWidth.hasFocus());
}

struct SpacerCase {
    int type;
    const char* size;
    const char* width;
    const char* height;
    int align;  // -1: left at the empty item
    const char* tag;
};

TEST_F(SpacerDialogTest, OKInsertsTheTagBuiltFromTheFieldsOfItsType) {
    // align is a position in the list: 1 LEFT, 3 TOP, 9 ABSBOTTOM. Numbers keep their typed form,
    // so 007 and 2.5 go in unchanged. A block may be 0 by 0.
    const std::vector<SpacerCase> cases = {
        {1, "8", "", "", -1, "<SPACER TYPE=VERTICAL SIZE=8>"},
        {0, "2.5", "", "", -1, "<SPACER TYPE=HORIZONTAL SIZE=2.5>"},
        {0, "007", "", "", -1, "<SPACER TYPE=HORIZONTAL SIZE=007>"},
        {2, "", "20", "10", 1, "<SPACER TYPE=BLOCK WIDTH=20 HEIGHT=10 ALIGN=LEFT>"},
        {2, "", "0", "0", -1, "<SPACER TYPE=BLOCK WIDTH=0 HEIGHT=0>"},
        {2, "", "5", "6", 9, "<SPACER TYPE=BLOCK WIDTH=5 HEIGHT=6 ALIGN=ABSBOTTOM>"},
        // A size typed before the type became BLOCK stays out of the block.
        {2, "99", "1", "2", -1, "<SPACER TYPE=BLOCK WIDTH=1 HEIGHT=2>"},
        // Width, height and alignment given before the type went back stay out.
        {1, "4", "1", "2", 3, "<SPACER TYPE=VERTICAL SIZE=4>"},
    };
    for (const SpacerCase& c : cases) {
        SCOPED_TRACE(c.tag);
        Given("ab", 1, 0);
        SpacerDialog& d = OpenSpacer();
        Type(d.txtSpaceSize, c.size);
        // Each round types its size under HORIZONTAL, passes through BLOCK to fill the other
        // fields while they show, and picks its real type last. Rows that fill both groups thus
        // reach OK with text in hidden fields, which the tag has to leave out.
        ASSERT_TRUE(driver.selectItem(d.cmbSpaceType, 2));
        Type(d.txtSpaceWidth, c.width);
        Type(d.txtSpaceHeight, c.height);
        if (c.align >= 0) {
            ASSERT_TRUE(driver.selectItem(d.cmbSpaceAlign, c.align));
        }
        ASSERT_TRUE(driver.selectItem(d.cmbSpaceType, c.type));
        ASSERT_TRUE(driver.click(d.btnSpaceOK));

        EXPECT_EQ(document().Text(), std::string("a") + c.tag + "b");
        EXPECT_TRUE(boxes().empty());
        ExpectClosed(ql.frmSpace.loaded());
    }
}

// The field is a pointer to a member, so a row can name a box before a dialog exists; the loop
// joins it to the open one with d.*c.field.
struct SpacerRefusal {
    int type;
    forms::TextBox SpacerDialog::*field;
    const char* text;
    const char* message;
};

TEST_F(SpacerDialogTest, RefusedNumbersKeepTheDialogOpenWithTheFieldFocused) {
    const char* size = "The Size must be greater than 0";
    const char* width = "The Width cannot be less than 0";
    const char* height = "The Height cannot be less than 0";
    // A size of 0.5 is refused although 2.5 goes in, and 40000 is beyond the 16-bit limit of
    // 32767. With 12abc, digits at the start of the text are not enough.
    const std::vector<SpacerRefusal> cases = {
        {0, &SpacerDialog::txtSpaceSize, "0", size},         {1, &SpacerDialog::txtSpaceSize, "0.5", size},
        {0, &SpacerDialog::txtSpaceSize, "10%", size},       {0, &SpacerDialog::txtSpaceSize, "abc", size},
        {0, &SpacerDialog::txtSpaceSize, "40000", size},     {2, &SpacerDialog::txtSpaceWidth, "-1", width},
        {2, &SpacerDialog::txtSpaceWidth, "12abc", width},   {2, &SpacerDialog::txtSpaceHeight, "-40000", height},
        {2, &SpacerDialog::txtSpaceHeight, "10%", height},
    };
    for (const SpacerRefusal& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.message);
        fake.messageBox.ClearCalls();
        Given("ab", 1, 0);
        SpacerDialog& d = OpenSpacer();
        ASSERT_TRUE(driver.selectItem(d.cmbSpaceType, c.type));
        // OK stays disabled until a block has both numbers. A 1 in each makes the click possible
        // and leaves the field under test as the one wrong value.
        if (c.type == 2) {
            ASSERT_TRUE(driver.type(d.txtSpaceWidth, "1"));
            ASSERT_TRUE(driver.type(d.txtSpaceHeight, "1"));
        }
        ASSERT_TRUE(driver.type(d.*c.field, c.text));
        ASSERT_TRUE(driver.click(d.btnSpaceOK));

        ExpectRefused(c.message, d.*c.field);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(document().Text(), "ab");
        EXPECT_FALSE(main().Enabled());
        ASSERT_TRUE(driver.click(d.btnSpaceCancel));
    }
}

TEST_F(SpacerDialogTest, TheWidthIsRefusedBeforeTheHeight) {
    SpacerDialog& d = OpenSpacer();
    ASSERT_TRUE(driver.selectItem(d.cmbSpaceType, 2));
    // Both values are bad, yet the message and the focus must be for the width.
    ASSERT_TRUE(driver.type(d.txtSpaceWidth, "-1"));
    ASSERT_TRUE(driver.type(d.txtSpaceHeight, "-1"));
    ASSERT_TRUE(driver.click(d.btnSpaceOK));
    ExpectRefused("The Width cannot be less than 0", d.txtSpaceWidth);
}

TEST_F(SpacerDialogTest, CancelLeavesTheDocumentAndHelpKeepsTheDialog) {
    Given("abc", 1, 2);
    SpacerDialog& d = OpenSpacer();
    ASSERT_TRUE(driver.click(d.btnSpaceHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(872));
    EXPECT_TRUE(d.Visible());

    ASSERT_TRUE(driver.type(d.txtSpaceSize, "8"));
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 2);
    ExpectClosed(ql.frmSpace.loaded());
}

TEST_F(SpacerDialogTest, EditModeReplacesTheTagAndCancelAfterARefusalRestoresTheSelection) {
    const std::string text = "x<SPACER TYPE=VERTICAL SIZE=4 ID=s>y";
    // The tag is the 34 characters from 1 on, and the next two numbers are the selection from
    // before the edit. ID has no field here, so it is kept as extra text and goes back in behind
    // SIZE.
    EditingTag(text, 1, 34, 5, 0, " ID=s");
    SpacerDialog& d = *ql.frmSpace;
    ASSERT_TRUE(d.cmbSpaceType.ListIndex(1));
    d.txtSpaceSize.Text("4");
    d.Show();
    ASSERT_TRUE(driver.type(d.txtSpaceSize, "0"));
    ASSERT_TRUE(driver.click(d.btnSpaceOK));
    // A refusal must not end the edit. The next OK still needs the mode, the extra attributes and
    // the selected tag, which the new one replaces between x and y.
    EXPECT_EQ(ql.TagEdit.EditMode, 1);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=s");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 34);

    ASSERT_TRUE(driver.type(d.txtSpaceSize, "12"));
    ASSERT_TRUE(driver.click(d.btnSpaceOK));
    EXPECT_EQ(document().Text(), "x<SPACER TYPE=VERTICAL SIZE=12 ID=s>y");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    ExpectClosed(ql.frmSpace.loaded());

    // The earlier selection, 3 and 2, differs from the tag's 1 and 34, so the checks after Cancel
    // can tell which of the two was restored.
    EditingTag(text, 1, 34, 3, 2, " ID=s");
    SpacerDialog& again = *ql.frmSpace;
    again.Show();
    ASSERT_TRUE(driver.click(again.btnSpaceCancel));
    EXPECT_EQ(document().Text(), text);
    EXPECT_EQ(document().SelStart(), 3);
    EXPECT_EQ(document().SelLength(), 2);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    ExpectClosed(ql.frmSpace.loaded());
}

}  // namespace
}  // namespace quillet::testing
