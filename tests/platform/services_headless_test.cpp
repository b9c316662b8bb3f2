#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/headless/headless_services.h"
#include "platform/services/headless/unscripted.h"

namespace {

using namespace platform;
using namespace platform::headless;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Collects unscripted calls instead of throwing, for the duration of a test.
class CollectUnscripted {
public:
    // The handler writes to messages through this, so messages has to exist before the handler is
    // installed. It does, because it is declared before previous_ and members are built in that
    // order.
    CollectUnscripted()
        : previous_(SetUnscriptedHandler([this](const std::string& message) { messages.push_back(message); })) {}
    // Puts back the handler found at construction. Without this, a later unscripted call would
    // push into a vector that is gone.
    ~CollectUnscripted() { SetUnscriptedHandler(previous_); }
    std::vector<std::string> messages;

private:
    UnscriptedHandler previous_;
};

// Runs the call and returns the text of the UnscriptedCall it throws. It needs the throwing
// handler in place: under CollectUnscripted the call would simply return and the result would be
// "(no failure)". Other exceptions pass through and fail the test.
std::string UnscriptedMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const UnscriptedCall& failure) {
        return failure.what();
    }
    return "(no failure)";
}

TEST(HeadlessMessageBox, RecordsEachBoxAndAnswersInOrder) {
    HeadlessMessageBox box;
    box.Answer(vbYes);
    box.Answer(vbCancel);
    // Answers are used up first in, first out. Style 35 has Yes, No and Cancel, so both queued
    // answers are buttons of this box.
    EXPECT_EQ(box.MsgBox("Save changes?\r\nNow", 35, "Quillet"), vbYes);
    EXPECT_EQ(box.MsgBox("Again?", 35, "Quillet"), vbCancel);
    ASSERT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(box.Calls()[0].text, "Save changes?\r\nNow");
    EXPECT_EQ(box.Calls()[0].style, 35);
    EXPECT_EQ(box.Calls()[0].title, "Quillet");
    EXPECT_EQ(box.Pending(), 0u);
}

// Different styles can share a button set: 0 and 48 both give a lone OK. 35 and 36 differ by one,
// and that one decides whether there is a Cancel.
TEST(HeadlessMessageBox, ButtonsOfTheStyles) {
    EXPECT_THAT(ButtonsOf(0), ElementsAre(vbOK));
    EXPECT_THAT(ButtonsOf(48), ElementsAre(vbOK));
    EXPECT_THAT(ButtonsOf(35), ElementsAre(vbYes, vbNo, vbCancel));
    EXPECT_THAT(ButtonsOf(36), ElementsAre(vbYes, vbNo));
    EXPECT_THAT(ButtonsOf(1 + 64), ElementsAre(vbOK, vbCancel));
}

TEST(HeadlessMessageBox, UnscriptedBoxAndForeignButtonFailLoudly) {
    HeadlessMessageBox box;
    EXPECT_THAT(UnscriptedMessage([&] { box.MsgBox("File not found", 48, "Quillet"); }),
                HasSubstr("MsgBox(\"File not found\", 48, \"Quillet\") arrived, but no answer was scripted"));
    // Cancel is the 2 in the message below. Style 36 offers only Yes and No, so an answer that a
    // user could not have clicked counts as a failure too.
    box.Answer(vbCancel);
    EXPECT_THAT(UnscriptedMessage([&] { box.MsgBox("Delete tag?", 36, "Quillet"); }),
                HasSubstr("answered 2, a button that this box does not have"));
}

TEST(HeadlessMessageBox, AnswerWithRunsWhileTheBoxIsUp) {
    HeadlessMessageBox box;
    int seenCalls = 0;
    // The call is recorded before the callback runs, so the callback already finds one entry and
    // sets seenCalls to 1.
    box.AnswerWith([&](const MsgBoxCall& call) {
        seenCalls = static_cast<int>(box.Calls().size());
        return call.text == "Quit?" ? vbNo : vbYes;
    });
    // The standing answer comes after the queue: "Quit?" takes the one-off callback, then both
    // "Done" boxes get OK.
    box.AlwaysAnswer(vbOK);
    EXPECT_EQ(box.MsgBox("Quit?", 36, "Quillet"), vbNo);
    EXPECT_EQ(seenCalls, 1);
    EXPECT_EQ(box.MsgBox("Done", 0, "Quillet"), vbOK);
    EXPECT_EQ(box.MsgBox("Done", 0, "Quillet"), vbOK);
}

