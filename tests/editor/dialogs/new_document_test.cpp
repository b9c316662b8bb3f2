// The new-document dialog opened by File > New and driven as the user drives
// it: the skeleton it writes, the fresh document it leaves (caret, caption,
// Save, undo), the fields the switches and the frameset box allow, DialogDir,
// the folder picker, the Options dialog over it, edit mode and Cancel.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/document/conversions.h"
#include "editor/dialogs/new_document.h"
#include "editor/document/undo.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// The line break is part of the constant, so the TITLE line can follow it directly. kGen further
// down is the same tag without the break.
constexpr const char* kGenerator = "<META NAME=\"GENERATOR\" CONTENT=\"Quillet v1.3\">\r\n";

// Adds opening the dialog through the menu and changing text that is already in a box. The boxes
// can come up filled (a default title, the path from DialogDir), so a test that wants an exact
// text replaces what is there.
class NewDocumentTest : public DialogTest {
protected:
    // Message boxes keep the fake's own answer here.
    void SetUp() override { StartEditing(); }

    // File > New with nothing unsaved, so no save question comes first.
    NewDocumentDialog& OpenNew() {
        ql.FileSaved = 1;
        NewDocumentDialog& dialog = OpenFromMenu("mnuFileNew", ql.NewHTML);
        // The disabled main window is what makes the dialog modal. It is an EXPECT because an
        // ASSERT returns no value and would not compile in a function that has to return one.
        EXPECT_FALSE(main().Enabled());
        return dialog;
    }

    // Selects from 0 over the whole length, so that the typed text replaces the old one. Typing
    // nothing would leave the selection standing, hence Delete for an empty text. A failed ASSERT
    // leaves this helper alone, and the calling test goes on.
    void Retype(forms::EditControl& box, std::string_view text) {
        ASSERT_TRUE(driver.select(box, 0, static_cast<long>(box.Text().size())));
        if (text.empty()) {
            ASSERT_TRUE(driver.press(forms::vbKeyDelete));
        } else {
            ASSERT_TRUE(driver.type(text));
        }
    }

    // Typing after the text: getting the focus selects all of it.
    void Append(forms::EditControl& box, std::string_view text) {
        // Focus has to come before the selection. The other way round it would select everything
        // again, and appending "/x" to "/home/ann/site" would leave just "/x".
        ASSERT_TRUE(driver.focus(box));
        ASSERT_TRUE(driver.select(box, static_cast<long>(box.Text().size()), 0));
        ASSERT_TRUE(driver.type(text));
    }
};

TEST_F(NewDocumentTest, ANewDocumentIsTheSkeletonWithTheCaretInsideTheBody) {
    Switches(0, 0);
    // An empty folder leaves the path box empty, and that keeps OK disabled below, since the title
    // box already holds its default.
    ql.DialogDir = "";
    // Earlier edits with their undo pieces: none of them may survive.
    ASSERT_TRUE(driver.type(document(), "old text"));
    NewDocumentDialog& dialog = OpenNew();
    EXPECT_EQ(dialog.Width(), kNewDocNarrowWidth);
    EXPECT_FALSE(dialog.btnNewOK.Enabled());
    Retype(dialog.txtNewTitle, "My Page");
    Type(dialog.txtNewPath, "/home/ann/web");
    ASSERT_TRUE(driver.click(dialog.btnNewOK));

    EXPECT_EQ(document().Text(), std::string("<HTML>\r\n<HEAD>\r\n") + kGenerator +
                                     "<TITLE>My Page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>  ");
    // The text before the caret ends two line breaks after the BODY tag. Behind the caret are two
    // more breaks (4 characters), the closing BODY tag (7), a break (2), the closing HTML tag (7)
    // and two spaces: the 22 that the page cases use as caretFromEnd.
    const std::string head = std::string("<HTML>\r\n<HEAD>\r\n") + kGenerator +
                             "<TITLE>My Page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n";
    EXPECT_EQ(document().SelStart(), static_cast<long>(head.size()));
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(main().Caption(), "Quillet - /home/ann/web - Not Saved Yet");
    EXPECT_FALSE(main().mnuFileSave.Enabled());
    // Both lists must be empty although "old text" was typed before and the skeleton has just gone
    // in. The Undo below then finds nothing to take back, so the user cannot step from the new
    // page into the old document.
    EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 0);
    EXPECT_EQ(main().lstUndoStart.ListCount(), 0);
    const std::string before = document().Text();
    Undo(ql);
    EXPECT_EQ(document().Text(), before);
    EXPECT_EQ(ql.DialogDir, "/home/ann/web");
    EXPECT_EQ(ql.DocBackground, "Standard");
    EXPECT_EQ(ql.NewHTML.loaded(), nullptr);
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);

    // The skeleton went in as an ordinary insertion, so Redo repeats it at the caret.
    const std::size_t caret = static_cast<std::size_t>(document().SelStart());
    // The insertion has two parts that meet behind the BODY tag: startText ends with that tag and
    // endText is the remaining 26 characters. Together they are the whole skeleton, so after Redo
    // a second full copy stands at the caret of the first.
    const std::string endText = "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>  ";
    const std::string startText = before.substr(0, before.size() - endText.size());
    ASSERT_TRUE(driver.pickMenu(main(), "mnuEditRedo"));
    EXPECT_EQ(document().Text(), before.substr(0, caret) + startText + endText + before.substr(caret));
}

