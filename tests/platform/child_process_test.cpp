// The child-process helper hides no failure of a check and runs nothing but
// the check in the child: the probe program's failing cases must fail their
// test, with the check's own message, and the test after them must run once,
// in the test program itself.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

// The exit code stays -1 when popen fails or the shell did not exit normally. That also counts as
// non-zero, so a failing case is judged by its output too.
struct ProbeRun {
    int exitCode = -1;
    std::string output;
};

// Runs one probe case plus Afterwards through the shell, with stderr merged into the captured
// text.
ProbeRun Probe(const std::string& testCase) {
    const std::string program = QUILLET_BINARY_DIR "/tests/child_process_probe";
    const std::string command =
        "'" + program + "' --gtest_filter=ChildProcessProbe." + testCase + ":ChildProcessProbe.Afterwards 2>&1";
    ProbeRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    // Read to end of file before pclose, which would otherwise close the pipe on a program still
    // printing.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not an exit code: an exit with 1 arrives as 256 on Linux.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count: "aa" is found
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(ChildProcessTest, EveryFailureOfACheckFailsItsTestAndTheChildRunsNothingElse) {
    // Without the program the shell would exit with 127, which passes for a failing test's
    // non-zero code.
    ASSERT_TRUE(std::filesystem::exists(QUILLET_BINARY_DIR "/tests/child_process_probe"));
    // Each case with what its failure must say (patterns).
    const struct {
        const char* testCase;
        std::vector<std::string> reported;
    } cases[] = {
        {"ACheckThatThrows", {"a check run in a child process threw: thrown by the check"}},
        {"ACheckThatThrowsSomethingElse", {"a check run in a child process threw something that is no std::exception"}},
        {"AReadinessStepThatThrows", {"a check run in a child process threw: thrown while getting ready"}},
        {"ACheckWithAFailedExpectation",
         {R"(child_process_probe\.cpp:[0-9]+: Failure\n(Failed\n)?\(in a child process\) Expected equality)", "expected in the check"}},
        {"AnUnprivilegedCheckThatThrows", {"thrown by the unprivileged check"}},
    };
    // The closing newline keeps user 100 from matching a line about user 1000.
    const std::string ranHere = "[probe] Afterwards ran as user " + std::to_string(::geteuid()) + "\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        const ProbeRun run = Probe(c.testCase);
        EXPECT_NE(run.exitCode, 0) << run.output;
        // The " (" before the elapsed time ends the name, as ACheckThatThrows also begins
        // ACheckThatThrowsSomethingElse.
        EXPECT_NE(run.output.find(std::string("[  FAILED  ] ChildProcessProbe.") + c.testCase + " ("),
                  std::string::npos)
            << run.output;
        for (const std::string& pattern : c.reported)
            EXPECT_TRUE(std::regex_search(run.output, std::regex(pattern))) << pattern << "\n" << run.output;
        // One run in total, and that one as this user: a second run in a child would raise the
        // first count.
        EXPECT_EQ(Count(run.output, "[probe] Afterwards ran"), 1u) << run.output;
        EXPECT_EQ(Count(run.output, ranHere), 1u) << run.output;
    }
}

TEST(ChildProcessTest, APassingCheckPassesWithWhatItObserved) {
    const ProbeRun run = Probe("ACheckThatPasses");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // gtest can exit with 0 when a filter selects nothing, so the printed line proves that
    // Afterwards ran.
    EXPECT_EQ(Count(run.output, "[probe] Afterwards ran"), 1u) << run.output;
}

}  // namespace
