// New, Open, Save, Save As, Import and Launch Browser as the user meets them:
// the save questions, the captions, the bytes on disk and the failure messages.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "editor/document/file_routines.h"
#include "editor/document/undo.h"
#include "tests/editor/files_fixture.h"
#include "tests/child_process.h"

namespace quillet::testing {
namespace {

using platform::vbCancel;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// Style number that the save-question tests expect the fake message box to have recorded. It is
// the same for New, Open, Exit and Launch Browser, so a command that asked with another set of
// buttons would fail on the number alone.
constexpr int kQuestionStyle = 35;
// Style number expected on the failure messages whose style is checked: a failed save, a failed
// open and a browser that is not set or does not start.
constexpr int kExclamationStyle = 48;

// ---- opening --------------------------------------------------------------------

TEST_F(FilesTest, OpeningGivesEveryBareLfACrAndLeavesEverythingElse) {
    // One file as its bytes on disk beside the text the document must hold after opening it. Both
    // are std::string, so NUL bytes can take part.
    struct Case {
        const char* what;
        std::string file;
        std::string document;
    };
    // An LF gets a CR just when the byte before it is not one. In "a\r\n\nb" the first LF follows
    // a CR and stays, the second follows an LF and gains a CR, which gives "a\r\n\r\nb". The NUL
    // case passes its length, 4 bytes in and 5 out, because a literal without a length would end
    // at the NUL. With (1 << 20) - 1 letters in front, the CR is the last byte of the first
    // megabyte and the LF the first byte of the next.
    const Case cases[] = {
        {"LF line ends", "<P>one\ntwo\n", "<P>one\r\ntwo\r\n"},
        {"an LF first", "\nx", "\r\nx"},
        {"CR LF line ends", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"a lone CR", "one\rtwo", "one\rtwo"},
        {"CR LF then a bare LF", "a\r\n\nb", "a\r\n\r\nb"},
        {"NUL and bytes that are no UTF-8", std::string("a\0\xff\n", 4), std::string("a\0\xff\r\n", 5)},
        {"an empty file", "", ""},
        // A large file comes in pieces of a megabyte: a line end split
        // between two pieces is still one line end.
        {"a CR LF split between pieces", std::string((1 << 20) - 1, 'a') + "\r\nb",
         std::string((1 << 20) - 1, 'a') + "\r\nb"},
        {"a bare LF first in a piece", std::string(1 << 20, 'a') + "\nb", std::string(1 << 20, 'a') + "\r\nb"},
        {"a lone CR last in a piece", std::string((1 << 20) - 1, 'a') + "\rb", std::string((1 << 20) - 1, 'a') + "\rb"},
    };
    StartEditing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / "page.html";
        // Each file opens over an empty document, as a first open does.
        WriteFile(path, "");
        // The document is in its saved state here, so neither this open nor the next one asks a
        // save question, and no answer has to be queued for them.
        OpenThroughMenu(path);
        WriteFile(path, c.file);
        OpenThroughMenu(path);
        // Compared as a bool: EXPECT_EQ would print both texts on a mismatch, and in some cases
        // they are over a megabyte long.
        EXPECT_TRUE(document().Text() == c.document);
        EXPECT_EQ(document().SelStart(), 0);
        EXPECT_EQ(ql.FileSaved, 1);
    }
    // Checked once for the whole loop: a save question or an error message in any round would have
    // left a call behind.
    EXPECT_TRUE(fake.messageBox.Calls().empty());
}

// The edit makes Open ask first, so No is queued before the chosen file. Answers are queued ahead
// of the pick because the command runs through its question and its dialog before pickMenu
// returns.
TEST_F(FilesTest, OpeningNamesTheDocumentAndClearsTheUndoStore) {
    StartEditing();
    Edit("abc");
    AddUndoRecord(ql, 0, "", 1);
    // Without a record in the store beforehand, the check for an empty store at the end would
    // prove nothing.
    ASSERT_GT(main().lstUndoStart.ListCount(), 0);
    fake.messageBox.Answer(vbNo);
    const std::string path = folder / "index.html";
    WriteFile(path, "<HTML>");
    fake.commonDialog.ChooseFile(path);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileOpen"));

    const auto& request = fake.commonDialog.FileRequests().back();
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, "Open File");
    EXPECT_EQ(request.initDir, ql.Settings.SaveDir);
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(document().Text(), "<HTML>");
    EXPECT_EQ(main().Caption(), "Quillet - " + path);
    EXPECT_EQ(ql.CurrentFile, path);
    EXPECT_EQ(ql.DialogDir, folder.path());
    EXPECT_TRUE(main().mnuFileSave.Enabled());
    // The undo store is spread over more than one list, so two of them are checked: clearing just
    // one would leave the lists out of step.
    EXPECT_EQ(main().lstUndoStart.ListCount(), 0);
    EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 0);
    EXPECT_TRUE(document().hasFocus());
}

// The caption and the undo store are reset after the question is answered but before a file is
// chosen, so cancelling the dialog does not bring them back. The text, the name and the modified
// state belong to the document and stay. Cancelling one step earlier, at the question, leaves the
// undo store alone too, as the next test shows.
TEST_F(FilesTest, CancellingTheOpenDialogKeepsTheDocumentButNotItsCaptionOrUndo) {
    StartEditing();
    const std::string path = folder / "kept.html";
    WriteFile(path, "kept");
    OpenThroughMenu(path);
    Edit("x");
    AddUndoRecord(ql, 0, "", 1);
    fake.messageBox.Answer(vbNo);
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileOpen"));

    EXPECT_EQ(main().Caption(), "Quillet");
    // Opening leaves the insertion point at 0, so the typed "x" lands in front of "kept".
    EXPECT_EQ(document().Text(), "xkept");
    EXPECT_EQ(ql.CurrentFile, path);
    EXPECT_EQ(ql.FileSaved, 0);
    EXPECT_EQ(main().lstUndoStart.ListCount(), 0);
}

TEST_F(FilesTest, CancelAtTheOpenQuestionKeepsEverythingTheUndoStoreIncluded) {
    StartEditing();
    Edit("abc");
    AddUndoRecord(ql, 0, "", 1);
    const int pieces = main().lstUndoStart.ListCount();
    // The number of dialogs so far is the base of the comparison, so the check holds whether or
    // not reaching the editor has already shown one.
    const std::size_t dialogs = fake.commonDialog.FileRequests().size();
    fake.messageBox.Answer(vbCancel);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileOpen"));

    EXPECT_EQ(fake.commonDialog.FileRequests().size(), dialogs);
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(main().lstUndoStart.ListCount(), pieces);
    EXPECT_TRUE(document().hasFocus());
}

