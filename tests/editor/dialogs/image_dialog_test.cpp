// The image dialog opened by Insert > Image (Ctrl+I) and driven as the user
// drives it: the IMG tag its fields build, the refused numbers, what the
// enhanced switches offer, browsing, Cancel and edit mode.
#include <string>
#include <vector>

#include "editor/dialogs/image_dialog.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {


// Drives the image dialog from its keyboard shortcut to the resulting document text, one fresh
// dialog for each case. The Netscape and Internet Explorer switches are set before the dialog
// opens, since they decide which fields can be used. Tables of cases feed the tag, refusal, switch
// and browsing tests, and each pass has to close its dialog before the next one opens. The edit
// mode tests build on the same fixture but skip the shortcut, preparing the shared tag state and
// showing the dialog themselves.
class ImageDialogTest : public DialogTest {
protected:
    // The folder set here stands for the page's own location, from which browsed files are written
    // as relative paths. The browsing test replaces it case by case.
    void SetUp() override {
        DialogTest::SetUp();
        ql.DialogDir = "/home/ann/pages";
    }

    ImageDialog& OpenImage() {
        // This has to be an EXPECT: a fatal ASSERT returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(driver.press(forms::ctrl('I')));
        return Shown(ql.ImageSel);
    }
};

// What the user puts in; empty texts are left alone, -1 picks no item.
struct ImageFields {
    // The cases name these members with designated initialisers, which C++ requires in declaration
    // order, so moving a member here can stop the tables below from compiling.
    const char* file = "";
    const char* movie = "";
    // This is an index into the alignment list, where 0 is the empty entry: 1 is LEFT, 5 is MIDDLE
    // and 9 is ABSBOTTOM. Indexes above 5 exist only when one of the switches is on.
    int align = -1;
    const char* vspace = "";
    const char* hspace = "";
    const char* border = "";
    const char* height = "";
    const char* width = "";
    const char* alt = "";
    const char* usemap = "";
    bool controls = false;
    bool fileOpen = false;
    bool mouseOver = false;
    const char* loop = "";
};

// The two numbers are the switches the dialog opens under. A case may fill only fields those
// switches leave open, so a video needs ie set to 1.
struct TagCase {
    const char* what;
    int netscape, ie;
    ImageFields fields;
    const char* tag;
};

