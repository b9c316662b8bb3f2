// The installer's window: its start, Finish, Cancel and the destination.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "setup_fixture.h"

namespace {

using namespace setup_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using InstallWindow = SetupWindowTest;

// Runs the installer's window against a distribution folder on disk, with the shell and the
// message box faked. A test arranges the folder first, then calls Start, where COM is initialised
// and missing files are reported, and then clicks or presses keys as a user would. Finish copies
// into the folder named by the label, makes two shortcuts and ends the program, while an error in
// copying stops it before the shortcuts and leaves the window open. Results are read from the
// label, the recorded messages and links, and the folders' entries.
TEST_F(InstallWindow, OpensOnTheDistributionFolderWithFinishFocused) {
    setup::TInstallForm& window = Start();
    EXPECT_EQ(window.Caption(), "Getting started");
    EXPECT_EQ(window.ScaleWidth(), 373);
    EXPECT_EQ(window.ScaleHeight(), 230);
    EXPECT_EQ(window.OriwenDirLabel.Caption(), dist);
    EXPECT_FALSE(window.PreviousButton.Visible());
    EXPECT_FALSE(window.NextButton.Visible());
    EXPECT_TRUE(window.FinishButton.Enabled());
    EXPECT_EQ(app->focusedControl(), &window.FinishButton);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(fake.shell.CoInitializeCount(), 1);
    EXPECT_EQ(fake.shell.CoUninitializeCount(), 0);
}

TEST_F(InstallWindow, TabOrderAfterTheHiddenButtons) {
    setup::TInstallForm& window = Start();
    // Previous and Next are hidden and take no part, so three tabs lead back to Finish.
    driver->press(forms::vbKeyTab);
    EXPECT_EQ(app->focusedControl(), &window.CancelBtn);
    driver->press(forms::vbKeyTab);
    EXPECT_EQ(app->focusedControl(), &window.OriwenDirBtn);
    driver->press(forms::vbKeyTab);
    EXPECT_EQ(app->focusedControl(), &window.FinishButton);
}

TEST_F(InstallWindow, AMissingExecutableOrSetupIniIsReportedAndTheWindowOpensAllTheSame) {
    // dist ends in a slash, so names are appended to it directly.
    std::filesystem::remove(dist + "ORIWEN.EXE");
    std::filesystem::remove(dist + "SETUP.INI");
    setup::TInstallForm& window = Start();
    EXPECT_THAT(Messages(), ElementsAre("Error|16|Did not find ORIWEN.EXE.", "Error|16|Did not find SETUP.INI."));
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.OriwenDirLabel.Caption(), dist);

    // Nothing is listed: only the help folder, and no shortcut to a program that is not there.
    driver->click(window.FinishButton);
    EXPECT_THAT(Entries(dist), ElementsAre("Oriwen.hlp", "ReadMe.txt", "help", "setup"));
    EXPECT_THAT(Entries(dist + "help"), IsEmpty());
    // The first two messages are still those of the start. Finish adds just one, so the missing
    // program is reported once and not once for each shortcut.
    EXPECT_THAT(Messages(), ElementsAre("Error|16|Did not find ORIWEN.EXE.", "Error|16|Did not find SETUP.INI.",
                                        "Setup|0|File does not exist"));
}

TEST_F(InstallWindow, TheDistributionsOwnFilesAreFoundInOtherLetterCase) {
    std::filesystem::rename(dist + "ORIWEN.EXE", dist + "oriwen.exe");
    std::filesystem::rename(dist + "SETUP.INI", dist + "Setup.ini");
    Start();
    EXPECT_THAT(Messages(), IsEmpty());
    driver->click(Window().FinishButton);
    EXPECT_THAT(Entries(dist + "help"), ElementsAre("Oriwen.hlp"));
    ASSERT_EQ(fake.shell.Links().size(), 2u);
    // The shortcut uses the name as found on disk, not the spelling the installer searched for.
    EXPECT_EQ(fake.shell.Links()[0].target, dist + "oriwen.exe");
}

