// The font dialog opened by Enhanced > Font Size/Colour and driven as the user
// drives it: the FONT and BASEFONT tags its fields build, the base size it
// refuses, the typeface list's Add, Remove, Up and Down, what the enhanced
// switches offer, the colour field, Cancel, Help and edit mode.
#include <string>
#include <vector>

#include "editor/dialogs/font_dialog.h"
#include "editor/window/toolbar_layout.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {


// Tests start with four screen fonts and both enhanced switches on; one that needs other switches
// calls SwitchesAndMenus again before it opens the dialog. Most of them go through Open, fill the
// fields with ChooseSize and AddTypeface, click OK and then compare the whole document text.
class FontDialogTest : public DialogTest {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base has to be called by hand before the
        // fakes are adjusted.
        DialogTest::SetUp();
        // The names are given unsorted and with one in lower case, so that the order the dialog
        // shows proves a sort that ignores case.
        fake.screen.SetFonts({"Times", "arial", "Helvetica", "Courier"});
        SwitchesAndMenus(1, 1);
    }

    // Going through the menu also runs what the command does around the dialog, such as disabling
    // the main window. Tests call this again after a close instead of keeping the old reference.
    FontDialog& Open() { return OpenFromMenu("mnuEnhFont", ql.frmFont); }

    // Picks the size item with this text; "" picks the empty item.
    void ChooseSize(FontDialog& dialog, const std::string& size) {
        const std::vector<std::string>& items = dialog.cmbFontSize.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == size) {
                // A failed ASSERT in a helper returns from the helper alone; the calling test
                // records the failure and goes on.
                ASSERT_TRUE(driver.selectItem(dialog.cmbFontSize, static_cast<int>(i)));
                return;
            }
        }
        FAIL() << "no size item " << size;
    }

    // Sets the box text directly and clicks Add. It checks that the click went through, not that a
    // name was added, so the refusal tests can use it with an empty or duplicate name.
    void AddTypeface(FontDialog& dialog, const std::string& name) {
        dialog.cmbFontName.Text(name);
        ASSERT_TRUE(driver.click(dialog.btnAdd));
    }
};

TEST_F(FontDialogTest, OpensWithEveryListAndTheTypefaceGroupWhileEitherSwitchIsOn) {
    // Turning on one switch at a time proves that either is enough by itself; with both on, a
    // dialog that looked at just one of them would still pass.
    for (auto [netscape, ie] : {std::pair{1, 0}, std::pair{0, 1}}) {
        SCOPED_TRACE(netscape ? "Netscape" : "Internet Explorer");
        SwitchesAndMenus(netscape, ie);
        FontDialog& dialog = Open();
        EXPECT_EQ(dialog.Caption(), "Font Properties");
        EXPECT_EQ(dialog.HelpContextID(), 854);
        // Twenty items: the empty one, the seven plain sizes, then the signed ones from +6 down to
        // -6 with no zero between +1 and -1.
        EXPECT_EQ(dialog.cmbFontSize.items(),
                  (std::vector<std::string>{"", "1", "2", "3", "4", "5", "6", "7", "+6", "+5", "+4", "+3", "+2", "+1",
                                            "-1", "-2", "-3", "-4", "-5", "-6"}));
        // Item 0 is empty too, so the empty text alone would not show whether something is
        // selected; -1 says nothing is.
        EXPECT_EQ(dialog.cmbFontSize.ListIndex(), -1);
        EXPECT_EQ(dialog.cmbFontSize.Text(), "");
        // A sort by character code would put "arial" last, after the capitals; here it comes
        // first.
        EXPECT_EQ(dialog.cmbFontName.items(), (std::vector<std::string>{"arial", "Courier", "Helvetica", "Times"}));
        EXPECT_EQ(dialog.lstFontName.ListCount(), 0);
        EXPECT_TRUE(dialog.Frame2.Visible());
        for (forms::Control* control :
             std::vector<forms::Control*>{&dialog.chkFontBase, &dialog.txtFontColour, &dialog.btnFontcolour,
                                          &dialog.lblFontName, &dialog.cmbFontName, &dialog.btnAdd,
                                          &dialog.lstFontName, &dialog.btnUp, &dialog.btnDown, &dialog.btnRemove}) {
            EXPECT_TRUE(control->Enabled()) << control->Name();
        }
        // OK is off because no size, colour or typeface has been given yet.
        EXPECT_FALSE(dialog.btnFontOK.Enabled());
        // The main window stays disabled with pointer 11 for as long as the dialog is open;
        // closing it has to undo both.
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        // The dialog is closed here so that the next pass opens it anew under the other switch.
        ASSERT_TRUE(driver.click(dialog.btnFontNO));
    }
}

