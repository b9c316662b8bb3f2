// The installation of Finish, with distribution folders made by the tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop_entry_reader.h"
#include "messages.h"
#include "platform/services/headless/shell.h"
#include "platform/shell/desktop_shell.h"
#include "scratch.h"
#include "setup/distribution.h"
#include "setup/installation.h"

namespace {

using namespace platform;
using namespace setup;
using namespace setup_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::string_literals;

// Runs Install on real files in a scratch folder, with a headless shell recording the shortcuts
// and a message box that answers OK. The constructor lays out a complete distribution; a test
// alters it or the destination, calls Finish, then compares the result, folder entries, boxes and
// links. Two outcomes run through the tests: a source file that cannot be found costs a warning
// and the work goes on, while a destination file that cannot be created ends Finish with false
// before any shortcut is made.
class InstallationTest : public SetupRoutineTest {
protected:
    InstallationTest() {
        shell.SetFolders(ShellFolders{scratch / "home/.local/share/applications", scratch / "home/Desktop"});
        shell.linkResults.Always(LinkResult::Ok);
        WriteFile(dist + "setup", "installer");
        WriteFile(dist + "ORIWEN.EXE", "the program");
        WriteFile(dist + "SETUP.INI",
                  "[RootFiles]\r\nReadMe.txt=\r\nLICENSE=\r\n[HelpFiles]\r\nOriwen.hlp=\r\nOriwen.cnt=\r\n");
        WriteFile(dist + "ReadMe.txt", "read me");
        WriteFile(dist + "LICENSE", "licence");
        WriteFile(dist + "Oriwen.hlp", "help");
        WriteFile(dist + "Oriwen.cnt", "contents");
    }

    // The listing is looked up in any letter case. When there is none, value_or supplies a path
    // that does not exist, and ListedNames turns that into two empty lists, so a missing SETUP.INI
    // is no failure here.
    Distribution Read() const {
        const std::string ini = FindDistributionFile(dist, "SETUP.INI").value_or(dist + "SETUP.INI");
        return {dist, ListedNames(ini, "RootFiles"), ListedNames(ini, "HelpFiles")};
    }
    // Reads the distribution afresh on each call, so a test can change files between two calls.
    // Callers pass a destination that ends in "/".
    bool Finish(const std::string& destination) {
        return Install(Read(), destination, {messages, shell, true});
    }
    // Replaces the constructor's whole listing, both sections. It must come before Finish, which
    // reads the listing from disk.
    void List(const std::string& ini) { WriteFile(dist + "SETUP.INI", ini); }
    // Joins target and working folder into one string per link, in the order the links were made,
    // so one comparison covers both and shows duplicates.
    std::vector<std::string> LinkTargets() const {
        std::vector<std::string> targets;
        for (const auto& link : shell.Links()) targets.push_back(link.target + " in " + link.workingDir);
        return targets;
    }

