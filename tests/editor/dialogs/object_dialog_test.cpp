// The embedded-object dialog opened by Enhanced > Embed Object: OK waiting
// for a source, the EMBED tag with width before height, the refused sizes,
// browsing for any file with the HTML file dialog's filter given back,
// Cancel, Help and edit mode.
#include <optional>
#include <string>
#include <vector>

#include "editor/window/common_window.h"
#include "editor/dialogs/object_dialog.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

// Opening, refusals, browsing and closing are handled by ElementDialogTest; what is added here is
// the menu item and the window that belong together.
class ObjectDialogTest : public ElementDialogTest {
protected:
    ObjectDialog& OpenObject() { return Open("mnuEnhEmbed", ql.frmObject); }
};

TEST_F(ObjectDialogTest, OKWaitsForASource) {
    ObjectDialog& d = OpenObject();
    EXPECT_EQ(d.Caption(), "Embedded Object Properties");
    EXPECT_FALSE(d.btnObjectOK.Enabled());
    ASSERT_TRUE(driver.type(d.txtObjSrc, "a.mid"));
    EXPECT_TRUE(d.btnObjectOK.Enabled());
    // Set directly and not typed: OK must follow the text whichever way it changes.
    d.txtObjSrc.Text("");
    EXPECT_FALSE(d.btnObjectOK.Enabled());
}

struct ObjectCase {
    const char* source;
    const char* height;
    const char* width;
    const char* tag;
};

TEST_F(ObjectDialogTest, OKInsertsTheTagWithoutALineBreak) {
    // Sizes are written as typed, so 007 and 2.5 stay as they are. An empty size leaves its
    // attribute out, while 0 is a value and is written.
    const std::vector<ObjectCase> cases = {
        {"sounds/tune.mid", "40", "120", R"(<EMBED SRC="sounds/tune.mid" WIDTH=120 HEIGHT=40>)"},
        {"a b.avi", "", "", R"(<EMBED SRC="a b.avi">)"},
        {"x.swf", "0", "0", R"(<EMBED SRC="x.swf" WIDTH=0 HEIGHT=0>)"},
        {"x.swf", "007", "", R"(<EMBED SRC="x.swf" HEIGHT=007>)"},
        {"x.swf", "", "2.5", R"(<EMBED SRC="x.swf" WIDTH=2.5>)"},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.tag);
        // 5 and 4 select "here". The tag goes in before the selection and does not replace it, so
        // "here" must still follow the tag afterwards.
        Given("see: here", 5, 4);
        ObjectDialog& d = OpenObject();
        Type(d.txtObjSrc, c.source);
        Type(d.txtObjHeight, c.height);
        Type(d.txtObjWidth, c.width);
        ASSERT_TRUE(driver.click(d.btnObjectOK));

        EXPECT_EQ(document().Text(), std::string("see: ") + c.tag + "here");
        EXPECT_TRUE(boxes().empty());
        ExpectClosed(ql.frmObject.loaded());
    }
}

struct ObjectRefusal {
    const char* height;
    const char* width;
    bool onWidth;
    const char* message;
};

TEST_F(ObjectDialogTest, RefusedSizesKeepTheDialogOpenWidthFirst) {
    const char* width = "The width cannot be less than 0";
    const char* height = "The height cannot be less than 0";
    // A percentage, a word and 40000, which is beyond the 16-bit limit of 32767, get the same
    // message as a negative number. With -1 in both boxes the width is the one named.
    const std::vector<ObjectRefusal> cases = {
        {"", "-1", true, width},   {"", "100%", true, width},  {"-1", "-1", true, width},
        {"-1", "5", false, height}, {"abc", "", false, height}, {"40000", "", false, height},
    };
    for (const ObjectRefusal& c : cases) {
        SCOPED_TRACE(c.height);
        SCOPED_TRACE(c.width);
        // Drops the messages of the round before, so that ExpectRefused cannot be met by an old
        // one.
        fake.messageBox.ClearCalls();
        Given("ab", 1, 0);
        ObjectDialog& d = OpenObject();
        ASSERT_TRUE(driver.type(d.txtObjSrc, "a.mid"));
        Type(d.txtObjHeight, c.height);
        Type(d.txtObjWidth, c.width);
        ASSERT_TRUE(driver.click(d.btnObjectOK));

        ExpectRefused(c.message, c.onWidth ? d.txtObjWidth : d.txtObjHeight);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(document().Text(), "ab");
        ASSERT_TRUE(driver.click(d.btnObjectNO));
    }
}

