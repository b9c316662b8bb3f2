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
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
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

// While it is written the new file is readable by its owner alone, whatever
// the old file's mode or the umask; it gets its final mode before it takes the
// old file's place.
TEST_F(AtomicFile, TheNewFileIsPrivateWhileItIsWritten) {
    const mode_t mask = ::umask(022);
    const struct {
        const char* name;
        std::optional<mode_t> old;
        mode_t final;
    } cases[] = {
        {"private.html", 0600, 0600},
        {"shared.html", 0644, 0644},
        {"new.html", std::nullopt, 0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.old) Put(c.name, "old", *c.old);
        mode_t whileWritten = 0;
        const std::error_code failure = runtime::ReplaceFileFrom(Path(c.name), [&](int fd) {
            struct stat info {};
            if (::fstat(fd, &info) != 0) return errno;
            whileWritten = info.st_mode & 07777;
            return runtime::WriteAll(fd, "new") ? 0 : errno;
        });
        EXPECT_FALSE(failure);
        EXPECT_EQ(whileWritten, 0600u);
        EXPECT_EQ(Mode(c.name), c.final);
        EXPECT_EQ(Bytes(c.name), "new");
    }
    ::umask(mask);
}

// An exception thrown while the file is filled goes on to the caller, with
// nothing left behind: the old file whole, no temporary file. Written in
// place, the copy of the old file is left and named.
TEST_F(AtomicFile, AFillThatThrowsLeavesNoTemporaryFile) {
    Put("page.html", "old");
    const runtime::FileFiller throwing = [](int fd) -> int {
        runtime::WriteAll(fd, "half");
        throw std::runtime_error("out of pieces");
    };
    EXPECT_THROW(runtime::ReplaceFileFrom(Path("page.html"), throwing), std::runtime_error);
    EXPECT_EQ(Bytes("page.html"), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"page.html"});

    ASSERT_EQ(::link(Path("page.html").c_str(), Path("other name").c_str()), 0);
    std::string leftCopy;
    EXPECT_THROW(runtime::ReplaceFileFrom(Path("page.html"), throwing, {.keepOwnerAndLinks = true}, &leftCopy),
                 std::runtime_error);
    ASSERT_FALSE(leftCopy.empty());
    EXPECT_EQ(fs::path(leftCopy).parent_path(), folder);
    EXPECT_EQ(Bytes(fs::path(leftCopy).filename().string()), "old");
    EXPECT_EQ(Entries().size(), 3u);
}

// Kept as the same file, a hard link's other name sees the new content too,
// and nothing is left beside them.
TEST_F(AtomicFile, KeepingTheFileWritesAHardLinkedFileInPlace) {
    Put("page.html", "old content, longer than the new one", 0640);
    ASSERT_EQ(::link(Path("page.html").c_str(), Path("other name").c_str()), 0);
    struct stat before {};
    ASSERT_EQ(::stat(Path("page.html").c_str(), &before), 0);
    std::string leftCopy = "stale";

    EXPECT_FALSE(runtime::ReplaceFile(Path("page.html"), "new", {.keepOwnerAndLinks = true}, &leftCopy));

    struct stat after {};
    ASSERT_EQ(::stat(Path("page.html").c_str(), &after), 0);
    EXPECT_TRUE(runtime::SameEntry(before, after));
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(Bytes("page.html"), "new");
    EXPECT_EQ(Bytes("other name"), "new");
    EXPECT_EQ(Mode("page.html"), 0640u);
    EXPECT_EQ(leftCopy, "");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"other name", "page.html"}));
}