// Sizes are copied as typed once accepted, so 007 and 12.6 reach the tag unchanged. Alternate text
// containing double quotes is wrapped in single quotes instead. With both start options ticked,
// MOUSEOVER is written before FILEOPEN, although the file option is clicked first.
TEST_F(ImageDialogTest, OKInsertsTheTagBuiltFromTheFieldsBeforeTheSelection) {
    const std::vector<TagCase> cases = {
        {"the image with alignment, border and alternate text", 1, 0,
         {.file = "img/logo.gif", .align = 1, .border = "0", .alt = "Logo"},
         R"(<IMG SRC="img/logo.gif" ALIGN=LEFT BORDER=0 ALT="Logo">)"},
        {"a video alone, repeated without end", 0, 1, {.movie = "clip.avi", .loop = "INFINITE"},
         R"(<IMG DYNSRC="clip.avi" LOOP=INFINITE>)"},
        {"every field, in the tag's order, each as typed", 0, 1,
         {.file = "a b.gif", .movie = "b.avi", .align = 9, .vspace = "1", .hspace = "2", .border = "3",
          .height = "007", .width = "12.6", .alt = R"(say "hi")", .usemap = "#m", .controls = true,
          .fileOpen = true, .mouseOver = true, .loop = "7"},
         R"(<IMG SRC="a b.gif" DYNSRC="b.avi" ALIGN=ABSBOTTOM VSPACE=1 HSPACE=2 BORDER=3 HEIGHT=007 WIDTH=12.6 ALT='say "hi"' USEMAP="#m" CONTROLS START=MOUSEOVER,FILEOPEN LOOP=7>)"},
        {"start on mouse over only", 0, 1, {.movie = "m.avi", .mouseOver = true},
         R"(<IMG DYNSRC="m.avi" START=MOUSEOVER>)"},
        {"start on file open only", 0, 1, {.movie = "m.avi", .fileOpen = true}, R"(<IMG DYNSRC="m.avi" START=FILEOPEN>)"},
        {"spacing and border accept 0", 1, 1, {.file = "s.gif", .vspace = "0", .hspace = "0", .border = "0"},
         R"(<IMG SRC="s.gif" VSPACE=0 HSPACE=0 BORDER=0>)"},
        {"without switches: size, map and the last standard alignment", 0, 0,
         {.file = "x.gif", .align = 5, .height = "10", .width = "20", .usemap = "#nav"},
         R"(<IMG SRC="x.gif" ALIGN=MIDDLE HEIGHT=10 WIDTH=20 USEMAP="#nav">)"},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.what);
        Switches(c.netscape, c.ie);
        // Offset 5 and length 4 select the word here, giving the tag a selection to stand in front
        // of.
        Given("see: here", 5, 4);
        ImageDialog& dialog = OpenImage();
        const ImageFields& f = c.fields;
        Type(dialog.txtImgFile, f.file);
        // The video file goes in before the check boxes and the repeat list, because those stay
        // closed while this box is empty.
        Type(dialog.txtMovieFile, f.movie);
        if (f.align >= 0) {
            ASSERT_TRUE(driver.selectItem(dialog.cmbImgAlign, f.align));
        }
        Type(dialog.txtVSpace, f.vspace);
        Type(dialog.txtHSpace, f.hspace);
        Type(dialog.txtImgBorder, f.border);
        Type(dialog.txtImgHeight, f.height);
        Type(dialog.txtImgWidth, f.width);
        Type(dialog.txtImgAlt, f.alt);
        Type(dialog.txtImgUseMap, f.usemap);
        if (f.controls) {
            ASSERT_TRUE(driver.click(dialog.chkVideoControls));
        }
        if (f.fileOpen) {
            ASSERT_TRUE(driver.click(dialog.chkVideoFileOpen));
        }
        if (f.mouseOver) {
            ASSERT_TRUE(driver.click(dialog.chkVideoMouseOver));
        }
        // The repeat count can be typed as well as picked: the case with 7 lies outside the
        // offered 1 to 5.
        Type(dialog.cmbVideoLoop, f.loop);
        ASSERT_TRUE(driver.click(dialog.btnImgOK));

        // The empty second argument is the closing half, as IMG has no end tag.
        ExpectWrapped(c.tag, "", ql.ImageSel);
    }
}

// A pointer to member lets the table name a field before any dialog exists; the test applies it to
// the dialog opened for that case.
struct RefusalCase {
    forms::TextBox ImageDialog::*field;
    const char* text;
    const char* message;
};

// Height and width must be above 0, while border and spacing may be 0 but not less. Text that is
// not a plain number gets the same message as a number out of range, so 50% and abc are answered
// like 0. A height of 0.5 is refused as well, although it is above 0.
TEST_F(ImageDialogTest, RefusedNumbersShowTheFieldsMessageAndLeaveEverythingAsItWas) {
    const char* height = "The Image Height must be greater than 0";
    const char* width = "The Image Width must be grater than 0";
    const std::vector<RefusalCase> cases = {
        {&ImageDialog::txtImgHeight, "0", height},
        {&ImageDialog::txtImgHeight, "abc", height},
        {&ImageDialog::txtImgHeight, "50%", height},
        {&ImageDialog::txtImgHeight, "0.5", height},
        {&ImageDialog::txtImgWidth, "0", width},
        {&ImageDialog::txtImgWidth, "40000", width},
        {&ImageDialog::txtImgWidth, "-3", width},
        {&ImageDialog::txtImgBorder, "-1", "The Border Size cannot be less than 0"},
        {&ImageDialog::txtVSpace, "12abc", "The Vertical Space cannot be less than 0"},
        {&ImageDialog::txtHSpace, "-40000", "The Horizontal Space cannot be less than 0"},
    };
    // One enhanced switch has to be on, or the border and spacing boxes would be closed and could
    // not be typed into.
    Switches(1, 0);
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.message);
        Given("abc", 1, 1);
        ImageDialog& dialog = OpenImage();
        fake.messageBox.ClearCalls();
        ASSERT_TRUE(driver.type(dialog.txtImgFile, "a.gif"));
        // The .* operator binds more loosely than the plain dot, so this reads c.field first and
        // then applies it to the dialog.
        forms::TextBox& field = dialog.*c.field;
        ASSERT_TRUE(driver.type(field, c.text));
        ASSERT_TRUE(driver.click(dialog.btnImgOK));

        ASSERT_NO_FATAL_FAILURE(ExpectOneWarning(c.message));
        EXPECT_TRUE(dialog.Visible());
        // The focus must land on the refused field so the user can correct it at once. The main
        // window stays disabled because the dialog is still open over it.
        EXPECT_TRUE(field.hasFocus());
        EXPECT_EQ(document().Text(), "abc");
        EXPECT_FALSE(main().Enabled());
        // Cancelling here frees the dialog for the next case, which must start with empty fields.
        ASSERT_TRUE(driver.click(dialog.btnImgNO));
    }
}