// What the user does; empty texts are left alone.
struct PageFields {
    const char* title = "T";  // replaces the default title
    const char* base = "";
    bool frameset = false;
    const char* bgImage = "";
    bool watermark = false;
    const char* bg = "";
    const char* text = "";
    const char* link = "";
    const char* alink = "";
    const char* vlink = "";
    const char* left = "";
    const char* top = "";
};

// One row of the table below. The caret is counted back from the end of the text, so the number
// stays the same however long the body tag gets.
struct PageCase {
    const char* what;
    int netscape, ie;
    PageFields fields;
    const char* afterHead;   // what follows "</HEAD>" and its line break
    long caretFromEnd;
    const char* background;  // DocBackground afterwards
};

TEST_F(NewDocumentTest, TheBodyTagAndEndTextFollowTheFields) {
    const std::string withBody = "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>  ";
    // The rows fix the order of the attributes and how values are written: the image name in
    // quotes, a six-digit colour with a # in front, so "000080" becomes #000080 while "1" stays 1.
    // DocBackground gets the typed text without the #. A frameset page lacks the closing BODY tag
    // and its break, 9 characters, so its caret is 13 from the end and not 22.
    const std::vector<PageCase> cases = {
        {"a frameset page has no body", 1, 0, {.frameset = true}, "\r\n\r\n\r\n\r\n</HTML>  ", 13, "Standard"},
        {"a background colour", 1, 0, {.bg = "000080"}, "<BODY BGCOLOR=#000080>", 22, "000080"},
        {"margins after the colours", 0, 1, {.text = "FFFFFF", .left = "10", .top = "5"},
         "<BODY TEXT=#FFFFFF LEFTMARGIN=10 TOPMARGIN=5>", 22, "Standard"},
        {"the watermark goes with a background image", 0, 1, {.bgImage = "img/bg.gif", .watermark = true},
         "<BODY BACKGROUND=\"img/bg.gif\" BGPROPERTIES=FIXED>", 22, "Standard"},
        {"the watermark alone adds nothing", 0, 1, {.watermark = true}, "<BODY>", 22, "Standard"},
        {"every field in the tag's order, as typed", 1, 1,
         {.bgImage = "a b.gif", .bg = "1", .text = "2", .link = "3", .alink = "4", .vlink = "5", .left = "x",
          .top = "-1"},
         "<BODY BACKGROUND=\"a b.gif\" BGCOLOR=1 TEXT=2 LINK=3 ALINK=4 VLINK=5 LEFTMARGIN=x TOPMARGIN=-1>", 22,
         "1"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        Switches(c.netscape, c.ie);
        // Set again for each row, so that the path box is filled and a title is enough for OK.
        // DocBackground goes back to "Standard" so that the 000080 of one row cannot reach the
        // next.
        ql.DialogDir = "/home/ann/web";
        ql.DocBackground = "Standard";
        NewDocumentDialog& dialog = OpenNew();
        const PageFields& f = c.fields;
        Retype(dialog.txtNewTitle, f.title);
        if (f.frameset) {
            ASSERT_TRUE(driver.click(dialog.chkFrameset));
        }
        Type(dialog.txtNewBGImage, f.bgImage);
        if (f.watermark) {
            ASSERT_TRUE(driver.click(dialog.chkWaterMark));
        }
        Type(dialog.txtNewBG, f.bg);
        Type(dialog.txtNewText, f.text);
        Type(dialog.txtNewUnfollow, f.link);
        Type(dialog.txtNewClick, f.alink);
        Type(dialog.txtNewFollow, f.vlink);
        Type(dialog.txtLeftMargin, f.left);
        Type(dialog.txtTopMargin, f.top);
        ASSERT_TRUE(driver.click(dialog.btnNewOK));

        const std::string afterHead = c.afterHead;
        // A frameset row carries its whole ending in afterHead; the others get the common 26
        // characters added. Less 22, that puts the caret 4 characters, or two line breaks, behind
        // the body tag.
        const std::string expected = std::string("<HTML>\r\n<HEAD>\r\n") + kGenerator + "<TITLE>T</TITLE>\r\n</HEAD>\r\n" +
                                     afterHead + (f.frameset ? "" : withBody);
        EXPECT_EQ(document().Text(), expected);
        EXPECT_EQ(document().SelStart(), static_cast<long>(expected.size()) - c.caretFromEnd);
        EXPECT_EQ(ql.DocBackground, c.background);
    }
}

// OK needs both a title and a path, and a change in either box looks at both. The title is emptied
// first and the path later, so that each is seen to hold OK back by itself; a longer title does
// not make up for a missing path.
TEST_F(NewDocumentTest, BaseUrlAndAnEmptyPathLeaveOKAsTheyShould) {
    Switches(0, 0);
    ql.DialogDir = "/srv";
    NewDocumentDialog& dialog = OpenNew();
    EXPECT_EQ(dialog.txtNewPath.Text(), "/srv");
    EXPECT_EQ(dialog.txtNewTitle.SelText(), "This page was written with Quillet!");
    EXPECT_TRUE(dialog.btnNewOK.Enabled());
    EXPECT_TRUE(dialog.btnNewBGImage.Enabled());

    Retype(dialog.txtNewTitle, "");
    EXPECT_FALSE(dialog.btnNewOK.Enabled());
    EXPECT_FALSE(dialog.btnNewBGImage.Enabled());
    Type(dialog.txtNewTitle, "Back");
    EXPECT_TRUE(dialog.btnNewOK.Enabled());
    Retype(dialog.txtNewPath, "");
    EXPECT_FALSE(dialog.btnNewOK.Enabled());
    EXPECT_FALSE(dialog.txtNewBGImage.Enabled());
    EXPECT_FALSE(dialog.lblNewBGImage.Enabled());
    Append(dialog.txtNewTitle, "!");
    EXPECT_FALSE(dialog.btnNewOK.Enabled());
    Type(dialog.txtNewPath, "/srv/www");
    EXPECT_TRUE(dialog.btnNewOK.Enabled());
    Type(dialog.txtNewBase, "http://example.org/");
    ASSERT_TRUE(driver.click(dialog.btnNewOK));
    EXPECT_EQ(document().Text(), std::string("<HTML>\r\n<HEAD>\r\n") + kGenerator +
                                     "<TITLE>Back!</TITLE>\r\n<BASE HREF=\"http://example.org/\">\r\n</HEAD>\r\n"
                                     "<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>  ");
}

TEST_F(NewDocumentTest, SwitchesAndTheFramesetBoxDecideTheBodyFields) {
    Switches(0, 0);
    NewDocumentDialog& plain = OpenNew();
    // 2 is the greyed state of a check box, neither clear (0) nor ticked (1). A box that the
    // switches rule out shows it as well as being disabled.
    EXPECT_EQ(plain.chkFrameset.Value(), 2);
    EXPECT_FALSE(plain.chkFrameset.Enabled());
    EXPECT_EQ(plain.chkWaterMark.Value(), 2);
    EXPECT_FALSE(plain.txtNewBG.Enabled());
    EXPECT_FALSE(plain.txtLeftMargin.Enabled());
    EXPECT_EQ(plain.lblNewNote.Caption(), "These are are for Enhanced Commands - see Options screen.");
    ASSERT_TRUE(driver.click(plain.btnNewNO));

    // Netscape alone opens the frameset box and the colours; the watermark and the margins need
    // the IE switch.
    Switches(1, 0);
    NewDocumentDialog& netscape = OpenNew();
    EXPECT_EQ(netscape.chkFrameset.Value(), 0);
    EXPECT_EQ(netscape.lblNewNote.Caption(), "Note: Leaving a field blank will give the default for that field.");
    EXPECT_TRUE(netscape.txtNewFollow.Enabled());
    EXPECT_TRUE(netscape.lblNewFollow.Enabled());
    EXPECT_EQ(netscape.txtNewBG.BackColor(), document().BackColor());
    EXPECT_FALSE(netscape.chkWaterMark.Enabled());
    EXPECT_FALSE(netscape.txtTopMargin.Enabled());
    ASSERT_TRUE(driver.click(netscape.btnNewNO));

    Switches(0, 1);
    ql.DialogDir = "/srv";
    NewDocumentDialog& dialog = OpenNew();
    // Ticked first, while it can still be clicked. The frameset box then greys it to 2, and
    // clearing the frameset must bring it back as 0: the tick is not remembered.
    ASSERT_TRUE(driver.click(dialog.chkWaterMark));
    ASSERT_TRUE(driver.click(dialog.chkFrameset));
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &dialog.txtNewBGImage, &dialog.lblNewBGImage, &dialog.btnNewBGImage, &dialog.txtNewBG,
             &dialog.btnNewClick, &dialog.lblNewText, &dialog.chkWaterMark, &dialog.txtLeftMargin,
             &dialog.lblTopMargin}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }
    EXPECT_EQ(dialog.chkWaterMark.Value(), 2);
    ASSERT_TRUE(driver.click(dialog.chkFrameset));
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &dialog.txtNewBGImage, &dialog.btnNewBGImage, &dialog.txtNewBG, &dialog.btnNewClick,
             &dialog.chkWaterMark, &dialog.txtLeftMargin, &dialog.lblTopMargin}) {
        EXPECT_TRUE(c->Enabled()) << c->Name();
    }
    EXPECT_EQ(dialog.chkWaterMark.Value(), 0);
}