TEST(HeadlessServicesFailures, AHandlerThatReturnsGetsTheSafestAnswers) {
    // With a handler that returns instead of throwing, each service has to come up with a result
    // of its own.
    CollectUnscripted collected;
    HeadlessServices fake;
    // The fallback depends on the buttons of the box: Cancel where there is one, No for Yes/No,
    // and OK when nothing else is offered.
    EXPECT_EQ(fake.messageBox.MsgBox("q", 35, "t"), vbCancel);
    EXPECT_EQ(fake.messageBox.MsgBox("q", 36, "t"), vbNo);
    EXPECT_EQ(fake.messageBox.MsgBox("q", 48, "t"), vbOK);
    fake.messageBox.Answer(vbYes);
    EXPECT_EQ(fake.messageBox.MsgBox("q", 0, "t"), vbOK);  // Yes is not on an OK box
    EXPECT_EQ(fake.commonDialog.ShowFile({}), std::nullopt);
    EXPECT_EQ(fake.commonDialog.ShowColor(0, 0), std::nullopt);
    std::string error;
    EXPECT_FALSE(fake.programStart.Start("/usr/bin/browser", std::nullopt, error));
    EXPECT_EQ(fake.shell.GetShellFolders(), std::nullopt);
    EXPECT_EQ(fake.shell.CreateLink("a", "b", "c", "d"), LinkResult::Failed);
    EXPECT_TRUE(fake.screen.Fonts().empty());
    // Four boxes (the rejected Yes included), two dialogs, Start, the folders, the link and the
    // fonts make 10. Start is the seventh, hence index 6 below.
    EXPECT_EQ(collected.messages.size(), 10u);
    EXPECT_THAT(collected.messages.at(6), HasSubstr("Start(\"/usr/bin/browser\", no argument)"));
}

TEST(HeadlessCommonDialog, FileAndColourAnswersAreKeptApart) {
    HeadlessCommonDialog dialog;
    // Only a colour is queued at this point. The file dialog must fail rather than take it, and
    // the colour must still be there for ShowColor afterwards.
    dialog.ChooseColor(0x0000FF);
    FileDialogRequest request;
    request.save = true;
    request.title = "Save As";
    request.filter = "HTML Files|*.htm;*.html|All Files|*.*";
    request.initDir = "/home/u/pages";
    request.fileName = "index.html";
    request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    EXPECT_THAT(UnscriptedMessage([&] { dialog.ShowFile(request); }),
                HasSubstr("ShowSave(title \"Save As\", filter \"HTML Files|*.htm;*.html|All Files|*.*\""));
    EXPECT_EQ(dialog.ShowColor(0xFFFFFF, 1), 0x0000FFu);

    // The two kinds are queued mixed but keep separate queues, so the file dialogs get the path
    // and then the cancel, whatever the colour dialog is asked.
    dialog.ChooseFile("/home/u/pages/new.html");
    dialog.CancelFile();
    dialog.CancelColor();
    EXPECT_EQ(dialog.ShowFile(request), "/home/u/pages/new.html");
    EXPECT_EQ(dialog.ShowFile(request), std::nullopt);
    EXPECT_EQ(dialog.ShowColor(0, 0), std::nullopt);

    // The unscripted ShowFile was recorded before it failed, so there are three requests, and
    // index 1 is the first one that got an answer.
    ASSERT_EQ(dialog.FileRequests().size(), 3u);
    EXPECT_TRUE(dialog.FileRequests()[1].save);
    EXPECT_EQ(dialog.FileRequests()[1].initDir, "/home/u/pages");
    EXPECT_EQ(dialog.FileRequests()[1].fileName, "index.html");
    // The two flags are 2 and 4, and combined they give 6.
    EXPECT_EQ(dialog.FileRequests()[1].flags, 6);
    ASSERT_EQ(dialog.ColorRequests().size(), 2u);
    EXPECT_EQ(dialog.ColorRequests()[0].initial, 0xFFFFFFu);
    EXPECT_EQ(dialog.ColorRequests()[0].flags, 1);
}

