// A small forms program under Xvfb, driven as a person drives it: typed text
// in its document box, a menu item picked by its access keys, a file saved
// through the file dialog, and the saved bytes checked.
//
// The program is this test binary itself, run with QUILLET_NOTES_PROGRAM set:
// then NotesProgram.Runs shows the window and runs the event loop.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/run_program.h"
#include "xvfb_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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

std::optional<std::string> FindProgram(const std::string& name) {
    for (const char* folder : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        const std::string candidate = std::string(folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

class Child {
public:
    Child(std::vector<std::string> argv, const std::map<std::string, std::string>& env, int outputFd = -1) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        ::dup2(outputFd >= 0 ? outputFd : devnull, 1);
        ::dup2(devnull, 2);
        std::vector<std::string> environment;
        for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
        std::vector<char*> args, envp;
        for (std::string& a : argv) args.push_back(a.data());
        for (std::string& e : environment) envp.push_back(e.data());
        args.push_back(nullptr);
        envp.push_back(nullptr);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0 && !code_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    std::optional<int> Wait(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!code_ && std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                std::this_thread::sleep_for(20ms);
        }
        return code_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> code_;
};

class FormsProgramOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xprop", "openbox"}) {
            const auto found = FindProgram(tool);
            if (!found) GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
            tools_[tool] = *found;
        }
        char pattern[] = "/tmp/forms-e2e-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch_ = pattern;
        fs::create_directories(scratch_ / "home");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        display_ = std::make_unique<Child>(std::vector<std::string>{tools_["Xvfb"], "-displayfd", std::to_string(fds[1]),
                                                                    "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                                           std::map<std::string, std::string>{}, fds[1]);
        ::close(fds[1]);
        std::string number;
        for (char c; ::read(fds[0], &c, 1) == 1 && c != '\n';) number += c;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        displayName_ = ":" + number;
        windowManager_ = std::make_unique<Child>(std::vector<std::string>{tools_["openbox"]}, Environment());
        ASSERT_TRUE(guitest::xvfb::AwaitWindowManager(tools_["xprop"], displayName_)) << "openbox did not start";
    }
    void TearDown() override {
        windowManager_.reset();
        display_.reset();
        std::error_code ignored;
        if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
    }

    std::map<std::string, std::string> Environment() const {
        return {{"DISPLAY", displayName_}, {"HOME", (scratch_ / "home").string()}, {"PATH", "/usr/bin:/bin"}};
    }

    std::string Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), tools_["xdotool"]);
        int fds[2];
        if (::pipe(fds) != 0) return {};
        std::string output;
        {
            Child child(std::move(args), Environment(), fds[1]);
            ::close(fds[1]);
            char buffer[4096];
            for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
            ::close(fds[0]);
            child.Wait(10s);
        }
        return output;
    }

    bool AwaitWindow(const std::string& name) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < until) {
            const std::string found = Xdotool({"search", "--onlyvisible", "--name", name});
            if (!found.empty()) {
                const std::string id = found.substr(0, found.find('\n'));
                Xdotool({"windowactivate", "--sync", id});
                Xdotool({"windowfocus", "--sync", id});
                std::this_thread::sleep_for(300ms);
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "no window named " << name;
        return false;
    }
    void Keys(std::vector<std::string> keys) {
        keys.insert(keys.begin(), {"key", "--delay", "80"});
        Xdotool(keys);
        std::this_thread::sleep_for(300ms);
    }
    void Type(const std::string& text) {
        Xdotool({"type", "--delay", "40", text});
        std::this_thread::sleep_for(300ms);
    }

    std::map<std::string, std::string> tools_;
    fs::path scratch_;
    std::string displayName_;
    std::unique_ptr<Child> display_;
    std::unique_ptr<Child> windowManager_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(FormsProgramOnXvfb, TypedTextSavedThroughTheMenuAndTheFileDialog) {
    std::map<std::string, std::string> env = Environment();
    env["QT_QPA_PLATFORM"] = "xcb";
    env["QUILLET_NOTES_PROGRAM"] = "1";
    Child program({fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=NotesProgram.Runs"}, env);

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