TEST_F(InstallWindow, FinishInPlaceCopiesTheHelpFilesMakesTheShortcutsAndEnds) {
    Start();
    driver->click(Window().FinishButton);
    EXPECT_TRUE(app->ended());
    // With the distribution folder as destination the root files stay as they are, and ORIWEN.EXE
    // keeps its capitals. Only a copy in another folder is called oriwen.exe.
    EXPECT_THAT(Entries(dist), ElementsAre("ORIWEN.EXE", "Oriwen.hlp", "ReadMe.txt", "SETUP.INI", "help", "setup"));
    EXPECT_THAT(Entries(dist + "help"), ElementsAre("Oriwen.hlp"));
    ASSERT_EQ(fake.shell.Links().size(), 2u);
    EXPECT_EQ(fake.shell.Links()[0].linkPath, scratch / "home/.local/share/applications/Oriwen Beta 3e.desktop");
    EXPECT_EQ(fake.shell.Links()[1].linkPath, scratch / "home/Desktop/Oriwen Beta 3e.desktop");
    EXPECT_EQ(fake.shell.Links()[0].target, dist + "ORIWEN.EXE");
    EXPECT_EQ(fake.shell.Links()[0].workingDir, dist);
    EXPECT_THAT(Messages(), IsEmpty());
    // The closing CoUninitialize is checked only after the program has been given the chance to
    // wind down.
    Settle();
    EXPECT_EQ(fake.shell.CoUninitializeCount(), 1);
}

TEST_F(InstallWindow, EnterPressesFinish) {
    Start();
    driver->press(forms::vbKeyReturn);
    EXPECT_TRUE(app->ended());
    EXPECT_TRUE(Exists(dist + "help/Oriwen.hlp"));
}

TEST_F(InstallWindow, CancelEscAndTheCloseBoxEndWithoutCopying) {
    for (const char* how : {"Cancel", "Esc", "close box"}) {
        SCOPED_TRACE(how);
        Start();
        const std::string way = how;
        if (way == "Cancel") driver->click(Window().CancelBtn);
        if (way == "Esc") driver->press(forms::vbKeyEscape);
        if (way == "close box") driver->close(Window());
        EXPECT_TRUE(app->ended());
        EXPECT_FALSE(Exists(dist + "help"));
        EXPECT_THAT(fake.shell.Links(), IsEmpty());
        // Drops this round's program, so that the next way of closing gets a fresh window on the
        // same untouched folder.
        program.reset();
    }
}

TEST_F(InstallWindow, AStreamErrorKeepsTheWindowOpenAndFinishAgainStartsOver) {
    WriteFile(dist + "SETUP.INI", "[RootFiles]\r\nReadMe.txt=\r\nDocs\\Guide.txt=\r\n[HelpFiles]\r\nOriwen.hlp=\r\n");
    WriteFile(dist + "Docs/Guide.txt", "guide");
    const std::string target = scratch / "Target";
    std::filesystem::create_directory(target);
    Start();
    driver->answerModal([&](forms::Form& form) {
        auto& chooser = static_cast<setup::TDefaultDir&>(form);
        // A failure here leaves only the lambda, not the test; the check of the label after the
        // click stops the test in that case.
        ASSERT_TRUE(chooser.DirectoryListBox1.Path(target));
        driver->click(chooser.BitBtn1);
    });
    driver->click(Window().OriwenDirBtn);
    ASSERT_EQ(Window().OriwenDirLabel.Caption(), target + "/");

    driver->click(Window().FinishButton);
    EXPECT_FALSE(app->ended());
    EXPECT_TRUE(Window().Visible());
    EXPECT_EQ(Window().OriwenDirLabel.Caption(), target + "/");
    EXPECT_THAT(Messages(), ElementsAre("Setup|16|Cannot create file " + target + "/Docs/Guide.txt"));
    EXPECT_THAT(fake.shell.Links(), IsEmpty());

    // Removes the cause of the error, so that the same window can finish at the second try.
    std::filesystem::create_directory(target + "/Docs");
    fake.messageBox.ClearCalls();
    driver->click(Window().FinishButton);
    EXPECT_TRUE(app->ended());
    EXPECT_THAT(Messages(), IsEmpty());
    // The second run delivers the full set, including the program under its lower-case name.
    EXPECT_THAT(Entries(target), ElementsAre("Docs", "ReadMe.txt", "help", "oriwen.exe"));
    EXPECT_EQ(fake.shell.Links().size(), 2u);
}

