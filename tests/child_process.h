// Checks that must run in a process of their own: under limits or signal
// settings that would harm the test program, or as a user without root rights
// when the tests themselves run as root (as they do in CI), where file
// permissions would not bind.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace test_support {

// What a check saw, one line per fact, compared by the test in its own process.
using Observations = std::vector<std::string>;

namespace detail {

inline void WriteAllTo(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        done += static_cast<std::size_t>(put);
    }
}

inline std::string ReadAllFrom(int fd) {
    std::string bytes;
    char block[4096];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(got));
    }
}

// Lines may hold line breaks of their own (message texts do): they are parted
// by zero bytes on the way.
inline std::string Joined(const Observations& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += '\0';
    }
    return bytes;
}

inline Observations Split(const std::string& bytes) {
    Observations lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace detail

// Runs `becomeReady` and then `check` in a forked child and gives back what
// the check observed. `becomeReady` returns what went wrong, or "" when the
// child is ready. A child that ends otherwise than by returning from the
// check gives one line that says how it ended, so that the test fails with it.
inline Observations InChildProcess(const std::function<Observations()>& check,
                                   const std::function<std::string()>& becomeReady = {}) {
    int channel[2];
    if (::pipe(channel) != 0) return {std::string("no pipe: ") + std::strerror(errno)};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {std::string("no child process: ") + std::strerror(errno)};
    }
    if (child == 0) {
        ::close(channel[0]);
        const std::string problem = becomeReady ? becomeReady() : std::string();
        detail::WriteAllTo(channel[1], detail::Joined(problem.empty() ? check() : Observations{problem}));
        ::close(channel[1]);
        // Neither the test program's exit handlers nor its buffers run twice.
        ::_exit(0);
    }
    ::close(channel[1]);
    const std::string report = detail::ReadAllFrom(channel[0]);
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return {"the child was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                ::strsignal(WTERMSIG(status)) + ")"};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {"the child exited with " + std::to_string(WEXITSTATUS(status))};
    return detail::Split(report);
}

// The unprivileged account checks run as when the tests run as root.
inline constexpr const char* kUnprivilegedUser = "nobody";

// Whether AsUnprivilegedUser can run its checks: always when the tests do not
// run as root, else only where the unprivileged account exists.
inline bool CanRunUnprivileged() { return ::geteuid() != 0 || ::getpwnam(kUnprivilegedUser) != nullptr; }

// Runs `check` as a user without root rights. Not being root, the tests run
// it here and now. As root, `folder` and everything in it is handed to the
// unprivileged account, so that the check meets the files as their owner
// would, and a child process drops to that account (its supplementary groups,
// its group, its user) before running the check. Nothing when there is no
// such account (see CanRunUnprivileged).
inline std::optional<Observations> AsUnprivilegedUser(const std::string& folder,
                                                      const std::function<Observations()>& check) {
    if (::geteuid() != 0) return check();
    const passwd* account = ::getpwnam(kUnprivilegedUser);
    if (account == nullptr) return std::nullopt;
    const uid_t uid = account->pw_uid;
    const gid_t gid = account->pw_gid;

    std::error_code error;
    if (::lchown(folder.c_str(), uid, gid) != 0) return Observations{"cannot hand " + folder + " over"};
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (::lchown(it->path().c_str(), uid, gid) != 0) return Observations{"cannot hand " + it->path().string() + " over"};
    }
    if (error) return Observations{"cannot walk " + folder + ": " + error.message()};

    return InChildProcess(check, [&]() -> std::string {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            return std::string("cannot become ") + kUnprivilegedUser + ": " + std::strerror(errno);
        if (::setuid(0) == 0) return std::string("root rights came back after becoming ") + kUnprivilegedUser;
        // Every folder above the scratch folder must let the account through.
        if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
            return std::string(kUnprivilegedUser) + " cannot reach " + folder + ": " + std::strerror(errno);
        return {};
    });
}

}  // namespace test_support