// Edit Current Tag opens the dialog on a FONT tag even with the switches off.
TEST_F(FontDialogTest, WithTheSwitchesOffOnlyTheStandardSizesAndTheColourAreOffered) {
    SwitchesAndMenus(0, 0);
    Given("see: here", 5, 4);
    // Showing the dialog directly skips the menu command, which would have disabled the main
    // window, so the test does that itself.
    main().Enabled(false);
    FontDialog& dialog = *ql.frmFont;
    dialog.Show();
    EXPECT_EQ(dialog.cmbFontSize.items(), (std::vector<std::string>{"", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(dialog.cmbFontName.ListCount(), 0);
    EXPECT_FALSE(dialog.Frame2.Visible());
    // With the typeface frame hidden the window has this fixed height.
    EXPECT_EQ(dialog.Height(), 1995);
    EXPECT_FALSE(dialog.chkFontBase.Enabled());
    EXPECT_TRUE(dialog.txtFontColour.Enabled());

    ChooseSize(dialog, "6");
    ASSERT_TRUE(driver.type(dialog.txtFontColour, "0000FF"));
    ASSERT_TRUE(driver.click(dialog.btnFontOK));
    // OK goes on wrapping the selection with the switches off; size and colour are enough for a
    // full FONT tag.
    EXPECT_EQ(document().Text(), "see: <FONT SIZE=6 COLOR=#0000FF>here</FONT>");
}

// Empty defaults mean "leave this field alone", so a case names just what it sets. Designated
// initializers must follow the declaration order, so reordering the members breaks the cases
// below.
struct FontFields {
    const char* size = "";
    // Typed without the number sign; the dialog adds it when it builds COLOR.
    const char* colour = "";
    // Added one after another with nothing selected, so the list keeps this order.
    std::vector<std::string> typefaces = {};
    bool baseSize = false;
};

// The expected document is start, the selected word, then end. An empty end means that nothing is
// written after the selection.
struct FontCase {
    const char* what;
    FontFields fields;
    const char* start;
    const char* end;
};

TEST_F(FontDialogTest, OKWrapsTheSelectionInTheTagBuiltFromTheFields) {
    // SIZE, COLOR and FACE come out in that order, and a field left empty gives no attribute. The
    // typefaces share one quoted FACE value, joined by a comma and a space. With the base-size box
    // ticked and size 7, the colour and typeface are dropped and the tag is <BASEFONT SIZE=7>,
    // with no end tag.
    const std::vector<FontCase> cases = {
        {"size, colour and two typefaces", {.size = "+2", .colour = "FF0000", .typefaces = {"Arial", "Helvetica"}},
         R"(<FONT SIZE=+2 COLOR=#FF0000 FACE="Arial, Helvetica">)", "</FONT>"},
        {"only a typeface", {.typefaces = {"Times"}}, R"(<FONT FACE="Times">)", "</FONT>"},
        {"only a size", {.size = "3"}, "<FONT SIZE=3>", "</FONT>"},
        {"only a colour, as typed", {.colour = "00ff00"}, "<FONT COLOR=#00ff00>", "</FONT>"},
        {"three typefaces in list order", {.size = "-6", .typefaces = {"Times", "Courier", "Arial"}},
         R"(<FONT SIZE=-6 FACE="Times, Courier, Arial">)", "</FONT>"},
        {"a base size goes before the selection", {.size = "3", .baseSize = true}, "<BASEFONT SIZE=3>", ""},
        {"a base size leaves colour and typefaces out",
         {.size = "7", .colour = "123456", .typefaces = {"Arial"}, .baseSize = true}, "<BASEFONT SIZE=7>", ""},
        {"the base-size box without a size", {.colour = "123456", .typefaces = {"Arial"}, .baseSize = true},
         "<FONT>", ""},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass needs the text and selection set again, because the OK of the pass before
        // changed the document.
        Given("see: here", 5, 4);
        FontDialog& dialog = Open();
        const FontFields& f = c.fields;
        // For a case without a size this picks the empty item, which leaves the size text empty.
        ChooseSize(dialog, f.size);
        if (*f.colour) {
            ASSERT_TRUE(driver.type(dialog.txtFontColour, f.colour));
        }
        for (const std::string& typeface : f.typefaces) AddTypeface(dialog, typeface);
        // The box is ticked last because ticking it disables the colour and typeface fields, which
        // must be filled first to show that they are ignored.
        if (f.baseSize) {
            ASSERT_TRUE(driver.click(dialog.chkFontBase));
        }
        ASSERT_TRUE(driver.click(dialog.btnFontOK));

        EXPECT_EQ(document().Text(), std::string("see: ") + c.start + "here" + c.end);
        // The selection covers the word and not the new tags, so a further command would act on
        // the same word.
        EXPECT_EQ(Selected(), "here");
        // The pair just built is also kept in LastStartTag and LastEndTag, and an end tag that was
        // not written is stored as empty.
        EXPECT_EQ(ql.LastStartTag, c.start);
        EXPECT_EQ(ql.LastEndTag, c.end);
        // From here on the checks cover the clean-up: form unloaded, main window enabled, pointer
        // back to 0 and focus in the document.
        EXPECT_FALSE(ql.frmFont.isLoaded());
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 0);
        EXPECT_TRUE(document().hasFocus());
        EXPECT_TRUE(boxes().empty());
    }
}

// A base size has to be absolute, so the signed sizes are refused. The refusal leaves the dialog
// open with its fields as they were, which the second half uses: unticking the box makes the same
// choice valid.
TEST_F(FontDialogTest, ABaseSizeMustBeOneOfTheSizesFromOneToSeven) {
    for (const char* size : {"+1", "-6"}) {
        SCOPED_TRACE(size);
        // The fake keeps the boxes of the earlier pass, which would spoil the check for exactly
        // one warning.
        fake.messageBox.ClearCalls();
        Given("see: here", 5, 4);
        FontDialog& dialog = Open();
        ChooseSize(dialog, size);
        ASSERT_TRUE(driver.click(dialog.chkFontBase));
        ASSERT_TRUE(driver.click(dialog.btnFontOK));
        // The macro ends the test if the helper fails; otherwise the later checks would run on
        // after it.
        ASSERT_NO_FATAL_FAILURE(ExpectOneWarning(std::string("Cannot use ") + size +
                                       " as Base Font size.\r\nThe Base Font value must be a number between 1 and 7."));
        EXPECT_TRUE(dialog.Visible());
        // Focus goes to the size list, the field that has to change.
        EXPECT_TRUE(dialog.cmbFontSize.hasFocus());
        EXPECT_EQ(document().Text(), "see: here");
        EXPECT_FALSE(main().Enabled());

        // Cleared again, the same size is a relative FONT size.
        ASSERT_TRUE(driver.click(dialog.chkFontBase));
        ASSERT_TRUE(driver.click(dialog.btnFontOK));
        EXPECT_EQ(document().Text(), std::string("see: <FONT SIZE=") + size + ">here</FONT>");
    }
}

// Any one of the three fields is enough for OK, and the test turns each on and off by itself. The
// check has to run on every change of a field, including a clearing.
TEST_F(FontDialogTest, OKWaitsForASizeAColourOrATypeface) {
    FontDialog& dialog = Open();
    EXPECT_FALSE(dialog.btnFontOK.Enabled());
    ChooseSize(dialog, "2");
    EXPECT_TRUE(dialog.btnFontOK.Enabled());
    ChooseSize(dialog, "");
    EXPECT_FALSE(dialog.btnFontOK.Enabled());
    ASSERT_TRUE(driver.type(dialog.txtFontColour, "A"));
    EXPECT_TRUE(dialog.btnFontOK.Enabled());
    // The text is set from code here, so the check reacts to the change itself and not just to key
    // strokes.
    dialog.txtFontColour.Text("");
    EXPECT_FALSE(dialog.btnFontOK.Enabled());
    AddTypeface(dialog, "Arial");
    EXPECT_TRUE(dialog.btnFontOK.Enabled());
    // Setting and clearing the size while a typeface is listed catches a check that looks only at
    // the field that just changed.
    ChooseSize(dialog, "4");
    ChooseSize(dialog, "");
    EXPECT_TRUE(dialog.btnFontOK.Enabled()) << "the typeface still counts";
    // Adding at the end selects nothing, so the typeface has to be selected before Remove can act
    // on it.
    ASSERT_TRUE(driver.selectItem(dialog.lstFontName, 0));
    ASSERT_TRUE(driver.click(dialog.btnRemove));
    EXPECT_FALSE(dialog.btnFontOK.Enabled());
}

TEST_F(FontDialogTest, TheBaseSizeBoxSwitchesColourAndTypefacesOffAndKeepsWhatTheyHold) {
    FontDialog& dialog = Open();
    ASSERT_TRUE(driver.type(dialog.txtFontColour, "C0C0C0"));
    AddTypeface(dialog, "Arial");
    // One list serves both directions, so a control that is switched off but not on again is
    // caught.
    const std::vector<forms::Control*> switched = {
        &dialog.txtFontColour, &dialog.lblFontColour, &dialog.btnFontcolour, &dialog.lblFontName,
        &dialog.cmbFontName,   &dialog.btnUp,         &dialog.btnDown,       &dialog.btnAdd,
        &dialog.btnRemove,     &dialog.lstFontName};
    ASSERT_TRUE(driver.click(dialog.chkFontBase));
    for (forms::Control* control : switched) EXPECT_FALSE(control->Enabled()) << control->Name();
    // The size list must stay usable, since the base size is read from it.
    EXPECT_TRUE(dialog.cmbFontSize.Enabled());
    ASSERT_TRUE(driver.click(dialog.chkFontBase));
    for (forms::Control* control : switched) EXPECT_TRUE(control->Enabled()) << control->Name();
    // Ticking the box changes the enabled state alone; the colour and the typeface are still there
    // once it is cleared.
    EXPECT_EQ(dialog.txtFontColour.Text(), "C0C0C0");
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"Arial"}));
}