// A file name of any length, and a file in the root, give its folder.
TEST_F(FilesTest, DialogDirIsTheOpenedFilesFolder) {
    StartEditing();
    const std::string longName = folder / "a-name-well-over-sixteen-characters.html";
    WriteFile(longName, "");
    OpenThroughMenu(longName);
    EXPECT_EQ(ql.DialogDir, folder.path());

    // The file does not exist, so the open ends in an error message that needs its OK. DialogDir
    // still moves to the folder of the name, here the root.
    fake.messageBox.Answer(vbOK);
    OpenThroughMenu("/quillet-test-no-such-file.html");
    EXPECT_EQ(ql.DialogDir, "/");
}

// ---- the save questions --------------------------------------------------------

// New, Open and the exit ask while the save did not happen; each is answered
// Yes (with no name yet, so Save As comes and is cancelled) and then No.
TEST_F(FilesTest, TheLoopingQuestionsAskAgainAfterACancelledSaveAs) {
    // A command that repeats its question until the save succeeds or the user declines, with the
    // exact wording it must use.
    struct Case {
        const char* menu;
        const char* question;
    };
    const Case cases[] = {
        {"mnuFileNew", "Do you want to save the current file before creating a new one?"},
        {"mnuFileOpen", "Do you want to save the current file before opening another one?"},
        {"mnuFileExit", "Do you want to save the current file before exiting Quillet?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        // Each case builds a whole program of its own, since Exit ends the one it runs in. The
        // services are declared first and the driver last, so destruction runs the other way and
        // nothing outlives what it was built on.
        platform::headless::HeadlessServices fresh;
        TempFolder home;
        platform::Services bundle = ServicesIn(fresh, home.path());
        forms::Application program{bundle};
        Quillet editor{program};
        forms::Driver user{program};
        editor.Start();
        // This cancel is for the Open button of the title window. It becomes file request 0, which
        // is why the Save As request is looked up at index 1 below.
        fresh.commonDialog.CancelFile();
        ASSERT_TRUE(user.click(editor.QL_Title->btnTitleOpen));
        ASSERT_TRUE(user.type(editor.main->Document, "text"));

        // The answers are used up in this order: Yes leads to Save As as there is no name, the
        // cancel there leaves the text unsaved, so the same question comes again and No lets the
        // command go on.
        fresh.messageBox.Answer(vbYes);
        fresh.commonDialog.CancelFile();
        fresh.messageBox.Answer(vbNo);
        // After the No, Open goes on to its own file dialog and needs one more cancel. New and
        // Exit show no such dialog, and an answer queued for them would be left over and fail
        // ExpectAllAnswersUsed.
        if (std::string_view(c.menu) == "mnuFileOpen") fresh.commonDialog.CancelFile();
        ASSERT_TRUE(user.pickMenu(*editor.main, c.menu));

        // Two calls mean asked, then asked again. One would mean that the cancelled Save As had
        // counted as a save.
        ASSERT_EQ(fresh.messageBox.Calls().size(), 2u);
        for (const auto& call : fresh.messageBox.Calls()) {
            EXPECT_EQ(call.text, c.question);
            EXPECT_EQ(call.style, kQuestionStyle);
            EXPECT_EQ(call.title, "Quillet");
        }
        const auto& saveAs = fresh.commonDialog.FileRequests().at(1);
        EXPECT_TRUE(saveAs.save);
        EXPECT_EQ(saveAs.title, "Save As...");
        fresh.ExpectAllAnswersUsed();
        if (std::string_view(c.menu) == "mnuFileExit") {
            EXPECT_TRUE(program.ended());
        }
    }
}

// Cancel at any save question ends the command: no dialog, no browser, no exit.
TEST_F(FilesTest, CancelAtEachSaveQuestionEndsTheCommand) {
    // The commands that ask before going on. mnuFileView is Launch Browser, which otherwise
    // differs from the rest in asking just once.
    const char* menus[] = {"mnuFileNew", "mnuFileOpen", "mnuFileView", "mnuFileExit"};
    StartEditing();
    // With a browser path set, the empty list of program starts below shows that Cancel stopped
    // the command, and not that there was no browser to start.
    ql.Settings.BrowserPath = "/usr/bin/browser";
    Edit("unsaved");
    const std::size_t dialogs = fake.commonDialog.FileRequests().size();
    for (const char* menu : menus) {
        SCOPED_TRACE(menu);
        fake.messageBox.Answer(vbCancel);
        ASSERT_TRUE(driver.pickMenu(main(), menu));
        EXPECT_EQ(fake.commonDialog.FileRequests().size(), dialogs);
        EXPECT_TRUE(fake.programStart.Calls().empty());
        EXPECT_FALSE(app.ended());
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(document().hasFocus());
        // Still modified after each Cancel, which is also what makes the next command in the loop
        // ask its question.
        EXPECT_EQ(ql.FileSaved, 0);
    }
    // One question for each of the four menus: Cancel must not bring the question back as a
    // cancelled Save As does.
    EXPECT_EQ(fake.messageBox.Calls().size(), 4u);
}

TEST_F(FilesTest, YesAtTheQuestionSavesANamedDocumentAndGoesOn) {
    StartEditing();
    const std::string path = folder / "named.html";
    WriteFile(path, "old");
    OpenThroughMenu(path);
    Edit("new ");
    fake.messageBox.Answer(vbYes);
    // The one queued cancel is meant for the Open dialog that follows the save. A named document
    // is written straight to its file, so no Save As comes in between to use it up.
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileOpen"));

    // The typed text went in front of the old text, and Yes wrote the result to the file the
    // document was opened from.
    EXPECT_EQ(ReadFile(path), "new old");
    EXPECT_EQ(fake.messageBox.Calls().size(), 1u);
    // Still saved after the cancelled Open dialog: the save had already happened, and cancelling
    // does not undo it.
    EXPECT_EQ(ql.FileSaved, 1);
}

TEST_F(FilesTest, CancelAtTheExitQuestionKeepsTheProgramRunning) {
    StartEditing();
    Edit("unsaved");
    fake.messageBox.Answer(vbCancel);
    // Closing the window takes the same path as the Exit menu, question included, and Cancel must
    // keep the window from closing.
    driver.close(main());

    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(main().Visible());
    EXPECT_TRUE(document().hasFocus());
    EXPECT_EQ(document().Text(), "unsaved");
}

TEST_F(FilesTest, ExitAnsweredYesSavesUnderTheChosenNameAndEnds) {
    StartEditing();
    Edit("<P>");
    const std::string path = folder / "chosen.html";
    fake.messageBox.Answer(vbYes);
    // The document has no name yet, so Yes leads to Save As. Choosing a file there makes the save
    // succeed, which ends the asking after one question, and the program then exits.
    fake.commonDialog.ChooseFile(path);
    driver.close(main());

    EXPECT_TRUE(app.ended());
    EXPECT_EQ(ReadFile(path), "<P>");
    EXPECT_EQ(fake.messageBox.Calls().size(), 1u);
}

TEST_F(FilesTest, LaunchBrowserAsksOnceAndStartsTheBrowserWhateverTheSaveDid) {
    StartEditing();
    ql.Settings.BrowserPath = "/usr/bin/browser";
    const std::string path = folder / "seen.html";
    WriteFile(path, "saved text");
    OpenThroughMenu(path);
    Edit("unsaved ");

    // Yes, then Save As cancelled: no second question.
    main().mnuFileSave.Enabled(false);
    // Save has just been disabled, so Yes goes through Save As although the document has a name.
    // Cancelling there leaves the file unwritten, and the browser starts all the same.
    fake.messageBox.Answer(vbYes);
    fake.commonDialog.CancelFile();
    fake.programStart.Succeed();
    // F2 runs the same command as the View menu entry picked further down.
    ASSERT_TRUE(driver.press(forms::fkey(2)));
    EXPECT_EQ(fake.messageBox.Calls().size(), 1u);
    EXPECT_EQ(fake.messageBox.Calls().at(0).text, "Do you want to save before viewing?");
    EXPECT_EQ(fake.messageBox.Calls().at(0).style, kQuestionStyle);
    ASSERT_EQ(fake.programStart.Calls().size(), 1u);

    // No: the browser shows the file as last saved.
    fake.messageBox.Answer(vbNo);
    fake.programStart.Succeed();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileView"));
    // Neither the Yes with its cancelled Save As nor the No has written the file, so the unsaved
    // text is missing from it.
    EXPECT_EQ(ReadFile(path), "saved text");
    EXPECT_EQ(fake.programStart.Calls().size(), 2u);

    // Cancel ends the command.
    fake.messageBox.Answer(vbCancel);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileView"));
    EXPECT_EQ(fake.programStart.Calls().size(), 2u);
    EXPECT_TRUE(document().hasFocus());
    // An answer left in the queue would mean that a question or a dialog expected above never
    // came, for example Save As after the Yes.
    fake.ExpectAllAnswersUsed();
}

// The browser is started without a shell: the whole name is its one argument.
TEST_F(FilesTest, LaunchBrowserHandsTheFileNameWholeAsTheOneArgument) {
    StartEditing();
    ql.Settings.BrowserPath = "/opt/my browser/run";
    // First round: the document has no file, so the browser is started with no argument at all,
    // not with an empty one. The space in the program's path must not split it either.
    fake.programStart.Succeed();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileView"));
    ASSERT_EQ(fake.programStart.Calls().size(), 1u);
    EXPECT_EQ(fake.programStart.Calls()[0].program, "/opt/my browser/run");
    EXPECT_FALSE(fake.programStart.Calls()[0].argument.has_value());

    // A shell would split this name at the spaces, end the command at the semicolon and run what
    // stands in $( ). The argument must equal the path character for character, with no quotes or
    // escapes added.
    const std::string path = folder / "my page; $(touch x) & more.html";
    WriteFile(path, "");
    OpenThroughMenu(path);
    fake.programStart.Succeed();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileView"));
    EXPECT_EQ(fake.programStart.Calls().at(1).argument, path);
}

TEST_F(FilesTest, LaunchBrowserReportsAMissingPathAndABrowserThatWillNotStart) {
    StartEditing();
    // First failure: no browser path is set, so the command stops at its message and tries to
    // start nothing.
    fake.messageBox.Answer(vbOK);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileView"));
    EXPECT_TRUE(fake.programStart.Calls().empty());

    ql.Settings.BrowserPath = "/no/such/browser";
    // Second failure: a path is set but the start fails. The user gets a fixed text that points to
    // the Options screen, and the system's reason given here does not appear in it.
    fake.programStart.Fail("No such file or directory");
    fake.messageBox.Answer(vbOK);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileView"));

    ASSERT_EQ(fake.messageBox.Calls().size(), 2u);
    EXPECT_EQ(fake.messageBox.Calls()[0].text, "Path to HTML Browser not set");
    EXPECT_EQ(fake.messageBox.Calls()[1].text,
              "An error occured loading the specified browser.\r\nCheck the path in the Options screen");
    for (const auto& call : fake.messageBox.Calls()) {
        EXPECT_EQ(call.style, kExclamationStyle);
        EXPECT_EQ(call.title, "Quillet");
    }
    EXPECT_TRUE(document().hasFocus());
}

// ---- saving -------------------------------------------------------------------------

// A file that starts with a UTF-16 byte-order mark is read without the
// bare-LF rule, whose CR would land inside each of its line ends.
TEST_F(FilesTest, AnUnchangedFileSavesBackByteForByteAndNeverGrows) {
    // The explicit lengths keep the NUL bytes of the two UTF-16 files. The first file mixes CR LF,
    // a lone CR and a byte that is not valid UTF-8, but holds no bare LF: opening would give that
    // a CR, and the file could not come back byte for byte.
    const std::string files[] = {
        std::string("<P>\r\nline\rlone CR\r\n\xC3\xA9\xFF", 22),
        std::string("\xFF\xFE<\0P\0>\0\r\0\n\0\xE9\0\r\0\n\0", 18),
        std::string("\xFE\xFF\0<\0P\0>\0\r\0\n\0\xE9\0\r\0\n", 18),
    };
    StartEditing();
    for (const std::string& bytes : files) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const std::string path = folder / "same.html";
        WriteFile(path, bytes);
        // Several rounds on the same file, so that a byte added by an open or a save would add up
        // and show as growth.
        for (int round = 0; round < 3; ++round) {
            OpenThroughMenu(path);
            ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSave"));
        }
        EXPECT_EQ(ReadFile(path), bytes);
    }
}

