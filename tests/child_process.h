// Checks that must run in a process of their own: under limits or signal
// settings that would harm the test program, or as a user without root rights
// when the tests themselves run as root (as they do in CI), where file
// permissions would not bind.
#pragma once

#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

// The child's report is a list of records, each a kind and a text, parted by
// zero bytes (texts may hold line breaks of their own: message texts do).
enum class Record : char { Observation = 'o', Failure = 'f', Exception = 'x' };

inline std::string Encoded(Record kind, const std::string& text) {
    std::string bytes(1, static_cast<char>(kind));
    bytes += text;
    bytes += '\0';
    return bytes;
}

// A failure as "file\nline\nmessage", so that the parent reports it where it happened.
inline std::string FailureText(const ::testing::TestPartResult& part) {
    return std::string(part.file_name() ? part.file_name() : "") + "\n" + std::to_string(part.line_number()) + "\n" +
           part.message();
}

// Runs in the child: nothing the check does may reach the child's copy of
// GoogleTest, which would record it there, out of the parent's sight, and go
// on to run the next tests in the child. Failed expectations are caught as
// they are reported, exceptions where they leave the check.
inline std::string RunInChild(const std::function<Observations()>& check,
                              const std::function<std::string()>& becomeReady) {
    std::string report;
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        try {
            const std::string problem = becomeReady ? becomeReady() : std::string();
            for (const std::string& line : problem.empty() ? check() : Observations{problem})
                report += Encoded(Record::Observation, line);
        } catch (const std::exception& error) {
            report += Encoded(Record::Exception, std::string("threw: ") + error.what());
        } catch (...) {
            report += Encoded(Record::Exception, "threw something that is no std::exception");
        }
    }
    for (int i = 0; i < failures.size(); ++i) {
        const ::testing::TestPartResult& part = failures.GetTestPartResult(i);
        if (!part.passed()) report += Encoded(Record::Failure, FailureText(part));
    }
    return report;
}

// Runs in the parent: fails the running test with every failure of the
// child's, and gives back what the check observed.
inline Observations TakeReport(const std::string& bytes) {
    Observations lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos || end == start) break;
        const auto kind = static_cast<Record>(bytes[start]);
        const std::string text = bytes.substr(start + 1, end - start - 1);
        start = end + 1;
        if (kind == Record::Observation) {
            lines.push_back(text);
        } else if (kind == Record::Exception) {
            ADD_FAILURE() << "a check run in a child process " << text;
        } else {
            const std::size_t fileEnd = text.find('\n');
            const std::size_t lineEnd = text.find('\n', fileEnd + 1);
            ADD_FAILURE_AT(text.substr(0, fileEnd).c_str(), std::atoi(text.c_str() + fileEnd + 1))
                << "(in a child process) " << text.substr(lineEnd + 1);
        }
    }
    return lines;
}

}  // namespace detail

// Runs `becomeReady` and then `check` in a forked child and gives back what
// the check observed. `becomeReady` returns what went wrong, or "" when the
// child is ready. A failed expectation in the check, or an exception out of
// either, fails the running test as if it had happened here; the child runs
// nothing else and ends. A child that ends otherwise than by returning from
// the check gives one line that says how it ended, so that the test fails
// with it.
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
        detail::WriteAllTo(channel[1], detail::RunInChild(check, becomeReady));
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
    return detail::TakeReport(report);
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
