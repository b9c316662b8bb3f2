// The real Quillet under Xvfb and a window manager: the title window has no
// caption, a main window saved maximised comes back maximised, a window without a position of its own
// opens centred over the one it is opened from, a question shown over a
// dialog gives the activation back to the dialog, every dialog belongs to
// the window it is opened from and stays above it, and the menus open again
// however they were closed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "quillet_session.h"

namespace {

using namespace guitest::xvfb;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

class WindowsOnXvfb : public QuilletSession {
protected:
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

    // A property of a window as xprop prints it, without the name before it.
    std::string Property(const std::string& window, const std::string& name) {
        const std::string line = window == "-root" ? Run({tools_["xprop"], "-root", name})
                                                   : Run({tools_["xprop"], "-id", window, name});
        const auto at = line.find_first_of(":=");
        return at == std::string::npos ? line : line.substr(at + 1);
    }

    // The ids (as decimal text, as xdotool gives them) that a property lists.
    std::vector<std::string> WindowList(const std::string& text) {
        std::vector<std::string> ids;
        for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2))
            ids.push_back(std::to_string(std::stoul(text.substr(at), nullptr, 16)));
        return ids;
    }

    std::string ActiveWindow() {
        const std::vector<std::string> ids = WindowList(Property("-root", "_NET_ACTIVE_WINDOW"));
        return ids.empty() ? std::string() : ids.front();
    }

    // The program's windows on screen, menus of any type among them.
    std::vector<std::string> ProgramWindows() {
        std::stringstream lines(Run({tools_["xdotool"], "search", "--onlyvisible", "--class", "quillet"}));
        std::vector<std::string> ids;
        for (std::string id; std::getline(lines, id);) {
            if (!id.empty()) ids.push_back(id);
        }
        return ids;
    }

    // Whether a menu of the program is open: its menus are windows typed as menus.
    bool MenuOpen() {
        for (const std::string& id : ProgramWindows()) {
            if (Property(id, "_NET_WM_WINDOW_TYPE").find("MENU") != std::string::npos) return true;
        }
        return false;
    }

    // Waits a while for a menu to show, or for the menus to be gone and only
    // `windows` left on screen.
    bool AwaitMenu() {
        const auto until = std::chrono::steady_clock::now() + 3s;
        while (!MenuOpen() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(100ms);
        return MenuOpen();
    }
    std::vector<std::string> AwaitOnly(const std::vector<std::string>& windows) {
        const auto until = std::chrono::steady_clock::now() + 3s;
        while (ProgramWindows() != windows && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(100ms);
        return ProgramWindows();
    }

    // A click at a point of the client area, with the left or the right button.
    void Click(const std::string& window, int x, int y, const char* button = "1") {
        Run({tools_["xdotool"], "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click",
             button});
        std::this_thread::sleep_for(500ms);
    }
    // The menu bar lies at the top of the client area: File at its left end, Edit next.
    void ClickFileTitle(const std::string& window) { Click(window, 18, 10); }
    void ClickEditTitle(const std::string& window) { Click(window, 48, 10); }

};

TEST_F(WindowsOnXvfb, AMainWindowSavedMaximisedAppearsMaximised) {
    std::ofstream(program_.parent_path() / "Quillet.ini", std::ios::binary)
        << "[Editor Window]\r\nState=2\r\nTop=1000\r\nLeft=1000\r\nHeight=5000\r\nWidth=7000\r\n";
    auto quillet = StartQuillet();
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
    auto quillet = StartAndOpen(page);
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
    auto quillet = StartAndOpen(page);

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

// Each window opened from the main window is its transient, typed as a dialog,
// and stays above it when the main window is activated. While the main window
// is disabled under it, activating the main window gives the activation back to
// the dialog, and neither Alt+F nor a click opens its File menu; Find leaves
// the main window enabled, and there a click opens the menu as ever.
TEST_F(WindowsOnXvfb, EveryDialogBelongsToTheMainWindowAndStaysAboveIt) {
    const fs::path page = scratch_ / "page.htm";
    std::ofstream(page, std::ios::binary) << "<HTML>\r\n<BODY>\r\nText\r\n</BODY>\r\n</HTML>\r\n";
    auto quillet = StartAndOpen(page);
    const std::vector<std::string> mains = VisibleWindows("^Quillet - ");
    ASSERT_EQ(mains.size(), 1u);
    const std::string main = mains.front();
    // A search that finds nothing, so that Find Next answers with a message box.
    Keys({"ctrl+f"});
    ASSERT_TRUE(AwaitWindow("^Find$"));
    Type("zzz");
    Keys({"Return"});
    // The box is titled as the main window.
    ASSERT_TRUE(AwaitWindow("--name", "^Quillet - ", 10s, 2));
    Keys({"Return"});
    ASSERT_TRUE(AwaitGone("^Find$"));
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(VisibleWindows("^Quillet - ").size(), 1u);

    const struct {
        const char* what;
        std::vector<std::string> open;
        const char* title;
        bool mainDisabled;
        std::vector<std::string> close;
    } cases[] = {
        {"link dialog", {"ctrl+l"}, "^Define Hypertext Link$", true, {"Escape"}},
        {"Options", {"alt+f", "p"}, "^Quillet Options$", true, {"Escape"}},
        {"Find", {"ctrl+f"}, "^Find$", false, {"Escape"}},
        {"message box", {"F3"}, "^Quillet - ", true, {"Return"}},
        {"About", {"alt+h", "a"}, "^About Quillet$", true, {"alt+F4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Run({tools_["xdotool"], "windowactivate", "--sync", main});
        Keys(c.open);
        std::vector<std::string> shown = VisibleWindows(c.title);
        const bool titledAsMain = std::find(shown.begin(), shown.end(), main) != shown.end();
        ASSERT_TRUE(AwaitWindow("--name", c.title, 20s, titledAsMain ? 2 : 1));
        shown = VisibleWindows(c.title);
        shown.erase(std::remove(shown.begin(), shown.end(), main), shown.end());
        ASSERT_EQ(shown.size(), 1u);
        const std::string dialog = shown.front();
        EXPECT_EQ(WindowList(Property(dialog, "WM_TRANSIENT_FOR")), std::vector<std::string>{main});
        const std::string type = Property(dialog, "_NET_WM_WINDOW_TYPE");
        EXPECT_EQ(type.find("_NET_WM_WINDOW_TYPE_DIALOG"), type.find("_NET_WM_WINDOW_TYPE_")) << type;

        Run({tools_["xdotool"], "windowactivate", main});
        std::this_thread::sleep_for(700ms);
        const std::vector<std::string> stacking = WindowList(Property("-root", "_NET_CLIENT_LIST_STACKING"));
        const auto mainAt = std::find(stacking.begin(), stacking.end(), main);
        const auto dialogAt = std::find(stacking.begin(), stacking.end(), dialog);
        EXPECT_TRUE(mainAt != stacking.end() && dialogAt != stacking.end() && mainAt < dialogAt);
        EXPECT_EQ(ActiveWindow(), c.mainDisabled ? dialog : main);

        if (c.mainDisabled) {
            Keys({"alt+f"});
            EXPECT_FALSE(MenuOpen());
        }
        ClickFileTitle(main);
        EXPECT_EQ(MenuOpen(), !c.mainDisabled);
        if (!c.mainDisabled) {
            ClickFileTitle(main);
            EXPECT_FALSE(MenuOpen());
            Run({tools_["xdotool"], "windowactivate", "--sync", dialog});
        }
        Keys(c.close);
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (VisibleWindows(c.title) != (titledAsMain ? std::vector<std::string>{main} : std::vector<std::string>{}) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(100ms);
        EXPECT_EQ(VisibleWindows(c.title).size(), titledAsMain ? 1u : 0u);
    }
    // The main window takes keys again.
    Keys({"ctrl+f"});
    EXPECT_TRUE(AwaitWindow("^Find$"));
    Keys({"Escape"});
}

// However a menu was closed (Escape, a click outside it, a pick, the right
// button's popup ended by Escape), every title opens again by its access key
// and by a click, and shows as a menu.
TEST_F(WindowsOnXvfb, MenusOpenAgainHoweverTheyWereClosed) {
    const fs::path page = scratch_ / "page.htm";
    std::ofstream(page, std::ios::binary) << "<HTML>\r\n<BODY>\r\nText\r\n</BODY>\r\n</HTML>\r\n";
    auto quillet = StartAndOpen(page);
    const std::vector<std::string> mains = VisibleWindows("^Quillet - ");
    ASSERT_EQ(mains.size(), 1u);
    const std::string main = mains.front();
    const std::vector<std::string> only{main};

    Keys({"alt+f"});
    EXPECT_TRUE(AwaitMenu()) << "File by its key";
    Keys({"Escape"});
    EXPECT_EQ(AwaitOnly(only), only);
    Keys({"alt+e"});
    EXPECT_TRUE(AwaitMenu()) << "Edit by its key after Escape";
    Keys({"Escape"});
    EXPECT_EQ(AwaitOnly(only), only);
    ClickEditTitle(main);
    EXPECT_TRUE(AwaitMenu()) << "Edit by a click after Escape";
    Click(main, 400, 200);
    EXPECT_EQ(AwaitOnly(only), only) << "a click outside closes it";

    // Each way in picks from the menu it opened: Find is Edit's.
    const struct {
        const char* what;
        bool byKey;
    } ways[] = {{"Edit by its key", true}, {"Edit by a click", false}, {"Edit by its key after a pick", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        if (way.byKey)
            Keys({"alt+e"});
        else
            ClickEditTitle(main);
        EXPECT_TRUE(AwaitMenu());
        Keys({"f"});
        EXPECT_TRUE(AwaitWindow("--name", "^Find$", 10s));
        Keys({"Escape"});
        EXPECT_TRUE(AwaitGone("^Find$"));
        EXPECT_EQ(AwaitOnly(only), only);
        Run({tools_["xdotool"], "windowactivate", "--sync", main});
    }

    // The right button over the document pops up the Edit menu; Escape ends
    // it, and no menu drops down from the menu bar in its place.
    Click(main, 200, 150, "3");
    EXPECT_TRUE(AwaitMenu()) << "the popup";
    Keys({"Escape"});
    EXPECT_EQ(AwaitOnly(only), only) << "after the popup's Escape";
    Click(main, 200, 150, "3");
    EXPECT_TRUE(AwaitMenu()) << "the popup again";
    Keys({"Escape"});
    EXPECT_EQ(AwaitOnly(only), only);
    Keys({"alt+f"});
    EXPECT_TRUE(AwaitMenu()) << "File by its key after the popup";
    Keys({"Escape"});
    EXPECT_EQ(AwaitOnly(only), only);
    ClickFileTitle(main);
    EXPECT_TRUE(AwaitMenu()) << "File by a click after the popup";
    Keys({"Escape"});
    EXPECT_EQ(AwaitOnly(only), only);
}

}  // namespace
