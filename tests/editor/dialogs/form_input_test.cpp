// The form-field dialog: its layout for each of the thirteen kinds, the field
// tag its OK builds, OK's enabling, the range and image checks, the file
// attachment's MIME list, the image browse button and edit mode.
#include <string>
#include <utility>
#include <vector>

#include "editor/dialogs/form_input.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

using Names = std::vector<std::string>;

// Thirteen menu commands share one dialog, and the kind decides which controls show, what they are
// called and what tag OK builds. Tests reach it through Open for a new field or OpenForEdit for an
// existing tag.
class FormInputTest : public DialogTest {
protected:
    // The Insert > Form command for the kind, as the user picks it.
    FormInputDialog& Open(const std::string& item) {
        EXPECT_TRUE(driver.pickMenu(main(), item));
        FormInputDialog* dialog = ql.frmInput.loaded();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    // What Edit Current Tag does before the dialog shows: the tag at
    // [tagStart, tagStart + tagLength) selected, the old selection kept.
    FormInputDialog& OpenForEdit(const std::string& kind, long tagStart, long tagLength, long oldStart,
                                 long oldLength, const std::string& extra) {
        MarkTagEdited(tagStart, tagLength, oldStart, oldLength, extra);
        FormInputDialog& dialog = *ql.frmInput;
        // Setting the kind lays the window out, so it comes before the dialog is shown. The other
        // fields are left to the test, since nothing here reads them from the tag.
        dialog.txtInputType.Text(kind);
        dialog.Visible(true);
        return dialog;
    }

    // The visible controls of the frame in focus order; labels and check boxes
    // as "name=caption".
    static Names VisibleFields(const FormInputDialog& dialog) {
        Names names;
        for (forms::Control* c : dialog.tabOrder()) {
            // Controls outside the frame, such as those on the form itself, are left out. Both
            // addresses are compared as Container pointers, so that the same object gives the same
            // value.
            if (&c->container() != static_cast<const forms::Container*>(&dialog.Frame1) || !c->Visible()) continue;
            // Labels and check boxes get their caption because the kinds reuse them under
            // different texts: lblInput2 is "Initial Text" for one and "Button Text" for another.
            if (auto* label = dynamic_cast<forms::Label*>(c)) {
                names.push_back(c->Name() + "=" + label->Caption());
            } else if (auto* check = dynamic_cast<forms::CheckBox*>(c)) {
                names.push_back(c->Name() + "=" + check->Caption());
            } else {
                names.push_back(c->Name());
            }
        }
        return names;
    }

    // Gives an empty name when nothing has the focus, so a comparison fails with a readable
    // message instead of using a null pointer.
    std::string Focused() const { return app.focusedControl() ? app.focusedControl()->Name() : ""; }
    bool dialogOpen() const { return ql.frmInput.isLoaded(); }
};

// ---- the layout for each kind -------------------------------------------------------------

struct LayoutCase {
    const char* item;
    const char* caption;
    int helpContext;
    // True for the kinds that need no input at all: the option, the submit button and the reset
    // button.
    bool okEnabled;
    // In focus order, so a changed tab order fails the test even when the same controls are
    // visible.
    Names visible;
    int windowWidth;
    int windowHeight;
};

TEST_F(FormInputTest, EachCommandLaysTheWindowOutForItsKind) {
    // The same control serves different purposes. txtInput3 is a length for text and the upper
    // bound for a range. The image file goes into txtInput4 under the label lblInput3, with
    // txtInput3 hidden. chkInput1 is "Selected", "Multiple Choice" or "Accept All Files". A change
    // to one kind's layout must therefore leave the others' captions and visibility as they are
    // listed here.
    const std::vector<LayoutCase> cases = {
        {"mnuInsFormTextS", "Single Line Text Field Properties", 840, false,
         {"lblInput1=&Name of Field", "txtInput1", "lblInput2=&Initial Text", "txtInput2", "lblInput3=&Length of Field",
          "txtInput3", "lblInput4=&Maximum Length", "txtInput4", "chkInputEnable=&Enable Field"},
         6915, 1855},
        {"mnuInsFormPass", "Password Field Properties", 842, false,
         {"lblInput1=&Name of Field", "txtInput1", "lblInput2=&Initial Text", "txtInput2", "lblInput3=&Length of Field",
          "txtInput3", "lblInput4=&Maximum Length", "txtInput4", "chkInputEnable=&Enable Field"},
         6915, 1855},
        {"mnuInsFormChk", "Checkbox Field Properties", 843, false,
         {"lblInput1=&Name of Field", "txtInput1", "lblInput2=&Value", "txtInput2", "chkInput1=&Selected",
          "chkInputEnable=&Enable Field", "lblInput5=Initial State"},
         4185, 2155},
        {"mnuInsFormRadio", "Radio Button Field Properties", 844, false,
         {"lblInput1=&Name of Field", "txtInput1", "lblInput2=&Value", "txtInput2", "chkInput1=&Selected",
          "chkInputEnable=&Enable Field", "lblInput5=Initial State"},
         4185, 2155},
        {"mnuInsFormSelectNew", "Select Menu Field Properties", 845, false,
         {"lblInput1=&Name of Field", "txtInput1", "chkInput1=&Multiple Choice", "chkInputEnable=&Enable Field"},
         4335, 1745},
        {"mnuInsFormSelectItem", "Select Option Properties", 846, true,
         {"txtInput2", "lblInput2=&Value", "chkInput1=&Selected", "chkInputEnable=&Enable Field",
          "lblInput5=Initial State"},
         4335, 1795},
        {"mnuInsFormRange", "Range Field Properties", 847, false,
         {"lblInput1=&Name of Field", "txtInput1", "lblInput2=&Initial Value", "txtInput2", "lblInput3=&Upper Bounds",
          "txtInput3", "lblInput4=&Lower Bounds", "txtInput4", "chkInputEnable=&Enable Field"},
         6075, 1855},
        {"mnuInsFormScribble", "Scribble on Image Field Properties", 848, false,
         {"lblInput1=&Name of Field", "txtInput1", "lblInput2=Alternate &Text", "txtInput2",
          "chkInputEnable=&Enable Field", "lblInput3=&Image File", "txtInput4", "btnInputImage",
          "lblInput6=Image &Alignment", "cmbInput1"},
         6915, 1855},
        {"mnuInsFormAttach", "File Attachment Field Properties", 849, false,
         {"lblInput1=&Name of Field", "txtInput1", "chkInputEnable=&Enable Field", "chkInput1=&Accept All Files",
          "lblInput3=Accepted MIME Types", "lstInput1", "txtInput4"},
         6915, 1855},
        {"mnuInsFormHidden", "Hidden Field Properties", 850, false,
         {"lblInput1=&Name of Field", "txtInput1", "lblInput2=&Initial Text", "txtInput2",
          "chkInputEnable=&Enable Field"},
         4185, 1855},
        {"mnuInsFormSubmit", "Submit Button Properties", 851, true,
         {"lblInput1=&Name of Field", "txtInput1", "lblInput2=&Button Text", "txtInput2", "lblInput3=&Image File",
          "txtInput4", "btnInputImage", "chkInputEnable=&Enable Field", "lblInput6=Image &Alignment", "cmbInput1"},
         6915, 1855},
        {"mnuInsFormImage", "Image Button Properties", 852, false,
         {"lblInput1=&Name of Field", "txtInput1", "chkInputEnable=&Enable Field", "lblInput3=&Image File",
          "txtInput4", "btnInputImage", "lblInput6=Image &Alignment", "cmbInput1"},
         6915, 1855},
        {"mnuInsFormReset", "Reset Button Properties", 853, true,
         {"lblInput2=&Button Text", "txtInput2", "chkInputEnable=&Enable Field", "lblInput3=&Image File", "txtInput4",
          "btnInputImage", "lblInput6=Image &Alignment", "cmbInput1"},
         6915, 1855},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.item);
        FormInputDialog& dialog = Open(c.item);
        // Checked for each kind, since each has a menu command of its own that must disable the
        // main window.
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        EXPECT_TRUE(dialog.Visible());
        EXPECT_EQ(dialog.Caption(), c.caption);
        EXPECT_EQ(dialog.HelpContextID(), c.helpContext);
        EXPECT_EQ(dialog.btnInputOK.Enabled(), c.okEnabled);
        EXPECT_EQ(VisibleFields(dialog), c.visible);
        EXPECT_EQ(dialog.Width(), c.windowWidth);
        EXPECT_EQ(dialog.Height(), c.windowHeight);
        // The three buttons keep 1095 units from the right edge as the width changes: 6915 puts
        // them at 5820 and 4185 at 3090.
        const int buttonsLeft = c.windowWidth - 1095;
        EXPECT_EQ(dialog.btnInputOK.Left(), buttonsLeft);
        EXPECT_EQ(dialog.btnInputNO.Left(), buttonsLeft);
        EXPECT_EQ(dialog.btnHelp.Left(), buttonsLeft);
        // Cancel closes the dialog so that the next kind starts from the design and not from this
        // layout.
        ASSERT_TRUE(driver.click(dialog.btnInputNO));
        EXPECT_FALSE(dialogOpen());
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 0);
    }
}

