// The link dialog opened by Insert > Hypertext Link (Ctrl+L) and Define
// Anchor (Ctrl+A): the A element in place of the selection, its undo record,
// the lists, the e-mail item, browsing, edit mode, and the image dialog
// returning its tag into the link text.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/dialogs/image_dialog.h"
#include "editor/dialogs/link_dialog.h"
#include "editor/document/undo.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {


// Drives the dialog with simulated keys and clicks, then checks the document, the focus and the
// state kept in ql. A test for a new element selects text, opens the dialog by shortcut so that
// the selection becomes the link text, fills the fields and leaves by OK or Cancel. A test for an
// existing element calls EditingTag first, fills the fields by code and then calls Show, and OK
// replaces the selected element. The image tests stack a second dialog on the first, whose result
// goes into the link text and reaches the document only with the link dialog's own OK.
class LinkDialogTest : public DialogTest {
protected:
    // DialogDir is the folder the file dialog must start in and the base that a chosen path is
    // made relative to, so the path expected in the browsing test depends on this value.
    void SetUp() override {
        DialogTest::SetUp();
        ql.DialogDir = "/home/ann/pages";
    }

    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a reference. A failed key press is recorded and Shown is still called.
    LinkDialog& Open(char shortcut) {
        EXPECT_TRUE(driver.press(forms::ctrl(shortcut)));
        return Shown(ql.URLLink);
    }
    LinkDialog& OpenLink() { return Open('L'); }
    LinkDialog& OpenAnchor() { return Open('A'); }

    // One call takes back one undo record, so the number of calls in a test shows how many records
    // an action made.
    void UndoOnce() { Undo(ql); }
};

// One round of the table test. The expected document is not stored: the test builds it from text,
// start, length and element.
struct ElementCase {
    const char* what;
    // Either switch is enough for TARGET to be written: the rows with 1, 0 and with 0, 1 keep it,
    // and the row with 0, 0 drops it. TITLE does not depend on them.
    int netscape, ie;
    // Chooses both the shortcut and the field that takes the destination: txtLinkName for an
    // anchor, cmbLinkDest for a link.
    bool anchor;
    const char* text;  // the document, with [start, start + length) selected
    long start, length;
    const char* destination;  // or the anchor's name
    const char* target;       // written by code, as Edit Current Tag would
    const char* title;
    // The complete element with link text and end tag, because LastStartTag is compared with it as
    // well as the document.
    const char* element;
};

TEST_F(LinkDialogTest, OKPutsTheElementInPlaceOfTheSelection) {
    // The row with a quote in the destination fixes the quoting rule: a value that contains a
    // double quote is enclosed in single quotes. The link text is not escaped at all, so its own
    // quotes arrive unchanged.
    const std::vector<ElementCase> cases = {
        {"link with target and title", 1, 0, false, "go: Next page!", 4, 9, "../docs/a.htm", "_top", "Next",
         R"(<A HREF="../docs/a.htm" TARGET="_top" TITLE="Next">Next page</A>)"},
        {"the title is written without the switches", 0, 0, false, "a click here b", 2, 10, "a.htm", "", "More",
         R"(<A HREF="a.htm" TITLE="More">click here</A>)"},
        {"a target without the switches is dropped", 0, 0, false, "a x b", 2, 1, "a.htm", "_blank", "",
         R"(<A HREF="a.htm">x</A>)"},
        {"Internet Explorer's switch alone writes the target", 0, 1, false, "a x b", 2, 1, "a.htm", "_self", "",
         R"(<A HREF="a.htm" TARGET="_self">x</A>)"},
        {"nothing selected: an empty link text at the caret", 1, 1, false, "ab", 1, 0, "a.htm", "", "",
         R"(<A HREF="a.htm"></A>)"},
        {"texts go in as typed", 0, 0, false, R"(say "hi" now)", 4, 4, R"(q"x.htm)", "", "",
         R"(<A HREF='q"x.htm'>"hi"</A>)"},
        {"anchor", 1, 1, true, "Top of page", 0, 3, "top", "", "", R"(<A NAME="top">Top</A>)"},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.what);
        Switches(c.netscape, c.ie);
        // The selection must be in place before the dialog opens, since the link text is taken
        // from it and no row types one.
        Given(c.text, c.start, c.length);
        LinkDialog& dialog = c.anchor ? OpenAnchor() : OpenLink();
        // The two fields have different types, and the conditional needs one common type for both
        // branches. The cast to the shared base gives it that.
        Type(c.anchor ? static_cast<forms::EditControl&>(dialog.txtLinkName) : dialog.cmbLinkDest, c.destination);
        dialog.cmbTarget.Text(c.target);
        if (*c.title) {
            ASSERT_TRUE(driver.type(dialog.txtLinkTitle, c.title));
        }
        ASSERT_TRUE(driver.press(forms::vbKeyReturn));

        // The text on both sides of the selection must survive unchanged. For "a x b" with start 2
        // and length 1, before is "a " and after is " b".
        const std::string before = std::string(c.text).substr(0, static_cast<std::size_t>(c.start));
        const std::string after = std::string(c.text).substr(static_cast<std::size_t>(c.start + c.length));
        EXPECT_EQ(document().Text(), before + c.element + after);
        // The caret ends right behind the element with nothing selected. In the row "ab" with the
        // caret at 1, the element has 20 characters, so the caret is expected at 21.
        EXPECT_EQ(document().SelStart(), static_cast<long>(before.size() + std::string(c.element).size()));
        EXPECT_EQ(document().SelLength(), 0);
        EXPECT_EQ(ql.LastStartTag, c.element);
        EXPECT_TRUE(main().mnuEditRedo.Enabled());
        // From here on the checks cover the way back to the editor: the dialog is unloaded, the
        // main window takes input again and the document has the focus, so the next round can
        // press its shortcut.
        EXPECT_FALSE(ql.URLLink.isLoaded());
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(document().hasFocus());
        EXPECT_EQ(main().MousePointer(), 0);
    }
}

