// The marquee dialog opened by Enhanced > Marquee and driven as the user
// drives it: the MARQUEE tag its fields build, the refused numbers with their
// messages, the background colour button, Cancel, Help and edit mode.
#include <string>
#include <vector>

#include "editor/window/common_window.h"
#include "editor/dialogs/marquee_dialog.h"
#include "editor/window/toolbar_layout.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {


// Opens the dialog from the menu, fills its fields and checks the tag that OK puts around the
// selection or the message that stops it. OK tests the number fields first, and the first bad one
// keeps the dialog open with the focus in that field. Accepted values go into the tag as typed, in
// a fixed order, and empty fields leave no attribute. The edit tests start from EditingTag
// instead, and there OK replaces just the selected start tag.
class MarqueeDialogTest : public DialogTest {
protected:
    // IEEnabled has to be set before ApplyEnhancedSwitches runs, or the call would work with the
    // old setting. The tests reach the dialog through the Enhanced menu.
    void SetUp() override {
        DialogTest::SetUp();
        ql.Settings.IEEnabled = 1;
        ApplyEnhancedSwitches(ql);
    }

    MarqueeDialog& Open() { return OpenFromMenu("mnuEnhMarquee", ql.frmMarquee); }
};

TEST_F(MarqueeDialogTest, OpensWithItsListsAndEveryFieldEmpty) {
    MarqueeDialog& dialog = Open();
    EXPECT_EQ(dialog.Caption(), "Marquee Properties");
    EXPECT_EQ(dialog.HelpContextID(), 855);
    EXPECT_EQ(dialog.cmbMarqueeAlign.items(), (std::vector<std::string>{"", "TOP", "MIDDLE", "BOTTOM"}));
    EXPECT_EQ(dialog.cmbMarqueeBehave.items(), (std::vector<std::string>{"", "SCROLL", "SLIDE", "ALTERNATE"}));
    EXPECT_EQ(dialog.cmbMarqueeDir.items(), (std::vector<std::string>{"", "LEFT", "RIGHT"}));
    EXPECT_EQ(dialog.cmbMarqueeLoop.items(), (std::vector<std::string>{"", "INFINITE", "1", "2", "3", "4", "5"}));
    for (forms::ComboBox* list :
         {&dialog.cmbMarqueeAlign, &dialog.cmbMarqueeBehave, &dialog.cmbMarqueeDir, &dialog.cmbMarqueeLoop}) {
        // Each list has an empty first item, but that item is not picked: the index is -1 and the
        // text is empty, so an untouched list adds no attribute.
        EXPECT_EQ(list->ListIndex(), -1) << list->Name();
        EXPECT_EQ(list->Text(), "") << list->Name();
    }
    EXPECT_TRUE(dialog.btnMarqueeOK.Enabled());
    EXPECT_EQ(dialog.Frame1.BackColor(), forms::rgb(0xC0, 0xC0, 0xC0));
    // The colour box has the plain window colour here because no document background is set; a
    // later test sets one.
    EXPECT_EQ(dialog.txtMarqueeBgColour.BackColor(), forms::vbWindowBackground);
    EXPECT_FALSE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 11);
}

// What the user puts in; empty texts are left alone, -1 picks no item.
struct MarqueeFields {
    // The cases use designated initialisers, which must follow the order of these members. Moving
    // a member can stop the table from compiling.
    int align = -1;
    int behave = -1;
    int direction = -1;
    // The loop count is text and not an index because the user may type a value that is not in the
    // list, such as 12.
    const char* loop = "";
    const char* colour = "";
    const char* height = "";
    const char* width = "";
    const char* hspace = "";
    const char* vspace = "";
    const char* scroll = "";
    const char* delay = "";
};

struct MarqueeCase {
    const char* what;
    MarqueeFields fields;
    const char* tag;
};

