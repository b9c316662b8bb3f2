// Quillet.ini: where it lives, what a start reads from it, what the program
// writes and in which order, and that what is written reads back the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "editor/document/profile_settings.h"
#include "tests/editor/files_fixture.h"

namespace quillet::testing {
namespace {

// One run of the program over a given program folder.
struct ProgramRun {
    // The cancelled file choice is set up before the click, because the click on Open leads
    // straight to the file dialog. Once constructed, a run is past its title window and `main` is
    // ready for use.
    explicit ProgramRun(const std::string& programFolder) : services(ServicesIn(fake, programFolder)) {
        ql.Start();
        fake.commonDialog.CancelFile();
        EXPECT_TRUE(driver.click(ql.QL_Title->btnTitleOpen));
    }
    // Closes `main` with nothing to save: the placement is written and the program ends.
    void Exit() {
        EXPECT_TRUE(driver.close(*ql.main));
        // A test that reads the profile after this call therefore sees what the whole exit has
        // written, not a half-finished state.
        EXPECT_TRUE(app.ended());
    }
    MainWindow& main() { return *ql.main; }

    // Members are built in the order declared and each initialiser uses one above it: `services`
    // comes from `fake`, `app` from `services`, `ql` and `driver` from `app`. Moving one up would
    // hand it an object that does not exist yet.
    platform::headless::HeadlessServices fake;
    platform::Services services;
    forms::Application app{services};
    Quillet ql{app};
    forms::Driver driver{app};
};

// Every setting in one value, so that a test states the whole state it expects
// and a failure shows all of it.
auto SettingsOf(const EditorSettings& settings) {
    // The tuple supplies the comparison. A setting added to EditorSettings has to be added here as
    // well, or the tests below would pass whatever its value is.
    return std::make_tuple(settings.NetscapeEnabled, settings.IEEnabled, settings.ConfirmDelete,
                           settings.ConfirmUnknown, settings.BrowserPath, settings.SaveDir, settings.EmailAddress,
                           settings.ToolCodes);
}

// Each test gets a folder of its own, which serves as the program folder. Calling Start() again
// within a test is the next start of the program over the same profile, which is how the round
// trips are checked.
class ProfileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string profile() const { return folder / "Quillet.ini"; }
    // The profile is read while the run is being built, so a test that wants its own file must
    // write it before calling this.
    std::unique_ptr<ProgramRun> Start() { return std::make_unique<ProgramRun>(folder.path()); }
};

// These are the values for keys that are absent. A key that is present with nothing after its
// equals sign can give something else, as EmptyValuesAndOddNumbers shows for the font size.
TEST_F(ProfileTest, WithNoFileEverySettingHasItsDefault) {
    auto run = Start();
    const Quillet& ql = run->ql;
    MainWindow& main = run->main();
    EXPECT_EQ(main.Left(), 1000);
    EXPECT_EQ(main.Top(), 1000);
    EXPECT_EQ(main.Width(), 7000);
    EXPECT_EQ(main.Height(), 5000);
    EXPECT_EQ(main.WindowState(), forms::vbNormal);
    EXPECT_EQ(SettingsOf(ql.Settings),
              SettingsOf({.NetscapeEnabled = 0, .IEEnabled = 0, .ConfirmDelete = 1, .ConfirmUnknown = 1,
                          .BrowserPath = "", .SaveDir = "", .EmailAddress = "",
                          .ToolCodes = "010203000607080923222811002441403738"}));
    EXPECT_EQ(ql.DialogDir, "");
    EXPECT_EQ(main.Document.Font().name, "MS Sans Serif");
    EXPECT_EQ(main.Document.Font().size, 10);
    for (int i = 0; i < 5; ++i) {
        // The caption "undefined" marks a macro slot without a macro, and such a slot is disabled
        // in the menu.
        EXPECT_EQ(main.mnuMacroUser(i).Caption(), "undefined");
        EXPECT_FALSE(main.mnuMacroUser(i).Enabled());
        EXPECT_EQ(ql.MacroStart[i], "");
        EXPECT_EQ(ql.MacroEnd[i], "");
    }
    // Starting only reads; the defaults are not written out as a new file.
    EXPECT_FALSE(std::filesystem::exists(profile()));
}

// Every value here differs from its default, so a key that was not read would show up. The file
// numbers macros from 1 and the program from 0: Caption3 belongs to `mnuMacroUser(2)`.
TEST_F(ProfileTest, AStartReadsEveryKeyAsWritten) {
    WriteFile(profile(),
              "[Quillet]\r\n"
              "Netscape=1\r\n"
              "IE Explorer=1\r\n"
              "DelConfirm=0\r\n"
              "UnknownConfirm=0\r\n"
              "Browser=/opt/web browser/run\r\n"
              "FontSize=9.75\r\n"
              "FontName=Courier New\r\n"
              "DefaultDir=/home/ann/pages\r\n"
              "Email= ann@example.org \r\n"
              "ToolButtons=0102\r\n"
              "[Editor Window]\r\n"
              "Top=1200\r\n"
              "Left=900\r\n"
              "Height=6000\r\n"
              "Width=8000\r\n"
              "State=2\r\n"
              "[Macros]\r\n"
              "Caption1=Signature\r\n"
              "Start1=\"<ADDRESS>\"\r\n"
              "End1=</ADDRESS>  \r\n"
              "Caption3=Third\r\n"
              "End5=five\r\n");
    auto run = Start();
    const Quillet& ql = run->ql;
    MainWindow& main = run->main();
    // The spaces around the e-mail address are part of the value, and so are the quotes around
    // Start1 and the spaces after End1 further down.
    EXPECT_EQ(SettingsOf(ql.Settings),
              SettingsOf({.NetscapeEnabled = 1, .IEEnabled = 1, .ConfirmDelete = 0, .ConfirmUnknown = 0,
                          .BrowserPath = "/opt/web browser/run", .SaveDir = "/home/ann/pages",
                          .EmailAddress = " ann@example.org ", .ToolCodes = "0102"}));
    EXPECT_EQ(main.Document.Font().size, 9.75);
    EXPECT_EQ(main.Document.Font().name, "Courier New");
    // DefaultDir has two readers: it fills `SaveDir` and is also the folder the file dialogs begin
    // with.
    EXPECT_EQ(ql.DialogDir, "/home/ann/pages");
    EXPECT_EQ(main.WindowState(), forms::vbMaximized);
    // The window is maximised, so its current size is not the one in the file. The four numbers
    // can be seen only in the normal bounds.
    EXPECT_EQ(main.NormalBounds().top, 1200);
    EXPECT_EQ(main.NormalBounds().left, 900);
    EXPECT_EQ(main.NormalBounds().height, 6000);
    EXPECT_EQ(main.NormalBounds().width, 8000);

    // The caption alone decides whether a slot is enabled. Slot 5 has an End text but no caption,
    // so it stays "undefined" and disabled, while its text is still loaded into `MacroEnd[4]`.
    const char* captions[] = {"Signature", "undefined", "Third", "undefined", "undefined"};
    const bool enabled[] = {true, false, true, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(main.mnuMacroUser(i).Caption(), captions[i]);
        EXPECT_EQ(main.mnuMacroUser(i).Enabled(), enabled[i]);
    }
    EXPECT_EQ(ql.MacroStart[0], "\"<ADDRESS>\"");
    EXPECT_EQ(ql.MacroEnd[0], "</ADDRESS>  ");
    EXPECT_EQ(ql.MacroEnd[4], "five");
}

// Present but empty is "", not the default; numbers follow the profile
// functions' rules and a number too large for its variable leaves it as it was.
TEST_F(ProfileTest, EmptyValuesAndOddNumbers) {
    WriteFile(profile(),
              "[Quillet]\n"
              "Netscape=70000\n"
              "IE Explorer=1 and more\n"
              "DelConfirm=-40000\n"
              "Browser=\n"
              "FontSize=\n"
              "FontName=\n"
              "ToolButtons=\n"
              "[Editor Window]\n"
              "State=1\n"
              "Top=\n");
    auto run = Start();
    const Quillet& ql = run->ql;
    MainWindow& main = run->main();
    // Neither 70000 nor -40000 fits in 16 bits, so both variables keep the 0 they held before the
    // read; for DelConfirm that is not its default of 1. "1 and more" is read up to the first
    // character that is not a digit and gives 1. UnknownConfirm is absent and does get its
    // default, 1.
    EXPECT_EQ(SettingsOf(ql.Settings),
              SettingsOf({.NetscapeEnabled = 0, .IEEnabled = 1, .ConfirmDelete = 0, .ConfirmUnknown = 1,
                          .BrowserPath = "", .SaveDir = "", .EmailAddress = "", .ToolCodes = ""}));
    // An empty size gives 12, whereas an absent key gives 10. An empty font name ends up as the
    // same font as an absent one.
    EXPECT_EQ(main.Document.Font().size, 12);
    EXPECT_EQ(main.Document.Font().name, "MS Sans Serif");
    EXPECT_EQ(main.WindowState(), forms::vbNormal);
    EXPECT_EQ(main.Top(), 1000);
}

// Of the stored states only 2, maximised, is restored. A window saved as minimised, 1, opens as a
// normal one, and so do values that are no window state, such as 7 and -1.
TEST_F(ProfileTest, StateOfAStartingWindow) {
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 0}, {"2", 2}, {"7", 0}, {"-1", 0}};
    for (const auto& [text, state] : cases) {
        SCOPED_TRACE(text);
        // The file is replaced in each pass. The previous run was destroyed at the end of its
        // pass, so it cannot write to the new file.
        WriteFile(profile(), std::string("[Editor Window]\r\nState=") + text + "\r\n");
        auto run = Start();
        EXPECT_EQ(run->main().WindowState(), state);
    }
}