// The removal of the selection is recorded with the insertion as one
// operation: one Undo brings back the selected text, and the older operations
// still point at the right text.
TEST_F(LinkDialogTest, OneUndoTakesBackTheElementAndBringsBackTheRemovedText) {
    Given("one two", 0, 0);
    ASSERT_TRUE(driver.type("Z"));
    // The typed Z has moved everything by one, so "two" now starts at 5. The second undo works
    // only if the record for Z, made at position 0, still fits the text after the first undo.
    ASSERT_TRUE(driver.select(document(), 5, 3));
    LinkDialog& dialog = OpenLink();
    ASSERT_TRUE(driver.type(dialog.cmbLinkDest, "a.htm"));
    ASSERT_TRUE(driver.click(dialog.btnLinkOK));
    ASSERT_EQ(document().Text(), R"(Zone <A HREF="a.htm">two</A>)");

    UndoOnce();
    EXPECT_EQ(document().Text(), "Zone two");
    UndoOnce();
    EXPECT_EQ(document().Text(), "one two");
}

TEST_F(LinkDialogTest, LoadFillsTheTargetsAndTheDestinationStarts) {
    const std::vector<std::string> targets = {"", "_blank", "_self", "_parent", "_top"};
    {
        // The inner scope ends the first dialog's reference, so that the second opening below can
        // use the same name. Escape has to close this dialog first.
        LinkDialog& dialog = OpenLink();
        EXPECT_EQ(dialog.cmbTarget.items(), targets);
        // The two lists start differently: the target list has its empty first item picked, while
        // the destination list has no item picked and no text, which is why OK is disabled.
        EXPECT_EQ(dialog.cmbTarget.ListIndex(), 0);
        EXPECT_EQ(dialog.cmbLinkDest.items(), (std::vector<std::string>{"http://", "ftp://", "news:", "mailto:"}));
        EXPECT_EQ(dialog.cmbLinkDest.ListIndex(), -1);
        EXPECT_EQ(dialog.cmbLinkDest.Text(), "");
        EXPECT_FALSE(dialog.btnLinkOK.Enabled());
        EXPECT_EQ(dialog.Caption(), "Define Hypertext Link");
        ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    }
    // The address is set between two openings, so its item shows that the destination list is
    // built anew at each opening. It is added as the last item, after the four fixed ones.
    ql.Settings.EmailAddress = "ann@example.org";
    LinkDialog& dialog = OpenLink();
    EXPECT_EQ(dialog.cmbLinkDest.items(),
              (std::vector<std::string>{"http://", "ftp://", "news:", "mailto:", "mailto:ann@example.org"}));
}

// The ways a destination gets into the combo box. Click and double click pick a list item and may
// fill the link text; typing the same characters must not.
enum class Pick { Click, DoubleClick, Type };

struct AddressCase {
    const char* what;
    const char* email;
    Pick pick;
    const char* destination;  // the item picked or the text typed
    const char* linkTextBefore;
    const char* linkTextAfter;
};

