// The protocol every element dialog shares: OK and Cancel in insert and edit
// mode, number tests and their refusals, colour fields and browse buttons.
#include <optional>
#include <string>
#include <vector>

#include "editor/window/common_window.h"
#include "editor/dialogs/dialog_protocol.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// The smallest dialog: one field and an OK button.
class ProbeDialog final : public forms::Form {
public:
    // The help test expects the context number 828 given here, so the two must be changed
    // together.
    explicit ProbeDialog(forms::Application& app)
        : forms::Form(app, "frmProbe",
                      {.caption = "Probe", .clientWidth = 3000, .clientHeight = 1000,
                       .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .helpContextID = 828}) {}
    forms::TextBox txtField{*this, "txtField", {.left = 120, .top = 120, .width = 1500, .height = 315}};
    // A second field gives the focus somewhere else to be, and it is the one Tab reaches from
    // txtField.
    forms::TextBox txtOther{*this, "txtOther", {.left = 120, .top = 480, .width = 1500, .height = 315}};
    forms::CommandButton btnOK{*this, "btnOK", {.caption = "OK", .isDefault = true, .left = 1800, .top = 120,
                                                .width = 975, .height = 375}};
};

class DialogProtocolTest : public QuilletTest {
protected:
    // The message box gets a standing answer, so a refusal can show its box and return without a
    // user.
    void SetUp() override {
        StartEditing();
        fake.messageBox.AlwaysAnswer(platform::vbOK);
    }

    // Puts the main window into the state a dialog has to undo: disabled and with pointer 11. The
    // unload handling is wired before Show, so that closing the probe by any route can restore the
    // window.
    ProbeDialog& OpenProbe() {
        main().Enabled(false);
        main().MousePointer(11);
        probe.emplace(app);
        WireDialogUnload(ql, *probe);
        probe->Show();
        return *probe;
    }

    // Stands in for Edit Current Tag: it records the old selection and the kept attributes, then
    // selects the tag that is to be replaced. Call it after Given, which sets the text and
    // selection it builds on. The old selection is stored in 16 bits, so test positions must not
    // exceed 32767.
    void EnterEditMode(long tagStart, long tagLength, long oldStart, long oldLength, std::string extra) {
        ql.TagEdit.EditMode = 1;
        ql.TagEdit.EditSelStart = static_cast<std::int16_t>(oldStart);
        ql.TagEdit.EditSelLength = static_cast<std::int16_t>(oldLength);
        ql.TagEdit.ExtraAttributes = std::move(extra);
        document().select(tagStart, tagLength);
        // With the document disabled here, the later check that it is enabled again has something
        // to prove.
        document().Enabled(false);
    }

    // OK and Cancel must both end in this state, in insert mode as well as in edit mode.
    void ExpectBackInTheDocument() {
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(document().Enabled());
        EXPECT_TRUE(document().hasFocus());
        EXPECT_EQ(main().MousePointer(), 0);
        EXPECT_FALSE(probe->isLoaded());
    }

    const std::vector<platform::headless::MsgBoxCall>& boxes() { return fake.messageBox.Calls(); }

    // Kept in the fixture and not in a test's scope, so that isLoaded can still be asked after the
    // dialog has closed. As a member of the derived class it is destroyed before the members of
    // the base fixture.
    std::optional<ProbeDialog> probe;
};

// ---- numbers ------------------------------------------------------------------------------

struct NumberCase {
    const char* text;
    NumberBounds bounds;
    bool passes;
};

TEST(NumberTest, ConvertsToSixteenBitsAndTestsTheBounds) {
    // Both ends belong to the range: 100 passes, while 101 and 0 do not.
    const NumberBounds percentage{1, 100};
    // A half is rounded to the even neighbour before the bounds are tested: 0.5 becomes 0 and is
    // not positive, and -0.5 becomes 0 and is not negative. Blanks around a number are accepted,
    // but trailing letters, an empty text and values beyond 16 bits fail whatever the bounds.
    const std::vector<NumberCase> cases = {
        {"0", kNotNegative, true},     {"0", kPositive, false},      {"-1", kNotNegative, false},
        {"1", kPositive, true},        {"007", kPositive, true},     {"32767", kPositive, true},
        {"12abc", kNotNegative, false}, {"abc", kNotNegative, false}, {"40000", kNotNegative, false},
        {"-40000", kNotNegative, false}, {"", kNotNegative, false},   {"2.5", kPositive, true},
        {"0.5", kPositive, false},     {"1.5", kPositive, true},     {"-0.5", kNotNegative, true},
        {" 3 ", kPositive, true},      {"100", percentage, true},    {"101", percentage, false},
        {"0", percentage, false},
    };
    for (const NumberCase& c : cases) {
        // The quotes make the empty text and the blanks around " 3 " visible when a case fails.
        SCOPED_TRACE(std::string("\"") + c.text + "\" from " + std::to_string(c.bounds.lowest));
        EXPECT_EQ(PassesNumberTest(c.text, c.bounds), c.passes);
    }
}