TEST_F(FilesTest, SaveAsNamesTheDocumentAndFollowsSaveToTheNewName) {
    StartEditing();
    Edit("<B>");
    const std::string path = folder / "saved as.html";
    fake.commonDialog.ChooseFile(path);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSaveas"));

    const auto& request = fake.commonDialog.FileRequests().back();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Save As...");
    // Save As starts in DialogDir, the folder that follows the files opened.
    EXPECT_EQ(request.initDir, ql.DialogDir);
    // The title "Save As..." lasts for the one request. The dialog is shared with Open, so it must
    // carry its own title again afterwards.
    EXPECT_EQ(htmlDialog().DialogTitle, "Open File");
    EXPECT_EQ(ReadFile(path), "<B>");
    EXPECT_EQ(main().Caption(), "Quillet - " + path);
    EXPECT_EQ(ql.CurrentFile, path);
    EXPECT_EQ(ql.FileSaved, 1);
    EXPECT_TRUE(main().mnuFileSave.Enabled());

    // The insertion point still stands behind "<B>", so the text becomes "<B><I>". Ctrl+S then
    // writes to the name chosen in Save As without another dialog.
    Edit("<I>");
    ASSERT_TRUE(driver.press(forms::ctrl('S')));
    EXPECT_EQ(ReadFile(path), "<B><I>");
}