// All three numbers are bad, and they are typed with the width first and the border last. The
// border is still the one reported, so the order of checking does not follow the order of typing,
// and checking stops at the first failure.
TEST_F(ImageDialogTest, OnlyTheFirstRefusalIsReportedAndACorrectedFieldGoesIn) {
    Switches(1, 0);
    Given("", 0, 0);
    ImageDialog& dialog = OpenImage();
    ASSERT_TRUE(driver.type(dialog.txtImgFile, "a.gif"));
    ASSERT_TRUE(driver.type(dialog.txtImgWidth, "0"));
    ASSERT_TRUE(driver.type(dialog.txtImgHeight, "0"));
    ASSERT_TRUE(driver.type(dialog.txtImgBorder, "-1"));
    ASSERT_TRUE(driver.click(dialog.btnImgOK));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "The Border Size cannot be less than 0");

    // Typing replaces what a box held. If it were appended, the height would come out as 05 rather
    // than 5, since sizes are written as typed.
    ASSERT_TRUE(driver.type(dialog.txtImgBorder, "2"));
    ASSERT_TRUE(driver.type(dialog.txtImgHeight, "5"));
    ASSERT_TRUE(driver.type(dialog.txtImgWidth, "6"));
    ASSERT_TRUE(driver.click(dialog.btnImgOK));
    // The count is still 1, the box from the first attempt, so the corrected attempt showed no
    // message.
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(document().Text(), R"(<IMG SRC="a.gif" BORDER=2 HEIGHT=5 WIDTH=6>)");
}

// The expected lists are compared in full, order included. The spacing flag covers the border and
// both spacing fields, and the video flag covers the video file row.
struct SwitchCase {
    int netscape, ie;
    std::vector<std::string> alignments;
    bool spacing;
    bool video;
    std::vector<std::string> repeats;
};

