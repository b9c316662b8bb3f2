// The freedesktop shell: desktop entries, their folders, COM's stand-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "desktop_entry_reader.h"
#include "platform/shell/desktop_entry.h"
#include "platform/shell/desktop_shell.h"
#include "platform/shell/xdg_folders.h"
#include "scratch.h"

namespace {

using namespace platform;
using namespace platform::shell;
using namespace setup_test;
using ::testing::ElementsAre;

// Builds an environment from a map, so results do not depend on the machine or the user running
// the tests. A name missing from the map counts as unset, while one mapped to "" is set but empty.
// The callbacks hold copies, so they outlive the arguments.
Environment FakeEnvironment(std::map<std::string, std::string> variables,
                            std::optional<std::string> accountHome = std::nullopt) {
    Environment env;
    env.variable = [variables](std::string_view name) -> std::optional<std::string> {
        const auto it = variables.find(std::string(name));
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
    env.accountHome = [accountHome] { return accountHome; };
    return env;
}

// ---- Exec quoting ---------------------------------------------------------

TEST(DesktopEntry, ExecOfAwkwardPathsReadsBackAsExactlyThatOneProgram) {
    // The paths strain different layers. Quotes, dollars, backquotes and backslashes need care
    // inside Exec's quotes, tabs and line breaks need string escapes, and a percent sign has to be
    // doubled: written singly, the "%/" in "/opt/100%/oriwen.exe" would be refused as a field
    // code.
    const std::string paths[] = {
        "/opt/oriwen/oriwen.exe",
        "/home/ann/My Programs/oriwen.exe",
        "/opt/$HOME/oriwen.exe",
        "/opt/say \"hi\"/oriwen.exe",
        "/opt/back\\slash/oriwen.exe",
        "/opt/100%/oriwen.exe",
        "/opt/%f %u/oriwen.exe",
        "/opt/Öl und Wüste/оривен.exe",
        "/opt/`date`/oriwen.exe",
        "/opt/a'b;c&d|e<f>g~h*i?j#k(l)/oriwen.exe",
        "/opt/tab\there/oriwen.exe",
        "/opt/new\nline/oriwen.exe",
        "/opt/two  blanks /oriwen.exe",
        "/opt/\\\\\"$/oriwen.exe",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The four fields are name, comment, program and working folder, in that order.
        const auto keys = ReadDesktopEntry(DesktopEntryText({"Oriwen Beta 3e", "Oriwen Beta 3e", path, "/opt/"}));
        ASSERT_TRUE(keys.has_value());
        ASSERT_TRUE(keys->count("Exec"));
        const auto arguments = ExecArguments(keys->at("Exec"));
        ASSERT_TRUE(arguments.has_value()) << keys->at("Exec");
        // A single element means that the blanks in a path did not split it and that nothing was
        // added to it.
        EXPECT_THAT(*arguments, ElementsAre(path));
    }
}

TEST(DesktopEntry, ExactTextOfAnEntry) {
    // The program is quoted in Exec, but Path is a plain string value, so its blank stands there
    // without quotes.
    EXPECT_EQ(DesktopEntryText({"Oriwen Beta 3e", "Oriwen Beta 3e", "/home/ann/My Apps/oriwen.exe",
                                "/home/ann/My Apps/"}),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Oriwen Beta 3e\n"
              "Comment=Oriwen Beta 3e\n"
              "Exec=\"/home/ann/My Apps/oriwen.exe\"\n"
              "Path=/home/ann/My Apps/\n");
}

TEST(DesktopEntry, ValuesKeepBackslashesLineBreaksAndLeadingBlanks) {
    // Each value would break if written raw. The reader would trim the leading blank, the line
    // break would leave "lines" as a line without an equals sign, and "\w" is not an escape it
    // knows.
    const auto keys = ReadDesktopEntry(DesktopEntryText({" lead", "two\nlines", "/x", "/dir\\with\\slashes/"}));
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->at("Name"), " lead");
    EXPECT_EQ(keys->at("Comment"), "two\nlines");
    EXPECT_EQ(keys->at("Path"), "/dir\\with\\slashes/");
}

// ---- folders --------------------------------------------------------------

TEST(XdgFolders, ProgramsAndDesktopFromTheEnvironment) {
    ScratchFolder scratch;
    // Only a path so far. In the cases without a user dirs file the home folder does not even
    // exist, and the answers must come out all the same.
    const std::string home = scratch / "home";
    struct Case {
        const char* what;
        std::map<std::string, std::string> variables;
        std::string userDirs;  // "" for no file
        std::string programs;
        std::string desktop;
    };
    // The data home decides only the programs folder and the user dirs file only the desktop, so
    // each case moves one of them and expects the other at its default. The slash at the end of
    // "/srv/data/" must not be doubled in the result. In the escaped case the file itself holds \"
    // for each inner quote.
    const Case cases[] = {
        {"defaults", {{"HOME", home}}, "", home + "/.local/share/applications", home + "/Desktop"},
        {"data home", {{"HOME", home}, {"XDG_DATA_HOME", "/srv/data/"}}, "", "/srv/data/applications",
         home + "/Desktop"},
        {"relative data home is ignored", {{"HOME", home}, {"XDG_DATA_HOME", "data"}}, "",
         home + "/.local/share/applications", home + "/Desktop"},
        {"user dirs under home", {{"HOME", home}}, "# written\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n",
         home + "/.local/share/applications", home + "/Schreibtisch"},
        {"desktop is home itself", {{"HOME", home}}, "XDG_DESKTOP_DIR=\"$HOME\"\n",
         home + "/.local/share/applications", home},
        {"absolute, escaped quote", {{"HOME", home}}, "  XDG_DESKTOP_DIR = \"/data/my \\\"desk\\\"\"\n",
         home + "/.local/share/applications", "/data/my \"desk\""},
        {"last line wins", {{"HOME", home}}, "XDG_DESKTOP_DIR=\"$HOME/a\"\nXDG_DESKTOP_DIR=\"$HOME/b\"\n",
         home + "/.local/share/applications", home + "/b"},
        {"unquoted value is no value", {{"HOME", home}}, "XDG_DESKTOP_DIR=$HOME/a\n",
         home + "/.local/share/applications", home + "/Desktop"},
        {"other keys only", {{"HOME", home}}, "XDG_DOWNLOAD_DIR=\"$HOME/dl\"\n",
         home + "/.local/share/applications", home + "/Desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one home, so a user dirs file left by the case before would change the
        // desktop of the next.
        std::filesystem::remove_all(home);
        if (!c.userDirs.empty()) WriteFile(home + "/.config/user-dirs.dirs", c.userDirs);
        const auto folders = XdgShellFolders(FakeEnvironment(c.variables));
        ASSERT_TRUE(folders.has_value());
        EXPECT_EQ(folders->programs, c.programs);
        EXPECT_EQ(folders->desktop, c.desktop);
    }
}

TEST(XdgFolders, ConfigHomeNamesWhereUserDirsLive) {
    ScratchFolder scratch;
    WriteFile(scratch / "conf/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    // The file is found through XDG_CONFIG_HOME and not under HOME, while $HOME inside it still
    // stands for the HOME variable. Nothing is created in /home/ann: the name is replaced as text.
    const auto folders =
        XdgShellFolders(FakeEnvironment({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", scratch / "conf"}}));
    ASSERT_TRUE(folders.has_value());
    EXPECT_EQ(folders->desktop, "/home/ann/Bureau");
}

TEST(XdgFolders, HomeFromTheAccountWhenHomeIsUnsetAndNothingWhenUnknown) {
    // The empty map leaves HOME unset, so the account's home is used in its place.
    const auto fromAccount = XdgShellFolders(FakeEnvironment({}, "/home/bob"));
    ASSERT_TRUE(fromAccount.has_value());
    EXPECT_EQ(fromAccount->programs, "/home/bob/.local/share/applications");
    EXPECT_EQ(fromAccount->desktop, "/home/bob/Desktop");

    // No account home is given in these three, so an unset, an empty and a relative HOME each
    // leave nothing to build on. The result is then empty instead of a path relative to the
    // current folder.
    EXPECT_FALSE(XdgShellFolders(FakeEnvironment({})).has_value());
    EXPECT_FALSE(XdgShellFolders(FakeEnvironment({{"HOME", ""}})).has_value());
    EXPECT_FALSE(XdgShellFolders(FakeEnvironment({{"HOME", "relative"}})).has_value());
}

TEST(XdgFolders, RootAsHomeGivesSingleSlashes) {
    // Simply joining "/" and "/Desktop" would give "//Desktop".
    const auto folders = XdgShellFolders(FakeEnvironment({{"HOME", "/"}}));
    ASSERT_TRUE(folders.has_value());
    EXPECT_EQ(folders->programs, "/.local/share/applications");
    EXPECT_EQ(folders->desktop, "/Desktop");
    // The same rule holds when $HOME is replaced inside a value. The text has no line feed at its
    // end, and its last line still counts.
    EXPECT_EQ(UserDirFromText("XDG_DESKTOP_DIR=\"$HOME/Desk\"", "XDG_DESKTOP_DIR", "/"), "/Desk");
}

// ---- links ----------------------------------------------------------------

TEST(DesktopShell, WritesTheEntryWithMode0755WhateverTheUmask) {
    ScratchFolder scratch;
    DesktopShell shell(FakeEnvironment({}));
    // Under this mask a file created with 0755 would come out as 0700, so the mode has to be set
    // explicitly. The mask belongs to the whole process and is put back before the first ASSERT,
    // which could leave the test early.
    const mode_t old = ::umask(077);
    const LinkResult result = shell.CreateLink(scratch / "Oriwen Beta 3e.desktop", "/opt/o/oriwen.exe", "/opt/o/",
                                               "Oriwen Beta 3e");
    ::umask(old);
    ASSERT_EQ(result, LinkResult::Ok);
    EXPECT_EQ(Mode(scratch / "Oriwen Beta 3e.desktop"), 0755u);
    EXPECT_EQ(ReadFile(scratch / "Oriwen Beta 3e.desktop"),
              "[Desktop Entry]\nType=Application\nName=Oriwen Beta 3e\nComment=Oriwen Beta 3e\n"
              "Exec=\"/opt/o/oriwen.exe\"\nPath=/opt/o/\n");
    // The entry is the only file in the folder, so nothing temporary is left from writing it.
    EXPECT_THAT(Entries(scratch.Path()), ElementsAre("Oriwen Beta 3e.desktop"));
}

TEST(DesktopShell, ReplacesAnOldEntryAndLeavesNothingElseBehind) {
    ScratchFolder scratch;
    // The old entry is longer than the new one and is made read-only next. Writing over it in
    // place could leave its tail behind or be refused, and its mode must not carry over to the new
    // entry.
    WriteFile(scratch / "Oriwen Beta 3e.desktop", "old entry, much longer than the new one would be ...........");
    ::chmod((scratch / "Oriwen Beta 3e.desktop").c_str(), 0444);
    // A neighbour that must still be there afterwards.
    WriteFile(scratch / "notes.txt", "the user's");
    DesktopShell shell(FakeEnvironment({}));
    ASSERT_EQ(shell.CreateLink(scratch / "Oriwen Beta 3e.desktop", "/n/oriwen.exe", "/n/", "Oriwen Beta 3e"),
              LinkResult::Ok);
    EXPECT_EQ(ReadFile(scratch / "Oriwen Beta 3e.desktop"),
              "[Desktop Entry]\nType=Application\nName=Oriwen Beta 3e\nComment=Oriwen Beta 3e\n"
              "Exec=\"/n/oriwen.exe\"\nPath=/n/\n");
    EXPECT_EQ(Mode(scratch / "Oriwen Beta 3e.desktop"), 0755u);
    EXPECT_THAT(Entries(scratch.Path()), ElementsAre("Oriwen Beta 3e.desktop", "notes.txt"));
}

TEST(DesktopShell, FailuresAreReportedNeverShortened) {
    ScratchFolder scratch;
    DesktopShell shell(FakeEnvironment({}));
    // ".desktop" has 8 characters, so the name is NAME_MAX - 7 + 8 = NAME_MAX + 1 bytes long.
    const std::string longName = std::string(NAME_MAX - 7, 'n') + ".desktop";  // one byte too many
    std::string longPath = scratch.Path();
    while (longPath.size() < PATH_MAX) longPath += "folder/";
    // The folders alone already reach PATH_MAX. None of them exists, yet InvalidArgs is expected
    // below and not Failed: a path that is too long is told apart from one whose folder is
    // missing.
    longPath += "Oriwen Beta 3e.desktop";

    EXPECT_EQ(shell.CreateLink(scratch / longName, "/t", "/", "d"), LinkResult::InvalidArgs);
    EXPECT_EQ(shell.CreateLink(longPath, "/t", "/", "d"), LinkResult::InvalidArgs);
    EXPECT_EQ(shell.CreateLink("", "/t", "/", "d"), LinkResult::InvalidArgs);
    // The missing folder is not created for the caller. Failed stands for a well-formed path where
    // the entry could not be put.
    EXPECT_EQ(shell.CreateLink(scratch / "missing/Oriwen Beta 3e.desktop", "/t", "/", "d"), LinkResult::Failed);
    std::filesystem::create_directory(scratch / "taken.desktop");
    // A folder with something in it holds the link's name, so the entry cannot take its place, and
    // the folder must not be cleared away for it.
    WriteFile(scratch / "taken.desktop/inside", "x");
    EXPECT_EQ(shell.CreateLink(scratch / "taken.desktop", "/t", "/", "d"), LinkResult::Failed);
    // None of the failed calls left a file behind, not even a partly written one.
    EXPECT_THAT(Entries(scratch.Path()), ElementsAre("taken.desktop"));
}

TEST(DesktopShell, ComStartUpSucceedsNestsAndCanBeMadeToFail) {
    DesktopShell shell(FakeEnvironment({}));
    EXPECT_EQ(shell.CoInitialize(), S_OK_);
    // Start-ups are counted: the first gives S_OK_ and a nested one S_FALSE_. Both need their own
    // CoUninitialize, and after two of them the next start-up is a first one again.
    EXPECT_EQ(shell.CoInitialize(), S_FALSE_);
    shell.CoUninitialize();
    shell.CoUninitialize();
    EXPECT_EQ(shell.CoInitialize(), S_OK_);
    // The forced result wins over the count, which would have made this call S_FALSE_.
    shell.SetCoInitializeResult(E_FAIL_);
    EXPECT_EQ(shell.CoInitialize(), E_FAIL_);
}

TEST(DesktopShell, FoldersComeFromItsEnvironment) {
    DesktopShell shell(FakeEnvironment({{"HOME", "/home/cy"}, {"XDG_DATA_HOME", "/home/cy/data"}}));
    const auto folders = shell.GetShellFolders();
    ASSERT_TRUE(folders.has_value());
    EXPECT_EQ(folders->programs, "/home/cy/data/applications");
    EXPECT_EQ(folders->desktop, "/home/cy/Desktop");
    // With neither HOME nor an account home, the shell passes on the empty result.
    EXPECT_FALSE(DesktopShell(FakeEnvironment({})).GetShellFolders().has_value());
}

}  // namespace