// The cancel sets the Save entry from the state of the document: enabled while nothing is unsaved,
// even without a name, and disabled once there is an edit. The next test starts from the first of
// these states.
TEST_F(FilesTest, CancellingSaveAsSetsSaveByWhetherTheDocumentIsSaved) {
    StartEditing();
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSaveas"));
    EXPECT_TRUE(main().mnuFileSave.Enabled());

    Edit("x");
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSaveas"));
    EXPECT_FALSE(main().mnuFileSave.Enabled());
    EXPECT_EQ(ql.CurrentFile, "");
}

// With Save enabled but no name (a cancelled Save As of an unchanged, unnamed
// document), Save asks for the name instead of doing nothing.
TEST_F(FilesTest, SaveWithoutANameRunsSaveAs) {
    StartEditing();
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSaveas"));
    ASSERT_TRUE(main().mnuFileSave.Enabled());
    Edit("text");

    const std::string path = folder / "first.html";
    // Save finds no current name and passes on to Save As, which takes this choice. The title
    // checked below shows that it was the Save As dialog that came up.
    fake.commonDialog.ChooseFile(path);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSave"));
    EXPECT_EQ(fake.commonDialog.FileRequests().back().title, "Save As...");
    EXPECT_EQ(ReadFile(path), "text");
    EXPECT_EQ(ql.FileSaved, 1);
}

TEST_F(FilesTest, AFailedSaveIsReportedAndLeavesTheDocumentModified) {
    StartEditing();
    Edit("text");
    // The folder does not exist, so the file cannot be created and the system's reason becomes the
    // second line of the message.
    const std::string path = folder / "no-such-folder/page.html";
    fake.commonDialog.ChooseFile(path);
    fake.messageBox.Answer(vbOK);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSaveas"));

    ASSERT_EQ(fake.messageBox.Calls().size(), 1u);
    EXPECT_EQ(fake.messageBox.Calls()[0].text, "There was a problem saving the file:\r\nNo such file or directory");
    EXPECT_EQ(fake.messageBox.Calls()[0].style, kExclamationStyle);
    EXPECT_EQ(fake.messageBox.Calls()[0].title, "Quillet");
    EXPECT_EQ(ql.FileSaved, 0);
    EXPECT_EQ(main().Caption(), "Quillet");
    // A failed Save As still takes over the chosen name, but the caption stays plain, Save is
    // disabled and the document remains modified.
    EXPECT_EQ(ql.CurrentFile, path);
    EXPECT_FALSE(main().mnuFileSave.Enabled());
    // The mouse pointer must be back to its default after a failure as well, or the window would
    // go on looking busy.
    EXPECT_EQ(fake.screen.GetMousePointer(), platform::vbDefault);
}

// Permissions bind only a user without root rights: as root, the save runs in
// a child process that has dropped them.
TEST_F(FilesTest, SavingOverAReadOnlyFileFailsWithTheSystemsReason) {
    StartEditing();
    const std::string path = folder / "locked.html";
    WriteFile(path, "locked");
    ::chmod(path.c_str(), 0444);
    OpenThroughMenu(path);
    Edit("x");
    // The work may run in another process, where a failed expectation would not reach this test.
    // It therefore returns what it saw as strings, and the comparison is made here. The file is
    // opened and edited beforehand, so just the save runs without root rights.
    const auto seen = test_support::AsUnprivilegedUser(folder.path(), [&]() -> test_support::Observations {
        fake.messageBox.Answer(vbOK);
        if (!driver.pickMenu(main(), "mnuFileSave")) return {"Save could not be picked"};
        test_support::Observations seen = MessageTexts();
        seen.push_back(ReadFile(path));
        seen.push_back("FileSaved=" + std::to_string(ql.FileSaved));
        seen.push_back(main().Caption());
        return seen;
    });
    // An empty result means that there was no unprivileged user to switch to, so the test is
    // skipped instead of passing without having tried the save.
    if (!seen) GTEST_SKIP() << "no user without root rights to run as";
    // Unlike a failed Save As, a failed Save of a named document keeps the name in its caption.
    EXPECT_EQ(*seen, (test_support::Observations{"There was a problem saving the file:\r\nPermission denied", "locked",
                                                 "FileSaved=0", "Quillet - " + path}));
}