TEST_F(NewDocumentTest, ColourBoxesPreviewThePage) {
    Switches(1, 0);
    NewDocumentDialog& dialog = OpenNew();
    // A page has one background, so the colour typed here must show behind all five boxes. The
    // foregrounds differ: the text colour shows in its own box and in the background box, the
    // followed-link colour in its own.
    Type(dialog.txtNewBG, "000080");
    for (const forms::TextBox* box : {&dialog.txtNewBG, &dialog.txtNewText, &dialog.txtNewUnfollow,
                                      &dialog.txtNewClick, &dialog.txtNewFollow}) {
        EXPECT_EQ(box->BackColor(), HexToColour("000080")) << box->Name();
    }
    Type(dialog.txtNewText, "FFFF00");
    EXPECT_EQ(dialog.txtNewBG.ForeColor(), HexToColour("FFFF00"));
    EXPECT_EQ(dialog.txtNewText.ForeColor(), HexToColour("FFFF00"));
    // The answer is queued before the click, because the fake has to reply while the click is
    // still being handled. The colour must come back as the same six digits.
    fake.commonDialog.ChooseColor(HexToColour("FF0000"));
    ASSERT_TRUE(driver.click(dialog.btnNewFollow));
    EXPECT_EQ(dialog.txtNewFollow.Text(), "FF0000");
    EXPECT_EQ(dialog.txtNewFollow.ForeColor(), HexToColour("FF0000"));
    EXPECT_EQ(dialog.txtNewClick.ForeColor(), dialog.txtNewClick.ForeColor());
    fake.commonDialog.CancelColor();
    ASSERT_TRUE(driver.click(dialog.btnNewClick));
    EXPECT_EQ(dialog.txtNewClick.Text(), "");
    // Emptied: the background is the window's, the text colour stays.
    Retype(dialog.txtNewText, "");
    Retype(dialog.txtNewBG, "");
    EXPECT_EQ(dialog.txtNewFollow.BackColor(), forms::vbWindowBackground);
    EXPECT_EQ(dialog.txtNewText.ForeColor(), HexToColour("FFFF00"));
}

