// The real setup program under Xvfb, driven with real key events: change the
// destination through the chooser, make a folder there, Finish; then the
// installed files and both desktop entries, which desktop-file-validate checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "xvfb_session.h"

namespace {

using namespace guitest::xvfb;
using ::testing::ElementsAre;

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SetupOnXvfb : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const auto validate = FindProgram("desktop-file-validate");
        if (!validate) GTEST_SKIP() << "desktop-file-validate is not installed (scripts/install-deps installs it)";
        tools_["desktop-file-validate"] = *validate;
        program_ = fs::path(QUILLET_BINARY_DIR) / "setup" / "setup";
        if (!fs::exists(program_)) GTEST_SKIP() << "the setup program was not built";
    }

    fs::path program_;
};

TEST_F(SetupOnXvfb, ChangeTheFolderMakeOneFinishAndFindTheFilesAndShortcuts) {
    const fs::path dist = scratch_ / "Oriwen Dist";
    const fs::path start = scratch_ / "start";
    const fs::path home = scratch_ / "home";
    fs::create_directories(dist);
    fs::create_directories(start / "My Target");
    fs::create_directories(home / "Desktop");
    fs::copy_file(program_, dist / "setup");
    std::ofstream(dist / "ORIWEN.EXE") << "the program";
    std::ofstream(dist / "SETUP.INI") << "[RootFiles]\r\nReadMe.txt=\r\n[HelpFiles]\r\nOriwen.hlp=\r\n";
    std::ofstream(dist / "ReadMe.txt") << "read me";
    std::ofstream(dist / "Oriwen.hlp") << "help";

    Process setup({(dist / "setup").string()}, Environment(), ProgramOutput(), start.string());

    ASSERT_TRUE(AwaitWindow("^Getting started$"));
    // Finish has the focus; Tab twice reaches Change Directory.
    Keys({"Tab", "Tab", "space"});
    ASSERT_TRUE(AwaitWindow("^Default Directories$"));
    // The list opens at the current folder; its one subfolder comes next.
    Keys({"Down", "Return"});
    // Back from the list to MakeDir; the prompt is captioned with the folder.
    Keys({"shift+Tab", "space"});
    ASSERT_TRUE(AwaitWindow("My Target$"));
    Type("New Folder/Inner");
    Keys({"Return"});
    ASSERT_TRUE(AwaitWindow("^Default Directories$"));
    // From MakeDir back to OK.
    Keys({"shift+Tab", "shift+Tab", "Return"});
    ASSERT_TRUE(AwaitWindow("^Getting started$"));
    // Change Directory keeps the focus; the next tab stop is Finish.
    Keys({"Tab", "Return"});

    ASSERT_EQ(setup.Wait(20s), std::optional<int>(0)) << "setup did not end";

    const fs::path target = start / "My Target/New Folder/Inner";
    EXPECT_THAT(Entries(target), ElementsAre("ReadMe.txt", "help", "oriwen.exe"));
    EXPECT_EQ(ReadFile(target / "oriwen.exe"), "the program");
    EXPECT_THAT(Entries(target / "help"), ElementsAre("Oriwen.hlp"));

    const std::string expected = "[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=Oriwen Beta 3e\n"
                                 "Comment=Oriwen Beta 3e\n"
                                 "Exec=\"" + (target / "oriwen.exe").string() + "\"\n"
                                 "Path=" + target.string() + "/\n";
    for (const fs::path& entry : {home / ".local/share/applications/Oriwen Beta 3e.desktop",
                                  home / "Desktop/Oriwen Beta 3e.desktop"}) {
        SCOPED_TRACE(entry.string());
        EXPECT_EQ(ReadFile(entry), expected);
        const auto [code, output] = RunToEnd({tools_["desktop-file-validate"], entry.string()});
        EXPECT_EQ(code, 0) << output;
        EXPECT_EQ(output.find("error"), std::string::npos) << output;
    }
}

}  // namespace