// Past a real file size limit, in a child process that starts the program
// with the signal's default action (ending the process): the save fails with
// the system's reason, the old file stays whole, no temporary file is left
// and the unsaved text is still there, marked modified.
TEST_F(FilesTest, AFileSizeLimitFailsTheSaveWithoutEndingTheProgram) {
    const std::string path = folder / "precious.html";
    WriteFile(path, "precious");
    // The limit and the signal setting belong to a process and would disturb the tests that
    // follow, so both are changed in a child. The program is started inside it as well, so that it
    // starts with the signal at its default and has to cope with it itself.
    const test_support::Observations seen = test_support::InChildProcess(
        [&]() -> test_support::Observations {
            StartEditing();
            OpenThroughMenu(path);
            Edit(std::string(200, 'x'));
            rlimit small {};
            if (::getrlimit(RLIMIT_FSIZE, &small) != 0) return {"no file size limit to read"};
            // The text to save is 200 + 8 = 208 bytes long, so the write must cross the limit of
            // 100. Only the soft limit is lowered, and the hard one stays as it was read.
            small.rlim_cur = 100;
            if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return {"no file size limit to set"};
            fake.messageBox.Answer(vbOK);
            if (!driver.pickMenu(main(), "mnuFileSave")) return {"Save could not be picked"};
            test_support::Observations seen = MessageTexts();
            seen.push_back(ReadFile(path));
            // Each name in the folder becomes an observation of its own. A temporary file left by
            // the failed save would add a string and break the comparison, which expects just
            // "precious.html".
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                seen.push_back(entry.path().filename().string());
            seen.push_back("FileSaved=" + std::to_string(ql.FileSaved));
            seen.push_back(document().Text());
            return seen;
        },
        [] {
            // At its default action, SIGXFSZ ends a process that writes past the limit. The child
            // can report its observations only if the program has changed that before it saves.
            std::signal(SIGXFSZ, SIG_DFL);
            return std::string();
        });
    EXPECT_EQ(seen, (test_support::Observations{"There was a problem saving the file:\r\nFile too large", "precious",
                                                "precious.html", "FileSaved=0", std::string(200, 'x') + "precious"}));
}

// A file with a second name is written in place, so that both names keep
// showing the one file; when that write fails half-way (past a file size
// limit), the message says where the whole copy of the old file is.
TEST_F(FilesTest, AHardLinkedFileIsSavedInPlaceAndAFailureNamesTheCopy) {
    const std::string path = folder / "page.html", other = folder / "other name.html";
    WriteFile(path, "precious");
    // A hard link gives one file two names. Replacing the file by renaming a new one over it would
    // move just one name and leave the other on the old contents.
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    StartEditing();
    OpenThroughMenu(path);
    Edit("saved ");
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSave"));
    // Read through the other name: the new text appears there only because the save wrote into the
    // same file.
    EXPECT_EQ(ReadFile(other), "saved precious");
    EXPECT_TRUE(fake.messageBox.Calls().empty());

    const test_support::Observations seen = test_support::InChildProcess(
        [&]() -> test_support::Observations {
            // The text is now "saved ", 200 letters and "precious", 214 bytes in all, so writing
            // it in place breaks off at the limit of 100 and the old contents survive only in the
            // copy.
            Edit(std::string(200, 'x'));
            rlimit small {};
            if (::getrlimit(RLIMIT_FSIZE, &small) != 0) return {"no file size limit to read"};
            small.rlim_cur = 100;
            if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return {"no file size limit to set"};
            fake.messageBox.Answer(vbOK);
            if (!driver.pickMenu(main(), "mnuFileSave")) return {"Save could not be picked"};
            // The name of the copy carries the id of the process that saves, so it has to be put
            // together here in the child. The parent has another id.
            const std::string copy = folder / ("." + std::to_string(::getpid()) + "-0.bak");
            test_support::Observations seen = MessageTexts();
            // The parent cannot know the name of the copy, so the message is compared here and
            // reduced to fixed words. The full message stays in seen[0] and is printed if the
            // comparison fails.
            seen.push_back(seen.back() == "There was a problem saving the file:\r\nFile too large\r\n"
                                          "The file as it was is kept in " + copy
                               ? "the copy named"
                               : "another copy");
            seen.push_back(ReadFile(copy));
            seen.push_back("FileSaved=" + std::to_string(ql.FileSaved));
            return seen;
        },
        [] {
            // Ignored, the signal no longer ends the process, and a write past the limit returns
            // the error "File too large" instead.
            std::signal(SIGXFSZ, SIG_IGN);
            return std::string();
        });
    // An early return gives a single string, so the size is asserted before the elements are read
    // by index.
    ASSERT_EQ(seen.size(), 4u) << ::testing::PrintToString(seen);
    EXPECT_EQ(seen[1], "the copy named") << seen[0];
    // The copy holds the file as it was before the failed save, which is the result of the first
    // save and not the original "precious".
    EXPECT_EQ(seen[2], "saved precious");
    EXPECT_EQ(seen[3], "FileSaved=0");
}