TEST_F(FontDialogTest, AddPutsATypefaceAfterTheSelectedOneOrAtTheEnd) {
    FontDialog& dialog = Open();
    AddTypeface(dialog, "Arial");
    AddTypeface(dialog, "Times");
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"Arial", "Times"}));
    EXPECT_EQ(dialog.lstFontName.ListIndex(), -1) << "appending selects nothing";
    EXPECT_TRUE(dialog.lstFontName.hasFocus());

    // With "Arial" selected at 0, "Helvetica" goes in at 1 and becomes the selected item. The next
    // Add therefore lands at 2, still ahead of "Times", so a run of additions keeps the order in
    // which they were made.
    ASSERT_TRUE(driver.selectItem(dialog.lstFontName, 0));
    AddTypeface(dialog, "Helvetica");
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"Arial", "Helvetica", "Times"}));
    EXPECT_EQ(dialog.lstFontName.ListIndex(), 1);

    // Names are compared exactly, so another spelling is another typeface.
    AddTypeface(dialog, "arial");
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"Arial", "Helvetica", "arial", "Times"}));
    EXPECT_TRUE(boxes().empty());
}

// Enter has two possible takers, the typeface box and the default OK button. The first half runs
// with OK disabled, the second with OK enabled, where a wrong choice would close the dialog and
// write a tag.
TEST_F(FontDialogTest, EnterInTheTypefaceBoxAddsWhatWasTyped) {
    FontDialog& dialog = Open();
    ASSERT_TRUE(driver.focus(dialog.cmbFontName));
    // Called without a control, the driver types into whatever has the focus.
    ASSERT_TRUE(driver.type("Verdana"));
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"Verdana"}));
    EXPECT_EQ(dialog.cmbFontName.Text(), "Verdana");
    EXPECT_TRUE(dialog.btnFontOK.Enabled());
    EXPECT_TRUE(dialog.Visible());

    // With OK enabled, Enter in the box still adds, and OK does not run.
    ASSERT_TRUE(driver.focus(dialog.cmbFontName));
    dialog.cmbFontName.Text("Arial");
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    // Had OK run, the form would be gone, so this stops the test before the reference is used
    // again.
    ASSERT_EQ(ql.frmFont.loaded(), &dialog);
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"Verdana", "Arial"}));
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(ql.main->Document.Text(), "");
}