TEST_F(MarqueeDialogTest, OKWrapsTheSelectionInTheTagBuiltFromTheFields) {
    // The list numbers count the empty first item, so .behave = 2 means SLIDE and .direction = 2
    // means RIGHT. The colour FFFF00 gets a # in front, but the seven characters 1234567 are
    // written without one. A fraction is tested by its rounded value and written as typed: 0.6
    // counts as 1 and passes, yet the tag says 0.6.
    const std::vector<MarqueeCase> cases = {
        {"nothing chosen", {}, "<MARQUEE>"},
        {"sliding to the right without end",
         {.behave = 2, .direction = 2, .loop = "INFINITE", .colour = "FFFF00", .width = "50%", .scroll = "10"},
         "<MARQUEE BEHAVIOR=SLIDE DIRECTION=RIGHT LOOP=INFINITE BGCOLOR=#FFFF00 WIDTH=50% SCROLLAMOUNT=10>"},
        {"every field, in the tag's order, each as typed",
         {.align = 3, .behave = 3, .direction = 1, .loop = "12", .colour = "1234567", .height = "100%",
          .width = "007", .hspace = "0", .vspace = "0", .scroll = "1", .delay = "85"},
         "<MARQUEE ALIGN=BOTTOM BEHAVIOR=ALTERNATE DIRECTION=LEFT LOOP=12 BGCOLOR=1234567 HEIGHT=100% WIDTH=007 "
         "HSPACE=0 VSPACE=0 SCROLLAMOUNT=1 SCROLLDELAY=85>"},
        {"repetitions are not tested", {.align = 1, .loop = "often"}, "<MARQUEE ALIGN=TOP LOOP=often>"},
        {"a fraction that rounds to a good number", {.height = "12.6", .delay = "0.6"},
         "<MARQUEE HEIGHT=12.6 SCROLLDELAY=0.6>"},
    };
    for (const MarqueeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Given("see: here", 5, 4);
        // The dialog must open with empty fields in each round. The row after the one that fills
        // everything would show a leftover, since it expects only ALIGN and LOOP.
        MarqueeDialog& dialog = Open();
        const MarqueeFields& f = c.fields;
        Pick(dialog.cmbMarqueeAlign, f.align);
        Pick(dialog.cmbMarqueeBehave, f.behave);
        Pick(dialog.cmbMarqueeDir, f.direction);
        Type(dialog.cmbMarqueeLoop, f.loop);
        Type(dialog.txtMarqueeBgColour, f.colour);
        Type(dialog.txtMarqueeHeight, f.height);
        Type(dialog.txtMarqueeWidth, f.width);
        Type(dialog.txtMarqueeHSpace, f.hspace);
        Type(dialog.txtMarqueeVSpace, f.vspace);
        Type(dialog.txtMarqueeScroll, f.scroll);
        Type(dialog.txtMarqueeDelay, f.delay);
        ASSERT_TRUE(driver.click(dialog.btnMarqueeOK));

        ExpectWrapped(c.tag, "</MARQUEE>", ql.frmMarquee);
    }
}

// The field is a pointer to member because the table is built before any dialog is open. It is
// applied to the dialog of the current round.
struct RefusalCase {
    forms::TextBox MarqueeDialog::*field;
    const char* text;
    const char* message;
};