TEST_F(ProfileTest, WriteSettingsWritesTheMainSectionInItsOrder) {
    auto run = Start();
    Quillet& ql = run->ql;
    ql.Settings = {.NetscapeEnabled = 1, .IEEnabled = 0, .ConfirmDelete = 1, .ConfirmUnknown = 0,
                   .BrowserPath = "/usr/bin/web", .SaveDir = "/srv/www", .EmailAddress = "a@b.c",
                   .ToolCodes = "0102"};
    run->main().Document.FontName("Courier New");
    run->main().Document.FontSize(12);
    WriteSettings(ql);
    // Comparing the whole file checks the order of the keys, the CRLF line ends and that no other
    // section is written along with this one.
    EXPECT_EQ(ReadFile(profile()),
              "[Quillet]\r\n"
              "DefaultDir=/srv/www\r\n"
              "Netscape=1\r\n"
              "DelConfirm=1\r\n"
              "UnknownConfirm=0\r\n"
              "IE Explorer=0\r\n"
              "Browser=/usr/bin/web\r\n"
              "FontSize=12\r\n"
              "FontName=Courier New\r\n"
              "Email=a@b.c\r\n"
              "ToolButtons=0102\r\n");

    // A whole size is written without decimals, 12, and a fractional one with a point, 9.75.
    // Searching with the line breaks on both sides makes sure that nothing follows the number.
    run->main().Document.FontSize(9.75);
    WriteSettings(ql);
    EXPECT_NE(ReadFile(profile()).find("\r\nFontSize=9.75\r\n"), std::string::npos);
}