TEST_F(LinkDialogTest, PickingTheOwnAddressFillsAnEmptyLinkText) {
    const std::vector<AddressCase> cases = {
        {"clicked", "ann@example.org", Pick::Click, "mailto:ann@example.org", "",
         "<ADDRESS>ann@example.org</ADDRESS>"},
        {"double-clicked", "ann@example.org", Pick::DoubleClick, "mailto:ann@example.org", "",
         "<ADDRESS>ann@example.org</ADDRESS>"},
        {"a link text already there is kept", "ann@example.org", Pick::Click, "mailto:ann@example.org", "write",
         "write"},
        {"typed, not picked", "ann@example.org", Pick::Type, "mailto:ann@example.org", "", ""},
        {"another item", "ann@example.org", Pick::Click, "mailto:", "", ""},
        {"no address set", "", Pick::Click, "mailto:", "", ""},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.what);
        ql.Settings.EmailAddress = c.email;
        // The whole text is selected, so it becomes the link text of the dialog. With no text the
        // selection has length 0 and the link text starts empty, which is the condition for
        // filling it.
        Given(c.linkTextBefore, 0, static_cast<long>(std::string(c.linkTextBefore).size()));
        LinkDialog& dialog = OpenLink();
        ASSERT_EQ(dialog.txtLinkText.Text(), c.linkTextBefore);
        const auto& items = dialog.cmbLinkDest.items();
        // The position is looked up because the address item exists only when an address is set:
        // it is then at 4, and "mailto:" is at 3. A text that is not in the list would give the
        // list's size, which is no valid item.
        const int index = static_cast<int>(std::find(items.begin(), items.end(), c.destination) - items.begin());
        switch (c.pick) {
        case Pick::Click: ASSERT_TRUE(driver.selectItem(dialog.cmbLinkDest, index)); break;
        case Pick::DoubleClick: ASSERT_TRUE(driver.doubleClickItem(dialog.cmbLinkDest, index)); break;
        case Pick::Type: ASSERT_TRUE(driver.type(dialog.cmbLinkDest, c.destination)); break;
        }
        EXPECT_EQ(dialog.cmbLinkDest.Text(), c.destination);
        EXPECT_EQ(dialog.txtLinkText.Text(), c.linkTextAfter);
        EXPECT_TRUE(dialog.btnLinkOK.Enabled());
        // Cancel closes the dialog, so the next round opens it again with its own address and
        // leaves the document to Given.
        ASSERT_TRUE(driver.click(dialog.btnLinkNO));
    }
}

TEST_F(LinkDialogTest, OKWaitsForTheDestinationOrInAnAnchorForTheName) {
    LinkDialog& link = OpenLink();
    ASSERT_TRUE(driver.type(link.cmbLinkDest, "h"));
    EXPECT_TRUE(link.btnLinkOK.Enabled());
    // Clearing the text by code must disable OK just as typing enabled it, so the button follows
    // each change of the text and not only key presses.
    link.cmbLinkDest.Text("");
    EXPECT_FALSE(link.btnLinkOK.Enabled());
    ASSERT_TRUE(driver.click(link.btnLinkNO));

    // The same dialog class serves both shortcuts. For an anchor the link fields are hidden, and
    // OK depends on txtLinkName instead of cmbLinkDest.
    LinkDialog& anchor = OpenAnchor();
    EXPECT_EQ(anchor.Caption(), "Anchor Properties");
    EXPECT_EQ(anchor.lblLinkDest.Caption(), "Anchor &Name");
    EXPECT_TRUE(anchor.txtLinkName.Visible());
    EXPECT_FALSE(anchor.cmbLinkDest.Visible());
    EXPECT_FALSE(anchor.cmbTarget.Visible());
    EXPECT_FALSE(anchor.txtLinkTitle.Visible());
    EXPECT_FALSE(anchor.btnLinkOK.Enabled());
    ASSERT_TRUE(driver.type(anchor.txtLinkName, "n"));
    EXPECT_TRUE(anchor.btnLinkOK.Enabled());
    anchor.txtLinkName.Text("");
    EXPECT_FALSE(anchor.btnLinkOK.Enabled());
}