// Either switch brings the longer alignment list and opens border and spacing, but only the ie
// switch opens the video file and fills the repeat list. With both off, the six standard
// alignments remain.
TEST_F(ImageDialogTest, LoadOffersWhatTheSwitchesAllow) {
    const std::vector<std::string> standard = {"", "LEFT", "RIGHT", "TOP", "BOTTOM", "MIDDLE"};
    const std::vector<std::string> all = {"",         "LEFT",    "RIGHT",     "TOP",      "BOTTOM",
                                          "MIDDLE",   "BASELINE", "TEXTTOP", "ABSMIDDLE", "ABSBOTTOM"};
    const std::vector<std::string> repeats = {"", "INFINITE", "1", "2", "3", "4", "5"};
    const std::vector<SwitchCase> cases = {
        {0, 0, standard, false, false, {}},
        {1, 0, all, true, false, {}},
        {0, 1, all, true, true, repeats},
    };
    // An unusual colour is given to the document so that a field matching it must have taken it
    // from there. Open fields are expected to share the document's background and closed ones to
    // differ from it.
    const forms::Color documentColour = 0x00C0FFEE;
    document().BackColor(documentColour);
    for (const SwitchCase& c : cases) {
        // The trace number packs both switches: 10 is netscape alone, 1 is ie alone and 0 is
        // neither.
        SCOPED_TRACE(c.netscape * 10 + c.ie);
        Switches(c.netscape, c.ie);
        ImageDialog& dialog = OpenImage();
        EXPECT_EQ(dialog.cmbImgAlign.items(), c.alignments);
        EXPECT_EQ(dialog.cmbImgAlign.Text(), "");
        // The vector type is spelled out because labels and text boxes have different pointer
        // types, from which a braced list cannot deduce a common one. The list of text boxes
        // further down needs no such help.
        for (forms::Control* field : std::vector<forms::Control*>{&dialog.lblImgBorder, &dialog.txtImgBorder,
                                                                  &dialog.lblVSpace, &dialog.txtVSpace,
                                                                  &dialog.lblHSpace, &dialog.txtHSpace}) {
            SCOPED_TRACE(field->Name());
            EXPECT_EQ(field->Enabled(), c.spacing);
        }
        for (forms::TextBox* box : {&dialog.txtImgBorder, &dialog.txtVSpace, &dialog.txtHSpace}) {
            EXPECT_EQ(box->BackColor() == documentColour, c.spacing) << box->Name();
        }
        EXPECT_EQ(dialog.lblMovieFile.Enabled(), c.video);
        EXPECT_EQ(dialog.txtMovieFile.Enabled(), c.video);
        EXPECT_EQ(dialog.btnMovieBrowse.Enabled(), c.video);
        EXPECT_EQ(dialog.txtMovieFile.BackColor() == documentColour, c.video);
        // With ie on, the list is already filled although the control itself is still closed.
        EXPECT_EQ(dialog.cmbVideoLoop.items(), c.repeats);
        // Whatever the switches, the video options wait for a video file.
        for (forms::Control* option : std::vector<forms::Control*>{&dialog.lblVideoStart, &dialog.chkVideoControls,
                                                                   &dialog.chkVideoFileOpen,
                                                                   &dialog.chkVideoMouseOver, &dialog.lblVideoRepeat,
                                                                   &dialog.cmbVideoLoop}) {
            EXPECT_FALSE(option->Enabled()) << option->Name();
        }
        EXPECT_FALSE(dialog.btnImgOK.Enabled());
        ASSERT_TRUE(driver.click(dialog.btnImgNO));
    }
}