TEST_F(FontDialogTest, AddRefusesAnEmptyNameAndOneAlreadyOnTheList) {
    FontDialog& dialog = Open();
    AddTypeface(dialog, "");
    ASSERT_NO_FATAL_FAILURE(ExpectOneWarning("Select a font to add to the Font list."));
    EXPECT_EQ(dialog.lstFontName.ListCount(), 0);
    EXPECT_FALSE(dialog.btnFontOK.Enabled());
    // The refusal of an empty name still moves the focus to the list, unlike that of a duplicate
    // below.
    EXPECT_TRUE(dialog.lstFontName.hasFocus());

    AddTypeface(dialog, "Arial");
    // The Add before this left the focus on the list; moving it back to the name box is what lets
    // the last check tell "stayed" from "moved".
    ASSERT_TRUE(driver.focus(dialog.cmbFontName));
    AddTypeface(dialog, "Arial");
    // The count includes the warning for the empty name, so the duplicate's box is the second, at
    // index 1.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "Arial is already on the font list.");
    EXPECT_EQ(boxes()[1].style, 48);
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"Arial"}));
    EXPECT_TRUE(dialog.cmbFontName.hasFocus()) << "the focus stays where it was";
}

TEST_F(FontDialogTest, RemoveSelectsTheTypefaceThatTookItsPlaceOrTheNewLastOne) {
    FontDialog& dialog = Open();
    for (const char* name : {"A", "B", "C", "D"}) AddTypeface(dialog, name);
    // Removing "B" at 1 leaves index 1 selected, which now holds "C". Removing "D" at 2, the last
    // item, has no successor, so the selection falls back to 1.
    ASSERT_TRUE(driver.selectItem(dialog.lstFontName, 1));
    ASSERT_TRUE(driver.click(dialog.btnRemove));
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(dialog.lstFontName.ListIndex(), 1);

    ASSERT_TRUE(driver.selectItem(dialog.lstFontName, 2));
    ASSERT_TRUE(driver.click(dialog.btnRemove));
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(dialog.lstFontName.ListIndex(), 1);

    // No selecting is needed here, because Remove leaves a neighbour selected while items remain:
    // "C" goes first, then "A", and the empty list ends at -1.
    ASSERT_TRUE(driver.click(dialog.btnRemove));
    ASSERT_TRUE(driver.click(dialog.btnRemove));
    EXPECT_EQ(dialog.lstFontName.ListCount(), 0);
    EXPECT_EQ(dialog.lstFontName.ListIndex(), -1);
    EXPECT_FALSE(dialog.btnFontOK.Enabled());
    EXPECT_TRUE(boxes().empty());

    // With nothing selected Remove warns and changes nothing. No box had appeared before this
    // click, so the warning is the first one.
    ASSERT_TRUE(driver.click(dialog.btnRemove));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Select a font to remove from the Font list.");
    EXPECT_EQ(boxes()[0].style, 48);
    EXPECT_TRUE(dialog.lstFontName.hasFocus());
}

