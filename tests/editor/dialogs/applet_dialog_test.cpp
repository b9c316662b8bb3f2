// The applet dialog opened by Enhanced > Applet > New Applet: OK waiting for
// code, width, height and an alignment, the APPLET element around the
// selection, the refused numbers in their order, Cancel, Help and edit mode.
#include <string>
#include <vector>

#include "editor/dialogs/applet_dialog.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

// The base fixture supplies the driver, the document and the recorded message boxes. Tests that
// insert a new element open the dialog through the menu command, while the edit-mode test fills
// ql.frmApplet itself before showing it.
class AppletDialogTest : public ElementDialogTest {
protected:
    AppletDialog& OpenApplet() { return Open("mnuEnhJavaApplet", ql.frmApplet); }
};

TEST_F(AppletDialogTest, OpensAlignedLeftAndOKWaitsForCodeWidthAndHeight) {
    AppletDialog& d = OpenApplet();
    EXPECT_EQ(d.Caption(), "Applet Properties");
    EXPECT_EQ(d.cmbAppletAlign.items(), (std::vector<std::string>{"", "LEFT", "RIGHT", "TOP", "BOTTOM", "MIDDLE",
                                                                   "BASELINE", "TEXTTOP", "ABSMIDDLE", "ABSBOTTOM"}));
    // Item 0 is the blank entry, so index 1 is LEFT. The dialog therefore starts with a usable
    // alignment, and just the three texts hold OK back.
    EXPECT_EQ(d.cmbAppletAlign.ListIndex(), 1);
    EXPECT_FALSE(d.btnAppletOK.Enabled());
    ASSERT_TRUE(driver.type(d.txtAppletCode, "Clock.class"));
    ASSERT_TRUE(driver.type(d.txtAppletWidth, "200"));
    // Code and width are filled but the height is still empty, which is enough to keep OK off.
    EXPECT_FALSE(d.btnAppletOK.Enabled());
    ASSERT_TRUE(driver.type(d.txtAppletHeight, "100"));
    EXPECT_TRUE(d.btnAppletOK.Enabled());

    // Choosing the blank alignment turns OK off again although all three texts are filled; item 3,
    // TOP, turns it back on.
    ASSERT_TRUE(driver.selectItem(d.cmbAppletAlign, 0));
    EXPECT_FALSE(d.btnAppletOK.Enabled());
    ASSERT_TRUE(driver.selectItem(d.cmbAppletAlign, 3));
    EXPECT_TRUE(d.btnAppletOK.Enabled());
    // The text is cleared from code instead of by typing, so the OK check has to react to the
    // change of text and not to key presses.
    d.txtAppletCode.Text("");
    EXPECT_FALSE(d.btnAppletOK.Enabled());
}

// The defaults are the least input that OK accepts, so a case names just what differs. Designated
// initializers must follow the declaration order, which is why vspace comes before hspace in the
// cases although the tag writes HSPACE first.
struct AppletFields {
    const char* name = "";
    const char* code = "Clock.class";
    const char* codeBase = "";
    const char* alt = "";
    const char* width = "200";
    const char* height = "100";
    int align = -1;  // -1: left as Load chose it
    const char* vspace = "";
    const char* hspace = "";
};

struct AppletCase {
    AppletFields fields;
    // The start tag alone; the test adds the line breaks, the old selection and the end tag around
    // it.
    const char* tag;
};