struct BrowseCase {
    const char* what;
    const char* dialogDir;
    std::optional<std::string> chosen;  // nothing: cancelled
    const char* field;                  // the field's text afterwards
    const char* message;                // "": none
};

TEST_F(ObjectDialogTest, BrowsingOffersAnyFileAndGivesTheHtmlFilterBack) {
    // Seen from /home/ann/pages, the folder /home/ann/media is ../media. With no folder there is
    // nothing to be relative to, so the message comes and "old" stays, as it also does on a
    // cancel.
    const std::vector<BrowseCase> cases = {
        {"beside the page's folder, its spelling kept", "/home/ann/pages", "/home/ann/media/Tune.MID",
         "../media/Tune.MID", ""},
        {"while the document has no folder", "", "/tmp/a.mid", "old",
         "Object must be located on the same drive as the HTML file."},
        {"cancelled", "/home/ann/pages", std::nullopt, "old", ""},
    };
    for (const BrowseCase& c : cases) {
        SCOPED_TRACE(c.what);
        fake.messageBox.ClearCalls();
        ql.DialogDir = c.dialogDir;
        ObjectDialog& d = OpenObject();
        d.txtObjSrc.Text("old");
        ASSERT_NO_FATAL_FAILURE(Browse(d.btnObjSrc, c.chosen));

        EXPECT_EQ(ExpectOpenRequest(c.dialogDir).filter, "All Files|*.*");
        // The file dialog is shared, so the HTML filter must be back after a choice, a refusal and
        // a cancel alike, or the next command to use it would offer the wrong files.
        EXPECT_EQ(ql.Common->CMDialogHTML.Filter,
                  "HTML Files (*.html;*.htm)|*.html;*.htm|Plain Text (*.txt)|*.txt");
        ASSERT_NO_FATAL_FAILURE(ExpectBrowsed(d.txtObjSrc, "old", c.field, c.message, d.btnObjectOK));
        ASSERT_TRUE(driver.click(d.btnObjectNO));
    }
}

TEST_F(ObjectDialogTest, BrowsingAfterAColourDialogSwitchedOnItsCancelErrorStillWorks) {
    // A colour button elsewhere leaves the shared dialog failing on cancel.
    ql.Common->CMDialogHTML.CancelError = true;
    // CancelError turns a cancel into a runtime error. Browsing has to survive it: the field keeps
    // "old", the filter still comes back and a second browse takes b.mid.
    ObjectDialog& d = OpenObject();
    d.txtObjSrc.Text("old");
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.click(d.btnObjSrc));
    EXPECT_EQ(d.txtObjSrc.Text(), "old");
    EXPECT_EQ(ql.Common->CMDialogHTML.Filter, "HTML Files (*.html;*.htm)|*.html;*.htm|Plain Text (*.txt)|*.txt");
    fake.commonDialog.ChooseFile("/home/ann/pages/b.mid");
    ASSERT_TRUE(driver.click(d.btnObjSrc));
    EXPECT_EQ(d.txtObjSrc.Text(), "b.mid");
}

TEST_F(ObjectDialogTest, CancelLeavesTheDocumentAndHelpOpensItsTopic) {
    Given("abc", 1, 2);
    ObjectDialog& d = OpenObject();
    ASSERT_TRUE(driver.click(d.btnObjectHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(863));
    ASSERT_TRUE(driver.type(d.txtObjSrc, "a.mid"));
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 2);
    ExpectClosed(ql.frmObject.loaded());
}

TEST_F(ObjectDialogTest, EditModeReplacesTheTagKeepingTheExtraAttributesLast) {
    const std::string text = "x<EMBED SRC=\"a.mid\" AUTOSTART=TRUE>y";
    // The tag is the 34 characters from 1 on. AUTOSTART has no field in the dialog, so it is
    // passed along as extra text and must come back behind the new WIDTH.
    EditingTag(text, 1, 34, 0, 1, " AUTOSTART=TRUE");
    ObjectDialog& d = *ql.frmObject;
    d.txtObjSrc.Text("a.mid");
    d.Show();
    ASSERT_TRUE(driver.type(d.txtObjWidth, "9"));
    ASSERT_TRUE(driver.click(d.btnObjectOK));
    EXPECT_EQ(document().Text(), "x<EMBED SRC=\"a.mid\" WIDTH=9 AUTOSTART=TRUE>y");
    // Both are cleared by OK, so that the next tag is a plain insertion without these attributes.
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    ExpectClosed(ql.frmObject.loaded());
}

}  // namespace
}  // namespace quillet::testing