TEST_F(NewDocumentTest, DialogDirFollowsThePathAndCancelPutsBackTheOpenDocumentsFolder) {
    Switches(0, 0);
    ql.DialogDir = "/home/ann/site";
    Given("<P>kept</P>", 3, 4);
    NewDocumentDialog& dialog = OpenNew();
    // DialogDir changes with the box while the dialog is still open, not at OK, and so Cancel has
    // something to put back.
    Append(dialog.txtNewPath, "/x");
    EXPECT_EQ(ql.DialogDir, "/home/ann/site/x");
    ASSERT_TRUE(driver.click(dialog.btnNewNO));
    EXPECT_EQ(ql.DialogDir, "/home/ann/site");
    EXPECT_EQ(document().Text(), "<P>kept</P>");
    EXPECT_EQ(Selected(), "kept");
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(ql.NewHTML.loaded(), nullptr);

    // After an OK, a later Cancel still goes back to the folder of the day.
    NewDocumentDialog& again = OpenNew();
    // This OK leaves /srv/a behind. The third dialog must note the folder to go back to when it
    // opens; one kept from an earlier opening would be /home/ann/site or /srv/a and not /srv/b.
    Retype(again.txtNewPath, "/srv/a");
    ASSERT_TRUE(driver.click(again.btnNewOK));
    ql.DialogDir = "/srv/b";  // as Open does for a document elsewhere
    NewDocumentDialog& third = OpenNew();
    Append(third.txtNewPath, "c");
    ASSERT_TRUE(driver.click(third.btnNewNO));
    EXPECT_EQ(ql.DialogDir, "/srv/b");
}