TEST_F(FilesTest, SavingThroughASymbolicLinkWritesItsTargetAndKeepsItsMode) {
    StartEditing();
    const std::string target = folder / "real.html";
    const std::string link = folder / "link.html";
    WriteFile(target, "old");
    ::chmod(target.c_str(), 0640);
    // The link's target is relative and is resolved from the folder of the link, where real.html
    // lies.
    std::filesystem::create_symlink("real.html", link);
    OpenThroughMenu(link);
    Edit("new ");
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSave"));

    // The link must still be a link: a save that replaced the name it was given would have put a
    // regular file here and left real.html with the old text.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new old");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file type from st_mode and keeps the permission bits. A save that made a
    // new file without copying the mode would get the default permissions instead of 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// ---- opening what cannot be read ------------------------------------------------

// A name with no file yet is adopted, so that Save creates the file.
TEST_F(FilesTest, OpeningAMissingFileGivesAnEmptyDocumentNamedAfterIt) {
    StartEditing();
    Edit("old text");
    const std::string path = folder / "new.html";
    // Used up in this order: No to the save question, then the chosen file, then OK to the error
    // message. The error is therefore the last message recorded, not the first.
    fake.messageBox.Answer(vbNo);
    fake.commonDialog.ChooseFile(path);
    fake.messageBox.Answer(vbOK);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileOpen"));

    EXPECT_EQ(fake.messageBox.Calls().back().text,
              "There was an error opening the file " + path + "\r\nNo such file or directory");
    EXPECT_EQ(fake.messageBox.Calls().back().style, kExclamationStyle);
    // The old text is given up even though nothing could be read, because the document now stands
    // for the new, still empty name.
    EXPECT_EQ(document().Text(), "");
    EXPECT_EQ(main().Caption(), "Quillet - " + path);
    EXPECT_EQ(ql.CurrentFile, path);
    EXPECT_TRUE(main().mnuFileSave.Enabled());

    Edit("made");
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSave"));
    EXPECT_EQ(ReadFile(path), "made");
}

// A file that exists but cannot be read is never adopted: the next Save would
// overwrite it with a document that never held its text. The document stays
// whole whatever its size, and a file that reads then takes its place.
TEST_F(FilesTest, OpeningAFileThatCannotBeReadKeepsTheCurrentDocument) {
    // A small page and one of about three megabytes, since a long text might be handled in parts.
    // Its lines end in CR LF, so opening leaves it as it is and it can be compared with the string
    // that was written.
    std::string pageOfMegabytes;
    while (pageOfMegabytes.size() < 3'000'000) pageOfMegabytes += "<P>a line of the page</P>\r\n";
    const std::string currents[] = {"current", pageOfMegabytes};
    StartEditing();
    const std::string unreadable = folder / "a folder.html";
    // A directory exists but cannot be read as a file, and this holds for root as well, whom a
    // file without read permission would not stop.
    std::filesystem::create_directory(unreadable);
    const std::string other = folder / "other.html";
    WriteFile(other, "<P>other\n");
    for (const std::string& text : currents) {
        SCOPED_TRACE(text.size());
        const std::string current = folder / "current.html";
        WriteFile(current, text);
        OpenThroughMenu(current);
        // Drops the calls recorded so far, so that MessageTexts() below returns just the message
        // of the open that fails.
        fake.messageBox.ClearCalls();
        fake.messageBox.Answer(vbOK);
        OpenThroughMenu(unreadable);

        EXPECT_EQ(MessageTexts(),
                  std::vector<std::string>{"There was an error opening the file " + unreadable + "\r\nIs a directory"});
        EXPECT_EQ(ql.CurrentFile, current);
        // The caption falls back to the plain form although the document keeps its name and Save
        // stays enabled for it.
        EXPECT_EQ(main().Caption(), "Quillet");
        EXPECT_TRUE(document().Text() == text);
        EXPECT_EQ(ql.FileSaved, 1);
        EXPECT_TRUE(main().mnuFileSave.Enabled());
        EXPECT_EQ(fake.screen.GetMousePointer(), platform::vbDefault);

        // The failed open left the document marked saved, so this one goes through without a
        // question and replaces text and name as usual.
        OpenThroughMenu(other);
        EXPECT_EQ(document().Text(), "<P>other\r\n");
        EXPECT_EQ(ql.CurrentFile, other);
        EXPECT_EQ(ql.FileSaved, 1);
    }
}

// What is no regular file, or claims more bytes than memory holds, is refused
// at once with the reason, and the document stays exactly as it was: its
// text, selection, saved state and undo store. Then it is edited and saved
// as before.
TEST_F(FilesTest, OpeningWhatIsNoRegularFileOrCannotFitLeavesTheDocumentAsItWas) {
    const std::string fifo = folder / "pipe.html", sparse = folder / "sparse.html";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WriteFile(sparse, "");
    // Stretches the empty file to 2^40 bytes without writing any. The shift is done in off_t, as
    // an int would be too narrow for it.
    ASSERT_EQ(::truncate(sparse.c_str(), off_t{1} << 40), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {fifo, "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {sparse, "Too large for the memory available"},
    };
    StartEditing();
    const std::string current = folder / "current.html";
    WriteFile(current, "<P>current</P>");
    OpenThroughMenu(current);
    Edit("<B>");
    AddUndoRecord(ql, 0, "", 3);
    // In "<B><P>current</P>" the three characters from position 4 are "P>c". A selection in the
    // middle of the text shows whether a refused open moves it.
    ASSERT_TRUE(driver.select(document(), 4, 3));
    const int undoPieces = main().lstUndoStart.ListCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        fake.messageBox.ClearCalls();
        // The document is modified, so each open asks first. No lets it go on to the dialog, and
        // still the refused file must not cost the unsaved text.
        fake.messageBox.Answer(vbNo);
        fake.commonDialog.ChooseFile(c.path);
        fake.messageBox.Answer(vbOK);
        ASSERT_TRUE(driver.pickMenu(main(), "mnuFileOpen"));

        EXPECT_EQ(MessageTexts().back(), "There was an error opening the file " + c.path + "\r\n" + c.reason);
        EXPECT_EQ(document().Text(), "<B><P>current</P>");
        EXPECT_EQ(document().SelStart(), 4);
        EXPECT_EQ(document().SelLength(), 3);
        EXPECT_EQ(ql.FileSaved, 0);
        EXPECT_EQ(main().lstUndoStart.ListCount(), undoPieces);
        EXPECT_EQ(ql.CurrentFile, current);
        EXPECT_EQ(fake.screen.GetMousePointer(), platform::vbDefault);
        EXPECT_TRUE(document().hasFocus());
    }
    ql.CurrentFile = current;
    // Typing replaces the selection "P>c" that has survived the three refusals, which turns
    // "<B><P>current</P>" into "<B><xurrent</P>". The save then writes that to the document's own
    // file.
    ASSERT_TRUE(driver.type(document(), "x"));
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSave"));
    EXPECT_EQ(ReadFile(current), "<B><xurrent</P>");
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro of its own, while Clang can be asked through
// __has_feature. Either way the tests below have one name to look for.
#define QUILLET_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The question stands in an #if of its own because a preprocessor without __has_feature could not
// parse it in the same condition as the defined() test.
#define QUILLET_ADDRESS_SANITIZER 1
#endif
#endif

// Limits the process's address space to what it uses now and `more` bytes;
// what went wrong, or "". Free memory at the top of the heap that earlier
// tests left would take a large block within the limit: it goes back to the
// system first.
std::string LimitAddressSpaceToMore(std::size_t more) {
    ::malloc_trim(0);
    // The first number in statm is the size of the whole address space in pages. At 4096 bytes a
    // page, 50,000 pages are 204,800,000 bytes, and the limit becomes that plus `more`.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long long pages = 0;
    if (statm == nullptr || std::fscanf(statm, "%llu", &pages) != 1) return "no size of the address space";
    std::fclose(statm);
    rlimit limit {};
    // The hard limit is lowered together with the soft one, and a process without privileges
    // cannot raise it again. Call this only in a child process, or the rest of the tests would run
    // under the limit.
    limit.rlim_cur = limit.rlim_max =
        static_cast<rlim_t>(pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE)) + more);
    return ::setrlimit(RLIMIT_AS, &limit) == 0 ? "" : "no limit of the address space";
}

