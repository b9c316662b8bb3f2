// The form dialog: the FORM element around the selection in insert mode, the
// start tag alone in edit mode, its method list, Cancel and Help.
#include <string>
#include <vector>

#include "editor/dialogs/form_dialog.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

// SetUp here replaces the base one and calls StartEditing alone, so the message boxes are not set
// up as in the base.
class FormDialogTest : public DialogTest {
protected:
    // Message boxes keep the fake's own answer here.
    void SetUp() override { StartEditing(); }

    // The checks are EXPECT because googletest's ASSERT macros cannot be used in a function that
    // returns a value.
    FormDialog& Open() {
        EXPECT_TRUE(driver.pickMenu(main(), "mnuInsFormNew"));
        FormDialog* dialog = ql.frmForm.loaded();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    bool dialogOpen() const { return ql.frmForm.isLoaded(); }
};

// OK is enabled from the start because a form needs none of its fields; an untouched dialog gives
// a plain <FORM>.
TEST_F(FormDialogTest, NewFormOpensItWithTheEmptyMethodChosen) {
    FormDialog& dialog = Open();
    EXPECT_FALSE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 11);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Caption(), "Form Properties");
    EXPECT_FALSE(dialog.ControlBox());
    EXPECT_TRUE(dialog.btnFormOK.Enabled());
    EXPECT_EQ(dialog.cmbFormMethod.items(), (std::vector<std::string>{"", "GET", "POST"}));
    EXPECT_EQ(dialog.cmbFormMethod.ListIndex(), 0);
}

// An empty action, method or script means that its attribute is left out of the tag.
struct FormCase {
    const char* action;
    const char* method;
    const char* script;
    std::string startTag;
};

TEST_F(FormDialogTest, OkWrapsTheSelectionInTheFormElement) {
    // ACTION and SCRIPT are quoted and METHOD is not. Spaces at the ends of an action are kept, as
    // " a b " shows.
    const std::vector<FormCase> cases = {
        {"", "", "", "<FORM>"},
        {"/cgi-bin/send", "POST", "", "<FORM ACTION=\"/cgi-bin/send\" METHOD=POST>"},
        {"", "GET", "", "<FORM METHOD=GET>"},
        {" a b ", "", "check()", "<FORM ACTION=\" a b \" SCRIPT=\"check()\">"},
        {"mailto:x@y", "POST", "s.js", "<FORM ACTION=\"mailto:x@y\" METHOD=POST SCRIPT=\"s.js\">"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.startTag);
        Given("say hello now", 4, 5);
        FormDialog& dialog = Open();
        dialog.txtFormAction.Text(c.action);
        dialog.cmbFormMethod.Text(c.method);
        dialog.txtFormScript.Text(c.script);
        ASSERT_TRUE(driver.click(dialog.btnFormOK));
        // The selection gets a line of its own: with no fields set, "say hello now" becomes "say
        // <FORM>", "hello" and "</FORM> now" on three lines. The line breaks stay outside the
        // selection.
        EXPECT_EQ(document().Text(), "say " + c.startTag + "\r\nhello\r\n</FORM> now");
        EXPECT_EQ(Selected(), "hello");
        EXPECT_FALSE(dialogOpen());
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 0);
        EXPECT_TRUE(document().hasFocus());
    }
}

TEST_F(FormDialogTest, ChoosingTheEmptyMethodAgainWritesNoMethod) {
    Given("", 0, 0);
    FormDialog& dialog = Open();
    // Goes to POST and back to the empty item, so a method stored at the first choice would show
    // up in the tag.
    ASSERT_TRUE(driver.selectItem(dialog.cmbFormMethod, 2));
    ASSERT_TRUE(driver.selectItem(dialog.cmbFormMethod, 0));
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    // With nothing selected the two line breaks meet, which leaves an empty line between the tags.
    EXPECT_EQ(document().Text(), "<FORM>\r\n\r\n</FORM>");
}

TEST_F(FormDialogTest, EditModeReplacesOnlyTheStartTagAndKeepsUnknownAttributes) {
    const std::string rest = "\r\n<INPUT TYPE=SUBMIT>\r\n</FORM>";
    Given("<FORM METHOD=GET TARGET=w>" + rest, 30, 0);
    // The start tag is 26 characters long, and the caret at 30 lies in the text after it.
    MarkTagEdited(0, 26, 30, 0, " TARGET=w");
    FormDialog& dialog = *ql.frmForm;
    dialog.cmbFormMethod.ListIndex(2);
    dialog.Visible(true);
    ASSERT_TRUE(driver.click(dialog.btnFormOK));
    EXPECT_EQ(document().Text(), "<FORM METHOD=POST TARGET=w>" + rest);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    // Edit mode leaves the remembered start tag alone, so it is still empty here.
    EXPECT_EQ(ql.LastStartTag, "");
    EXPECT_TRUE(document().Enabled());
    EXPECT_TRUE(main().Enabled());
}

// The first half cancels an insertion with Escape, the second an edit with the button.
TEST_F(FormDialogTest, CancelLeavesTheTextAndPutsAnEditedTagsSelectionBack) {
    Given("abc", 1, 1);
    FormDialog& dialog = Open();
    dialog.txtFormAction.Text("x");
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(Selected(), "b");
    EXPECT_TRUE(main().Enabled());

    // The saved selection is "c" at 2, different from the "b" selected so far, so the final
    // position can only come from the saved values.
    MarkTagEdited(0, 1, 2, 1, " ID=f");
    FormDialog& edit = *ql.frmForm;
    edit.Visible(true);
    ASSERT_TRUE(driver.click(edit.btnFormNo));
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(document().SelStart(), 2);
    EXPECT_EQ(document().SelLength(), 1);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=f");
}

TEST_F(FormDialogTest, HelpOpensItsTopicAndEntryFieldsSelectAllOnFocus) {
    FormDialog& dialog = Open();
    ASSERT_TRUE(driver.click(dialog.btnHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(839));
    EXPECT_TRUE(dialogOpen());
    for (forms::TextBox* box : {&dialog.txtFormAction, &dialog.txtFormScript}) {
        SCOPED_TRACE(box->Name());
        // The focus is moved away first; a box that already had it would get no focus event and
        // select nothing.
        ASSERT_TRUE(driver.focus(dialog.cmbFormMethod));
        box->Text("abcd");
        ASSERT_TRUE(driver.focus(*box));
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 4);
    }
}

}  // namespace
}  // namespace quillet::testing
