// A real program on a display of its own: Xvfb with a window manager, the
// program started in a scratch folder, and the user's keys sent by xdotool.
// Tests skip when the tools are missing (scripts/install-deps installs them).
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace guitest::xvfb {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where a child's output goes: nowhere unless given a descriptor.
struct Output {
    int out = -1;
    int errors = -1;
};

// A child process with its own environment, started in `folder` when one is
// given; ended when dropped while running.
class Process {
public:
    Process(std::vector<std::string> argv, const std::map<std::string, std::string>& env, Output output = {},
            const std::string& folder = {}) {
        std::vector<std::string> environment;
        for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
        std::vector<char*> args = Pointers(argv), envp = Pointers(environment);
        pid_ = ::fork();
        if (pid_ != 0) return;
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        ::dup2(output.out >= 0 ? output.out : devnull, 1);
        ::dup2(output.errors >= 0 ? output.errors : devnull, 2);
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
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// A window mapped while the window manager is still starting is never
// managed: it stays unmapped and takes no keys. The manager is up once it has
// named its check window on the root window.
inline bool AwaitWindowManager(const std::string& xprop, const std::string& display,
                               std::chrono::seconds limit = 20s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    const std::string command = "DISPLAY=" + display + " " + xprop + " -root _NET_SUPPORTING_WM_CHECK 2>/dev/null";
    while (std::chrono::steady_clock::now() < until) {
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
            ::pclose(pipe);
        }
        if (output.find("window id") != std::string::npos) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The fixture: a scratch folder (with "program" and "home"), the display and
// the window manager. The program copied into "program" keeps its profile there.
class Session : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xprop", "openbox"}) {
            const auto found = FindProgram(tool);
            if (!found) GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
            tools_[tool] = *found;
        }
        char pattern[] = "/tmp/quillet-xvfb-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch_ = pattern;
        fs::create_directories(scratch_ / "program");
        fs::create_directories(scratch_ / "home");
        StartDisplay();
    }

    void TearDown() override {
        windowManager_.reset();
        display_.reset();
        ReportProgramOutput();
        std::error_code ignored;
        if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
    }

    // Copies the built program into the scratch folder; empty when it was not built.
    fs::path InstallProgram(const fs::path& built) {
        if (!fs::exists(built)) return {};
        const fs::path program = scratch_ / "program" / built.filename();
        fs::copy_file(built, program, fs::copy_options::overwrite_existing);
        return program;
    }

    // A fixed environment, but for the sanitizers' settings, which a
    // sanitizer build's programs must see as the tests do.
    std::map<std::string, std::string> Environment() const {
        std::map<std::string, std::string> env{{"DISPLAY", displayName_},
                                               {"HOME", (scratch_ / "home").string()},
                                               {"PATH", "/usr/bin:/bin"},
                                               {"QT_QPA_PLATFORM", "xcb"}};
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) env[name] = value;
        }
        return env;
    }

    // Where a program under test prints, its errors included: a file of the
    // session's, shown when the test fails (see ReportProgramOutput).
    Output ProgramOutput() {
        if (programOutput_ < 0)
            programOutput_ = ::open((scratch_ / "program-output.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        return {programOutput_, programOutput_};
    }

    // Runs a tool to its end and gives what it printed.
    std::string Run(std::vector<std::string> argv) { return RunToEnd(std::move(argv), false).second; }

    // Runs a tool to its end and gives its exit code (-1 when it did not end)
    // and what it printed, its errors too when `withErrors`.
    std::pair<int, std::string> RunToEnd(std::vector<std::string> argv, bool withErrors = true) {
        int fds[2];
        if (::pipe(fds) != 0) return {-1, ""};
        std::string output;
        std::optional<int> code;
        {
            Process process(std::move(argv), Environment(), {fds[1], withErrors ? fds[1] : -1});
            ::close(fds[1]);
            char buffer[4096];
            for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
            ::close(fds[0]);
            code = process.Wait(10s);
        }
        return {code.value_or(-1), output};
    }

    // The ids of the visible windows whose title matches the pattern.
    std::vector<std::string> VisibleWindows(const std::string& namePattern) {
        std::stringstream lines(Run({tools_["xdotool"], "search", "--onlyvisible", "--name", namePattern}));
        std::vector<std::string> ids;
        for (std::string id; std::getline(lines, id);) {
            if (!id.empty()) ids.push_back(id);
        }
        return ids;
    }

    // Waits until at least `count` visible windows match and focuses the newest.
    bool AwaitWindow(const std::string& how, const std::string& pattern, std::chrono::seconds limit = 20s,
                     std::size_t count = 1) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            std::stringstream lines(Run({tools_["xdotool"], "search", "--onlyvisible", how, pattern}));
            std::vector<std::string> ids;
            for (std::string id; std::getline(lines, id);) {
                if (!id.empty()) ids.push_back(id);
            }
            if (ids.size() >= count) {
                Run({tools_["xdotool"], "windowactivate", "--sync", ids.back()});
                Run({tools_["xdotool"], "windowfocus", "--sync", ids.back()});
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

    // Waits until no visible window's title matches.
    bool AwaitGone(const std::string& namePattern, std::chrono::seconds limit = 10s) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (VisibleWindows(namePattern).empty()) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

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

    std::map<std::string, std::string> tools_;
    fs::path scratch_;

private:
    // A sanitizer's report fails the test even where the program's exit code
    // goes unchecked; any other failure shows what the programs printed.
    void ReportProgramOutput() {
        if (programOutput_ < 0) return;
        ::close(programOutput_);
        programOutput_ = -1;
        const std::string output = ReadFile(scratch_ / "program-output.txt");
        const bool sanitizerReport = output.find("ERROR: AddressSanitizer") != std::string::npos ||
                                     output.find("ERROR: LeakSanitizer") != std::string::npos ||
                                     output.find("runtime error:") != std::string::npos;
        if (sanitizerReport)
            ADD_FAILURE() << "a sanitizer reported on a program under test:\n" << output;
        else if (HasFailure() && !output.empty())
            std::cerr << "What the programs under test printed:\n" << output;
    }

    void StartDisplay() {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        display_ = std::make_unique<Process>(
            std::vector<std::string>{tools_["Xvfb"], "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "1024x768x24", "-nolisten", "tcp"},
            std::map<std::string, std::string>{}, Output{fds[1]});
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        displayName_ = ":" + number;
        // On a loaded machine openbox now and then gives up on a display that
        // has only just come up; a fresh start finds it ready.
        bool managed = false;
        for (int attempt = 0; attempt < 3 && !managed; ++attempt) {
            windowManager_ = std::make_unique<Process>(std::vector<std::string>{tools_["openbox"]}, Environment());
            managed = AwaitWindowManager(tools_["xprop"], displayName_, 15s);
        }
        ASSERT_TRUE(managed) << "openbox did not start";
    }

    std::string displayName_;
    int programOutput_ = -1;
    std::unique_ptr<Process> display_;
    std::unique_ptr<Process> windowManager_;
};

}  // namespace guitest::xvfb