TEST_F(AppletDialogTest, OKPutsTheSelectionIntoTheApplet) {
    // An alt text holding double quotes is put between single quotes. Numbers are written as
    // typed, so 007 keeps its zeros and 2.5 its fraction. A space of "0" is written, while an
    // empty one leaves its attribute out. Index 9 in the alignment list is ABSBOTTOM.
    const std::vector<AppletCase> cases = {
        {{}, R"(<APPLET CODE="Clock.class" WIDTH=200 HEIGHT=100 ALIGN=LEFT>)"},
        {{.name = "c 1", .codeBase = "classes/", .alt = R"(a "clock")", .width = "0", .height = "0", .align = 9,
          .vspace = "3", .hspace = "4"},
         R"(<APPLET NAME="c 1" CODE="Clock.class" CODEBASE="classes/" ALT='a "clock"' WIDTH=0 HEIGHT=0 ALIGN=ABSBOTTOM HSPACE=4 VSPACE=3>)"},
        {{.width = "007", .height = "2.5", .vspace = "0", .hspace = "0"},
         R"(<APPLET CODE="Clock.class" WIDTH=007 HEIGHT=2.5 ALIGN=LEFT HSPACE=0 VSPACE=0>)"},
    };
    for (const AppletCase& c : cases) {
        SCOPED_TRACE(c.tag);
        // The selection starts after the opening bracket and covers the 22 characters of the PARAM
        // tag. The two brackets stay outside it and show that nothing beyond the selection moves.
        Given("[<PARAM NAME=a VALUE=1>]", 1, 22);
        AppletDialog& d = OpenApplet();
        const AppletFields& f = c.fields;
        Type(d.txtAppletName, f.name);
        Type(d.txtAppletCode, f.code);
        Type(d.txtAppletCodeBase, f.codeBase);
        Type(d.txtAppletAlt, f.alt);
        Type(d.txtAppletWidth, f.width);
        Type(d.txtAppletHeight, f.height);
        // With -1 the list is not touched, so the LEFT chosen on opening ends up in the tag.
        if (f.align >= 0) {
            ASSERT_TRUE(driver.selectItem(d.cmbAppletAlign, f.align));
        }
        Type(d.txtAppletVSpace, f.vspace);
        Type(d.txtAppletHSpace, f.hspace);
        ASSERT_TRUE(driver.click(d.btnAppletOK));

        EXPECT_EQ(document().Text(), std::string("[") + c.tag + "\r\n<PARAM NAME=a VALUE=1>\r\n</APPLET>]");
        EXPECT_TRUE(boxes().empty());
        ExpectClosed(ql.frmApplet.loaded());
    }
}

// A pointer to member lets the table be built before a dialog exists; d.*c.field then finds the
// box in whichever dialog the current row has opened.
struct AppletRefusal {
    forms::TextBox AppletDialog::*field;
    const char* text;
    const char* message;
};

TEST_F(AppletDialogTest, RefusedNumbersKeepTheDialogOpenWithTheFieldFocused) {
    const char* width = "The width cannot be less than 0";
    const char* height = "The height cannot be less than 0";
    // A percentage is refused here like any other text that is no number. 40000 does not fit into
    // 16 bits and gets the same message as a negative value. -0.6 is refused because it rounds to
    // -1, whereas -0.5 would round to 0 and pass.
    const std::vector<AppletRefusal> cases = {
        {&AppletDialog::txtAppletWidth, "-1", width},
        {&AppletDialog::txtAppletWidth, "50%", width},
        {&AppletDialog::txtAppletWidth, "abc", width},
        {&AppletDialog::txtAppletHeight, "40000", height},
        {&AppletDialog::txtAppletHeight, "-0.6", height},
        {&AppletDialog::txtAppletHSpace, "-2", "The horizontal space cannot be less than 0"},
        {&AppletDialog::txtAppletVSpace, "12abc", "The vertical space cannot be less than 0"},
    };
    for (const AppletRefusal& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.message);
        // Boxes recorded for earlier rows would otherwise still be in the list when this row's
        // refusal is checked.
        fake.messageBox.ClearCalls();
        Given("ab", 1, 0);
        AppletDialog& d = OpenApplet();
        ASSERT_TRUE(driver.type(d.txtAppletCode, "A.class"));
        ASSERT_TRUE(driver.type(d.txtAppletWidth, "1"));
        ASSERT_TRUE(driver.type(d.txtAppletHeight, "1"));
        // This replaces the valid "1" typed before, so the field under test is the one reason for
        // a refusal.
        ASSERT_TRUE(driver.type(d.*c.field, c.text));
        ASSERT_TRUE(driver.click(d.btnAppletOK));

        ExpectRefused(c.message, d.*c.field);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(document().Text(), "ab");
        // A refusal leaves the dialog open, so it has to be cancelled before the next row can open
        // it afresh.
        ASSERT_TRUE(driver.click(d.btnAppletCancel));
    }
}