TEST_F(NewDocumentTest, TheFolderPickerWritesThePickedFolderAsItIsSpelt) {
    // A real folder on disk, with the process number in its name so that two runs at the same time
    // do not share it.
    const fs::path root = fs::temp_directory_path() / ("quillet-newdoc-" + std::to_string(::getpid()));
    fs::create_directories(root / "Site");
    ql.DialogDir = (root / "Site").string();
    NewDocumentDialog& dialog = OpenNew();
    ASSERT_TRUE(driver.click(dialog.btnNewPath));
    EXPECT_EQ(dialog.Width(), kNewDocWideWidth);
    EXPECT_EQ(dialog.pnlNewInfo.Left(), 2460);
    EXPECT_TRUE(dialog.Dir1.Enabled());
    // Enter belongs to the picker while it is open: btnPathOK is the default button and btnNewOK
    // is disabled, so no page can be made in the middle of choosing. After the pick the default
    // goes back to btnNewOK.
    EXPECT_TRUE(dialog.btnPathOK.Default());
    EXPECT_FALSE(dialog.btnNewOK.Enabled());
    EXPECT_FALSE(dialog.btnNewPath.Enabled());
    EXPECT_EQ(dialog.Dir1.Path(), (root / "Site").string());
    ASSERT_TRUE(dialog.Dir1.Path(root.string()));
    ASSERT_TRUE(driver.click(dialog.btnPathOK));
    EXPECT_EQ(dialog.txtNewPath.Text(), root.string());
    EXPECT_EQ(ql.DialogDir, root.string());
    EXPECT_EQ(dialog.Width(), kNewDocNarrowWidth);
    EXPECT_EQ(dialog.pnlNewInfo.Left(), 1500);
    EXPECT_TRUE(dialog.btnNewOK.Enabled());
    EXPECT_TRUE(dialog.btnNewOK.Default());
    EXPECT_FALSE(dialog.Drive1.Enabled());
    EXPECT_TRUE(dialog.btnNewPath.Enabled());

    // The background image comes in relative to the picked folder.
    fake.commonDialog.ChooseFile((root / "Site" / "Back.GIF").string());
    // Seen from root, the file is Site/Back.GIF: the folder's own part is dropped, the capitals
    // stay and the separator is a forward slash.
    ASSERT_TRUE(driver.click(dialog.btnNewBGImage));
    EXPECT_EQ(dialog.txtNewBGImage.Text(), "Site/Back.GIF");
    ASSERT_TRUE(driver.click(dialog.btnNewNO));
    // Given an error code, remove_all reports a failure there instead of throwing, so leftovers on
    // disk do not fail the test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// ---- edit mode: Edit Current Tag on the body or the head, then OK -----------------------

constexpr const char* kGen = "<META NAME=\"GENERATOR\" CONTENT=\"Quillet v1.3\">";

// One page and one edit of it. For title and base, nullptr leaves the box untouched, "" empties it
// through Retype and any other text replaces it. An emptied base means that the BASE tag has to
// go.
struct HeadEditCase {
    const char* what;
    std::string text;
    const char* caretAt;  // Edit Current Tag with the caret just after this text's first byte
    const char* title;    // typed into the title box; nullptr leaves what was read
    const char* base;     // the same for the base address
    std::string expected;
};

// Only the title, base and generator lines change, each in place, and the body
// tag; a head goes where one belongs; one Undo gives back the page.
TEST_F(NewDocumentTest, EditingTheBodyOrTheHeadRewritesOnlyItsOwnLines) {
    // The head holds decoys: a title in a style comment, a base in a script string and a BASE in
    // an HTML comment. A plain search for the tag names would find these too, but the one title to
    // change is the line after the meta tag.
    const std::string styledHead =
        "<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html\">\r\n<title>Old</title>\r\n"
        "<link rel=stylesheet href=\"s.css\">\r\n<style type=\"text/css\">\r\n"
        "  p { color: red }  /* <title>not this</title> */\r\n</style>\r\n"
        "<script language=\"JavaScript\">\r\n  var b = '<base href=\"x\">';\r\n</script>\r\n"
        "<!-- <BASE HREF=\"nope\"> -->\r\n</head>\r\n";
    const std::string page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<html>\r\n" + styledHead +
                             "<!-- between -->\r\n<BODY BGCOLOR=#FFFFFF>\r\ntext\r\n</body></html>";
    // Where there is no generator line, one goes in right after the opening HEAD tag, on a line of
    // its own; an existing one is replaced where it stands. In the second case no box is touched,
    // and OK still turns "Other 2.0" into the program's own line, behind the title and without
    // adding a break.
    const HeadEditCase cases[] = {
        {"a head with style and script sheets keeps them, only the title changes", page, "<BODY", "New", nullptr,
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<html>\r\n<head>\r\n" + std::string(kGen) +
             "\r\n<meta http-equiv=\"Content-Type\" content=\"text/html\">\r\n<title>New</title>\r\n"
             "<link rel=stylesheet href=\"s.css\">\r\n<style type=\"text/css\">\r\n"
             "  p { color: red }  /* <title>not this</title> */\r\n</style>\r\n"
             "<script language=\"JavaScript\">\r\n  var b = '<base href=\"x\">';\r\n</script>\r\n"
             "<!-- <BASE HREF=\"nope\"> -->\r\n</head>\r\n<!-- between -->\r\n<BODY BGCOLOR=#FFFFFF>\r\ntext\r\n"
             "</body></html>"},
        {"another program's generator line becomes ours, from the title",
         "<HTML><HEAD><TITLE>T</TITLE><META NAME=generator CONTENT=\"Other 2.0\"></HEAD><BODY>x", "<TITLE", nullptr,
         nullptr, "<HTML><HEAD><TITLE>T</TITLE>" + std::string(kGen) + "</HEAD><BODY>x"},
        {"a body tag that a head script writes is not the page's",
         "<HTML><HEAD><TITLE>T</TITLE><SCRIPT>document.write('<BODY>')</SCRIPT></HEAD>\r\n<BODY>x", "<TITLE", "U",
         nullptr,
         "<HTML><HEAD>\r\n" + std::string(kGen) +
             "\r\n<TITLE>U</TITLE><SCRIPT>document.write('<BODY>')</SCRIPT></HEAD>\r\n<BODY>x"},
        {"no head: one after the HTML tag, round what stood before the body",
         "<HTML>\r\n<TITLE>T</TITLE>\r\n<BODY>x", "<BODY", nullptr, nullptr,
         "<HTML>\r\n<HEAD>\r\n" + std::string(kGen) + "\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>x"},
        {"no head and no HTML tag: a head right before the body", "<!-- <HTML><HEAD> -->\r\n<BODY>x", "<BODY", "Mine",
         nullptr,
         "<!-- <HTML><HEAD> -->\r\n<HEAD>\r\n" + std::string(kGen) + "\r\n<TITLE>Mine</TITLE>\r\n</HEAD>\r\n<BODY>x"},
        {"a base goes in after the title", "<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>", "<BODY", nullptr,
         "http://a/",
         "<HEAD>\r\n" + std::string(kGen) + "\r\n<TITLE>T</TITLE>\r\n<BASE HREF=\"http://a/\">\r\n</HEAD>\r\n<BODY>"},
        {"an emptied base goes with its line",
         "<HEAD>\r\n" + std::string(kGen) + "\r\n<TITLE>T</TITLE>\r\n<BASE HREF=\"http://a/\">\r\n</HEAD><BODY>",
         "<BODY", nullptr, "", "<HEAD>\r\n" + std::string(kGen) + "\r\n<TITLE>T</TITLE>\r\n</HEAD><BODY>"},
        {"a changed base keeps the base tag's other attributes",
         "<HEAD>" + std::string(kGen) + "<TITLE>T</TITLE><base target=main href=http://a/></HEAD><BODY>", "<BODY",
         nullptr, "http://b/",
         "<HEAD>" + std::string(kGen) + "<TITLE>T</TITLE><base target=main href=\"http://b/\"></HEAD><BODY>"},
        {"a frameset page opening with a DOCTYPE: its head alone",
         "<!DOCTYPE HTML>\r\n<HTML>\r\n<HEAD>\r\n<TITLE>F</TITLE>\r\n<SCRIPT>x</SCRIPT>\r\n</HEAD>\r\n"
         "<FRAMESET ROWS=\"*,*\">",
         "<HTML", "G", nullptr,
         "<!DOCTYPE HTML>\r\n<HTML>\r\n<HEAD>\r\n" + std::string(kGen) +
             "\r\n<TITLE>G</TITLE>\r\n<SCRIPT>x</SCRIPT>\r\n</HEAD>\r\n<FRAMESET ROWS=\"*,*\">"},
        {"a frameset page without a head gets one after the HTML tag", "<HTML>\r\n<FRAMESET COLS=\"*\">", "<HTML",
         "G", nullptr,
         "<HTML>\r\n<HEAD>\r\n" + std::string(kGen) + "\r\n<TITLE>G</TITLE>\r\n</HEAD>\r\n<FRAMESET COLS=\"*\">"},
    };
    // With these switches the frameset box is open for a new page, so finding it disabled below is
    // the work of edit mode.
    Switches(1, 0);
    ql.DialogDir = "/srv";
    ql.Settings.ConfirmUnknown = 0;
    for (const HeadEditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One past the match puts the caret inside the tag, just behind its opening bracket. The
        // search stops at the first match, and in the case with the script the first BODY is the
        // one in document.write, so that case looks for the title.
        const std::size_t at = c.text.find(c.caretAt);
        ASSERT_NE(at, std::string::npos);
        Given(c.text, static_cast<long>(at) + 1, 0);
        // Leaves the list with nothing but the coming edit. One Undo then has to bring back the
        // page, and the empty list after it shows that changes on several lines were recorded as a
        // single step.
        ClearUndo(ql);
        ASSERT_TRUE(driver.pickMenu(main(), "mnuEditTag"));
        NewDocumentDialog* dialog = ql.NewHTML.loaded();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->chkFrameset.Enabled());
        if (c.title) Retype(dialog->txtNewTitle, c.title);
        if (c.base) Retype(dialog->txtNewBase, c.base);
        ASSERT_TRUE(driver.click(dialog->btnNewOK));
        EXPECT_EQ(document().Text(), c.expected);
        EXPECT_EQ(ql.TagEdit.EditMode, 0);
        EXPECT_FALSE(ql.NewHTML.isLoaded());
        Undo(ql);
        EXPECT_EQ(document().Text(), c.text);
        EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 0);
    }
}