// Under a limit of the address space that the file's size just fits, the
// reading runs out of memory on the way: the open ends as its message with
// the system's reason, and the document is as it was. (Without the limit a
// file this size opens.)
TEST_F(FilesTest, MemoryThatRunsOutDuringAnOpenEndsAsItsMessage) {
#ifdef QUILLET_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's own memory cannot live under a limit of the address space";
#endif
    const std::string big = folder / "big.html";
    // 167,772,160 bytes. The file is only stretched to this size and reads as zeros, so it holds
    // no line ends for the conversion to change.
    constexpr off_t kBig = 160 << 20;
    WriteFile(big, "");
    ASSERT_EQ(::truncate(big.c_str(), kBig), 0);
    const test_support::Observations seen = test_support::InChildProcess([&]() -> test_support::Observations {
        StartEditing();
        const std::string current = folder / "current.html";
        WriteFile(current, "<P>current</P>");
        OpenThroughMenu(current);
        Edit("<B>");
        AddUndoRecord(ql, 0, "", 3);
        const int undoPieces = main().lstUndoStart.ListCount();
        // Leaves room for the 160 megabytes of the file and 8 more. That is enough for the file to
        // be accepted by its size, but not for what the reading needs besides, so the failure
        // comes on the way and not as "Too large for the memory available".
        if (const std::string problem = LimitAddressSpaceToMore(kBig + (8 << 20)); !problem.empty()) return {problem};
        fake.messageBox.Answer(vbNo);
        fake.commonDialog.ChooseFile(big);
        fake.messageBox.Answer(vbOK);
        if (!driver.pickMenu(main(), "mnuFileOpen")) return {"Open could not be picked"};
        // The messages are not cleared before the open, so the save question comes first in the
        // expected list and the error second.
        test_support::Observations seen = MessageTexts();
        seen.push_back(document().Text());
        seen.push_back("FileSaved=" + std::to_string(ql.FileSaved));
        seen.push_back(main().lstUndoStart.ListCount() == undoPieces ? "undo kept" : "undo changed");
        return seen;
    });
    EXPECT_EQ(seen, (test_support::Observations{
                        "Do you want to save the current file before opening another one?",
                        "There was an error opening the file " + big + "\r\nCannot allocate memory",
                        "<B><P>current</P>", "FileSaved=0", "undo kept"}));
}

// An Import that has read and converted its file but finds no memory to put
// it into the document changes nothing: the text (the selection it was to
// replace included) and the undo store are as they were, so a later Undo
// takes back the edit before. (A failed Import
// marks the document modified, as it always has.)
TEST_F(FilesTest, MemoryThatRunsOutDuringAnImportChangesNothing) {
#ifdef QUILLET_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's own memory cannot live under a limit of the address space";
#endif
    // With 40 megabytes each for document and file, the limit set below allows 2 * 40 + 40 / 2 + 8
    // = 108 more. The file and its converted copy take 80 of them, which leaves 28, while the
    // grown document needs a new block of about 80 beside the old one. Changing one of the sizes
    // means working this out again, or the memory runs out at another step.
    constexpr std::size_t kDocument = 40 << 20;
    constexpr off_t kPart = 40 << 20;
    const std::string part = folder / "part.txt";
    WriteFile(part, "");
    ASSERT_EQ(::truncate(part.c_str(), kPart), 0);
    const test_support::Observations seen = test_support::InChildProcess([&]() -> test_support::Observations {
        StartEditing();
        document().Text(std::string(kDocument, 'a'));
        ql.FileSaved = 1;
        Edit("<B>");
        // Compared in place: a copy of the document would not fit under the limit.
        auto textIs = [&](std::string_view front) {
            // Looks at the document through a view: first its length, then the front, then that
            // nothing but 'a' follows. A lost or doubled stretch shows in the length even where
            // the letters still match.
            const std::string_view now = std::string_view(document().Text());
            return now.size() == front.size() + kDocument && now.substr(0, front.size()) == front &&
                   now.find_first_not_of('a', front.size()) == std::string_view::npos;
        };
        const int undoPieces = main().lstUndoStart.ListCount();
        // The file and its converted copy fit; the document grown by it, beside
        // its old buffer, does not.
        if (const std::string problem = LimitAddressSpaceToMore(2 * kPart + kDocument / 2 + (8 << 20)); !problem.empty())
            return {problem};
        // Selects ten of the letters behind "<B>". If the import removed the selection before it
        // found the memory to insert, the text would be ten characters short.
        if (!driver.select(document(), 3, 10)) return {"no selection"};
        fake.commonDialog.ChooseFile(part);
        fake.messageBox.Answer(vbOK);
        if (!driver.pickMenu(main(), "mnuFileImport")) return {"Import could not be picked"};
        test_support::Observations seen = MessageTexts();
        seen.push_back(textIs("<B>") ? "text kept" : "text changed");
        seen.push_back("FileSaved=" + std::to_string(ql.FileSaved));
        seen.push_back(main().lstUndoStart.ListCount() == undoPieces ? "undo kept" : "undo changed");
        // Undo must still fit the text. It takes back the last key of "<B>", the ">", and leaves
        // "<B" in front of the letters. A record left by the failed import would make it change
        // the wrong place.
        Undo(ql);
        seen.push_back(textIs("<B") ? "undo takes back the last key" : "undo damages the text");
        return seen;
    });
    EXPECT_EQ(seen, (test_support::Observations{"There was an error opening the file " + part +
                                                    "\r\nCannot allocate memory",
                                                "text kept", "FileSaved=0", "undo kept",
                                                "undo takes back the last key"}));
}

// ---- import ---------------------------------------------------------------------------