// Root saving another user's file leaves it that user's, group included.
TEST_F(AtomicFile, KeepingTheFileKeepsAnotherUsersOwnerAndGroup) {
    const passwd* account = ::getpwnam(test_support::kUnprivilegedUser);
    if (::geteuid() != 0 || account == nullptr) GTEST_SKIP() << "only root can save a file of another user";
    Put("theirs.html", "old", 0600);
    ASSERT_EQ(::chown(Path("theirs.html").c_str(), account->pw_uid, account->pw_gid), 0);

    EXPECT_FALSE(runtime::ReplaceFile(Path("theirs.html"), "new", {.keepOwnerAndLinks = true}));

    struct stat info {};
    ASSERT_EQ(::stat(Path("theirs.html").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, account->pw_uid);
    EXPECT_EQ(info.st_gid, account->pw_gid);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(Bytes("theirs.html"), "new");
    EXPECT_EQ(Entries(), std::vector<std::string>{"theirs.html"});
}

// A user who may write a file but not give a new one its owner writes it in
// place: the owner stays, and no copy is left.
TEST_F(AtomicFile, AFileWhoseOwnerCannotBeKeptIsWrittenInPlace) {
    if (!test_support::CanRunUnprivileged()) GTEST_SKIP() << "no user without root rights to run as";
    fs::create_directory(folder / "shared");
    fs::create_directory(folder / "mine");
    Put("shared/page.html", "old", 0666);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((folder / "shared").c_str(), 0777), 0);
    struct stat before {};
    ASSERT_EQ(::stat(Path("shared/page.html").c_str(), &before), 0);
    const auto seen = test_support::AsUnprivilegedUser(Path("mine"), [&]() -> test_support::Observations {
        std::string leftCopy;
        const std::error_code failure =
            runtime::ReplaceFile(Path("shared/page.html"), "new", {.keepOwnerAndLinks = true}, &leftCopy);
        return {failure.message(), leftCopy};
    });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, (test_support::Observations{"Success", ""}));
    struct stat after {};
    ASSERT_EQ(::stat(Path("shared/page.html").c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(Bytes("shared/page.html"), "new");
    std::vector<std::string> shared;
    for (const auto& entry : fs::directory_iterator(folder / "shared")) shared.push_back(entry.path().filename());
    EXPECT_EQ(shared, std::vector<std::string>{"page.html"});
}

// A file with a file system bound over it refuses the rename (EBUSY): it is
// written in place. In a mount namespace of the child's own, so that nothing
// outside sees the binding.
TEST_F(AtomicFile, ABindMountedFileIsWrittenInPlace) {
    Put("source.html", "old");
    Put("page.html", "");
    const test_support::Observations seen = test_support::InChildProcess(
        [&]() -> test_support::Observations {
            const std::error_code plain = runtime::ReplaceFile(Path("page.html"), "by rename");
            const std::error_code kept = runtime::ReplaceFile(Path("page.html"), "new", {.keepOwnerAndLinks = true});
            return {plain.message(), kept.message(), Bytes("page.html")};
        },
        [&]() -> std::string {
            if (::unshare(CLONE_NEWNS) != 0) return "skip";
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "skip";
            if (::mount(Path("source.html").c_str(), Path("page.html").c_str(), nullptr, MS_BIND, nullptr) != 0)
                return "skip";
            return {};
        });
    if (seen == test_support::Observations{"skip"}) GTEST_SKIP() << "no mount namespace of its own to bind a file in";
    EXPECT_EQ(seen, (test_support::Observations{"Device or resource busy", "Success", "new"}));
    EXPECT_EQ(Bytes("source.html"), "new");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"page.html", "source.html"}));
}

// Only a regular file is read, and the refusal comes at once.
TEST_F(AtomicFile, ReadWholeFileRefusesWhatIsNoRegularFile) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    Put("sparse", "");
    ASSERT_EQ(::truncate(Path("sparse").c_str(), off_t{1} << 40), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {Path("pipe"), "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {folder.string(), "Is a directory"},
        {Path("sparse"), "Too large for the memory available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const runtime::WholeFile file = runtime::ReadWholeFile(c.path);
        EXPECT_FALSE(file.bytes.has_value());
        EXPECT_EQ(file.reason(), c.reason);
    }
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