TEST_F(MarqueeDialogTest, RefusedNumbersShowTheFieldsMessageAndLeaveEverythingAsItWas) {
    const char* heightPercent = "The percentage Height must be greater than 0%\r\nand less than or equal to 100%";
    const char* height = "The height must be greater than 0";
    const char* widthPercent = "The percentage Width must be greater than 0%\r\nand less than or equal to 100%";
    const char* width = "The Width must be greater than 0";
    // For height and width a percent sign chooses the message: "101%", "0%" and a bare "%" get the
    // percentage text, while "0", "-3" and "abc" get the plain one. 40000 is refused with the same
    // plain message although it is above 0. The two margins differ from the other fields in that 0
    // is allowed and -1 is the first bad value.
    const std::vector<RefusalCase> cases = {
        {&MarqueeDialog::txtMarqueeHeight, "101%", heightPercent},
        {&MarqueeDialog::txtMarqueeHeight, "0%", heightPercent},
        {&MarqueeDialog::txtMarqueeHeight, "%", heightPercent},
        {&MarqueeDialog::txtMarqueeHeight, "0", height},
        {&MarqueeDialog::txtMarqueeHeight, "-3", height},
        {&MarqueeDialog::txtMarqueeHeight, "abc", height},
        {&MarqueeDialog::txtMarqueeHeight, "40000", height},
        {&MarqueeDialog::txtMarqueeWidth, "150%", widthPercent},
        {&MarqueeDialog::txtMarqueeWidth, "0", width},
        {&MarqueeDialog::txtMarqueeHSpace, "-1", "The Horizontal Margin must be greater than or equal to 0"},
        {&MarqueeDialog::txtMarqueeVSpace, "-1", "The Vertical Margin must be greater than or equal to 0"},
        {&MarqueeDialog::txtMarqueeScroll, "0", "The Scroll Amount must be greater than to 0"},
        {&MarqueeDialog::txtMarqueeDelay, "0", "The Scroll Delay must be greater than to 0"},
    };
    for (const RefusalCase& c : cases) {
        // The check below expects exactly one warning, so the boxes of earlier rounds have to be
        // cleared.
        fake.messageBox.ClearCalls();
        Given("see: here", 5, 4);
        MarqueeDialog& dialog = Open();
        forms::TextBox& field = dialog.*c.field;
        // The trace needs the field's name and so can be set only after the dialog is open.
        SCOPED_TRACE(field.Name() + " " + c.text);
        ASSERT_TRUE(driver.type(field, c.text));
        ASSERT_TRUE(driver.click(dialog.btnMarqueeOK));
        ASSERT_NO_FATAL_FAILURE(ExpectOneWarning(c.message));
        EXPECT_TRUE(field.hasFocus());
        EXPECT_TRUE(dialog.Visible());
        // A refusal must come before any change to the document, and the main window stays
        // disabled because the dialog is still open.
        EXPECT_EQ(document().Text(), "see: here");
        EXPECT_FALSE(main().Enabled());
        // Closes the dialog with its refused value, so that the next round can open it again.
        ASSERT_TRUE(driver.click(dialog.btnMarqueeNO));
    }
}

TEST_F(MarqueeDialogTest, OnlyTheFirstRefusedFieldIsReported) {
    Given("see: here", 5, 4);
    MarqueeDialog& dialog = Open();
    // Height and width are both bad, but height is tested first, so OK stops there with one box
    // and the width is not mentioned.
    ASSERT_TRUE(driver.type(dialog.txtMarqueeHeight, "0"));
    ASSERT_TRUE(driver.type(dialog.txtMarqueeWidth, "0"));
    ASSERT_TRUE(driver.click(dialog.btnMarqueeOK));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "The height must be greater than 0");

    // GotFocus selected the refused text, so typing replaces it.
    ASSERT_TRUE(driver.type("40"));
    // The result is 40 and not 040, which shows that the refused 0 was selected.
    EXPECT_EQ(dialog.txtMarqueeHeight.Text(), "40");
    ASSERT_TRUE(driver.click(dialog.btnMarqueeOK));
    // The boxes are not cleared in this test, so the count goes from 1 to 2. The second OK tests
    // all fields again; height now passes and the width is reported.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "The Width must be greater than 0");
    EXPECT_TRUE(dialog.txtMarqueeWidth.hasFocus());

    ASSERT_TRUE(driver.type("60"));
    ASSERT_TRUE(driver.click(dialog.btnMarqueeOK));
    EXPECT_EQ(document().Text(), "see: <MARQUEE HEIGHT=40 WIDTH=60>here</MARQUEE>");
}

TEST_F(MarqueeDialogTest, TheColourButtonFillsAndPaintsTheBoxButTypingPaintsNothing) {
    MarqueeDialog& dialog = Open();
    fake.commonDialog.ChooseColor(forms::rgb(0x00, 0x80, 0xFF));
    ASSERT_TRUE(driver.click(dialog.btnMarqueeBGColour));
    // The text holds red, green and blue as two hexadecimal digits each: 0x00, 0x80 and 0xFF give
    // 0080FF.
    EXPECT_EQ(dialog.txtMarqueeBgColour.Text(), "0080FF");
    EXPECT_EQ(dialog.txtMarqueeBgColour.BackColor(), forms::rgb(0x00, 0x80, 0xFF));
    // With CancelError set, the common dialog reports a cancelled choice as an error. The dialog
    // has to absorb it: the text stays and no message box appears.
    EXPECT_TRUE(ql.Common->CMDialogHTML.CancelError);

    fake.commonDialog.CancelColor();
    ASSERT_TRUE(driver.click(dialog.btnMarqueeBGColour));
    EXPECT_EQ(dialog.txtMarqueeBgColour.Text(), "0080FF");
    EXPECT_TRUE(boxes().empty());

    // The text is changed by code to a valid colour. Both the background and the text colour must
    // stay as they were, because only the button paints the box.
    const forms::Color foreColour = dialog.txtMarqueeBgColour.ForeColor();
    dialog.txtMarqueeBgColour.Text("FF0000");
    EXPECT_EQ(dialog.txtMarqueeBgColour.BackColor(), forms::rgb(0x00, 0x80, 0xFF));
    EXPECT_EQ(dialog.txtMarqueeBgColour.ForeColor(), foreColour);
}