TEST_F(FontDialogTest, UpAndDownMoveTheSelectedTypefaceWithinTheList) {
    FontDialog& dialog = Open();
    for (const char* name : {"A", "B", "C"}) AddTypeface(dialog, name);
    // "C" goes from 2 to 1 to 0, and the third Up does nothing. The selection travels with the
    // name, which is why repeated clicks move the same one. Down then takes it back to 2, again
    // with one click too many.
    ASSERT_TRUE(driver.selectItem(dialog.lstFontName, 2));
    ASSERT_TRUE(driver.click(dialog.btnUp));
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(dialog.lstFontName.ListIndex(), 1);
    ASSERT_TRUE(driver.click(dialog.btnUp));
    ASSERT_TRUE(driver.click(dialog.btnUp));
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(dialog.lstFontName.ListIndex(), 0);
    ASSERT_TRUE(driver.click(dialog.btnDown));
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(dialog.lstFontName.ListIndex(), 1);
    ASSERT_TRUE(driver.click(dialog.btnDown));
    ASSERT_TRUE(driver.click(dialog.btnDown));
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(dialog.lstFontName.ListIndex(), 2);
    EXPECT_TRUE(dialog.lstFontName.hasFocus());
    // A move past either end is ignored without a message; a warning is kept for the case of no
    // selection.
    EXPECT_TRUE(boxes().empty());

    // Index -1 clears the selection, so both buttons have nothing to move.
    ASSERT_TRUE(driver.selectItem(dialog.lstFontName, -1));
    ASSERT_TRUE(driver.click(dialog.btnUp));
    ASSERT_TRUE(driver.click(dialog.btnDown));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, "Select a Font to move.");
    EXPECT_EQ(boxes()[1].text, "Select a Font to move.");
    EXPECT_EQ(boxes()[1].style, 48);
    EXPECT_EQ(dialog.lstFontName.items(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(FontDialogTest, TheColourBoxShowsItsColourAgainstTheDocumentsBackground) {
    // The background must be set before the dialog opens. The six hex digits are red, green and
    // blue, so "000080" becomes rgb(0, 0, 0x80).
    ql.DocBackground = "000080";
    FontDialog& dialog = Open();
    EXPECT_EQ(dialog.txtFontColour.BackColor(), forms::rgb(0x00, 0x00, 0x80));
    // The answer of the fake colour dialog has to be set before the click that asks for it.
    fake.commonDialog.ChooseColor(forms::rgb(0xFF, 0xFF, 0x00));
    ASSERT_TRUE(driver.click(dialog.btnFontcolour));
    EXPECT_EQ(dialog.txtFontColour.Text(), "FFFF00");
    EXPECT_EQ(dialog.txtFontColour.ForeColor(), forms::rgb(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(dialog.btnFontOK.Enabled());

    // A cancelled choice keeps the colour that was there.
    fake.commonDialog.CancelColor();
    ASSERT_TRUE(driver.click(dialog.btnFontcolour));
    EXPECT_EQ(dialog.txtFontColour.Text(), "FFFF00");
    ASSERT_TRUE(driver.click(dialog.btnFontNO));

    // "Standard" is a word and not a hex colour; the field then uses the system's window
    // background.
    ql.DocBackground = "Standard";
    EXPECT_EQ(Open().txtFontColour.BackColor(), forms::vbWindowBackground);
}

TEST_F(FontDialogTest, HelpOpensItsTopicAndCancelLeavesTheDocumentAlone) {
    Given("see: here", 5, 4);
    FontDialog& dialog = Open();
    // A size is chosen first, so that Cancel has something to throw away and the reopened dialog
    // would show it if it were kept.
    ChooseSize(dialog, "5");
    ASSERT_TRUE(driver.click(dialog.btnFontHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectHelpTopic(854));
    EXPECT_TRUE(dialog.Visible());

    // Escape acts as the Cancel button.
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(ql.frmFont.isLoaded());
    EXPECT_EQ(document().Text(), "see: here");
    EXPECT_EQ(Selected(), "here");
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_TRUE(document().hasFocus());
    EXPECT_EQ(Open().cmbFontSize.Text(), "") << "nothing survives the closing";
}

// Covers the dialog when it edits an existing tag. The inherited set-up runs first; each test then
// calls EditTheTag instead of Open.
class FontEditModeTest : public FontDialogTest {
protected:
    // The start tag begins at 3, after <P>, and is 21 characters long: 5 for <FONT, 7 for the
    // size, 8 for the class and 1 for the closing bracket.
    static constexpr const char* kText = "<P><FONT SIZE=2 CLASS=x>text</FONT></P>";

    // As Edit Current Tag leaves it: the start tag selected, its unknown words kept.
    FontDialog& EditTheTag(bool baseFont) {
        EditingTag(kText, 3, 21, 9, 0, " CLASS=x");
        FontDialog& dialog = *ql.frmFont;
        if (baseFont) dialog.chkFontBase.Value(1);
        dialog.cmbFontSize.Text("2");
        dialog.Show();
        return dialog;
    }
};

// OK writes over the 21 selected characters and adds no end tag. The kept words follow the
// attributes built from the fields, so CLASS=x comes after SIZE=4.
TEST_F(FontEditModeTest, OKReplacesTheStartTagAndLeavesTheEndTag) {
    const std::vector<std::pair<bool, const char*>> cases = {
        {false, "<P><FONT SIZE=4 CLASS=x>text</FONT></P>"},
        {true, "<P><BASEFONT SIZE=4 CLASS=x>text</FONT></P>"},
    };
    for (const auto& [baseFont, text] : cases) {
        SCOPED_TRACE(text);
        FontDialog& dialog = EditTheTag(baseFont);
        ChooseSize(dialog, "4");
        ASSERT_TRUE(driver.click(dialog.btnFontOK));
        EXPECT_EQ(document().Text(), text);
        // Leaving edit mode also clears the kept words, so they cannot end up in the next tag.
        EXPECT_EQ(ql.TagEdit.EditMode, 0);
        EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
        EXPECT_TRUE(main().Enabled());
    }
}

TEST_F(FontEditModeTest, ABaseFontClearedBecomesAFontTagWithoutAnEndTag) {
    FontDialog& dialog = EditTheTag(true);
    // The box was ticked before Show, and the colour field is already off when the dialog appears.
    EXPECT_FALSE(dialog.txtFontColour.Enabled());
    // Unticking must come before the typing, since the colour field is disabled until then.
    ASSERT_TRUE(driver.click(dialog.chkFontBase));
    ASSERT_TRUE(driver.type(dialog.txtFontColour, "FF0000"));
    ASSERT_TRUE(driver.click(dialog.btnFontOK));
    EXPECT_EQ(document().Text(), "<P><FONT SIZE=2 COLOR=#FF0000 CLASS=x>text</FONT></P>");
}

TEST_F(FontEditModeTest, CancelPutsBackTheSelectionFromBeforeTheEdit) {
    FontDialog& dialog = EditTheTag(false);
    ChooseSize(dialog, "7");
    ASSERT_TRUE(driver.click(dialog.btnFontNO));
    EXPECT_EQ(document().Text(), kText);
    // Cancel swaps the selected start tag for the caret at 9 that was saved when the edit began.
    EXPECT_EQ(document().SelStart(), 9);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    // Unlike OK, Cancel ends edit mode but leaves the kept words in place.
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " CLASS=x");
    EXPECT_TRUE(main().Enabled());
}

}  // namespace
}  // namespace quillet::testing