TEST_F(AppletDialogTest, RefusalsComeInTheOrderWidthHeightHorizontalVertical) {
    AppletDialog& d = OpenApplet();
    ASSERT_TRUE(driver.type(d.txtAppletCode, "A.class"));
    ASSERT_TRUE(driver.type(d.txtAppletWidth, "-1"));
    ASSERT_TRUE(driver.type(d.txtAppletHeight, "-1"));
    // Vertical is typed before horizontal, so the order of the messages cannot come from the order
    // of entry.
    ASSERT_TRUE(driver.type(d.txtAppletVSpace, "-1"));
    ASSERT_TRUE(driver.type(d.txtAppletHSpace, "-1"));
    const std::vector<std::pair<forms::TextBox*, const char*>> order = {
        {&d.txtAppletWidth, "The width cannot be less than 0"},
        {&d.txtAppletHeight, "The height cannot be less than 0"},
        {&d.txtAppletHSpace, "The horizontal space cannot be less than 0"},
        {&d.txtAppletVSpace, "The vertical space cannot be less than 0"},
    };
    for (const auto& [field, message] : order) {
        SCOPED_TRACE(message);
        fake.messageBox.ClearCalls();
        ASSERT_TRUE(driver.click(d.btnAppletOK));
        ExpectRefused(message, *field);
        // Correcting the refused field lets the next click get one test further: after the width
        // becomes 1, the height is refused, and so on.
        ASSERT_TRUE(driver.type(*field, "1"));
    }
    // All four numbers are 1 by now, so this click goes through. Nothing was selected, which
    // leaves an empty line between the two tags.
    ASSERT_TRUE(driver.click(d.btnAppletOK));
    EXPECT_EQ(document().Text(), "<APPLET CODE=\"A.class\" WIDTH=1 HEIGHT=1 ALIGN=LEFT HSPACE=1 VSPACE=1>\r\n\r\n</APPLET>");
}

TEST_F(AppletDialogTest, CancelLeavesTheDocumentAndHelpOpensItsTopic) {
    Given("abc", 1, 2);
    AppletDialog& d = OpenApplet();
    ASSERT_TRUE(driver.click(d.btnAppletHelp));
    // A fatal assertion inside a helper returns from the helper alone; the macro makes it end this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(866));
    // Escape acts as Cancel, and the selection of two characters from position 1 must survive it.
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 2);
    ExpectClosed(ql.frmApplet.loaded());
}

TEST_F(AppletDialogTest, EditModeReplacesTheStartTagAndGainsTheLoadedAlignment) {
    const std::string text = "<APPLET CODE=\"A.class\" WIDTH=5 HEIGHT=6 ID=a>\r\n</APPLET>";
    // The start tag covers 45 characters from position 0. The next two numbers are the selection
    // from before the edit, a caret at 2, and the last argument is the attribute text the dialog
    // has no field for.
    EditingTag(text, 0, 45, 2, 0, " ID=a");
    AppletDialog& d = *ql.frmApplet;
    // The fields are filled before Show, and the alignment is left alone because the old tag had
    // none. The LEFT chosen on loading is then written as a new attribute, ahead of the kept ID=a.
    d.txtAppletCode.Text("A.class");
    d.txtAppletWidth.Text("5");
    d.txtAppletHeight.Text("6");
    d.Show();
    ASSERT_TRUE(driver.click(d.btnAppletOK));
    EXPECT_EQ(document().Text(), "<APPLET CODE=\"A.class\" WIDTH=5 HEIGHT=6 ALIGN=LEFT ID=a>\r\n</APPLET>");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    ExpectClosed(ql.frmApplet.loaded());
}

}  // namespace
}  // namespace quillet::testing