// The kind "text" matches none of the layouts, so caption, help topic and visible controls stay as
// designed. The window size and button positions are still worked out.
TEST_F(FormInputTest, AnUnknownKindKeepsTheDesignButFitsTheWindow) {
    FormInputDialog& dialog = *ql.frmInput;
    // Nothing shows the dialog here; setting the kind is enough to start the layout.
    dialog.txtInputType.Text("text");
    EXPECT_EQ(dialog.Caption(), "Input Type Properties");
    EXPECT_EQ(dialog.HelpContextID(), 0);
    EXPECT_EQ(VisibleFields(dialog), Names{"chkInputEnable=&Enable Field"});
    EXPECT_EQ(dialog.Width(), 6915);
    EXPECT_EQ(dialog.Height(), 1855);
    // The same rule as for the known kinds: 6915 less 1095.
    EXPECT_EQ(dialog.btnInputOK.Left(), 5820);
}

// The control is given by name so that one table can cover labels, boxes and check boxes alike.
struct Placement {
    const char* item;
    const char* control;
    int left, top, width, height;
};

TEST_F(FormInputTest, PlacesTheFieldsThatMove) {
    // Most rows concern chkInputEnable, which is visible for all the kinds and has to fit below or
    // beside a different set of fields. The select option, for instance, stacks its boxes:
    // chkInput1 at 600 and chkInputEnable at 900.
    const std::vector<Placement> cases = {
        {"mnuInsFormChk", "chkInputEnable", 1380, 1290, 1395, 315},
        {"mnuInsFormSelectItem", "lblInput2", 120, 300, 1215, 195},
        {"mnuInsFormSelectItem", "txtInput2", 1440, 240, 1515, 315},
        {"mnuInsFormSelectItem", "chkInput1", 1380, 600, 1515, 315},
        {"mnuInsFormSelectItem", "chkInputEnable", 1380, 900, 1395, 315},
        {"mnuInsFormSelectNew", "chkInput1", 720, 540, 1635, 315},
        {"mnuInsFormSelectNew", "chkInputEnable", 720, 900, 1395, 315},
        {"mnuInsFormRange", "lblInput3", 2940, 300, 1395, 195},
        {"mnuInsFormRange", "lblInput4", 2820, 720, 1455, 195},
        {"mnuInsFormRange", "txtInput3", 4380, 240, 435, 315},
        {"mnuInsFormRange", "chkInputEnable", 3420, 1020, 1395, 315},
        {"mnuInsFormScribble", "txtInput4", 3060, 660, 2595, 315},
        {"mnuInsFormScribble", "chkInputEnable", 1320, 1020, 1395, 315},
        {"mnuInsFormImage", "chkInputEnable", 1320, 540, 1395, 315},
        {"mnuInsFormHidden", "chkInputEnable", 1320, 1020, 1395, 315},
        {"mnuInsFormReset", "lblInput2", 120, 300, 1215, 195},
        {"mnuInsFormReset", "chkInputEnable", 1440, 600, 1395, 315},
        {"mnuInsFormSubmit", "chkInputEnable", 1440, 1020, 1395, 315},
        {"mnuInsFormAttach", "lblInput3", 3120, 300, 1215, 435},
        {"mnuInsFormAttach", "chkInput1", 2820, 1020, 1600, 315},
        {"mnuInsFormAttach", "txtInput4", 4500, 960, 1095, 315},
        {"mnuInsFormAttach", "chkInputEnable", 1440, 540, 1395, 315},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.control);
        FormInputDialog& dialog = Open(c.item);
        const forms::Control* control = dialog.control(c.control);
        // Stops the test at a misspelled control name before the pointer is used.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top);
        EXPECT_EQ(control->Width(), c.width);
        EXPECT_EQ(control->Height(), c.height);
        // A fresh dialog for each row keeps one kind's positions from carrying over to the next.
        ASSERT_TRUE(driver.click(dialog.btnInputNO));
    }
}