// OK depends on either file box having text, while the video options depend on the video file
// alone. Closing an option does not reset it.
TEST_F(ImageDialogTest, EitherFileEnablesOKAndTheVideoFileTheOptionsWhichKeepTheirValues) {
    Switches(0, 1);
    Given("", 0, 0);
    ImageDialog& dialog = OpenImage();
    ASSERT_TRUE(driver.type(dialog.txtImgFile, "a.gif"));
    EXPECT_TRUE(dialog.btnImgOK.Enabled());
    ASSERT_TRUE(driver.type(dialog.txtMovieFile, "v.avi"));
    EXPECT_TRUE(dialog.chkVideoControls.Enabled());
    EXPECT_TRUE(dialog.cmbVideoLoop.Enabled());
    EXPECT_TRUE(dialog.lblVideoStart.Enabled());
    // Clearing the image must not close OK, because the video file is still there to build a tag
    // from.
    dialog.txtImgFile.Text("");
    EXPECT_TRUE(dialog.btnImgOK.Enabled());
    ASSERT_TRUE(driver.click(dialog.chkVideoControls));
    // Item 2 is the text 1, as the list begins with the empty entry and INFINITE.
    ASSERT_TRUE(driver.selectItem(dialog.cmbVideoLoop, 2));

    // This empties the last file box, so OK and the video options close together, yet the tick and
    // the chosen repeat count stay in place.
    dialog.txtMovieFile.Text("");
    EXPECT_FALSE(dialog.btnImgOK.Enabled());
    EXPECT_FALSE(dialog.chkVideoControls.Enabled());
    EXPECT_FALSE(dialog.cmbVideoLoop.Enabled());
    EXPECT_EQ(dialog.chkVideoControls.Value(), 1);
    EXPECT_EQ(dialog.cmbVideoLoop.Text(), "1");

    ASSERT_TRUE(driver.type(dialog.txtImgFile, "b.gif"));
    ASSERT_TRUE(driver.click(dialog.btnImgOK));
    // The kept values still reach the tag: CONTROLS and LOOP=1 are written although their controls
    // are closed and no video file is named.
    EXPECT_EQ(document().Text(), R"(<IMG SRC="b.gif" CONTROLS LOOP=1>)");
}

// A cancelled choice and a refused one both leave the field as it was; they differ in whether a
// message is expected.
struct BrowseCase {
    const char* what;
    bool video;
    const char* dialogDir;
    std::optional<std::string> chosen;  // nothing: cancelled
    const char* field;                  // the field's text afterwards
    const char* message;                // "": none
};

// Accepted files are written relative to the page's folder. From /home/ann/pages, the file
// /home/ann/img/Logo.GIF lies one level up and becomes ../img/Logo.GIF, with its capitals kept.
// Without a folder there is nothing to be relative to, so the choice is refused with the message
// about the drive.
TEST_F(ImageDialogTest, BrowsingPutsASameDrivePathInTheFieldAndRefusesAnotherDrive) {
    const std::vector<BrowseCase> cases = {
        {"image beside the page's folder, its spelling kept", false, "/home/ann/pages", "/home/ann/img/Logo.GIF",
         "../img/Logo.GIF", ""},
        {"video below the page's folder", true, "/home/ann/pages", "/home/ann/pages/clips/a.avi", "clips/a.avi", ""},
        {"image while the document has no folder", false, "", "/home/ann/img/a.gif", "old",
         "Image file must be located on the same drive as the HTML file."},
        {"video while the document has no folder", true, "", "/tmp/a.avi", "old",
         "Movie file must be located on the same drive as the HTML file."},
        {"cancelled", false, "/home/ann/pages", std::nullopt, "old", ""},
    };
    Switches(0, 1);
    for (const BrowseCase& c : cases) {
        SCOPED_TRACE(c.what);
        fake.messageBox.ClearCalls();
        ql.DialogDir = c.dialogDir;
        ImageDialog& dialog = OpenImage();
        forms::TextBox& field = c.video ? dialog.txtMovieFile : dialog.txtImgFile;
        // The known text old shows whether browsing rewrote the field or left it alone.
        field.Text("old");
        // The casts give both arms of the conditional the same type, a reference to the common
        // base Control.
        ASSERT_NO_FATAL_FAILURE(Browse(c.video ? static_cast<forms::Control&>(dialog.btnMovieBrowse)
                                               : static_cast<forms::Control&>(dialog.btnImgBrowse),
                                       c.chosen));

        // The file request must carry the page's folder and a title that names the kind of file
        // being chosen.
        EXPECT_EQ(ExpectOpenRequest(c.dialogDir).title, c.video ? "Movie File" : "Image File");
        ASSERT_NO_FATAL_FAILURE(ExpectBrowsed(field, "old", c.field, c.message, dialog.btnImgOK));
        ASSERT_TRUE(driver.click(dialog.btnImgNO));
    }
}

