// The real Quillet under Xvfb, driven with real key events: open a file with
// LF line ends, edit it, save it and check the bytes on disk; leave with
// unsaved changes answering Cancel, No and Yes; and the profile the exit wrote.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "xvfb_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A child process with its own environment; killed when dropped while running.
class Process {
public:
    Process(std::vector<std::string> argv, const std::map<std::string, std::string>& env, int outputFd = -1) {
        std::vector<std::string> environment;
        for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
        pid_ = ::fork();
        if (pid_ != 0) return;
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        ::dup2(outputFd >= 0 ? outputFd : devnull, 1);
        ::dup2(devnull, 2);
        ::execve(argv[0].c_str(), Pointers(argv).data(), Pointers(environment).data());
        ::_exit(127);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (pid_ > 0 && !exitCode_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // The exit code once it has ended within `limit`, nothing otherwise.
    std::optional<int> Wait(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!exitCode_) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() > until) break;
            std::this_thread::sleep_for(20ms);
        }
        return exitCode_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class QuilletOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xprop", "openbox"}) {
            const auto found = FindProgram(tool);
            if (!found) GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
            tools_[tool] = *found;
        }
        const fs::path built = fs::path(QUILLET_BINARY_DIR) / "editor" / "quillet";
        if (!fs::exists(built)) GTEST_SKIP() << "the quillet program was not built";
        char pattern[] = "/tmp/quillet-e2e-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch_ = pattern;
        // The profile lives beside the program: a copy in a folder of its own.
        fs::create_directories(scratch_ / "program");
        fs::create_directories(scratch_ / "home");
        program_ = scratch_ / "program" / "quillet";
        fs::copy_file(built, program_);
        StartDisplay();
    }
    void TearDown() override {
        windowManager_.reset();
        display_.reset();
        std::error_code ignored;
        if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
    }

    void StartDisplay() {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        display_ = std::make_unique<Process>(
            std::vector<std::string>{tools_["Xvfb"], "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "1024x768x24", "-nolisten", "tcp"},
            std::map<std::string, std::string>{}, fds[1]);
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        displayName_ = ":" + number;
        windowManager_ = std::make_unique<Process>(std::vector<std::string>{tools_["openbox"]}, Environment());
        ASSERT_TRUE(guitest::xvfb::AwaitWindowManager(tools_["xprop"], displayName_)) << "the window manager did not start";
    }

    std::map<std::string, std::string> Environment() const {
        return {{"DISPLAY", displayName_},
                {"HOME", (scratch_ / "home").string()},
                {"PATH", "/usr/bin:/bin"},
                {"QT_QPA_PLATFORM", "xcb"}};
    }

    std::string Run(std::vector<std::string> argv) {
        int fds[2];
        if (::pipe(fds) != 0) return {};
        std::string output;
        {
            Process process(std::move(argv), Environment(), fds[1]);
            ::close(fds[1]);
            char buffer[4096];
            for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
            ::close(fds[0]);
            process.Wait(10s);
        }
        return output;
    }

    // Waits for a visible window matching `how` and `pattern` and focuses it.
    bool AwaitWindow(const std::string& how, const std::string& pattern, std::chrono::seconds limit = 20s) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            const std::string output = Run({tools_["xdotool"], "search", "--onlyvisible", how, pattern});
            if (!output.empty()) {
                const std::string id = output.substr(0, output.find('\n'));
                Run({tools_["xdotool"], "windowactivate", "--sync", id});
                Run({tools_["xdotool"], "windowfocus", "--sync", id});
                std::this_thread::sleep_for(300ms);
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "no window " << how << " " << pattern << "; visible: "
                      << Run({tools_["xdotool"], "search", "--onlyvisible", "--name", "", "getwindowname", "%@"});
        return false;
    }
    bool AwaitWindow(const std::string& name) { return AwaitWindow("--name", name); }
    void Keys(std::vector<std::string> keys) {
        std::vector<std::string> argv{tools_["xdotool"], "key", "--delay", "80"};
        argv.insert(argv.end(), keys.begin(), keys.end());
        Run(argv);
        std::this_thread::sleep_for(300ms);
    }
    void Type(const std::string& text) {
        Run({tools_["xdotool"], "type", "--delay", "40", text});
        std::this_thread::sleep_for(300ms);
    }

    // Starts the program and opens `file` from the title window.
    std::unique_ptr<Process> StartAndOpen(const fs::path& file) {
        auto quillet = std::make_unique<Process>(std::vector<std::string>{program_.string()}, Environment());
        AwaitWindow("--class", "quillet");
        Keys({"alt+o"});
        AwaitWindow("^Open File$");
        Type(file.string());
        Keys({"Return"});
        AwaitWindow("^Quillet - " + file.string() + "$");
        return quillet;
    }
    void Exit() { Keys({"alt+f", "x"}); }

    std::map<std::string, std::string> tools_;
    fs::path scratch_;
    fs::path program_;
    std::string displayName_;
    std::unique_ptr<Process> display_;
    std::unique_ptr<Process> windowManager_;
};

TEST_F(QuilletOnXvfb, OpenEditSaveAndLeaveWithEachAnswer) {
    const fs::path page = scratch_ / "page one.html";
    std::ofstream(page, std::ios::binary) << "<HTML>\n<BODY>\nHello\n</BODY>\n</HTML>\n";

    {
        auto quillet = StartAndOpen(page);
        Keys({"ctrl+End"});
        Type("<P>Added");
        Keys({"Return", "ctrl+s"});
        EXPECT_EQ(ReadFile(page), "<HTML>\r\n<BODY>\r\nHello\r\n</BODY>\r\n</HTML>\r\n<P>Added\r\n");

        Type("unsaved");
        Exit();
        ASSERT_TRUE(AwaitWindow("^Quillet$"));
        Keys({"Escape"});
        EXPECT_EQ(quillet->Wait(1500ms), std::nullopt) << "Cancel must keep the program running";

        AwaitWindow("^Quillet - ");
        Exit();
        ASSERT_TRUE(AwaitWindow("^Quillet$"));
        Keys({"alt+n"});
        EXPECT_EQ(quillet->Wait(10s), std::optional<int>(0));
        EXPECT_EQ(ReadFile(page), "<HTML>\r\n<BODY>\r\nHello\r\n</BODY>\r\n</HTML>\r\n<P>Added\r\n");
    }

    const std::string profile = ReadFile(scratch_ / "program" / "Quillet.ini");
    EXPECT_EQ(profile.rfind("[Editor Window]\r\nState=0\r\nTop=", 0), 0u) << profile;
    const std::size_t top = profile.find("\r\nTop="), left = profile.find("\r\nLeft="),
                      height = profile.find("\r\nHeight="), width = profile.find("\r\nWidth=");
    EXPECT_LT(top, left);
    EXPECT_LT(left, height);
    EXPECT_LT(height, width);
    EXPECT_NE(width, std::string::npos);

    {
        auto quillet = StartAndOpen(page);
        Keys({"ctrl+Home"});
        Type("<!-- yes -->");
        Exit();
        ASSERT_TRUE(AwaitWindow("^Quillet$"));
        Keys({"alt+y"});
        EXPECT_EQ(quillet->Wait(10s), std::optional<int>(0));
        EXPECT_EQ(ReadFile(page), "<!-- yes --><HTML>\r\n<BODY>\r\nHello\r\n</BODY>\r\n</HTML>\r\n<P>Added\r\n");
    }
}

}  // namespace