// The default folder written is the one the Options dialog shows.
TEST_F(ProfileTest, WriteSettingsTakesTheDefaultFolderFromTheOptionsDialog) {
    auto run = Start();
    run->fake.screen.SetFonts({"DejaVu Sans", "MS Sans Serif"});
    forms::Form* options = run->ql.window("frmOptions");
    ASSERT_NE(options, nullptr);
    // The cast gives null both when the control is missing and when it is of another type, and the
    // assertion below stops the test in either case.
    auto* field = dynamic_cast<forms::EditControl*>(options->control("txtDefaultPath"));
    ASSERT_NE(field, nullptr);
    field->Text("/from/the dialog");
    // The two folders differ on purpose: the file must show which of them was used. In the test
    // above, which leaves the dialog alone, the written folder is the one from `Settings`.
    run->ql.Settings.SaveDir = "/in/memory";
    WriteSettings(run->ql);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file begins with these two lines.
    EXPECT_EQ(ReadFile(profile()).rfind("[Quillet]\r\nDefaultDir=/from/the dialog\r\n", 0), 0u);
}

// Captions come first, then the starts, then the ends, each pass running over the five slots.
// Start5 is written although its slot has no caption, so a text is not lost for lack of one.
TEST_F(ProfileTest, WriteMacrosWritesThreePassesAndUndefinedAsEmpty) {
    auto run = Start();
    Quillet& ql = run->ql;
    run->main().mnuMacroUser(0).Caption("Sign");
    run->main().mnuMacroUser(2).Caption("undefined");
    ql.MacroStart = {"<A>", "", "", "", "s5"};
    ql.MacroEnd = {"</A>", "", "", "", ""};
    WriteMacros(ql);
    EXPECT_EQ(ReadFile(profile()),
              "[Macros]\r\n"
              "Caption1=Sign\r\nCaption2=\r\nCaption3=\r\nCaption4=\r\nCaption5=\r\n"
              "Start1=<A>\r\nStart2=\r\nStart3=\r\nStart4=\r\nStart5=s5\r\n"
              "End1=</A>\r\nEnd2=\r\nEnd3=\r\nEnd4=\r\nEnd5=\r\n");
}