    // Declared before the shell that is given its address: members are destroyed in reverse order,
    // so the journal outlives the shell.
    headless::Journal shellCalls;
    headless::HeadlessShell shell{&shellCalls};
    // Initialized from the base class's scratch, which is complete before any member here. The
    // closing slash lets tests append names directly.
    const std::string dist = scratch / "Dist Folder/";
    // Only a path: the constructor does not make this folder, so each test installing here creates
    // it first.
    const std::string target = scratch / "Target/";
};

TEST_F(InstallationTest, InThePlaceOfTheDistributionOnlyTheHelpFilesAreCopied) {
    ASSERT_TRUE(Finish(dist));
    // Entries sorts by byte, so capitals come first: "ORIWEN.EXE" before "Oriwen.cnt". The help
    // files are still listed here because they are copied into "help", not moved.
    EXPECT_THAT(Entries(dist), ElementsAre("LICENSE", "ORIWEN.EXE", "Oriwen.cnt", "Oriwen.hlp", "ReadMe.txt",
                                           "SETUP.INI", "help", "setup"));
    EXPECT_THAT(Entries(dist + "help"), ElementsAre("Oriwen.cnt", "Oriwen.hlp"));
    EXPECT_EQ(ReadFile(dist + "help/Oriwen.hlp"), "help");
    EXPECT_EQ(ReadFile(dist + "ORIWEN.EXE"), "the program");
    // The shortcuts go to the executable that is there.
    EXPECT_THAT(LinkTargets(), ElementsAre(dist + "ORIWEN.EXE in " + dist, dist + "ORIWEN.EXE in " + dist));
    EXPECT_THAT(box.Calls(), IsEmpty());
}

TEST_F(InstallationTest, TheSameFolderUnderAnotherSpellingIsTheSameFolder) {
    std::filesystem::create_directory_symlink(dist, scratch / "alias");
    // None of these strings equals dist, so comparing paths as text would take each for another
    // folder. The rounds share one distribution: from the second on, "help" and its files already
    // exist and must be accepted without a box.
    for (const std::string& same : {scratch / "alias/", dist + "./", scratch / "Dist Folder/../Dist Folder/"}) {
        SCOPED_TRACE(same);
        ASSERT_TRUE(Finish(same));
        // A copy made by mistake would show under this name, since the program is installed in
        // lower case beside the "ORIWEN.EXE" of the distribution.
        EXPECT_FALSE(Exists(dist + "oriwen.exe"));
        EXPECT_FALSE(Exists(dist + "help/help"));
    }
    EXPECT_THAT(box.Calls(), IsEmpty());
}

TEST_F(InstallationTest, AnotherFolderGetsTheProgramTheListedFilesAndTheHelpFiles) {
    std::filesystem::create_directory(target);
    // Longer than the new content "licence", so overwriting without cutting the old file to length
    // would leave a tail that the exact comparison below catches.
    WriteFile(target + "LICENSE", "an older licence, longer than the new one");
    ASSERT_TRUE(Finish(target));
    EXPECT_THAT(Entries(target), ElementsAre("LICENSE", "ReadMe.txt", "help", "oriwen.exe"));
    EXPECT_EQ(ReadFile(target + "oriwen.exe"), "the program");
    EXPECT_EQ(ReadFile(target + "ReadMe.txt"), "read me");
    EXPECT_EQ(ReadFile(target + "LICENSE"), "licence");
    EXPECT_THAT(Entries(target + "help"), ElementsAre("Oriwen.cnt", "Oriwen.hlp"));
    EXPECT_THAT(LinkTargets(), ElementsAre(target + "oriwen.exe in " + target, target + "oriwen.exe in " + target));
    EXPECT_THAT(box.Calls(), IsEmpty());
}

TEST_F(InstallationTest, AFolderDifferingOnlyInLetterCaseIsAnotherFolder) {
    // Needs a file system that tells letter case apart; elsewhere this path would be the
    // distribution itself. Case is ignored when looking up distribution files, but not when
    // comparing folders.
    const std::string upper = scratch / "DIST FOLDER/";
    std::filesystem::create_directory(upper);
    ASSERT_TRUE(Finish(upper));
    EXPECT_THAT(Entries(upper), ElementsAre("LICENSE", "ReadMe.txt", "help", "oriwen.exe"));
}

TEST_F(InstallationTest, ADistributionInOtherLetterCaseStillInstallsUnderTheListedNames) {
    std::filesystem::rename(dist + "ORIWEN.EXE", dist + "Oriwen.Exe");
    std::filesystem::rename(dist + "SETUP.INI", dist + "setup.ini");
    std::filesystem::rename(dist + "ReadMe.txt", dist + "README.TXT");
    std::filesystem::rename(dist + "Oriwen.hlp", dist + "oriwen.HLP");
    std::filesystem::create_directory(target);
    ASSERT_TRUE(Finish(target));
    // The names come from SETUP.INI, not from disk: "README.TXT" is found for the listed
    // "ReadMe.txt" and is installed as "ReadMe.txt".
    EXPECT_THAT(Entries(target), ElementsAre("LICENSE", "ReadMe.txt", "help", "oriwen.exe"));
    EXPECT_EQ(ReadFile(target + "oriwen.exe"), "the program");
    EXPECT_EQ(ReadFile(target + "ReadMe.txt"), "read me");
    EXPECT_THAT(Entries(target + "help"), ElementsAre("Oriwen.cnt", "Oriwen.hlp"));
    EXPECT_THAT(box.Calls(), IsEmpty());
}

TEST_F(InstallationTest, AMissingExecutableIsWarnedAboutAndTheRestGoesOn) {
    std::filesystem::remove(dist + "ORIWEN.EXE");
    std::filesystem::create_directory(target);
    ASSERT_TRUE(Finish(target));
    EXPECT_THAT(Entries(target), ElementsAre("LICENSE", "ReadMe.txt", "help"));
    // The first box is about the missing source. The second comes after the copying, when there is
    // no program at the destination for the shortcuts to lead to.
    EXPECT_THAT(Boxes(box), ElementsAre("Warning|48|" + dist + "ORIWEN.EXE does not exist.",
                                        "Setup|0|File does not exist"));
    EXPECT_THAT(shell.Links(), IsEmpty());

    // A destination that already holds the program gets its shortcuts.
    box.ClearCalls();
    // The shortcuts depend on the program at the destination, not on the copy having worked, so
    // only the warning about the source remains.
    WriteFile(target + "oriwen.exe", "installed earlier");
    ASSERT_TRUE(Finish(target));
    EXPECT_THAT(Boxes(box), ElementsAre("Warning|48|" + dist + "ORIWEN.EXE does not exist."));
    EXPECT_EQ(shell.Links().size(), 2u);
}

TEST_F(InstallationTest, AMissingListedFileIsSkippedAndTheNextOneCopied) {
    // The missing name stands first in each section, so the file after it proves that the loop
    // went on.
    List("[RootFiles]\r\nGone.txt=\r\nReadMe.txt=\r\n[HelpFiles]\r\nGone.hlp=\r\nOriwen.hlp=\r\n");
    std::filesystem::create_directory(target);
    ASSERT_TRUE(Finish(target));
    EXPECT_THAT(Entries(target), ElementsAre("ReadMe.txt", "help", "oriwen.exe"));
    EXPECT_THAT(Entries(target + "help"), ElementsAre("Oriwen.hlp"));
    EXPECT_THAT(Boxes(box), ElementsAre("Warning|48|" + dist + "Gone.txt does not exist.",
                                        "Warning|48|" + dist + "Gone.hlp does not exist."));
    EXPECT_EQ(shell.Links().size(), 2u);
}

// A name longer than any file name the system allows is warned about like a
// missing file; the names after it are installed all the same.
TEST_F(InstallationTest, AnAbsurdlyLongNameIsWarnedAboutAndTheNextOneInstalled) {
    // The two names fail differently on Linux: 5 MiB is beyond the limit for a whole path, while
    // 304 bytes ("h" 300 times plus ".hlp") only exceeds the 255 allowed for one name. Both must
    // end as a warning, not as an exception out of Install.
    const std::string huge(5 * 1024 * 1024, 'k');
    List("[RootFiles]\r\n" + huge + "=\r\nReadMe.txt=\r\n[HelpFiles]\r\n" + std::string(300, 'h') +
         ".hlp=\r\nOriwen.hlp=\r\n");
    std::filesystem::create_directory(target);
    ASSERT_TRUE(Finish(target));
    EXPECT_EQ(ReadFile(target + "ReadMe.txt"), "read me");
    EXPECT_THAT(Entries(target + "help"), ElementsAre("Oriwen.hlp"));
    EXPECT_THAT(Boxes(box), ElementsAre("Warning|48|" + dist + huge + " does not exist.",
                                        "Warning|48|" + dist + std::string(300, 'h') + ".hlp does not exist."));
    EXPECT_EQ(shell.Links().size(), 2u);
}

// A zero byte in a listed name neither ends the list nor cuts the name short
// to another file ("ReadMe\0.txt" is not "ReadMe"): that name alone is warned
// about as missing.
TEST_F(InstallationTest, ANameHoldingAZeroByteIsWarnedAboutAndTheNamesAfterItInstalled) {
    // This is the file a name cut at its zero byte would find. It would then turn up in the target
    // as "ReadMe", which the list of entries below rules out.
    WriteFile(dist + "ReadMe", "not listed");
    // The s suffix keeps the whole text; without it the listing would end at its first zero byte,
    // right after the section line. "Oriwen.hlp\0" would also match a real file if cut, so its
    // warning shows that the full name was looked up.
    List("[RootFiles]\r\n\0b.txt=\r\nReadMe\0.txt=\r\nReadMe.txt=\r\nLICENSE=\r\n"
         "[HelpFiles]\r\nOriwen.hlp\0=\r\nOriwen.hlp=\r\n"s);
    std::filesystem::create_directory(target);
    ASSERT_TRUE(Finish(target));
    EXPECT_THAT(Boxes(box), ElementsAre("Warning|48|" + dist + "\0b.txt does not exist."s,
                                        "Warning|48|" + dist + "ReadMe\0.txt does not exist."s,
                                        "Warning|48|" + dist + "Oriwen.hlp\0 does not exist."s));
    EXPECT_THAT(Entries(target), ElementsAre("LICENSE", "ReadMe.txt", "help", "oriwen.exe"));
    EXPECT_THAT(Entries(target + "help"), ElementsAre("Oriwen.hlp"));
    EXPECT_EQ(shell.Links().size(), 2u);
}

TEST_F(InstallationTest, WithoutSetupIniOnlyTheProgramAnEmptyHelpFolderAndTheShortcuts) {
    std::filesystem::remove(dist + "SETUP.INI");
    std::filesystem::create_directory(target);
    ASSERT_TRUE(Finish(target));
    EXPECT_THAT(Entries(target), ElementsAre("help", "oriwen.exe"));
    // The help folder is made even when there are no names to copy into it.
    EXPECT_THAT(Entries(target + "help"), IsEmpty());
    EXPECT_EQ(shell.Links().size(), 2u);
}

TEST_F(InstallationTest, AMissingSubfolderAtTheDestinationEndsFinishAndFinishAgainStartsOver) {
    // The name with a folder stands between two plain ones, so the entries show where the work
    // stopped: "ReadMe.txt" arrived, "LICENSE" did not. Install does not make "Docs" at the
    // destination.
    List("[RootFiles]\r\nReadMe.txt=\r\nDocs\\Guide.txt=\r\nLICENSE=\r\n[HelpFiles]\r\nOriwen.hlp=\r\n");
    WriteFile(dist + "Docs/Guide.txt", "guide");
    std::filesystem::create_directory(target);

    ASSERT_FALSE(Finish(target));
    EXPECT_THAT(Boxes(box), ElementsAre("Setup|16|Cannot create file " + target + "Docs/Guide.txt"));
    // What was copied stays; nothing after the failure ran.
    EXPECT_THAT(Entries(target), ElementsAre("ReadMe.txt", "oriwen.exe"));
    // Stronger than an empty link list: the shell was not called at all.
    EXPECT_THAT(shellCalls.Lines(), IsEmpty());

    box.ClearCalls();
    std::filesystem::create_directory(target + "Docs");
    // The second run begins again from the program and overwrites what the first one left, without
    // a question or a warning.
    ASSERT_TRUE(Finish(target));
    EXPECT_THAT(Entries(target), ElementsAre("Docs", "LICENSE", "ReadMe.txt", "help", "oriwen.exe"));
    EXPECT_EQ(ReadFile(target + "Docs/Guide.txt"), "guide");
    EXPECT_THAT(box.Calls(), IsEmpty());
    EXPECT_EQ(shell.Links().size(), 2u);
}

TEST_F(InstallationTest, AnUnwritableDestinationEndsFinishAtTheProgram) {
    // The program is the first file written, so it is the one named in the box, by its destination
    // path.
    const std::string unwritable = UnwritableFolder(scratch);
    ASSERT_FALSE(Finish(unwritable));
    EXPECT_THAT(Boxes(box), ElementsAre("Setup|16|Cannot create file " + unwritable + "oriwen.exe"));
    EXPECT_THAT(shell.Links(), IsEmpty());
}

TEST_F(InstallationTest, AHelpFolderThatCannotBeMadeShowsAtTheFirstHelpFile) {
    std::filesystem::create_directory(target);
    // A plain file with this name keeps the folder from being made. That gets no box of its own;
    // the failure surfaces when the first listed help file, "Oriwen.hlp", cannot be created inside
    // it.
    WriteFile(target + "help", "a file in the way");
    ASSERT_FALSE(Finish(target));
    EXPECT_THAT(Boxes(box), ElementsAre("Setup|16|Cannot create file " + target + "help/Oriwen.hlp"));
    EXPECT_THAT(shell.Links(), IsEmpty());
}

// Links already at the destination, to files outside it, give way to the
// installed files; what they lead to is never written.
TEST_F(InstallationTest, LinksAtTheDestinationAreReplacedNeverWrittenThrough) {
    WriteFile(scratch / "outside/diary.txt", "my diary");
    WriteFile(scratch / "outside/program", "another program");
    std::filesystem::create_directories(target + "help");
    std::filesystem::create_symlink(scratch / "outside/diary.txt", target + "ReadMe.txt");
    std::filesystem::create_symlink(scratch / "outside/program", target + "oriwen.exe");
    std::filesystem::create_symlink(scratch / "outside/diary.txt", target + "help/Oriwen.hlp");
    // This link leads to nothing. Writing through it would create "outside/nowhere", which the
    // entries of "outside" checked below would reveal.
    std::filesystem::create_symlink(scratch / "outside/nowhere", target + "LICENSE");
    ASSERT_TRUE(Finish(target));
    EXPECT_THAT(box.Calls(), IsEmpty());
    for (const char* installed : {"ReadMe.txt", "oriwen.exe", "help/Oriwen.hlp", "LICENSE"}) {
        SCOPED_TRACE(installed);
        // is_symlink looks at the entry itself and does not follow it, so a link that survived
        // would be caught even if its content were right.
        EXPECT_FALSE(std::filesystem::is_symlink(target + installed));
    }
    EXPECT_EQ(ReadFile(target + "ReadMe.txt"), "read me");
    EXPECT_EQ(ReadFile(target + "oriwen.exe"), "the program");
    EXPECT_EQ(ReadFile(target + "help/Oriwen.hlp"), "help");
    EXPECT_EQ(ReadFile(target + "LICENSE"), "licence");
    EXPECT_EQ(ReadFile(scratch / "outside/diary.txt"), "my diary");
    EXPECT_EQ(ReadFile(scratch / "outside/program"), "another program");
    EXPECT_THAT(Entries(scratch / "outside"), ElementsAre("diary.txt", "program"));
    EXPECT_THAT(Entries(target), ElementsAre("LICENSE", "ReadMe.txt", "help", "oriwen.exe"));
}

TEST_F(InstallationTest, NamesThatWouldLeaveTheirFoldersAreNotInstalled) {
    // "../outside.txt" from the distribution really leads to this file, so the warning comes from
    // refusing the name, not from failing to find it. The same holds for "\\ReadMe.txt", which
    // would reach the real file if simply appended to dist.
    WriteFile(scratch / "outside.txt", "outside the distribution");
    List("[RootFiles]\r\n..\\outside.txt=\r\n/etc/hostname=\r\nC:\\AUTOEXEC.BAT=\r\n\\ReadMe.txt=\r\n"
         "Docs\\..\\..\\outside.txt=\r\nReadMe.txt=\r\n[HelpFiles]\r\n..\\outside.txt=\r\nOriwen.hlp=\r\n");
    std::filesystem::create_directory(target);
    ASSERT_TRUE(Finish(target));
    // The boxes show the names after conversion, with "/" for each backslash, and in listing order
    // with the help files last.
    EXPECT_THAT(Boxes(box), ElementsAre("Warning|48|" + dist + "../outside.txt does not exist.",
                                        "Warning|48|" + dist + "/etc/hostname does not exist.",
                                        "Warning|48|" + dist + "C:/AUTOEXEC.BAT does not exist.",
                                        "Warning|48|" + dist + "/ReadMe.txt does not exist.",
                                        "Warning|48|" + dist + "Docs/../../outside.txt does not exist.",
                                        "Warning|48|" + dist + "../outside.txt does not exist."));
    // The refused help name would have landed here, since "help/../outside.txt" is the target
    // folder itself.
    EXPECT_THAT(Entries(target), ElementsAre("ReadMe.txt", "help", "oriwen.exe"));
    EXPECT_THAT(Entries(target + "help"), ElementsAre("Oriwen.hlp"));
    EXPECT_THAT(Entries(scratch.Path()), ElementsAre("Dist Folder", "Target", "home", "outside.txt"));
}

TEST_F(InstallationTest, TheShortcutFilesOfARealInstallation) {
    const std::string home = scratch / "home";
    // Only the desktop folder is made in advance; ".local/share/applications" is left for
    // DesktopShell to create.
    std::filesystem::create_directories(home + "/Desktop");
    platform::shell::Environment env;
    // Answers for HOME alone, so other variables of the machine running the test cannot redirect
    // the shortcuts. With accountHome empty as well, the real user's folders stay out of reach.
    env.variable = [home](std::string_view name) -> std::optional<std::string> {
        if (name == "HOME") return home;
        return std::nullopt;
    };
    env.accountHome = [] { return std::nullopt; };
    platform::shell::DesktopShell desktop(env);
    // A space, a dollar sign and quotes: characters that need quoting or escaping in an Exec line.
    const std::string awkward = scratch / "Apps $1 \"new\"/";
    std::filesystem::create_directory(awkward);

    ASSERT_TRUE(Install(Read(), awkward, {messages, desktop, true}));
    EXPECT_THAT(box.Calls(), IsEmpty());
    // Exec is escaped twice, once for its quoted argument and once as a string value: "$" becomes
    // "\$", then "\\$", written with four backslashes in this literal. Path is no command line, so
    // the folder stands there unchanged. The "/" of scratch binds tighter than "+", so that path
    // is built first.
    const std::string expected = "[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=Oriwen Beta 3e\n"
                                 "Comment=Oriwen Beta 3e\n"
                                 "Exec=\"" + scratch / "Apps \\\\$1 \\\\\"new\\\\\"/oriwen.exe" + "\"\n"
                                 "Path=" + awkward + "\n";
    for (const std::string& link : {home + "/.local/share/applications/Oriwen Beta 3e.desktop",
                                    home + "/Desktop/Oriwen Beta 3e.desktop"}) {
        SCOPED_TRACE(link);
        EXPECT_EQ(ReadFile(link), expected);
        EXPECT_EQ(Mode(link), 0755u);
        // Reads the entry back and undoes both layers of escaping. The command must come out as
        // one argument, the plain path, despite the space in it.
        const auto keys = ReadDesktopEntry(ReadFile(link));
        ASSERT_TRUE(keys.has_value());
        EXPECT_THAT(ExecArguments(keys->at("Exec")).value_or(std::vector<std::string>{}),
                    ElementsAre(awkward + "oriwen.exe"));
    }
    // No temporary or second file may stay behind on the desktop.
    EXPECT_THAT(Entries(home + "/Desktop"), ElementsAre("Oriwen Beta 3e.desktop"));
}

}  // namespace