TEST_F(FilesTest, ImportReplacesTheSelectionMarksModifiedAndUndoTakesItBack) {
    StartEditing();
    const std::string path = folder / "doc.html";
    WriteFile(path, "Hello World!");
    OpenThroughMenu(path);
    const std::string part = folder / "part.txt";
    WriteFile(part, "big\nTown");
    // A folder that differs from DialogDir. The request must show it unchanged, because Import
    // uses the dialog's own folder, whereas Save As sets the folder from DialogDir.
    htmlDialog().InitDir = "/somewhere/else";
    // Five characters from position 6 are "World". The import puts "big\r\nTown" in their place,
    // its bare LF converted as in an open, and the "!" behind stays.
    ASSERT_TRUE(driver.select(document(), 6, 5));
    fake.commonDialog.ChooseFile(part);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileImport"));

    const auto& request = fake.commonDialog.FileRequests().back();
    EXPECT_EQ(request.title, "Import File");
    EXPECT_EQ(request.initDir, "/somewhere/else");
    EXPECT_EQ(htmlDialog().DialogTitle, "Open File");
    EXPECT_EQ(document().Text(), "Hello big\r\nTown!");
    EXPECT_EQ(ql.FileSaved, 0);
    // The imported file does not become the current one: caption, name and the next Save still
    // belong to doc.html.
    EXPECT_EQ(main().Caption(), "Quillet - " + path);
    EXPECT_EQ(ql.CurrentFile, path);
    EXPECT_TRUE(document().hasFocus());

    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSave"));
    EXPECT_EQ(ReadFile(path), "Hello big\r\nTown!");

    // One Undo takes back the whole import, the replaced selection included, and the save in
    // between has not emptied the undo store.
    Undo(ql);
    EXPECT_EQ(document().Text(), "Hello World!");
}

TEST_F(FilesTest, ImportKeepsTheBytesOfAUtf16File) {
    StartEditing();
    const std::string part = folder / "part.txt";
    // The literal is split after \xFE because a hex escape takes in all the hex digits that
    // follow, and the "a" would become part of it. The length of 8 keeps the NUL bytes.
    const std::string bytes("\xFF\xFE" "a\0\r\0\n\0", 8);
    WriteFile(part, bytes);
    fake.commonDialog.ChooseFile(part);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileImport"));
    // The LF follows a NUL here and would count as bare, so an import that converted this file
    // would come out one byte longer.
    EXPECT_EQ(document().Text(), bytes);
}

// Import reads only a regular file too: a named pipe or a device is refused at
// once, with the reason.
TEST_F(FilesTest, AFailedImportChangesNoTextButMarksTheDocumentModified) {
    const std::string missing = folder / "missing.txt", fifo = folder / "pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {missing, "No such file or directory"},
        {fifo, "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
    };
    StartEditing();
    const std::string path = folder / "doc.html";
    WriteFile(path, "text");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts each case from a document that is open and saved, so that the modified mark found
        // below can only come from the failed import.
        OpenThroughMenu(path);
        fake.messageBox.ClearCalls();
        fake.commonDialog.ChooseFile(c.path);
        fake.messageBox.Answer(vbOK);
        ASSERT_TRUE(driver.pickMenu(main(), "mnuFileImport"));

        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There was an error opening the file " + c.path + "\r\n" +
                                                           c.reason});
        EXPECT_EQ(document().Text(), "text");
        EXPECT_EQ(ql.FileSaved, 0);
        // Set back by hand. Otherwise the open in the next round would ask its save question, for
        // which no answer is queued.
        ql.FileSaved = 1;
    }

    // A cancelled Import, unlike a failed one, leaves the document marked as saved.
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileImport"));
    EXPECT_EQ(ql.FileSaved, 1);
}

// ---- the common dialogs -------------------------------------------------------------

TEST_F(FilesTest, CommonHoldsTheFourDialogsWithTheirPresets) {
    // The presets must be there as soon as the program has started, before a document window is
    // used.
    ql.Start();
    struct Expected {
        // A reference, so that the check reads the dialogs of the Common window themselves and not
        // copies.
        forms::CommonDialog& dialog;
        const char* title;
        const char* filter;
        int flags;
    };
    CommonWindow& common = *ql.Common;
    // A filter is a row of pairs, each a description and its patterns, with "|" between all the
    // parts. The long ones are written as adjacent literals, which the compiler joins, so a "|"
    // missing at a seam would shift the pairs behind it.
    const Expected presets[] = {
        {common.CMDialogHTML, "Open File", "HTML Files (*.html;*.htm)|*.html;*.htm|Plain Text (*.txt)|*.txt", 2054},
        {common.CMDialogPIC, "Image File", "Pictures (*.jpg;*.gif)|*.gif;*.jpg|GIFs (*.gif)|*.gif|JPEGs (*.jpg)|*.jpg",
         4},
        {common.CMDialogSND, "Sound File",
         "Sounds (*.au;*.wav;*.mid)|*.au;*.wav;*.mid|Audio (*.au)|*.au|Waves (*.wav)|*.wav|MIDIs (*.mid)|*.mid", 4},
        {common.CMDialogMOV, "Movie File",
         "All (*.avi;*.wrl;*.wrz;*.flr)|*.avi;*.wrl;*.wrz;*.flr|Movies (*.avi)|*.avi|VRMLs (*.wrl;*.wrz;*.flr)|*.wrl;"
         "*.wrz;*.flr",
         4},
    };
    for (const Expected& preset : presets) {
        SCOPED_TRACE(preset.title);
        EXPECT_EQ(preset.dialog.DialogTitle, preset.title);
        EXPECT_EQ(preset.dialog.Filter, preset.filter);
        EXPECT_EQ(preset.dialog.Flags, preset.flags);
        EXPECT_FALSE(preset.dialog.CancelError);
    }
    EXPECT_EQ(common.Caption(), "Common");
    // The window only holds the dialogs for the others to use and must not appear on the screen.
    EXPECT_FALSE(common.Visible());
}

// Once a colour button has switched the cancel error on, a cancelled Save As
// still saves nothing and reports nothing.
TEST_F(FilesTest, ACancelReportedAsAnErrorIsStillJustACancel) {
    StartEditing();
    htmlDialog().CancelError = true;
    Edit("x");
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileSaveas"));
    // The second cancel goes to the Import dialog, which is the same shared dialog with
    // CancelError still on. There too it must end quietly, with no message and the text unchanged.
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileImport"));
    EXPECT_TRUE(fake.messageBox.Calls().empty());
    EXPECT_EQ(document().Text(), "x");
    EXPECT_EQ(ql.CurrentFile, "");
}

// The three captions are made from the name alone, without a running program. The last form takes
// a folder instead of a file, for a document that has no file name yet.
TEST(FileCaptions, NameTheDocumentInThreeForms) {
    EXPECT_EQ(PlainCaption(), "Quillet");
    EXPECT_EQ(FileCaption("/home/ann/index.html"), "Quillet - /home/ann/index.html");
    EXPECT_EQ(NotSavedYetCaption("/home/ann"), "Quillet - /home/ann - Not Saved Yet");
}

}  // namespace
}  // namespace quillet::testing
