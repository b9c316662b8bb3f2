// The two shortcuts: folders, the target check, link results and their texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "messages.h"
#include "platform/services/headless/shell.h"
#include "scratch.h"
#include "setup/shortcuts.h"

namespace {

using namespace platform;
using namespace setup;
using namespace setup_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls CreateShortcuts directly, without an installation. The target exists from the start, so
// tests of a missing one must pass another path. No folders or link results are set here; each
// test chooses its own.
class ShortcutsTest : public SetupRoutineTest {
protected:
    ShortcutsTest() { WriteFile(target, "program"); }
    std::vector<std::string> LinkPaths() const {
        std::vector<std::string> paths;
        for (const auto& link : shell.Links()) paths.push_back(link.linkPath);
        return paths;
    }
    headless::HeadlessShell shell;
    const std::string target = scratch / "My Apps/oriwen.exe";
};

TEST_F(ShortcutsTest, OneShortcutInEachFolderWithTheTargetsFolderAsWorkingFolder) {
    shell.SetFolders(ShellFolders{scratch / "applications", scratch / "Desktop"});
    shell.linkResults.Always(LinkResult::Ok);
    CreateShortcuts(shell, messages, true, target, "Oriwen Beta 3e");

    ASSERT_EQ(shell.Links().size(), 2u);
    EXPECT_EQ(shell.Links()[0].linkPath, scratch / "applications/Oriwen Beta 3e.desktop");
    EXPECT_EQ(shell.Links()[1].linkPath, scratch / "Desktop/Oriwen Beta 3e.desktop");
    for (const auto& link : shell.Links()) {
        EXPECT_EQ(link.target, target);
        // The working folder is the target's path up to and including its last slash.
        EXPECT_EQ(link.workingDir, scratch / "My Apps/");
        EXPECT_EQ(link.description, "Oriwen Beta 3e");
    }
    EXPECT_THAT(box.Calls(), IsEmpty());
    // A fresh account has no applications folder yet: it is made.
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "applications"));
}

TEST_F(ShortcutsTest, EachResultIsReportedAndTheSecondIsTriedAfterAFailure) {
    struct Case {
        LinkResult result;
        const char* text;  // "" for no message
    };
    // Ok is the only silent result, and NoInterface shares its text with Failed.
    const Case cases[] = {
        {LinkResult::Ok, ""},
        {LinkResult::False, "False"},
        {LinkResult::Failed, "Failed"},
        {LinkResult::Unexpected, "Unexpected"},
        {LinkResult::OutOfMemory, "Out of Memory"},
        {LinkResult::InvalidArgs, "Invalid arguments"},
        {LinkResult::NoInterface, "Failed"},
    };
    shell.SetFolders(ShellFolders{scratch / "applications", scratch / "Desktop"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        box.ClearCalls();
        // Two results are queued for the two links of one call. The second is always Unexpected,
        // so its message proves that the second link was tried whatever happened to the first. For
        // False the boxes are "False" then "Unexpected"; for Ok only "Unexpected".
        shell.linkResults.Then(c.result);
        shell.linkResults.Then(LinkResult::Unexpected);
        CreateShortcuts(shell, messages, true, target, "Oriwen Beta 3e");
        std::vector<std::string> expected;
        if (*c.text) expected.push_back(std::string("Setup|0|") + c.text);
        expected.push_back("Setup|0|Unexpected");
        EXPECT_EQ(Boxes(box), expected);
    }
    // The shell records failed attempts as well: 7 cases with 2 links each give 14.
    EXPECT_EQ(shell.Links().size(), 2 * std::size(cases));
}

TEST_F(ShortcutsTest, AMissingTargetMakesNoShortcutAfterTheFoldersWereRead) {
    // With no folders to give, the shell causes a message of its own, and its place before the
    // other one shows that the folders are asked for before the target is checked.
    shell.SetFolders(std::nullopt);
    // A folder with the right kind of name is no valid target; it must be reported just like a
    // path that does not exist.
    std::filesystem::create_directory(scratch / "folder.exe");
    for (const std::string& missing : {scratch / "gone/oriwen.exe", scratch / "folder.exe"}) {
        box.ClearCalls();
        CreateShortcuts(shell, messages, true, missing, "Oriwen Beta 3e");
        EXPECT_THAT(Boxes(box), ElementsAre("Setup|0|Folders could not be found.", "Setup|0|File does not exist"));
    }
    EXPECT_THAT(shell.Links(), IsEmpty());
}

TEST_F(ShortcutsTest, AFolderTheShellCouldNotGiveIsSkippedNeverTheRoot) {
    shell.linkResults.Always(LinkResult::Ok);

    shell.SetFolders(std::nullopt);
    CreateShortcuts(shell, messages, true, target, "Oriwen Beta 3e");
    EXPECT_THAT(Boxes(box), ElementsAre("Setup|0|Folders could not be found."));
    EXPECT_THAT(shell.Links(), IsEmpty());

    // Joining an empty folder with "/" and the file name would put the shortcut in the root of the
    // file system, so that one is skipped and the other still made.
    shell.SetFolders(ShellFolders{"", scratch / "Desktop"});
    CreateShortcuts(shell, messages, true, target, "Oriwen Beta 3e");
    shell.SetFolders(ShellFolders{scratch / "applications", ""});
    CreateShortcuts(shell, messages, true, target, "Oriwen Beta 3e");
    // Links add up over the three calls: none from the first, then one from each of the others.
    EXPECT_THAT(LinkPaths(), ElementsAre(scratch / "Desktop/Oriwen Beta 3e.desktop",
                                         scratch / "applications/Oriwen Beta 3e.desktop"));
}

TEST_F(ShortcutsTest, AFolderEndingInSlashIsUsedAsItIs) {
    shell.SetFolders(ShellFolders{scratch / "applications/", scratch / "Desktop/"});
    shell.linkResults.Always(LinkResult::Ok);
    CreateShortcuts(shell, messages, true, target, "Oriwen Beta 3e");
    // The separator is added without looking at the folder's end. The doubled slash is harmless,
    // as the system reads it as one.
    EXPECT_THAT(LinkPaths(), ElementsAre(scratch / "applications//Oriwen Beta 3e.desktop",
                                         scratch / "Desktop//Oriwen Beta 3e.desktop"));
}

TEST_F(ShortcutsTest, WithoutComNoLinkIsMadeAndEachReportsFailed) {
    shell.SetFolders(ShellFolders{scratch / "applications", scratch / "Desktop"});
    // The false argument keeps both links from reaching the shell, yet each still reports as a
    // failed one would, so the user sees two messages.
    CreateShortcuts(shell, messages, false, target, "Oriwen Beta 3e");
    EXPECT_THAT(shell.Links(), IsEmpty());
    EXPECT_THAT(Boxes(box), ElementsAre("Setup|0|Failed", "Setup|0|Failed"));
}

}  // namespace
