// A small forms program under Xvfb, driven as a person drives it: typed text
// in its document box, a menu item picked by its access keys, a file saved
// through the file dialog, and the saved bytes checked.
//
// The program is this test binary itself, run with QUILLET_NOTES_PROGRAM set:
// then NotesProgram.Runs shows the window and runs the event loop.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/forms/forms.h"
#include "platform/qt/run_program.h"
#include "xvfb_session.h"

namespace {

using namespace guitest::xvfb;

// ---- the program ------------------------------------------------------------

class NotesWindow final : public forms::Form {
public:
    explicit NotesWindow(forms::Application& app)
        : forms::Form(app, "main", {.caption = "Demo Notes", .clientWidth = 6000, .clientHeight = 4000, .left = 600,
                                    .top = 600}) {
        mnuFileSaveAs.Click = [this] { mnuFileSaveAs_Click(); };
        mnuFileExit.Click = [this] { this->app().End(); };
    }

    forms::TextBox Document{*this, "Document", {.multiLine = true, .scrollBars = 2, .width = 6000, .height = 4000}};
    forms::CommonDialog CMDialog{*this, "CMDialog", {.dialogTitle = "Save Notes As", .filter = "Text Files|*.txt"}};
    forms::Menu mnuFile{*this, "mnuFile", {.caption = "&File"}};
    forms::Menu mnuFileSaveAs{mnuFile, "mnuFileSaveAs", {.caption = "Save &As..."}};
    forms::Menu mnuFileExit{mnuFile, "mnuFileExit", {.caption = "E&xit"}};

private:
    void mnuFileSaveAs_Click() {
        if (!CMDialog.ShowSave() || CMDialog.cancelled()) return;
        std::ofstream(CMDialog.FileName, std::ios::binary) << Document.Text();
    }
};

TEST(NotesProgram, Runs) {
    if (std::getenv("QUILLET_NOTES_PROGRAM") == nullptr) GTEST_SKIP() << "run by FormsProgramOnXvfb only";
    const int code = qtbackend::RunInApplication({.title = "Demo Notes", .exeName = "NOTES"}, [](forms::Application& app) {
        auto window = std::make_shared<NotesWindow>(app);
        window->Show();
        window->Document.SetFocus();
        return window;
    });
    EXPECT_EQ(code, 0);
}

// ---- driving it -------------------------------------------------------------------

class FormsProgramOnXvfb : public Session {
protected:
    // The first window may wait for the font cache to be built in the fresh home.
    bool AwaitWindow(const std::string& name) { return Session::AwaitWindow("--name", name, 60s); }
};

TEST_F(FormsProgramOnXvfb, TypedTextSavedThroughTheMenuAndTheFileDialog) {
    std::map<std::string, std::string> env = Environment();
    env["QUILLET_NOTES_PROGRAM"] = "1";
    Process program({fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=NotesProgram.Runs"}, env,
                    ProgramOutput());

    ASSERT_TRUE(AwaitWindow("^Demo Notes$"));
    Type("Hello, world");
    Keys({"Return"});
    Type("second line");
    Keys({"alt+f", "a"});
    ASSERT_TRUE(AwaitWindow("^Save Notes As$"));
    const fs::path saved = scratch_ / "notes one.txt";
    Type(saved.string());
    Keys({"Return"});
    ASSERT_TRUE(AwaitWindow("^Demo Notes$"));
    Keys({"alt+f", "x"});

    EXPECT_EQ(program.Wait(20s), std::optional<int>(0)) << "the program did not end by File > Exit";
    EXPECT_EQ(ReadFile(saved), "Hello, world\r\nsecond line");
}

}  // namespace