// Escape stands for Cancel. Beyond the untouched text and selection, the main window and the
// document must be usable again, with the focus back in the document and the default mouse
// pointer.
TEST_F(ImageDialogTest, CancelLeavesTheDocumentAndItsSelection) {
    Given("abc", 1, 2);
    ImageDialog& dialog = OpenImage();
    ASSERT_TRUE(driver.type(dialog.txtImgFile, "a.gif"));
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(ql.ImageSel.isLoaded());
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 2);
    EXPECT_TRUE(main().Enabled());
    EXPECT_TRUE(document().Enabled());
    EXPECT_TRUE(document().hasFocus());
    EXPECT_EQ(main().MousePointer(), 0);
}

TEST_F(ImageDialogTest, HelpOpensItsTopicAndKeepsTheDialog) {
    ImageDialog& dialog = OpenImage();
    ASSERT_TRUE(driver.click(dialog.btnHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(806));
    EXPECT_TRUE(dialog.Visible());
}

// As Edit Current Tag leaves things: the tag selected, the caret's old place
// saved, the attribute without a field kept aside.
class ImageEditModeTest : public ImageDialogTest {
protected:
    // The tag starts at offset 1, after the x, and is 24 characters long. The y behind it shows
    // that the replacement stops at the tag's end.
    static constexpr const char* kText = R"(x<IMG SRC="old.gif" ID=7>y)";

    // The state has to be in place before Show, and the file name is filled in beforehand because
    // the dialog does not read it from the tag here. The last start tag is set to a recognisable
    // value so a test can tell whether OK changes it.
    ImageDialog& EditTheTag() {
        EditingTag(kText, 1, 24, 3, 0, " ID=7");
        ql.LastStartTag = "<B>";
        ql.ReturnTarget = kReturnToDocument;
        ImageDialog& dialog = *ql.ImageSel;
        dialog.txtImgFile.Text("old.gif");
        dialog.Show();
        return dialog;
    }
};

TEST_F(ImageEditModeTest, OKReplacesTheTagKeepingTheExtraAttributesLast) {
    ImageDialog& dialog = EditTheTag();
    ASSERT_TRUE(driver.type(dialog.txtImgAlt, "A"));
    ASSERT_TRUE(driver.click(dialog.btnImgOK));
    EXPECT_EQ(document().Text(), R"(x<IMG SRC="old.gif" ALT="A" ID=7>y)");
    // The new tag is 32 characters long and starts at offset 1, so 33 puts the caret directly
    // behind it and before the y.
    EXPECT_EQ(document().SelStart(), 33);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    // Inserting through edit mode must leave the remembered start tag alone.
    EXPECT_EQ(ql.LastStartTag, "<B>");
    EXPECT_TRUE(main().Enabled());
    EXPECT_TRUE(document().Enabled());
}

// A refusal may not use up the edit state, or a second OK would no longer know which tag to
// replace or which attributes to keep. The tag therefore stays selected until the dialog is
// closed.
TEST_F(ImageEditModeTest, ARefusalKeepsEditModeAndCancelThenRestoresTheSelection) {
    ImageDialog& dialog = EditTheTag();
    ASSERT_TRUE(driver.type(dialog.txtImgHeight, "0"));
    ASSERT_TRUE(driver.click(dialog.btnImgOK));
    EXPECT_EQ(ql.TagEdit.EditMode, 1);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=7");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 24);

    ASSERT_TRUE(driver.click(dialog.btnImgNO));
    EXPECT_EQ(document().Text(), kText);
    // Cancel puts the caret back at offset 3, where it stood before the tag was selected.
    EXPECT_EQ(document().SelStart(), 3);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    // Cancel ends edit mode but leaves the extra attributes in place, whereas a successful OK
    // empties them.
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=7");
    EXPECT_TRUE(main().Enabled());
    EXPECT_TRUE(document().Enabled());
    EXPECT_FALSE(ql.ImageSel.isLoaded());
}

}  // namespace
}  // namespace quillet::testing
