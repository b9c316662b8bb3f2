// The real Quillet under Xvfb and a window manager: the title window has no
// caption, a main window saved maximised comes back maximised, a window without a position of its own
// opens centred over the one it is opened from, and a question shown over a
// dialog gives the activation back to the dialog.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "xvfb_session.h"

namespace {

using namespace guitest::xvfb;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

class WindowsOnXvfb : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        program_ = InstallProgram(fs::path(QUILLET_BINARY_DIR) / "editor" / "quillet");
        if (program_.empty()) GTEST_SKIP() << "the quillet program was not built";
    }

    std::unique_ptr<Process> Start() {
        auto quillet = std::make_unique<Process>(std::vector<std::string>{program_.string()}, Environment(), ProgramOutput());
        // A first start in a fresh home may build the font cache first.
        AwaitWindow("--class", "quillet", 90s);
        return quillet;
    }

    // Opens `file` from the title window.
    void Open(const fs::path& file) {
        Keys({"alt+o"});
        ASSERT_TRUE(AwaitWindow("^Open File$"));
        Type(file.string());
        Keys({"Return"});
        ASSERT_TRUE(AwaitWindow("^Quillet - " + file.string() + "$"));
    }

    // The outer geometry of the newest visible window whose title matches.
    Rect Geometry(const std::string& namePattern) {
        const std::vector<std::string> ids = VisibleWindows(namePattern);
        if (ids.empty()) {
            ADD_FAILURE() << "no window " << namePattern;
            return {};
        }
        std::stringstream lines(Run({tools_["xdotool"], "getwindowgeometry", "--shell", ids.back()}));
        Rect rect;
        for (std::string line; std::getline(lines, line);) {
            const auto equals = line.find('=');
            if (equals == std::string::npos) continue;
            const std::string name = line.substr(0, equals);
            const int value = std::atoi(line.c_str() + equals + 1);
            if (name == "X") rect.x = value;
            if (name == "Y") rect.y = value;
            if (name == "WIDTH") rect.width = value;
            if (name == "HEIGHT") rect.height = value;
        }
        return rect;
    }

    std::string ActiveWindowName() {
        std::string name = Run({tools_["xdotool"], "getactivewindow", "getwindowname"});
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        return name;
    }

    fs::path program_;
};

TEST_F(WindowsOnXvfb, AMainWindowSavedMaximisedAppearsMaximised) {
    std::ofstream(program_.parent_path() / "Quillet.ini", std::ios::binary)
        << "[Editor Window]\r\nState=2\r\nTop=1000\r\nLeft=1000\r\nHeight=5000\r\nWidth=7000\r\n";
    auto quillet = Start();
    // The title window, the only one on screen, has no caption in its title bar.
    EXPECT_TRUE(VisibleWindows("Quillet").empty());
    const std::string names =
        Run({tools_["xdotool"], "search", "--onlyvisible", "--class", "quillet", "getwindowname", "%@"});
    EXPECT_EQ(names.find_first_not_of(" \n"), std::string::npos) << names;
    Keys({"alt+o"});
    ASSERT_TRUE(AwaitWindow("^Open File$"));
    Keys({"Escape"});
    ASSERT_TRUE(AwaitWindow("^Quillet$"));
    const Rect main = Geometry("^Quillet$");
    // The session's screen is 1024 x 768; the window manager keeps its title bar.
    EXPECT_EQ(main.width, 1024);
    EXPECT_GT(main.height, 650);

    // Leaving keeps the state and the normal geometry to come back to.
    Keys({"alt+f", "x"});
    EXPECT_EQ(quillet->Wait(20s), std::optional<int>(0));
    const std::string profile = ReadFile(program_.parent_path() / "Quillet.ini");
    EXPECT_NE(profile.find("State=2\r\n"), std::string::npos) << profile;
    EXPECT_NE(profile.find("Width=7000\r\n"), std::string::npos) << profile;
}

TEST_F(WindowsOnXvfb, FindAndTheDialogsOpenCentredOverTheMainWindow) {
    const fs::path page = scratch_ / "page.htm";
    std::ofstream(page, std::ios::binary) << "<HTML>\r\n<BODY>\r\n<IMG SRC=\"a.gif\">\r\n</BODY>\r\n</HTML>\r\n";
    auto quillet = Start();
    Open(page);
    const Rect main = Geometry("^Quillet - ");

    Keys({"ctrl+f"});
    ASSERT_TRUE(AwaitWindow("^Find$"));
    const Rect find = Geometry("^Find$");
    // The frames the window manager draws differ from the nominal ones by a few pixels.
    EXPECT_NEAR(find.centreX(), main.centreX(), 24);
    EXPECT_NEAR(find.centreY(), main.centreY(), 24);
    Keys({"Escape"});
    ASSERT_TRUE(AwaitGone("^Find$"));

    Keys({"ctrl+Home", "Down", "Down", "Right", "Right"});
    Keys({"ctrl+e"});
    ASSERT_TRUE(AwaitWindow("^Insert Image$"));
    const Rect image = Geometry("^Insert Image$");
    EXPECT_NEAR(image.centreX(), main.centreX(), 24);
    EXPECT_NEAR(image.centreY(), main.centreY(), 24);
    Keys({"Escape"});
    EXPECT_TRUE(AwaitGone("^Insert Image$"));
}

TEST_F(WindowsOnXvfb, AfterAQuestionOverADialogTheDialogIsActiveAndTakesEnter) {
    const fs::path page = scratch_ / "unknown.htm";
    const std::string original = "<HTML>\r\n<BODY>\r\n<IMG SRC=\"a.gif\" FOO=1>\r\n</BODY>\r\n</HTML>\r\n";
    std::ofstream(page, std::ios::binary) << original;
    auto quillet = Start();
    Open(page);

    Keys({"ctrl+Home", "Down", "Down", "Right", "Right"});
    Keys({"ctrl+e"});
    // The unknown-attribute question, over the image dialog just shown.
    ASSERT_TRUE(AwaitWindow("--name", "^Quillet$", 10s));
    ASSERT_FALSE(VisibleWindows("^Insert Image$").empty());
    Keys({"alt+n"});
    ASSERT_TRUE(AwaitGone("^Quillet$"));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(ActiveWindowName(), "Insert Image");
    // Enter is the dialog's OK: the tag is written back with the attribute kept.
    Keys({"Return"});
    EXPECT_TRUE(AwaitGone("^Insert Image$"));
    Keys({"ctrl+s"});
    EXPECT_EQ(ReadFile(page).substr(0, 16), "<HTML>\r\n<BODY>\r\n");
    EXPECT_NE(ReadFile(page).find("FOO=1"), std::string::npos) << ReadFile(page);
}

}  // namespace