// The page decides whether it is a frameset page: neither the box nor the
// Options dialog over the edit changes that.
TEST_F(NewDocumentTest, EditModeKeepsTheFramesetBoxAsThePageSetIt) {
    fake.screen.SetFonts({"MS Sans Serif"});
    Switches(1, 0);
    ql.DialogDir = "/srv";
    const std::string page = "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>x";
    // 35 characters stand before the body tag (6 + 6 + 7 + 1 + 8 + 7), so 37 is a caret two
    // characters into it.
    Given(page, 37, 0);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuEditTag"));
    NewDocumentDialog& dialog = *ql.NewHTML.loaded();
    EXPECT_EQ(dialog.chkFrameset.Value(), 0);
    EXPECT_FALSE(dialog.chkFrameset.Enabled());
    ASSERT_TRUE(driver.click(dialog.btnOptions));
    // The switches would open the frameset box for a new page, so the checks after this click show
    // that coming back from Options does not open it during an edit.
    ASSERT_TRUE(driver.click(*ql.loadedWindow("frmOptions"), "btnOptOK"));
    EXPECT_EQ(dialog.chkFrameset.Value(), 0);
    EXPECT_FALSE(dialog.chkFrameset.Enabled());

    // Cancel puts back the selection from before and leaves the page alone.
    ASSERT_TRUE(driver.click(dialog.btnNewNO));
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(document().SelStart(), 37);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(document().Text(), page);
}