TEST_F(ProfileTest, TheExitWritesThePlacementStateFirst) {
    auto run = Start();
    // Move takes left, top, width and height, while the file lists Top before Left and Height
    // before Width. Four different numbers make a swapped pair visible.
    run->main().Move(1500, 1100, 8100, 5900);
    run->Exit();
    EXPECT_EQ(ReadFile(profile()),
              "[Editor Window]\r\n"
              "State=0\r\n"
              "Top=1100\r\n"
              "Left=1500\r\n"
              "Height=5900\r\n"
              "Width=8100\r\n");
}

// A maximised window's own geometry is the screen's; the one to come back to
// is its normal geometry.
TEST_F(ProfileTest, AMaximisedWindowIsWrittenWithItsNormalGeometry) {
    auto run = Start();
    run->main().Move(1500, 1100, 8100, 5900);
    run->main().WindowState(forms::vbMaximized);
    // The test means something only if maximising really changed the width; otherwise the two
    // geometries could not be told apart.
    ASSERT_NE(run->main().Width(), 8100);
    run->Exit();
    EXPECT_EQ(ReadFile(profile()),
              "[Editor Window]\r\n"
              "State=2\r\n"
              "Top=1100\r\n"
              "Left=1500\r\n"
              "Height=5900\r\n"
              "Width=8100\r\n");

    // The next start must restore both parts: the maximised state, and behind it the normal
    // geometry that appears once the state is set back.
    auto next = Start();
    EXPECT_EQ(next->main().WindowState(), forms::vbMaximized);
    next->main().WindowState(forms::vbNormal);
    EXPECT_EQ(next->main().Left(), 1500);
    EXPECT_EQ(next->main().Width(), 8100);
}

// Sections keep the order of their first writes; a later write replaces values in place.
TEST_F(ProfileTest, SectionsFollowTheOrderOfTheirFirstWrites) {
    auto run = Start();
    WriteMacros(run->ql);
    WriteSettings(run->ql);
    run->ql.Settings.EmailAddress = "new@example.org";
    WriteSettings(run->ql);
    run->Exit();
    const std::string text = ReadFile(profile());
    const std::size_t macros = text.find("[Macros]");
    const std::size_t settings = text.find("[Quillet]");
    const std::size_t placement = text.find("[Editor Window]");
    // `npos` is the largest value of its type. With the placement found and the other two offsets
    // smaller than it, the three checks together also prove that all three sections exist.
    EXPECT_LT(macros, settings);
    EXPECT_LT(settings, placement);
    EXPECT_NE(placement, std::string::npos);
    EXPECT_NE(text.find("\r\nEmail=new@example.org\r\n"), std::string::npos);
    // Looking again just after the first "Email=" finds no second one, so the later write did not
    // add another line.
    EXPECT_EQ(text.find("Email=", text.find("Email=") + 1), std::string::npos);
}

// Whatever the program writes comes back whole at the next start: no value is
// cut to a read size, trimmed or unquoted.
TEST_F(ProfileTest, WhatTheProgramWritesReadsBackTheSame) {
    // Long values have to survive in full. The codes are 300 characters long and change from '0'
    // to '1' half way, and the other texts carry outer spaces or quotes that a read might strip.
    const std::string longCodes = std::string(150, '0') + std::string(150, '1');
    const std::string longCaption(235, 'c');
    const std::string start = "  <FONT FACE=\"Arial\">  ";
    const std::string end = "\"</FONT>\"";
    const EditorSettings written{.NetscapeEnabled = 1, .IEEnabled = 1, .ConfirmDelete = 0, .ConfirmUnknown = 0,
                                 .BrowserPath = " /opt/browser ", .SaveDir = "\"/quoted dir\"",
                                 .EmailAddress = std::string(300, 'e'), .ToolCodes = longCodes};
    {
        // The first run lives in a block of its own and is gone before the second starts, so the
        // values compared below can have come only from the file.
        auto run = Start();
        Quillet& ql = run->ql;
        ql.Settings = written;
        run->main().Document.FontName("DejaVu Sans Mono");
        run->main().Document.FontSize(13.5);
        WriteSettings(ql);
        run->main().mnuMacroUser(1).Caption(longCaption);
        ql.MacroStart[1] = start;
        ql.MacroEnd[1] = end;
        WriteMacros(ql);
        run->Exit();
    }
    auto run = Start();
    const Quillet& ql = run->ql;
    EXPECT_EQ(SettingsOf(ql.Settings), SettingsOf(written));
    EXPECT_EQ(run->main().Document.Font().name, "DejaVu Sans Mono");
    EXPECT_EQ(run->main().Document.Font().size, 13.5);
    EXPECT_EQ(run->main().mnuMacroUser(1).Caption(), longCaption);
    EXPECT_TRUE(run->main().mnuMacroUser(1).Enabled());
    EXPECT_EQ(ql.MacroStart[1], start);
    EXPECT_EQ(ql.MacroEnd[1], end);
}