TEST_F(InstallWindow, TheChoosersFolderBecomesTheDestinationOnlyWithOk) {
    const std::string target = scratch / "Target";
    std::filesystem::create_directory(target);
    Start();

    std::string openedAt;
    driver->answerModal([&](forms::Form& form) {
        auto& chooser = static_cast<setup::TDefaultDir&>(form);
        openedAt = chooser.DirectoryListBox1.Path();
        // A folder is picked but then cancelled, so the label has to keep the old destination.
        chooser.DirectoryListBox1.Path(target);
        driver->click(chooser.BitBtn2);
    });
    driver->click(Window().OriwenDirBtn);
    EXPECT_EQ(openedAt + "/", scratch.Path());  // the current folder, not the label's
    EXPECT_EQ(Window().OriwenDirLabel.Caption(), dist);

    driver->answerModal([&](forms::Form& form) {
        auto& chooser = static_cast<setup::TDefaultDir&>(form);
        chooser.DirectoryListBox1.Path("/");
        driver->click(chooser.BitBtn1);
    });
    driver->click(Window().OriwenDirBtn);
    // The root already ends in a slash and must not become "//".
    EXPECT_EQ(Window().OriwenDirLabel.Caption(), "/");

    // This third round also moves the destination away from the root before Finish writes
    // anything.
    driver->answerModal([&](forms::Form& form) {
        auto& chooser = static_cast<setup::TDefaultDir&>(form);
        chooser.DirectoryListBox1.Path(target);
        driver->click(chooser.BitBtn1);
    });
    driver->click(Window().OriwenDirBtn);
    EXPECT_EQ(Window().OriwenDirLabel.Caption(), target + "/");

    driver->click(Window().FinishButton);
    EXPECT_THAT(Entries(target), ElementsAre("ReadMe.txt", "help", "oriwen.exe"));
    // The shortcut starts the installed copy, not the program in the distribution folder.
    EXPECT_EQ(fake.shell.Links().at(0).target, target + "/oriwen.exe");
    EXPECT_EQ(fake.shell.Links().at(0).workingDir, target + "/");
}

TEST_F(InstallWindow, ComStartUp) {
    struct Case {
        platform::ComResult result;
        std::vector<std::string> messagesAtStart;
        // Both counts are measured from just before Start, so the one at the end includes the one
        // at the start.
        int uninitialisedAtStart;
        int uninitialisedAtEnd;
        std::vector<std::string> messagesOfFinish;
    };
    // S_OK is balanced by one CoUninitialize at the end. S_FALSE means that COM was already
    // initialised on this thread; that call needs its balance too, and gets it at once, so the
    // count is 1 at the start and still 1 at the end. After E_FAIL there is nothing to balance,
    // and each of the two shortcuts reports "Failed".
    const Case cases[] = {
        {platform::S_OK_, {}, 0, 1, {}},
        {platform::S_FALSE_, {}, 1, 1, {}},
        {platform::E_FAIL_, {"Setup|0|CoInitialize Error"}, 0, 0,
         {"Setup|0|CoInitialize Error", "Setup|0|Failed", "Setup|0|Failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // The fake shell counts across all rounds, so each round compares against its own starting
        // values.
        const int uninitialisedBefore = fake.shell.CoUninitializeCount();
        const std::size_t linksBefore = fake.shell.Links().size();
        fake.messageBox.ClearCalls();
        // The result has to be queued before Start, which is where CoInitialize is called.
        fake.shell.coInitializeResults.Then(c.result);
        Start();
        EXPECT_EQ(Messages(), c.messagesAtStart);
        EXPECT_EQ(fake.shell.CoUninitializeCount() - uninitialisedBefore, c.uninitialisedAtStart);
        driver->click(Window().FinishButton);
        // The messages are not cleared after Start, so the failing case lists the start's message
        // again before the two from Finish.
        EXPECT_EQ(Messages(), c.messagesOfFinish);
        EXPECT_EQ(fake.shell.Links().size() - linksBefore, c.result == platform::E_FAIL_ ? 0u : 2u);
        Settle();
        EXPECT_EQ(fake.shell.CoUninitializeCount() - uninitialisedBefore, c.uninitialisedAtEnd);
    }
}

}  // namespace