TEST(HeadlessCommonDialog, AnswerFileWithSeesTheRequest) {
    HeadlessCommonDialog dialog;
    // The callback builds its answer from the request, here "/srv" + "/" + "a.htm", which proves
    // that it receives the caller's own fields.
    dialog.AnswerFileWith([](const FileDialogRequest& request) {
        return std::optional<std::string>(request.initDir + "/" + request.fileName);
    });
    FileDialogRequest request;
    request.initDir = "/srv";
    request.fileName = "a.htm";
    EXPECT_EQ(dialog.ShowFile(request), "/srv/a.htm");
}

TEST(HeadlessScreen, OnePointerValueAndScriptedFonts) {
    HeadlessScreen screen;
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so the default screen is 15360 / 15 = 1024 by
    // 11520 / 15 = 768 pixels.
    EXPECT_EQ(screen.WidthTwips(), 15360);
    EXPECT_EQ(screen.HeightTwips(), 11520);
    EXPECT_EQ(screen.LogicalDpi(), 96);
    EXPECT_EQ(screen.GetMousePointer(), vbDefault);
    screen.SetMousePointer(vbHourglass);
    screen.SetMousePointer(vbHourglass);
    screen.SetMousePointer(vbDefault);
    EXPECT_EQ(screen.GetMousePointer(), vbDefault);  // no stack: one Default undoes two Hourglasses
    // The history keeps every set, even one that changes nothing, so the repeated hourglass shows
    // up twice.
    EXPECT_THAT(screen.PointerHistory(), ElementsAre(11, 11, 0));

    // Unlike the size and the pointer, the font list has no default and has to be scripted before
    // it is read.
    EXPECT_THAT(UnscriptedMessage([&] { screen.Fonts(); }), HasSubstr("Fonts()"));
    screen.SetFonts({"Arial", "Courier New", "MS Sans Serif"});
    EXPECT_THAT(screen.Fonts(), ElementsAre("Arial", "Courier New", "MS Sans Serif"));
    screen.SetSizeTwips(9600, 7200);
    EXPECT_EQ(screen.WidthTwips(), 9600);
}