// A profile that cannot be written is not reported, and the values stay in memory.
TEST_F(ProfileTest, AFailedWriteKeepsTheValuesInMemory) {
    // A directory under the profile's name makes the writes fail for any user, which taking away
    // permissions would not do for root.
    std::filesystem::create_directory(profile());
    auto run = Start();
    Quillet& ql = run->ql;
    ql.Settings.BrowserPath = "/usr/bin/web";
    run->main().mnuMacroUser(0).Caption("Kept");
    WriteSettings(ql);
    WriteMacros(ql);
    EXPECT_EQ(ql.Settings.BrowserPath, "/usr/bin/web");
    EXPECT_EQ(run->main().mnuMacroUser(0).Caption(), "Kept");
    EXPECT_TRUE(run->fake.messageBox.Calls().empty());
    run->Exit();
    // The exit tries to write the placement as well. That fails just as quietly, and the directory
    // is still in place.
    EXPECT_TRUE(std::filesystem::is_directory(profile()));
}

// The candidates are tried in this order: the program folder if it can be written, XDG_CONFIG_HOME
// if it is an absolute path, HOME with .config, then the account's home with .config. With none of
// them the result is an empty path.
TEST(ProfileLocation, TheProgramsFolderWhileWritableElseTheUsersConfigFolder) {
    TempFolder writable;
    struct Case {
        const char* what;
        std::string programFolder;
        std::map<std::string, std::string> variables;
        std::optional<std::string> accountHome;
        std::string expected;
    };
    // A folder may be given with or without its final slash: "/cfg/" becomes
    // "/cfg/Quillet/Quillet.ini" without a doubled slash. Only the program folder holds the file
    // directly; the others get a Quillet folder in between.
    const Case cases[] = {
        {"a writable program folder", writable.path(), {{"XDG_CONFIG_HOME", "/cfg"}}, "/home/ann",
         writable.path() + "/Quillet.ini"},
        {"a writable folder given with its slash", writable.path() + "/", {}, "/home/ann",
         writable.path() + "/Quillet.ini"},
        {"XDG_CONFIG_HOME", "/nonexistent/app", {{"XDG_CONFIG_HOME", "/cfg/"}}, "/home/ann",
         "/cfg/Quillet/Quillet.ini"},
        {"HOME", "/nonexistent/app", {{"HOME", "/home/bob"}}, "/home/ann", "/home/bob/.config/Quillet/Quillet.ini"},
        {"a relative XDG_CONFIG_HOME is ignored", "/nonexistent/app", {{"XDG_CONFIG_HOME", "cfg"}}, "/home/ann",
         "/home/ann/.config/Quillet/Quillet.ini"},
        {"an empty XDG_CONFIG_HOME is ignored", "/nonexistent/app", {{"XDG_CONFIG_HOME", ""}}, "/home/ann",
         "/home/ann/.config/Quillet/Quillet.ini"},
        {"no home at all", "/nonexistent/app", {}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::shell::Environment environment{
            .variable = [&c](std::string_view name) -> std::optional<std::string> {
                auto found = c.variables.find(std::string(name));
                // A variable that is not set gives no value at all, which is different from one
                // set to an empty text; the table has a case for each.
                if (found == c.variables.end()) return std::nullopt;
                return found->second;
            },
            .accountHome = [&c] { return c.accountHome; },
        };
        EXPECT_EQ(ProfileFile(c.programFolder, environment), c.expected);
    }
}

// With a program folder it may not write, the program keeps its profile in
// $XDG_CONFIG_HOME/Quillet, making the folder when it first writes.
TEST(ProfileLocation, AProgramThatCannotWriteItsFolderUsesTheConfigFolder) {
    TempFolder config;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied before the variable is changed, because the pointer from getenv may no
    // longer be valid after setenv.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    {
        ProgramRun run("/nonexistent/quillet-program");
        run.main().Move(2000, 1500, 7000, 5000);
        run.Exit();
    }
    const std::string expected = config / "Quillet/Quillet.ini";
    // Nothing had made the Quillet folder inside the temporary one, so finding the file also shows
    // that the write created it.
    EXPECT_NE(ReadFile(expected).find("Left=2000"), std::string::npos);
    {
        ProgramRun run("/nonexistent/quillet-program");
        EXPECT_EQ(run.main().Left(), 2000);
        run.Exit();
    }
    // The environment belongs to the whole process, so it is put back for the tests that follow. A
    // variable that was not set is removed again, not left empty.
    if (saved) ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace quillet::testing