TEST_F(NewDocumentTest, HelpAndTheOptionsDialogOverThisOne) {
    fake.screen.SetFonts({"MS Sans Serif"});
    ql.DialogDir = "/srv";
    NewDocumentDialog& dialog = OpenNew();
    ASSERT_TRUE(driver.click(dialog.btnHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(804));
    // Another value first, so that "NewHTML" must have come from the click.
    ql.ReturnTarget = "main";
    ASSERT_TRUE(driver.click(dialog.btnOptions));
    EXPECT_EQ(ql.ReturnTarget, "NewHTML");
    EXPECT_FALSE(dialog.Enabled());
    // 11 is the hourglass. The dialog shows it, disabled, while Options is open over it, and goes
    // back to 0 afterwards.
    EXPECT_EQ(dialog.MousePointer(), 11);
    forms::Form* options = ql.loadedWindow("frmOptions");
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->Visible());

    // Its OK writes its default folder into the path box, which DialogDir follows.
    auto* folder = dynamic_cast<forms::EditControl*>(options->control("txtDefaultPath"));
    // The cast gives null for a control that is not an edit control, and that has to stop the test
    // before Text is called.
    ASSERT_NE(folder, nullptr);
    folder->Text("/home/ann/pages");
    ASSERT_TRUE(driver.click(*options, "btnOptOK"));
    EXPECT_TRUE(dialog.Enabled());
    EXPECT_EQ(dialog.MousePointer(), 0);
    EXPECT_EQ(dialog.txtNewPath.Text(), "/home/ann/pages");
    EXPECT_EQ(ql.DialogDir, "/home/ann/pages");
}

}  // namespace
}  // namespace quillet::testing