TEST_F(MarqueeDialogTest, ANewDocumentsBackgroundTintsTheColourBox) {
    // The background is set before the dialog opens, since the box is painted on opening. 336699
    // splits into 0x33, 0x66 and 0x99.
    ql.DocBackground = "336699";
    EXPECT_EQ(Open().txtMarqueeBgColour.BackColor(), forms::rgb(0x33, 0x66, 0x99));
}

TEST_F(MarqueeDialogTest, HelpOpensItsTopicAndCancelLeavesTheDocumentAlone) {
    Given("see: here", 5, 4);
    MarqueeDialog& dialog = Open();
    // A valid value is typed, so the untouched document is due to Cancel and not to an empty or
    // refused form.
    ASSERT_TRUE(driver.type(dialog.txtMarqueeScroll, "5"));
    ASSERT_TRUE(driver.click(dialog.btnMarqueeHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectHelpTopic(855));
    EXPECT_TRUE(dialog.Visible());

    ASSERT_TRUE(driver.click(dialog.btnMarqueeNO));
    EXPECT_FALSE(ql.frmMarquee.isLoaded());
    ExpectUntouched("see: here", "here");
}

class MarqueeEditModeTest : public MarqueeDialogTest {
protected:
    // The start tag is 21 characters long and ends before "News". EditingTag gets exactly that
    // range, and position 22 as the saved caret, one character into the content.
    static constexpr const char* kText = "<MARQUEE LOOP=2 ID=m>News</MARQUEE>";

    // As Edit Current Tag leaves it: the start tag selected, its unknown words kept.
    MarqueeDialog& EditTheTag() {
        EditingTag(kText, 0, 21, 22, 0, " ID=m");
        MarqueeDialog& dialog = *ql.frmMarquee;
        // LOOP is the one attribute here that has a field, so it is filled by code before Show.
        // ID=m has none and travels in ExtraAttributes.
        dialog.cmbMarqueeLoop.Text("2");
        dialog.Show();
        return dialog;
    }
};

TEST_F(MarqueeEditModeTest, OKReplacesTheStartTagAndLeavesTheEndTag) {
    MarqueeDialog& dialog = EditTheTag();
    ASSERT_TRUE(driver.selectItem(dialog.cmbMarqueeDir, 1));
    ASSERT_TRUE(driver.click(dialog.btnMarqueeOK));
    // DIRECTION comes before LOOP although it was added later, since the tag is rebuilt in its
    // fixed order with the extra attributes last. The end tag lies outside the selection and is
    // not written again.
    EXPECT_EQ(document().Text(), "<MARQUEE DIRECTION=LEFT LOOP=2 ID=m>News</MARQUEE>");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    EXPECT_TRUE(main().Enabled());
}

TEST_F(MarqueeEditModeTest, ARefusalKeepsTheEditAndCancelPutsBackTheSelection) {
    MarqueeDialog& dialog = EditTheTag();
    ASSERT_TRUE(driver.type(dialog.txtMarqueeDelay, "0"));
    ASSERT_TRUE(driver.click(dialog.btnMarqueeOK));
    ASSERT_EQ(boxes().size(), 1u);
    // The refused OK must not use up the edit: were EditMode or the extra attributes reset here, a
    // corrected second OK would lose ID=m.
    EXPECT_EQ(ql.TagEdit.EditMode, 1);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=m");

    ASSERT_TRUE(driver.click(dialog.btnMarqueeNO));
    EXPECT_EQ(document().Text(), kText);
    // Cancel gives back the saved caret at 22 instead of leaving the start tag selected.
    EXPECT_EQ(document().SelStart(), 22);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_TRUE(main().Enabled());
    EXPECT_FALSE(ql.frmMarquee.isLoaded());
}

}  // namespace
}  // namespace quillet::testing