TEST(HeadlessHelpAndProgramStart, RecordCallsAndAnswerFromTheScript) {
    HeadlessHelp help;
    // WinHelp needs no script, since reachable is true by default. The queued false serves one
    // call only, and the HELP_QUIT call is back to true.
    EXPECT_TRUE(help.WinHelp("/opt/q/Quillet.hlp", HELP_CONTEXT, 1040));
    help.reachable.Then(false);
    EXPECT_FALSE(help.WinHelp("/opt/q/Quillet.hlp", HELP_PARTIALKEY, 0, "<TABLE>"));
    EXPECT_TRUE(help.WinHelp("/opt/q/Quillet.hlp", HELP_QUIT, 0));
    ASSERT_EQ(help.Calls().size(), 3u);
    EXPECT_EQ(help.Calls()[0].data, 1040);
    EXPECT_EQ(help.Calls()[1].command, 261);
    EXPECT_EQ(help.Calls()[1].key, "<TABLE>");

    HeadlessProgramStart start;
    // The old text must be gone after a successful Start, so a caller never reads an error left
    // from an earlier try.
    std::string error = "stale";
    EXPECT_THAT(UnscriptedMessage([&] { start.Start("/usr/bin/browser", std::string("/tmp/a b.html"), error); }),
                HasSubstr("Start(\"/usr/bin/browser\", \"/tmp/a b.html\")"));
    start.Succeed();
    start.Fail("No such file or directory");
    EXPECT_TRUE(start.Start("/usr/bin/browser", std::string("/tmp/a b.html"), error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(start.Start("/missing", std::nullopt, error));
    EXPECT_EQ(error, "No such file or directory");
    // The unscripted Start was recorded as well, so the two scripted calls stand at index 1 and 2.
    ASSERT_EQ(start.Calls().size(), 3u);
    EXPECT_EQ(start.Calls()[1].argument, "/tmp/a b.html");
    EXPECT_EQ(start.Calls()[2].argument, std::nullopt);
}

TEST(HeadlessShell, ComStartUpFoldersAndLinks) {
    HeadlessShell shell;
    // Start-up succeeds by default, and queued results replace that one call at a time. The count
    // takes in the failed call too, which makes three.
    EXPECT_EQ(shell.CoInitialize(), S_OK_);
    shell.coInitializeResults.Then(S_FALSE_);
    shell.coInitializeResults.Then(E_FAIL_);
    EXPECT_EQ(shell.CoInitialize(), S_FALSE_);
    EXPECT_EQ(shell.CoInitialize(), E_FAIL_);
    shell.CoUninitialize();
    EXPECT_EQ(shell.CoInitializeCount(), 3);
    EXPECT_EQ(shell.CoUninitializeCount(), 1);

    EXPECT_THAT(UnscriptedMessage([&] { shell.GetShellFolders(); }), HasSubstr("GetShellFolders()"));
    // The folders are a standing value, not a queue: they are read twice below after being set
    // once.
    shell.SetFolders(ShellFolders{"/home/u/.local/share/applications", "/home/u/Desktop"});
    ASSERT_TRUE(shell.GetShellFolders().has_value());
    EXPECT_EQ(shell.GetShellFolders()->desktop, "/home/u/Desktop");

    shell.linkResults.Then(LinkResult::Ok);
    shell.linkResults.Then(LinkResult::InvalidArgs);
    EXPECT_EQ(shell.CreateLink("/d/Oriwen.desktop", "/opt/o/oriwen.exe", "/opt/o/", "Oriwen"), LinkResult::Ok);
    EXPECT_EQ(shell.CreateLink("/p/Oriwen.desktop", "/opt/o/oriwen.exe", "/opt/o/", "Oriwen"),
              LinkResult::InvalidArgs);
    // The link that was answered with InvalidArgs is recorded like the one that succeeded.
    ASSERT_EQ(shell.Links().size(), 2u);
    EXPECT_EQ(shell.Links()[0].linkPath, "/d/Oriwen.desktop");
    EXPECT_EQ(shell.Links()[0].target, "/opt/o/oriwen.exe");
    EXPECT_EQ(shell.Links()[0].workingDir, "/opt/o/");
    EXPECT_EQ(shell.Links()[0].description, "Oriwen");
}

TEST(HeadlessServicesBundle, HandsOutItsServicesAndKeepsOneJournal) {
    HeadlessServices fake;
    fake.appPath = "/tmp/app";
    fake.title = "Quillet";
    // The result points at the members of fake, so it must not be used after fake is gone.
    const Services services = fake.Get();
    EXPECT_EQ(services.messageBox, &fake.messageBox);
    EXPECT_EQ(services.clipboard, &fake.clipboard);
    EXPECT_EQ(services.shell, &fake.shell);
    EXPECT_EQ(services.appPath, "/tmp/app");
    EXPECT_EQ(services.exeName, "quillet");
    EXPECT_EQ(services.title, "Quillet");

    fake.messageBox.Answer(vbOK);
    fake.programStart.Succeed();
    std::string error;
    services.messageBox->MsgBox("Line 1\r\nLine 2", 48, "Quillet");
    services.programStart->Start("/usr/bin/browser", std::nullopt, error);
    services.help->WinHelp("/tmp/app/Quillet.hlp", HELP_CONTEXT, 7);
    // One journal across the services shows the order between them, which the separate call lists
    // cannot. CR and LF are written as escapes, so a call stays on one line.
    EXPECT_THAT(fake.journal.Lines(),
                ElementsAre("MsgBox(\"Line 1\\r\\nLine 2\", 48, \"Quillet\")", "Start(\"/usr/bin/browser\", no argument)",
                            "WinHelp(\"/tmp/app/Quillet.hlp\", 1, 7, \"\")"));
    fake.ExpectAllAnswersUsed();
}

TEST(HeadlessServicesBundle, UnusedAnswersAreReported) {
    HeadlessServices fake;
    fake.messageBox.Answer(vbYes);
    fake.messageBox.Answer(vbNo);
    fake.commonDialog.CancelFile();
    fake.shell.linkResults.Then(LinkResult::Ok);
    // Leftovers are counted per queue, and a queue with nothing left is not mentioned.
    EXPECT_THAT(fake.UnusedAnswers(),
                ElementsAre("2 message-box answer(s)", "1 file-dialog answer(s)", "1 link result(s)"));
    EXPECT_THAT(UnscriptedMessage([&] { fake.ExpectAllAnswersUsed(); }),
                HasSubstr("scripted answers were never used: 2 message-box answer(s);"));
}

}  // namespace