TEST(NumberTest, PercentSignIsTakenOffTheEndOnly) {
    // A lone percent sign counts as a percentage, and taking it off leaves an empty text, which
    // the number test then refuses.
    EXPECT_TRUE(EndsInPercent("50%"));
    EXPECT_TRUE(EndsInPercent("%"));
    EXPECT_FALSE(EndsInPercent("50"));
    EXPECT_FALSE(EndsInPercent("%5"));
    EXPECT_FALSE(EndsInPercent(""));
    EXPECT_EQ(WithoutPercent("50%"), "50");
    EXPECT_EQ(WithoutPercent("%"), "");
    EXPECT_EQ(WithoutPercent("50"), "50");
}

TEST_F(DialogProtocolTest, RefusedFieldShowsItsMessageAndTakesTheFocus) {
    ProbeDialog& dialog = OpenProbe();
    // Focus starts on the other field, so finding it on txtField afterwards shows that the refusal
    // moved it.
    ASSERT_TRUE(driver.focus(dialog.txtOther));
    // The value is passed separately from the box, which is empty here: the box serves to take the
    // focus, and the argument is what gets tested.
    EXPECT_FALSE(CheckNumberField(ql, dialog.txtField, "0", kPositive, "The size must be greater than 0"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "The size must be greater than 0");
    EXPECT_EQ(boxes()[0].style, 48);
    EXPECT_EQ(boxes()[0].title, "Quillet");
    EXPECT_TRUE(dialog.txtField.hasFocus());

    // The same "0" passes once zero is allowed. The count of boxes stays at 1, so a passed test
    // shows nothing.
    EXPECT_TRUE(CheckNumberField(ql, dialog.txtField, "0", kNotNegative, "The width cannot be less than 0"));
    EXPECT_EQ(boxes().size(), 1u);
}

// ---- OK and Cancel ------------------------------------------------------------------------

TEST_F(DialogProtocolTest, OkInInsertModeWrapsTheSelection) {
    Given("abc", 1, 1);
    ProbeDialog& dialog = OpenProbe();
    // Edit mode is off, so the tags go around the selected "b", which stays selected between them.
    // Both tags are also remembered as the last ones used.
    FinishOK(ql, dialog, "<B>", "</B>");
    EXPECT_EQ(document().Text(), "a<B>b</B>c");
    EXPECT_EQ(Selected(), "b");
    EXPECT_EQ(ql.LastStartTag, "<B>");
    EXPECT_EQ(ql.LastEndTag, "</B>");
    ExpectBackInTheDocument();
}

// ---- writing values ---------------------------------------------------------------------

TEST_F(DialogProtocolTest, ValuesAreQuotedOnlyWhereTheyWouldNotReadBackAndColoursTakeTheirHashOnlyAsDigits) {
    // Bare adds quotes where the value needs them, Quoted adds them in any case, and Colour also
    // decides about the hash sign.
    enum class Write { Bare, Quoted, Colour };
    // Blanks, tabs, line breaks, quotes, > and = would end or garble an unquoted value, so those
    // values are quoted. Double quotes are used unless the value contains one itself, in which
    // case single quotes take their place. A colour gets its hash for exactly six hexadecimal
    // digits, so FFF and FF00GG are written as they are, and #FF0000 does not get a second one.
    const struct {
        Write write;
        const char* value;
        const char* written;
    } cases[] = {
        {Write::Bare, "q", " NAME=q"},
        {Write::Bare, "1", " NAME=1"},
        {Write::Bare, "50%", " NAME=50%"},
        {Write::Bare, "a/b", " NAME=a/b"},
        {Write::Bare, "Send it", " NAME=\"Send it\""},
        {Write::Bare, "a\tb", " NAME=\"a\tb\""},
        {Write::Bare, "a\r\nb", " NAME=\"a\r\nb\""},
        {Write::Bare, "a>b", " NAME=\"a>b\""},
        {Write::Bare, "a=b", " NAME=\"a=b\""},
        {Write::Bare, "it's", " NAME=\"it's\""},
        {Write::Bare, "say \"hi\"", " NAME='say \"hi\"'"},
        {Write::Quoted, "a b.gif", " NAME=\"a b.gif\""},
        {Write::Quoted, "it's", " NAME=\"it's\""},
        {Write::Quoted, "say \"hi\"", " NAME='say \"hi\"'"},
        {Write::Colour, "FF00aa", " NAME=#FF00aa"},
        {Write::Colour, "white", " NAME=white"},
        {Write::Colour, "#FF0000", " NAME=#FF0000"},
        {Write::Colour, "FFF", " NAME=FFF"},
        {Write::Colour, "FF00GG", " NAME=FF00GG"},
        {Write::Colour, "light blue", " NAME=\"light blue\""},
    };
    for (const auto& c : cases) {
        // Starting from an empty tag shows the attribute with its leading blank, which the writers
        // add themselves; callers must not add another.
        std::string tag;
        switch (c.write) {
        case Write::Bare: AppendAttribute(tag, "NAME", c.value); break;
        case Write::Quoted: AppendQuotedAttribute(ql, tag, "NAME", c.value); break;
        case Write::Colour: AppendColourAttribute(tag, "NAME", c.value); break;
        }
        EXPECT_EQ(tag, c.written) << c.value;
    }
}

TEST_F(DialogProtocolTest, OkInEditModeReplacesTheTagAndAppendsTheKeptAttributes) {
    Given("<TABLE BORDER CELLPADDING=2>\r\n<TR></TR>\r\n</TABLE>", 33, 0);
    // The start tag is 28 characters long and the caret was at 33. CELLPADDING=2 is kept as
    // unknown to the dialog; BORDER is not, so it disappears with the old tag.
    EnterEditMode(0, 28, 33, 0, " CELLPADDING=2");
    ProbeDialog& dialog = OpenProbe();
    // The tag stays open until the kept attributes are appended, because they have to come before
    // the closing bracket.
    std::string tag = "<TABLE ALIGN=LEFT";
    AppendExtraAttributes(ql, tag);
    tag += ">";
    // The end tag is passed here too but not inserted: the document already has its </TABLE>, and
    // the expected text contains one.
    FinishOK(ql, dialog, tag, "</TABLE>");
    EXPECT_EQ(document().Text(), "<TABLE ALIGN=LEFT CELLPADDING=2>\r\n<TR></TR>\r\n</TABLE>");
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    // An edit does not count as the last inserted tag, so the remembered one stays empty.
    EXPECT_EQ(ql.LastStartTag, "");
    ExpectBackInTheDocument();
}

TEST_F(DialogProtocolTest, AnEditedTagThatClosedItselfClosesItselfAgainAfterTheKeptAttributes) {
    // Appending works on the state in ql alone, so this test needs neither a document nor an open
    // dialog.
    ql.TagEdit.EditMode = 1;
    ql.TagEdit.ExtraAttributes = " class=x";
    ql.TagKeeps.ClosesItself = true;
    std::string tag = "<HR NOSHADE";
    AppendExtraAttributes(ql, tag);
    // The slash comes after the kept attributes and without the bracket, which the caller adds.
    // Written earlier, it would stand in the middle of the tag.
    EXPECT_EQ(tag, "<HR NOSHADE class=x /");
    // The flag is used up by one tag, so a later one does not close itself by mistake.
    EXPECT_FALSE(ql.TagKeeps.ClosesItself);
}

TEST_F(DialogProtocolTest, KeptAttributesAreAddedInEditModeOnly) {
    // Edit mode is off here, as it is after a cancelled edit that left its attributes behind. They
    // must be neither written into a new tag nor cleared.
    ql.TagEdit.ExtraAttributes = " ID=x";
    std::string tag = "<P";
    AppendExtraAttributes(ql, tag);
    EXPECT_EQ(tag, "<P");
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=x");
}

TEST_F(DialogProtocolTest, CancelInInsertModeChangesNothing) {
    Given("abcdef", 2, 3);
    ProbeDialog& dialog = OpenProbe();
    // The selection of three characters from position 2 stays as it was, since there is no edit to
    // return from.
    CancelDialog(ql, dialog);
    EXPECT_EQ(document().Text(), "abcdef");
    EXPECT_EQ(document().SelStart(), 2);
    EXPECT_EQ(document().SelLength(), 3);
    ExpectBackInTheDocument();
}

TEST_F(DialogProtocolTest, CancelInEditModePutsTheOldSelectionBack) {
    Given("<P ID=x>text</P>", 10, 2);
    // The tag's eight characters are selected for the edit, while the user had the last two
    // letters of "text" selected, from position 10. Cancel has to go back to the latter.
    EnterEditMode(0, 8, 10, 2, " ID=x");
    ProbeDialog& dialog = OpenProbe();
    CancelDialog(ql, dialog);
    EXPECT_EQ(document().Text(), "<P ID=x>text</P>");
    EXPECT_EQ(document().SelStart(), 10);
    EXPECT_EQ(document().SelLength(), 2);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=x");
    ExpectBackInTheDocument();
}

TEST_F(DialogProtocolTest, HelpOpensTheDialogsOwnTopic) {
    ProbeDialog& dialog = OpenProbe();
    ShowDialogHelp(ql, dialog);
    ASSERT_EQ(fake.help.Calls().size(), 1u);
    EXPECT_EQ(fake.help.Calls()[0].command, platform::HELP_CONTEXT);
    // The number comes from the form's own helpContextID, so ShowDialogHelp needs no topic
    // argument.
    EXPECT_EQ(fake.help.Calls()[0].data, 828);
    EXPECT_TRUE(dialog.Visible());
}

TEST_F(DialogProtocolTest, EntryFieldsSelectTheirWholeTextOnFocus) {
    ProbeDialog& dialog = OpenProbe();
    SelectAllOnFocus({&dialog.txtField, &dialog.txtOther});
    dialog.txtField.Text("hello");
    dialog.txtOther.Text("hi");
    // Focus is moved to the button first, because a field that already had it would not receive it
    // again and would select nothing.
    ASSERT_TRUE(driver.focus(dialog.btnOK));
    ASSERT_TRUE(driver.focus(dialog.txtField));
    EXPECT_EQ(dialog.txtField.SelLength(), 5);
    // Arriving by Tab must select the text just as a direct focus does.
    ASSERT_TRUE(driver.press(forms::vbKeyTab));
    EXPECT_TRUE(dialog.txtOther.hasFocus());
    EXPECT_EQ(dialog.txtOther.SelStart(), 0);
    EXPECT_EQ(dialog.txtOther.SelLength(), 2);
}

// ---- colour fields ---------------------------------------------------------------------------

TEST_F(DialogProtocolTest, ColourButtonWritesTheDigitsAndCancelLeavesThem) {
    ProbeDialog& dialog = OpenProbe();
    // The test wires this handler as a dialog would, so that the text's colour follows the digits
    // whenever the field changes, whether picked, typed or cleared.
    dialog.txtField.Change = [&] { ShowColourOfText(dialog.txtField); };

    // The digits are written red first and without a hash, so 0x12, 0x34, 0x56 becomes "123456".
    fake.commonDialog.ChooseColor(forms::rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(PickColour(ql, dialog.txtField), forms::rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(dialog.txtField.Text(), "123456");
    EXPECT_EQ(dialog.txtField.ForeColor(), forms::rgb(0x12, 0x34, 0x56));

    // A cancel is reported as an empty result, not as a colour, and must leave both the digits and
    // the shown colour alone.
    fake.commonDialog.CancelColor();
    EXPECT_EQ(PickColour(ql, dialog.txtField), std::nullopt);
    EXPECT_EQ(dialog.txtField.Text(), "123456");
    EXPECT_EQ(dialog.txtField.ForeColor(), forms::rgb(0x12, 0x34, 0x56));

    // An empty field names no colour, so the text colour falls back to the window background.
    dialog.txtField.Text("");
    EXPECT_EQ(dialog.txtField.ForeColor(), forms::vbWindowBackground);
}

// Once a colour button has run, the HTML dialog reports a cancel as a failure;
// a browse button that uses it must still see a plain cancel.
TEST_F(DialogProtocolTest, CancelErrorStaysOnAndBrowseStillSeesACancel) {
    ProbeDialog& dialog = OpenProbe();
    fake.commonDialog.CancelColor();
    // Run just for its side effect: it leaves CancelError switched on in the shared HTML dialog,
    // which the browse call below then uses.
    PickColour(ql, dialog.txtOther);
    EXPECT_TRUE(ql.Common->CMDialogHTML.CancelError);

    ql.DialogDir = "/srv/site";
    dialog.txtField.Text("keep.htm");
    fake.commonDialog.CancelFile();
    // The cancel now arrives as an error, and BrowseForFile has to turn it into the Cancelled
    // outcome, with the field kept and no message box.
    EXPECT_EQ(BrowseForFile(ql, ql.Common->CMDialogHTML, dialog.txtField, "Object must be located on the same "
                                                                            "drive as the HTML file."),
              BrowseOutcome::Cancelled);
    EXPECT_EQ(dialog.txtField.Text(), "keep.htm");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DialogProtocolTest, DocumentBackgroundTintsColourBoxes) {
    ProbeDialog& dialog = OpenProbe();
    // Remembered before any tinting, so the "Standard" case can show that the box keeps its
    // designed colour.
    const forms::Color design = dialog.txtField.BackColor();
    ql.DocBackground = "Standard";
    TintWithDocBackground(ql, dialog.txtField);
    EXPECT_EQ(dialog.txtField.BackColor(), design);
    // Six digits are read red first: 00, FF and 80 give the three parts of the box's background.
    ql.DocBackground = "00FF80";
    TintWithDocBackground(ql, dialog.txtField);
    EXPECT_EQ(dialog.txtField.BackColor(), forms::rgb(0x00, 0xFF, 0x80));
}

// ---- browse buttons -----------------------------------------------------------------------------

struct BrowseCase {
    const char* what;
    const char* dialogDir;
    std::optional<std::string> chosen;  // nothing: cancelled
    BrowseOutcome outcome;
    // The expected text of the field afterwards; "old.gif" means it was left alone.
    const char* field;
};

TEST_F(DialogProtocolTest, BrowseEntersARelativePathOrRefusesTheFile) {
    const char* message = "Image file must be located on the same drive as the HTML file.";
    // The path is made relative to the document's folder: from pages, one step up and into Img
    // gives ../Img/A.GIF, with the capitals kept. Without a folder there is nothing to be relative
    // to, so the file is refused as if it lay on another drive.
    const std::vector<BrowseCase> cases = {
        {"beside the document", "/home/ann/web", "/home/ann/web/logo.gif", BrowseOutcome::Chosen, "logo.gif"},
        {"in a sibling folder, spelling kept", "/home/ann/web/pages", "/home/ann/web/Img/A.GIF",
         BrowseOutcome::Chosen, "../Img/A.GIF"},
        {"below the document", "/home/ann/web", "/home/ann/web/img/a.gif", BrowseOutcome::Chosen, "img/a.gif"},
        {"no document folder yet", "", "/home/ann/web/a.gif", BrowseOutcome::OtherDrive, "old.gif"},
        {"cancelled", "/home/ann/web", std::nullopt, BrowseOutcome::Cancelled, "old.gif"},
    };
    ProbeDialog& dialog = OpenProbe();
    for (const BrowseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One dialog serves all the rows, so the recorded boxes, the folder and the field are
        // reset each time; otherwise a row could pass on what the previous one left.
        fake.messageBox.ClearCalls();
        ql.DialogDir = c.dialogDir;
        dialog.txtField.Text("old.gif");
        if (c.chosen) {
            fake.commonDialog.ChooseFile(*c.chosen);
        } else {
            fake.commonDialog.CancelFile();
        }
        EXPECT_EQ(BrowseForFile(ql, ql.Common->CMDialogPIC, dialog.txtField, message), c.outcome);
        EXPECT_EQ(dialog.txtField.Text(), c.field);
        // The file dialog starts in the document's folder and with an empty name, although the
        // field holds "old.gif" at that moment.
        EXPECT_EQ(fake.commonDialog.FileRequests().back().initDir, c.dialogDir);
        EXPECT_EQ(fake.commonDialog.FileRequests().back().fileName, "");
        // A refused file is the one outcome that shows a box. A cancel is the user's own choice
        // and stays silent.
        if (c.outcome == BrowseOutcome::OtherDrive) {
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, message);
            EXPECT_EQ(boxes()[0].style, 48);
            EXPECT_EQ(boxes()[0].title, "Quillet");
        } else {
            EXPECT_TRUE(boxes().empty());
        }
    }
}

}  // namespace
}  // namespace quillet::testing