TEST_F(LinkDialogTest, BrowsingPutsASameDrivePathInTheDestinationAndRefusesAnotherDrive) {
    LinkDialog& dialog = OpenLink();
    // The fake's answer has to be set before the click, because the click opens the file dialog
    // and takes the answer at once. From the folder pages the path goes up one level and down into
    // docs, which gives "../docs/Next.htm".
    fake.commonDialog.ChooseFile("/home/ann/docs/Next.htm");
    ASSERT_TRUE(driver.click(dialog.btnLinkBrowse));
    const auto& request = fake.commonDialog.FileRequests().back();
    EXPECT_EQ(request.initDir, "/home/ann/pages");
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.title, "Open File");
    EXPECT_EQ(dialog.cmbLinkDest.Text(), "../docs/Next.htm");
    EXPECT_TRUE(dialog.btnLinkOK.Enabled());
    EXPECT_TRUE(dialog.btnLinkOK.hasFocus());
    EXPECT_TRUE(boxes().empty());

    ql.DialogDir = "";
    fake.commonDialog.ChooseFile("/home/ann/docs/Other.htm");
    ASSERT_TRUE(driver.click(dialog.btnLinkBrowse));
    // The refused choice leaves the path of the first one in the field.
    EXPECT_EQ(dialog.cmbLinkDest.Text(), "../docs/Next.htm");
    // A fatal failure inside a helper ends only that helper; the macro makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(
        ExpectOneWarning("Link Destination file must be located on the same drive as the HTML file."));
}

TEST_F(LinkDialogTest, CancelAndHelp) {
    Given("abc", 1, 2);
    LinkDialog& dialog = OpenLink();
    ASSERT_TRUE(driver.click(dialog.btnURLHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(805));
    EXPECT_TRUE(dialog.Visible());
    // A destination is typed before Escape to show that a filled dialog is discarded without
    // touching the text or the selection.
    ASSERT_TRUE(driver.type(dialog.cmbLinkDest, "a.htm"));
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(ql.URLLink.isLoaded());
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 2);
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
}

// As Edit Current Tag leaves things: the whole element selected, the caret's
// old place saved, the attribute without a field kept aside.
class LinkEditModeTest : public LinkDialogTest {
protected:
    // The element starts at 3, after "<P>", and is 33 characters long up to the end of "</A>".
    // These are the numbers given to EditingTag; a change to this text must change them too.
    static constexpr const char* kText = R"(<P><A HREF="old.htm" CLASS=x>old</A></P>)";

    LinkDialog& EditTheLink() {
        // The arguments after the text are the selected element's start and length, then the saved
        // caret position and selection length, then the attribute the dialog has no field for.
        EditingTag(kText, 3, 33, 5, 0, " CLASS=x");
        LinkDialog& dialog = *ql.URLLink;
        dialog.cmbLinkDest.Text("old.htm");
        dialog.txtLinkText.Text("old");
        dialog.Show();
        return dialog;
    }
};

TEST_F(LinkEditModeTest, OKRewritesTheWholeElementAsAnOrdinaryInsertion) {
    LinkDialog& dialog = EditTheLink();
    // A combo box does not select its text on focus.
    ASSERT_TRUE(driver.focus(dialog.cmbLinkDest));
    // Selects all 7 characters of "old.htm", so that the typed destination replaces it instead of
    // being added to it.
    ASSERT_TRUE(driver.select(dialog.cmbLinkDest, 0, 7));
    ASSERT_TRUE(driver.type("new.htm"));
    ASSERT_TRUE(driver.click(dialog.btnLinkOK));
    const std::string element = R"(<A HREF="new.htm" CLASS=x>old</A>)";
    EXPECT_EQ(document().Text(), "<P>" + element + "</P>");
    // OK ends the edit and uses up the extra attributes, so a later tag cannot receive them. The
    // single undo afterwards shows that removing the old element and inserting the new one form
    // one record.
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    EXPECT_EQ(ql.LastStartTag, element);
    UndoOnce();
    EXPECT_EQ(document().Text(), kText);
}

TEST_F(LinkEditModeTest, AnAnchorWritesOnlyItsName) {
    LinkDialog& dialog = EditTheLink();
    // The destination "old.htm" is still in its field when the anchor box is ticked, but the
    // element gets only the name. The extra attribute is written in either mode.
    dialog.chkAnchor.Value(1);
    dialog.txtLinkName.Text("here");
    ASSERT_TRUE(driver.click(dialog.btnLinkOK));
    EXPECT_EQ(document().Text(), R"(<P><A NAME="here" CLASS=x>old</A></P>)");
}

