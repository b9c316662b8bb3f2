// A test program whose checks fail on purpose in child processes, run by
// ChildProcessTest: each failing case is run together with Afterwards, which
// says in which process it ran, so that a child that went on to run the next
// test shows up as a second line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/child_process.h"

namespace {

using test_support::Observations;

TEST(ChildProcessProbe, ACheckThatThrows) {
    const Observations seen = test_support::InChildProcess([]() -> Observations {
        throw std::runtime_error("thrown by the check");
    });
    EXPECT_EQ(seen, Observations{});
}

TEST(ChildProcessProbe, ACheckThatThrowsSomethingElse) {
    test_support::InChildProcess([]() -> Observations { throw 7; });
}

TEST(ChildProcessProbe, AReadinessStepThatThrows) {
    test_support::InChildProcess([] { return Observations{"the check ran"}; },
                                 []() -> std::string { throw std::runtime_error("thrown while getting ready"); });
}

TEST(ChildProcessProbe, ACheckWithAFailedExpectation) {
    const Observations seen = test_support::InChildProcess([] {
        EXPECT_EQ(1 + 1, 3) << "expected in the check";
        return Observations{"the check went on"};
    });
    EXPECT_EQ(seen, Observations{"the check went on"});
}

// As root the check runs as the unprivileged user: a test run after it in
// the child would run as that user too.
TEST(ChildProcessProbe, AnUnprivilegedCheckThatThrows) {
    char pattern[] = "/tmp/quillet-probe-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    try {
        test_support::AsUnprivilegedUser(pattern, []() -> Observations {
            throw std::runtime_error("thrown by the unprivileged check");
        });
    } catch (const std::exception& error) {
        ADD_FAILURE() << "thrown by the unprivileged check here: " << error.what();
    }
    std::filesystem::remove_all(pattern);
}

TEST(ChildProcessProbe, ACheckThatPasses) {
    const Observations seen = test_support::InChildProcess([] {
        EXPECT_TRUE(true);
        return Observations{"one", "", "two\r\nlines"};
    });
    EXPECT_EQ(seen, (Observations{"one", "", "two\r\nlines"}));
}

TEST(ChildProcessProbe, Afterwards) {
    std::printf("[probe] Afterwards ran as user %d\n", static_cast<int>(::geteuid()));
    std::fflush(stdout);
}

}  // namespace