// These are the four kinds that show cmbInput1 with an image. The select menu stands for the rest,
// where the list stays empty.
TEST_F(FormInputTest, FillsTheAlignmentListForImagesAndButtonsOnly) {
    // The empty first item lets the user take an alignment back, after which no ALIGN is written.
    const std::vector<std::string> alignments = {"", "LEFT", "RIGHT", "TOP", "BOTTOM", "MIDDLE"};
    for (const char* item : {"mnuInsFormScribble", "mnuInsFormImage", "mnuInsFormSubmit", "mnuInsFormReset"}) {
        SCOPED_TRACE(item);
        FormInputDialog& dialog = Open(item);
        EXPECT_EQ(dialog.cmbInput1.items(), alignments);
        EXPECT_EQ(dialog.cmbInput1.Text(), "");
        ASSERT_TRUE(driver.click(dialog.btnInputNO));
    }
    FormInputDialog& select = Open("mnuInsFormSelectNew");
    EXPECT_EQ(select.cmbInput1.ListCount(), 0);
}

// ---- the tag OK builds ------------------------------------------------------------------------

struct TagCase {
    const char* item;
    Fields fields;
    std::string text;  // the document after OK, its text "x" selected before
};

// An input or option goes in front of the selected text. The select menu is the exception, as it
// wraps the text in a start and an end tag on separate lines.
TEST_F(FormInputTest, OkPutsTheFieldTagBeforeTheSelection) {
    // VALUE is quoted when it holds a space and bare when it is one word, as in "a b" against
    // Send; SRC is quoted in every row. Typed numbers are copied as they are, so 007 stays 007.
    // Clearing the enable box adds DISABLED at the end. A range writes MIN before MAX before
    // VALUE, whatever the order of filling. An attachment has no ACCEPT while all files are
    // accepted, and an empty one when the box is cleared with no type chosen.
    const std::vector<TagCase> cases = {
        {"mnuInsFormTextS",
         {{"txtInput1", "q"}, {"txtInput2", "a b"}, {"txtInput3", "20"}},
         "<INPUT TYPE=TEXT NAME=q VALUE=\"a b\" SIZE=20>x"},
        {"mnuInsFormTextS", {{"txtInput1", "q"}, {"chkInputEnable", "0"}}, "<INPUT TYPE=TEXT NAME=q DISABLED>x"},
        {"mnuInsFormPass",
         {{"txtInput1", "pw"}, {"txtInput3", "007"}, {"txtInput4", "8"}},
         "<INPUT TYPE=PASSWORD NAME=pw SIZE=007 MAXLENGTH=8>x"},
        {"mnuInsFormHidden", {{"txtInput1", "h"}, {"txtInput2", " id "}}, "<INPUT TYPE=HIDDEN NAME=h VALUE=\" id \">x"},
        {"mnuInsFormChk",
         {{"txtInput1", "c"}, {"txtInput2", "1"}, {"chkInput1", "1"}},
         "<INPUT TYPE=CHECKBOX NAME=c VALUE=1 CHECKED>x"},
        {"mnuInsFormRadio",
         {{"txtInput1", "r"}, {"txtInput2", "v"}, {"chkInputEnable", "0"}},
         "<INPUT TYPE=RADIO NAME=r VALUE=v DISABLED>x"},
        {"mnuInsFormSelectItem", {}, "<OPTION>x"},
        {"mnuInsFormSelectItem", {{"txtInput2", "2"}, {"chkInput1", "1"}}, "<OPTION VALUE=2 SELECTED>x"},
        {"mnuInsFormSelectItem", {{"chkInputEnable", "0"}}, "<OPTION DISABLED>x"},
        {"mnuInsFormSelectNew",
         {{"txtInput1", "m"}, {"chkInput1", "1"}},
         "<SELECT NAME=m MULTIPLE>\r\nx\r\n</SELECT>"},
        {"mnuInsFormSelectNew",
         {{"txtInput1", "m"}, {"chkInputEnable", "0"}},
         "<SELECT NAME=m DISABLED>\r\nx\r\n</SELECT>"},
        {"mnuInsFormRange",
         {{"txtInput1", "r"}, {"txtInput3", "10"}, {"txtInput4", "1.5"}, {"txtInput2", "5"}},
         "<INPUT TYPE=RANGE NAME=r MIN=1.5 MAX=10 VALUE=5>x"},
        {"mnuInsFormRange",
         {{"txtInput1", "r"}, {"txtInput3", "high"}, {"txtInput4", "low"}},
         "<INPUT TYPE=RANGE NAME=r MIN=low MAX=high>x"},
        {"mnuInsFormScribble",
         {{"txtInput1", "s"}, {"txtInput2", "draw here"}, {"txtInput4", "pic.gif"}, {"cmbInput1", "LEFT"}},
         "<INPUT TYPE=SCRIBBLE NAME=s SRC=\"pic.gif\" VALUE=\"draw here\" ALIGN=LEFT>x"},
        {"mnuInsFormImage",
         {{"txtInput1", "go"}, {"txtInput4", "img/go.gif"}},
         "<INPUT TYPE=IMAGE NAME=go SRC=\"img/go.gif\">x"},
        {"mnuInsFormSubmit", {}, "<INPUT TYPE=SUBMIT>x"},
        {"mnuInsFormSubmit",
         {{"txtInput1", "s"}, {"txtInput2", "Send"}, {"txtInput4", "b.gif"}, {"cmbInput1", "MIDDLE"}},
         "<INPUT TYPE=SUBMIT NAME=s SRC=\"b.gif\" VALUE=Send ALIGN=MIDDLE>x"},
        {"mnuInsFormSubmit", {{"cmbInput1", "TOP"}, {"cmbInput1", ""}}, "<INPUT TYPE=SUBMIT>x"},
        {"mnuInsFormReset", {}, "<INPUT TYPE=RESET>x"},
        {"mnuInsFormReset",
         {{"txtInput2", "Clear"}, {"chkInputEnable", "0"}},
         "<INPUT TYPE=RESET VALUE=Clear DISABLED>x"},
        {"mnuInsFormAttach", {{"txtInput1", "f"}}, "<INPUT TYPE=FILE NAME=f>x"},
        {"mnuInsFormAttach", {{"txtInput1", "f"}, {"chkInput1", "0"}}, "<INPUT TYPE=FILE NAME=f ACCEPT=\"\">x"},
    };
    for (const TagCase& c : cases) {
        // The inner brackets make a std::string first; two plain character pointers could not be
        // added.
        SCOPED_TRACE(c.item + (" -> " + c.text));
        Given("x", 0, 1);
        FormInputDialog& dialog = Open(c.item);
        // Fills the fields in the order of the row. The submit row that sets TOP and then an empty
        // alignment relies on this to end up with no ALIGN.
        Fill(dialog, c.fields);
        ASSERT_TRUE(driver.click(dialog.btnInputOK));
        EXPECT_EQ(document().Text(), c.text);
        // The old selection survives the insertion, shifted right by the length of what went in
        // before it.
        EXPECT_EQ(Selected(), "x");
        EXPECT_FALSE(dialogOpen());
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(document().hasFocus());
        EXPECT_EQ(main().MousePointer(), 0);
        // None of these rows may raise a warning, which separates them from the refusals further
        // down.
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(FormInputTest, EnterPressesOkAndEscCancels) {
    // The caret sits between the two letters with nothing selected, so the tag must split them.
    Given("ab", 1, 0);
    FormInputDialog& dialog = Open("mnuInsFormHidden");
    ASSERT_TRUE(driver.type(dialog.txtInput1, "id"));
    // Enter in a text box presses OK, which is enabled because the name has been typed.
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    EXPECT_EQ(document().Text(), "a<INPUT TYPE=HIDDEN NAME=id>b");

    // This time "b" is selected, so that Escape can be seen to keep both the text and the
    // selection.
    Given("ab", 1, 1);
    Open("mnuInsFormReset");
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(document().Text(), "ab");
    EXPECT_EQ(Selected(), "b");
    EXPECT_TRUE(main().Enabled());
    EXPECT_TRUE(document().hasFocus());
}

// ---- OK's enabling ----------------------------------------------------------------------------------

TEST_F(FormInputTest, OkWaitsForTheNameAndForACheckBoxsValue) {
    FormInputDialog& text = Open("mnuInsFormTextS");
    ASSERT_TRUE(driver.type(text.txtInput1, "n"));
    EXPECT_TRUE(text.btnInputOK.Enabled());
    // Backspace goes to the box just typed in and removes its single letter.
    ASSERT_TRUE(driver.press(forms::vbKeyBack));
    EXPECT_FALSE(text.btnInputOK.Enabled());
    ASSERT_TRUE(driver.click(text.btnInputNO));

    for (const char* item : {"mnuInsFormChk", "mnuInsFormRadio"}) {
        SCOPED_TRACE(item);
        FormInputDialog& dialog = Open(item);
        ASSERT_TRUE(driver.type(dialog.txtInput1, "c"));
        // A name is not enough here: the value is still empty.
        EXPECT_FALSE(dialog.btnInputOK.Enabled());
        ASSERT_TRUE(driver.type(dialog.txtInput2, "1"));
        EXPECT_TRUE(dialog.btnInputOK.Enabled());
        ASSERT_TRUE(driver.press(forms::vbKeyBack));
        EXPECT_FALSE(dialog.btnInputOK.Enabled());
        // Now the value is there and the name is missing, the reverse of the case before. Both are
        // set from code, so the check follows the text and not the keys.
        dialog.txtInput2.Text("1");
        dialog.txtInput1.Text("");
        EXPECT_FALSE(dialog.btnInputOK.Enabled());
        ASSERT_TRUE(driver.click(dialog.btnInputNO));
    }
}

// For these three no field is required, so the check that runs on each change must never turn OK
// off.
TEST_F(FormInputTest, OptionAndButtonsKeepOkEnabledWhateverIsTyped) {
    for (const char* item : {"mnuInsFormSelectItem", "mnuInsFormSubmit", "mnuInsFormReset"}) {
        SCOPED_TRACE(item);
        FormInputDialog& dialog = Open(item);
        ASSERT_TRUE(driver.type(dialog.txtInput2, "a"));
        EXPECT_TRUE(dialog.btnInputOK.Enabled());
        // Emptying the box again is the step that would disable OK if the value were treated as
        // required.
        ASSERT_TRUE(driver.press(forms::vbKeyBack));
        EXPECT_TRUE(dialog.btnInputOK.Enabled());
        ASSERT_TRUE(driver.click(dialog.btnInputNO));
    }
}

// ---- refusals -------------------------------------------------------------------------------------

struct RefusalCase {
    const char* item;
    Fields fields;
    const char* message;
    const char* focused;
};

TEST_F(FormInputTest, RefusesARangeWithoutBoundsAndAnImageWithoutFile) {
    const char* range = "For a Range Field, the upper and lower bounds must be Integer or Real numbers";
    const char* image = "An Image File must be specified";
    // The upper bound is checked before the lower one. With both missing the focus goes to
    // txtInput3; with 10 as the upper bound it goes to txtInput4. Every row fills the name, since
    // OK would otherwise be disabled and the check never reached.
    const std::vector<RefusalCase> cases = {
        {"mnuInsFormRange", {{"txtInput1", "r"}}, range, "txtInput3"},
        {"mnuInsFormRange", {{"txtInput1", "r"}, {"txtInput3", "10"}}, range, "txtInput4"},
        {"mnuInsFormRange", {{"txtInput1", "r"}, {"txtInput4", "1"}}, range, "txtInput3"},
        {"mnuInsFormScribble", {{"txtInput1", "s"}, {"txtInput2", "alt"}}, image, "txtInput4"},
        {"mnuInsFormImage", {{"txtInput1", "i"}, {"cmbInput1", "LEFT"}}, image, "txtInput4"},
    };
    for (const RefusalCase& c : cases) {
        // The second part is turned into a std::string so that the pieces can be joined.
        SCOPED_TRACE(c.item + (" " + std::string(c.focused)));
        // Drops the warning of the row before, so that exactly one is expected for this one.
        fake.messageBox.ClearCalls();
        Given("x", 0, 1);
        FormInputDialog& dialog = Open(c.item);
        Fill(dialog, c.fields);
        ASSERT_TRUE(driver.click(dialog.btnInputOK));
        ASSERT_NO_FATAL_FAILURE(ExpectOneWarning(c.message));
        EXPECT_EQ(Focused(), c.focused);
        // A refusal changes nothing: the dialog stays open, the main window stays disabled and the
        // document keeps its text.
        EXPECT_TRUE(dialogOpen());
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(document().Text(), "x");
        // The dialog is still open after the refusal and has to be closed before the next row.
        ASSERT_TRUE(driver.click(dialog.btnInputNO));
    }
}

// ---- the file attachment's types ----------------------------------------------------------------

TEST_F(FormInputTest, AcceptAllFilesLocksTheMimeListWhichWritesTheSelectedTypesInListOrder) {
    Given("x", 0, 1);
    FormInputDialog& dialog = Open("mnuInsFormAttach");
    EXPECT_EQ(dialog.lstInput1.items(), (std::vector<std::string>{"audio/*", "video/*", "image/*", "text/*"}));
    // An attachment starts by accepting all files, which locks both the type list and the box that
    // shows the types.
    EXPECT_EQ(dialog.chkInput1.Value(), 1);
    EXPECT_FALSE(dialog.lstInput1.Enabled());
    EXPECT_FALSE(dialog.txtInput4.Enabled());

    ASSERT_TRUE(driver.click(dialog.chkInput1));
    EXPECT_TRUE(dialog.lstInput1.Enabled());
    EXPECT_TRUE(dialog.txtInput4.Enabled());
    ASSERT_TRUE(driver.selectItem(dialog.lstInput1, 3));
    EXPECT_EQ(dialog.txtInput4.Text(), "text/*");
    ASSERT_TRUE(driver.selectItem(dialog.lstInput1, 2));
    EXPECT_EQ(dialog.txtInput4.Text(), "image/*,text/*");
    // Locks and unlocks the list once more; the final tag shows that the chosen types are kept
    // through it.
    ASSERT_TRUE(driver.click(dialog.chkInput1));
    EXPECT_FALSE(dialog.lstInput1.Enabled());
    ASSERT_TRUE(driver.click(dialog.chkInput1));

    // OK needs a name, and the types alone would leave it disabled.
    dialog.txtInput1.Text("up");
    ASSERT_TRUE(driver.click(dialog.btnInputOK));
    EXPECT_EQ(document().Text(), "<INPUT TYPE=FILE NAME=up ACCEPT=\"image/*,text/*\">x");
}

TEST_F(FormInputTest, DeselectingEveryTypeEmptiesTheTypeBox) {
    FormInputDialog& dialog = Open("mnuInsFormAttach");
    ASSERT_TRUE(driver.click(dialog.chkInput1));
    ASSERT_TRUE(driver.selectItem(dialog.lstInput1, 0));
    EXPECT_EQ(dialog.txtInput4.Text(), "audio/*");
    // In a list with several choices, picking a selected item again takes it out, which leaves
    // none selected here.
    ASSERT_TRUE(driver.selectItem(dialog.lstInput1, 0));
    EXPECT_EQ(dialog.txtInput4.Text(), "");
}

// chkInput1 means "Selected" for a check box. Locking the type list belongs to the attachment
// alone, so the hidden list and box must stay enabled.
TEST_F(FormInputTest, SelectedBoxOfOtherKindsLocksNothing) {
    FormInputDialog& dialog = Open("mnuInsFormChk");
    ASSERT_TRUE(driver.click(dialog.chkInput1));
    EXPECT_EQ(dialog.chkInput1.Value(), 1);
    EXPECT_TRUE(dialog.txtInput4.Enabled());
    EXPECT_TRUE(dialog.lstInput1.Enabled());
}

// ---- the image browse button --------------------------------------------------------------------

TEST_F(FormInputTest, ImageBrowseEntersARelativePathAndFocusesOkOrTheName) {
    ql.DialogDir = "/home/u/site";
    FormInputDialog& submit = Open("mnuInsFormSubmit");
    fake.commonDialog.ChooseFile("/home/u/site/img/Go.gif");
    ASSERT_TRUE(driver.click(submit.btnInputImage));
    // The file lies below the folder, so the folder is cut off the front and the case of the name
    // is kept.
    EXPECT_EQ(submit.txtInput4.Text(), "img/Go.gif");
    EXPECT_EQ(Focused(), "btnInputOK");
    // Makes sure a request was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(fake.commonDialog.FileRequests().empty());
    // The browse dialog starts in the document's folder with no file name filled in.
    EXPECT_EQ(fake.commonDialog.FileRequests().back().initDir, "/home/u/site");
    EXPECT_EQ(fake.commonDialog.FileRequests().back().fileName, "");
    ASSERT_TRUE(driver.click(submit.btnInputNO));

    // Without a name OK is still disabled, so the name box keeps the focus.
    FormInputDialog& image = Open("mnuInsFormImage");
    fake.commonDialog.ChooseFile("/home/u/a.png");
    ASSERT_TRUE(driver.click(image.btnInputImage));
    // The file is one level above the folder, which gives one step up.
    EXPECT_EQ(image.txtInput4.Text(), "../a.png");
    EXPECT_EQ(Focused(), "txtInput1");
}

TEST_F(FormInputTest, ImageBrowseCancelledOrOnAnotherDriveLeavesTheField) {
    ql.DialogDir = "/home/u/site";
    FormInputDialog& dialog = Open("mnuInsFormScribble");
    // An old value is entered first, so that it can be seen to survive both the cancelled and the
    // refused choice.
    dialog.txtInput4.Text("old.gif");
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.click(dialog.btnInputImage));
    EXPECT_EQ(dialog.txtInput4.Text(), "old.gif");
    // Cancelling is not an error and must raise no warning.
    EXPECT_TRUE(boxes().empty());

    // A document never saved has no folder: no path can be made against it.
    ql.DialogDir = "";
    fake.commonDialog.ChooseFile("/home/u/site/a.gif");
    ASSERT_TRUE(driver.click(dialog.btnInputImage));
    EXPECT_EQ(dialog.txtInput4.Text(), "old.gif");
    // The one box so far, which also confirms that the cancelled choice before it raised none.
    ASSERT_NO_FATAL_FAILURE(ExpectOneWarning("Image file must be located on the same drive as the HTML file."));
}

// ---- help and entry fields ---------------------------------------------------------------------------

TEST_F(FormInputTest, HelpOpensTheTopicOfTheKind) {
    FormInputDialog& dialog = Open("mnuInsFormRange");
    ASSERT_TRUE(driver.click(dialog.btnHelp));
    // Guards the back() calls below against an empty list.
    ASSERT_FALSE(fake.help.Calls().empty());
    EXPECT_EQ(fake.help.Calls().back().command, 1);
    // The topic is the HelpContextID that the range layout set, so the button follows the kind.
    EXPECT_EQ(fake.help.Calls().back().data, 847);
    EXPECT_TRUE(dialogOpen());
}

TEST_F(FormInputTest, TextFieldsSelectAllOnFocus) {
    FormInputDialog& dialog = Open("mnuInsFormTextS");
    for (forms::TextBox* box : {&dialog.txtInput1, &dialog.txtInput2, &dialog.txtInput3, &dialog.txtInput4}) {
        SCOPED_TRACE(box->Name());
        // The focus is parked on the check box, so that entering the text box is a real change of
        // focus and the selection is made on the new text.
        ASSERT_TRUE(driver.focus(dialog.chkInputEnable));
        box->Text("abc");
        ASSERT_TRUE(driver.focus(*box));
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 3);
    }
}

