#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/file_io.h"
#include "tests/child_process.h"

namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "atomic-file-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    std::string Path(std::string_view name) const { return (folder / name).string(); }
    void Put(std::string_view name, std::string_view bytes, mode_t mode = 0644) const {
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
        ASSERT_EQ(::chmod(Path(name).c_str(), mode), 0);
    }
    std::string Bytes(std::string_view name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    mode_t Mode(std::string_view name) const {
        struct stat info {};
        EXPECT_EQ(::stat(Path(name).c_str(), &info), 0);
        return info.st_mode & 07777;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

// A second name for the old file still sees the old bytes: the new content
// came in a new file renamed over the name, never written into the old one.
TEST_F(AtomicFile, ReplacesTheFileByRenameKeepingItsMode) {
    Put("page.html", "old content, longer than the new one", 0640);
    ASSERT_EQ(::link(Path("page.html").c_str(), Path("old-name").c_str()), 0);

    EXPECT_FALSE(runtime::ReplaceFile(Path("page.html"), "new"));

    EXPECT_EQ(Bytes("page.html"), "new");
    EXPECT_EQ(Mode("page.html"), 0640u);
    EXPECT_EQ(Bytes("old-name"), "old content, longer than the new one");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"old-name", "page.html"}));
}

// The temporary file's name must fit wherever the target's own name does.
TEST_F(AtomicFile, ANameOfTheLongestLengthTheSystemAllowsIsReplacedToo) {
    const std::string longest(NAME_MAX, 'n');
    Put(longest, "old");
    EXPECT_FALSE(runtime::ReplaceFile(Path(longest), "new"));
    EXPECT_EQ(Bytes(longest), "new");
    EXPECT_EQ(Entries(), std::vector<std::string>{longest});
}

TEST_F(AtomicFile, ANewFileTakesTheUmaskAndAGivenModeOverridesBoth) {
    const mode_t old = ::umask(027);
    const std::error_code created = runtime::ReplaceFile(Path("new.ini"), "x");
    Put("entry.desktop", "old", 0600);
    const std::error_code fixed = runtime::ReplaceFile(Path("entry.desktop"), "entry", {.mode = 0755});
    ::umask(old);

    EXPECT_FALSE(created);
    EXPECT_EQ(Mode("new.ini"), 0640u);
    EXPECT_FALSE(fixed);
    EXPECT_EQ(Mode("entry.desktop"), 0755u);
    EXPECT_EQ(Bytes("entry.desktop"), "entry");
}

// A chain of relative links: each counts from its own folder.
TEST_F(AtomicFile, FollowsSymbolicLinksToTheirTargetUnlessToldNotTo) {
    fs::create_directory(folder / "real");
    Put("real/page.html", "old", 0600);
    fs::create_symlink("real/page.html", folder / "first");
    fs::create_symlink("first", folder / "second");
    EXPECT_EQ(runtime::LinkTarget(Path("second")), Path("real/page.html"));
    EXPECT_EQ(runtime::LinkTarget(Path("plain")), Path("plain"));

    EXPECT_FALSE(runtime::ReplaceFile(Path("second"), "through the links"));
    EXPECT_TRUE(fs::is_symlink(folder / "second"));
    EXPECT_TRUE(fs::is_symlink(folder / "first"));
    EXPECT_EQ(Bytes("real/page.html"), "through the links");
    EXPECT_EQ(Mode("real/page.html"), 0600u);

    EXPECT_FALSE(runtime::ReplaceFile(Path("first"), "in the link's place", {.followLinks = false}));
    EXPECT_FALSE(fs::is_symlink(folder / "first"));
    EXPECT_EQ(Bytes("first"), "in the link's place");
    EXPECT_EQ(Bytes("real/page.html"), "through the links");

    // A link that is not followed lends nothing of its target: neither its
    // mode, nor a refusal for a file the user may not write, nor a folder's
    // refusal.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    Put("real/locked", "locked", 0444);
    fs::create_symlink("real/locked", folder / "to-locked");
    fs::create_symlink("real", folder / "to-folder");
    for (const char* link : {"to-locked", "to-folder"}) {
        SCOPED_TRACE(link);
        EXPECT_FALSE(runtime::ReplaceFile(Path(link), "new", {.followLinks = false, .refuseUnwritable = true}));
        EXPECT_FALSE(fs::is_symlink(folder / link));
        EXPECT_EQ(Bytes(link), "new");
        EXPECT_EQ(Mode(link), 0666u & ~mask);
    }
    EXPECT_EQ(Bytes("real/locked"), "locked");
    EXPECT_EQ(Mode("real/locked"), 0444u);
}

// Past the file size limit the write fails half-way, after the temporary
// file was made: the old file stays whole and nothing is left beside it.
TEST_F(AtomicFile, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporaryFile) {
    Put("precious.html", "precious");
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::error_code failure = runtime::ReplaceFile(Path("precious.html"), std::string(200, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(failure.value(), EFBIG);
    EXPECT_EQ(failure.message(), "File too large");
    EXPECT_EQ(Bytes("precious.html"), "precious");
    EXPECT_EQ(Entries(), std::vector<std::string>{"precious.html"});
}

TEST_F(AtomicFile, RefusalsGiveTheSystemsReasonAndChangeNothing) {
    fs::create_directory(folder / "taken");
    EXPECT_EQ(runtime::ReplaceFile(Path("taken"), "x").value(), EISDIR);
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    EXPECT_EQ(runtime::ReplaceFile(Path("missing/page.html"), "x").value(), ENOENT);

    Put("locked.html", "locked", 0444);
    // The refusal binds a user without root rights; as root it is checked in a
    // child process that has dropped them.
    const auto refused = test_support::AsUnprivilegedUser(folder.string(), [&]() -> test_support::Observations {
        const std::error_code failure = runtime::ReplaceFile(Path("locked.html"), "x", {.refuseUnwritable = true});
        return {failure.message(), Bytes("locked.html")};
    });
    if (refused) {
        EXPECT_EQ(*refused, (test_support::Observations{"Permission denied", "locked"}));
    }
    // Without the refusal a read-only file is replaced like any other, and
    // stays read-only.
    EXPECT_FALSE(runtime::ReplaceFile(Path("locked.html"), "replaced"));
    EXPECT_EQ(Bytes("locked.html"), "replaced");
    EXPECT_EQ(Mode("locked.html"), 0444u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"locked.html", "taken"}));
}

// Files that report no size (those of /proc) are read to their end too.
TEST_F(AtomicFile, ReadWholeFileReadsEveryByteOrGivesTheSystemsError) {
    std::string big(200000, 'b');
    big[0] = '\0';
    big.back() = 'e';
    Put("big.bin", big);
    EXPECT_EQ(runtime::ReadWholeFile(Path("big.bin")).bytes, big);
    Put("empty", "");
    EXPECT_EQ(runtime::ReadWholeFile(Path("empty")).bytes, "");

    const runtime::WholeFile status = runtime::ReadWholeFile("/proc/self/status");
    ASSERT_TRUE(status.bytes.has_value());
    EXPECT_NE(status.bytes->find("Pid:"), std::string::npos);

    const runtime::WholeFile missing = runtime::ReadWholeFile(Path("missing"));
    EXPECT_FALSE(missing.bytes.has_value());
    EXPECT_EQ(missing.error, ENOENT);
}

}  // namespace