TEST_F(LinkEditModeTest, CancelRestoresTheSelectionFromBeforeTheEdit) {
    LinkDialog& dialog = EditTheLink();
    ASSERT_TRUE(driver.click(dialog.btnLinkNO));
    EXPECT_EQ(document().Text(), kText);
    // The caret returns to the saved position 5, not to the start of the element at 3, which was
    // selected for the edit.
    EXPECT_EQ(document().SelStart(), 5);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    // Cancel resets EditMode but leaves ExtraAttributes filled; only OK empties it.
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " CLASS=x");
    EXPECT_TRUE(main().Enabled());
    EXPECT_TRUE(document().Enabled());
}

class LinkImageTest : public LinkDialogTest {
protected:
    // Opens the image dialog on top of the link dialog. ReturnTarget names the field that will
    // receive the tag, and both the link dialog and the main window must be disabled, so that only
    // the image dialog takes input.
    ImageDialog& OpenImageFromLink(LinkDialog& link) {
        EXPECT_TRUE(driver.click(link.btnLinkImgBrowse));
        ImageDialog& image = Shown(ql.ImageSel);
        EXPECT_EQ(ql.ReturnTarget, "URLLink.txtLinkText");
        EXPECT_TRUE(link.Visible());
        EXPECT_FALSE(link.Enabled());
        EXPECT_FALSE(main().Enabled());
        return image;
    }
};

TEST_F(LinkImageTest, TheImageTagBecomesTheLinkText) {
    Given("a pic b", 2, 3);
    LinkDialog& link = OpenLink();
    ImageDialog& image = OpenImageFromLink(link);
    ASSERT_TRUE(driver.type(image.txtImgFile, "p.gif"));
    ASSERT_TRUE(driver.click(image.btnImgOK));

    EXPECT_FALSE(ql.ImageSel.isLoaded());
    // The tag replaces "pic", the link text taken from the selection. Focus goes back to that
    // field, and the main window stays disabled because the link dialog is still open.
    EXPECT_EQ(link.txtLinkText.Text(), R"(<IMG SRC="p.gif">)");
    EXPECT_TRUE(link.Enabled());
    EXPECT_TRUE(link.txtLinkText.hasFocus());
    EXPECT_FALSE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_EQ(document().Text(), "a pic b");
    // The image tag has not been put into the document, so it does not count as the last start tag
    // and the document keeps its text.
    EXPECT_EQ(ql.LastStartTag, "");

    ASSERT_TRUE(driver.type(link.cmbLinkDest, "a.htm"));
    ASSERT_TRUE(driver.click(link.btnLinkOK));
    EXPECT_EQ(document().Text(), R"(a <A HREF="a.htm"><IMG SRC="p.gif"></A> b)");
}

TEST_F(LinkImageTest, CancelReturnsToTheLinkDialogUnchanged) {
    Given("a pic b", 2, 3);
    LinkDialog& link = OpenLink();
    ImageDialog& image = OpenImageFromLink(link);
    // A file name is typed first, so that Escape has something to discard. The link text must
    // still be the original selection and not a half-built tag.
    ASSERT_TRUE(driver.type(image.txtImgFile, "p.gif"));
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(ql.ImageSel.isLoaded());
    EXPECT_EQ(link.txtLinkText.Text(), "pic");
    EXPECT_TRUE(link.Enabled());
    EXPECT_TRUE(link.txtLinkText.hasFocus());
    EXPECT_FALSE(main().Enabled());
    EXPECT_EQ(document().Text(), "a pic b");
}

TEST_F(LinkImageTest, TheEditedLinksExtraAttributesStayForTheLink) {
    // The element is the whole document, 26 characters from position 0.
    EditingTag(R"(<A HREF="a.htm" ID=1>x</A>)", 0, 26, 0, 0, " ID=1");
    LinkDialog& link = *ql.URLLink;
    link.cmbLinkDest.Text("a.htm");
    link.txtLinkText.Text("x");
    link.Show();
    ImageDialog& image = OpenImageFromLink(link);
    ASSERT_TRUE(driver.type(image.txtImgFile, "p.gif"));
    ASSERT_TRUE(driver.click(image.btnImgOK));
    EXPECT_EQ(link.txtLinkText.Text(), R"(<IMG SRC="p.gif">)");
    // The image dialog's OK runs while the link is being edited, so it must neither end that edit
    // nor put ID=1 into its own tag. The link's OK then finds the attribute and writes it into the
    // A element.
    EXPECT_EQ(ql.TagEdit.EditMode, 1);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=1");

    ASSERT_TRUE(driver.click(link.btnLinkOK));
    EXPECT_EQ(document().Text(), R"(<A HREF="a.htm" ID=1><IMG SRC="p.gif"></A>)");
}

}  // namespace
}  // namespace quillet::testing