// ---- edit mode ------------------------------------------------------------------------------------------

TEST_F(FormInputTest, EditedSelectMenuReplacesOnlyItsStartTag) {
    const std::string options = "\r\n<OPTION>a\r\n</SELECT>";
    Given("<SELECT NAME=a ID=s>" + options, 22, 0);
    // The start tag is 20 characters long, and the old caret at 22 follows the line break after
    // it.
    FormInputDialog& dialog = OpenForEdit("SELECT", 0, 20, 22, 0, " ID=s");
    dialog.txtInput1.Text("b");
    // DISABLED comes from the box, and the kept ID=s goes behind it as the last words of the tag.
    dialog.chkInputEnable.Value(0);
    ASSERT_TRUE(driver.click(dialog.btnInputOK));
    EXPECT_EQ(document().Text(), "<SELECT NAME=b DISABLED ID=s>" + options);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    // The kept words are cleared after use and cannot reach the next tag.
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(document().Enabled());
    EXPECT_TRUE(main().Enabled());
}

TEST_F(FormInputTest, EditModeRefusalKeepsTheModeAndCancelRestoresTheSelection) {
    // The tag takes up positions 0 to 30, so the saved selection of length 1 at 31 is the letter
    // after it.
    Given("<INPUT TYPE=RANGE NAME=r MIN=1>z", 31, 1);
    FormInputDialog& dialog = OpenForEdit("RANGE", 0, 31, 31, 1, " STEP=2");
    dialog.txtInput1.Text("r");
    // The lower bound is filled and the upper one left out, so OK is refused.
    dialog.txtInput4.Text("1");
    ASSERT_TRUE(driver.click(dialog.btnInputOK));
    EXPECT_TRUE(dialogOpen());
    // Edit mode, the kept words and the selected tag all have to outlast the refusal, because a
    // second OK would still need them to replace the right text.
    EXPECT_EQ(ql.TagEdit.EditMode, 1);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " STEP=2");
    EXPECT_EQ(document().SelStart(), 0);
    EXPECT_EQ(document().SelLength(), 31);

    ASSERT_TRUE(driver.click(dialog.btnInputNO));
    EXPECT_EQ(document().Text(), "<INPUT TYPE=RANGE NAME=r MIN=1>z");
    // Cancel returns to the letter after the tag, the selection from before the edit, and leaves
    // the refused values unused.
    EXPECT_EQ(document().SelStart(), 31);
    EXPECT_EQ(document().SelLength(), 1);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_TRUE(document().Enabled());
    EXPECT_TRUE(main().Enabled());
}

}  // namespace
}  // namespace quillet::testing
