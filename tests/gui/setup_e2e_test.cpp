// The real setup program under Xvfb, driven with real key events: change the
// destination through the chooser, make a folder there, Finish; then the
// installed files and both desktop entries, which desktop-file-validate checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// A child process with its own environment and folder; killed when it is
// dropped while still running.
class Process {
public:
    Process(std::vector<std::string> argv, std::map<std::string, std::string> env, const std::string& folder = {},
            int outputFd = -1) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        if (outputFd < 0) ::dup2(devnull, 1);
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
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // Asked to end first, so that the X server removes its socket and lock file.
    ~Process() {
        if (pid_ <= 0 || exitCode_) return;
        ::kill(pid_, SIGTERM);
        if (Wait(3s)) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // The exit code once it has ended within `limit`, nothing otherwise.
    std::optional<int> Wait(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!exitCode_) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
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

// Runs a program to its end and gives its exit code and output.
std::pair<int, std::string> RunToEnd(std::vector<std::string> argv, std::map<std::string, std::string> env) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {-1, ""};
    std::string output;
    std::optional<int> code;
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(pipeFds[1], 1);
            ::dup2(pipeFds[1], 2);
            ::close(pipeFds[0]);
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
        ::close(pipeFds[1]);
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return {*code, output};
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SetupOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xprop", "openbox", "desktop-file-validate"}) {
            const auto found = FindProgram(tool);
            if (!found) GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
            tools_[tool] = *found;
        }
        program_ = fs::path(QUILLET_BINARY_DIR) / "setup" / "setup";
        if (!fs::exists(program_)) GTEST_SKIP() << "the setup program was not built";

        char pattern[] = "/tmp/setup-e2e-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch_ = pattern;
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
            std::map<std::string, std::string>{}, "", fds[1]);
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        displayName_ = ":" + number;
        windowManager_ = std::make_unique<Process>(std::vector<std::string>{tools_["openbox"]}, XEnvironment());
        // A window mapped while the window manager is still starting is never
        // managed: it stays unmapped and takes no keys.
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (RunToEnd({tools_["xprop"], "-root", "_NET_SUPPORTING_WM_CHECK"}, XEnvironment()).second.find("window id") ==
               std::string::npos) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "openbox did not start";
            std::this_thread::sleep_for(50ms);
        }
    }

    std::map<std::string, std::string> XEnvironment() const {
        return {{"DISPLAY", displayName_}, {"HOME", (scratch_ / "home").string()}, {"PATH", "/usr/bin:/bin"}};
    }

    // Waits for a visible window whose name matches `pattern`, gives it the
    // focus and returns its id.
    std::string AwaitWindow(const std::string& pattern) {
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < until) {
            auto [code, output] = RunToEnd({tools_["xdotool"], "search", "--onlyvisible", "--name", pattern}, XEnvironment());
            if (code == 0 && !output.empty()) {
                const std::string id = output.substr(0, output.find('\n'));
                RunToEnd({tools_["xdotool"], "windowactivate", "--sync", id}, XEnvironment());
                RunToEnd({tools_["xdotool"], "windowfocus", "--sync", id}, XEnvironment());
                std::this_thread::sleep_for(200ms);
                return id;
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "no window named " << pattern;
        return {};
    }
    void Keys(std::vector<std::string> keys) {
        std::vector<std::string> argv{tools_["xdotool"], "key", "--delay", "60"};
        argv.insert(argv.end(), keys.begin(), keys.end());
        RunToEnd(argv, XEnvironment());
        std::this_thread::sleep_for(300ms);
    }
    void Type(const std::string& text) {
        RunToEnd({tools_["xdotool"], "type", "--delay", "60", text}, XEnvironment());
        std::this_thread::sleep_for(300ms);
    }

    std::map<std::string, std::string> tools_;
    fs::path program_;
    fs::path scratch_;
    std::string displayName_;
    std::unique_ptr<Process> display_;
    std::unique_ptr<Process> windowManager_;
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

    std::map<std::string, std::string> env = XEnvironment();
    env["QT_QPA_PLATFORM"] = "xcb";
    Process setup({(dist / "setup").string()}, env, start.string());

    ASSERT_FALSE(AwaitWindow("^Getting started$").empty());
    // Finish has the focus; Tab twice reaches Change Directory.
    Keys({"Tab", "Tab", "space"});
    ASSERT_FALSE(AwaitWindow("^Default Directories$").empty());
    // The list opens at the current folder; its one subfolder comes next.
    Keys({"Down", "Return"});
    // Back from the list to MakeDir; the prompt is captioned with the folder.
    Keys({"shift+Tab", "space"});
    ASSERT_FALSE(AwaitWindow("My Target$").empty());
    Type("New Folder/Inner");
    Keys({"Return"});
    ASSERT_FALSE(AwaitWindow("^Default Directories$").empty());
    // From MakeDir back to OK.
    Keys({"shift+Tab", "shift+Tab", "Return"});
    ASSERT_FALSE(AwaitWindow("^Getting started$").empty());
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
        const auto [code, output] = RunToEnd({tools_["desktop-file-validate"], entry.string()}, XEnvironment());
        EXPECT_EQ(code, 0) << output;
        EXPECT_EQ(output.find("error"), std::string::npos) << output;
    }
}

}  // namespace
