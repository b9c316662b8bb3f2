// Copying one file: exact copies, missing sources, stream failures, and never
// emptying a file onto itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "messages.h"
#include "tests/child_process.h"
#include "platform/services/headless/message_box.h"
#include "scratch.h"
#include "setup/file_append.h"

namespace {

using namespace setup;
using namespace setup_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs FileAppend on real files and judges it by its return value, the recorded message boxes and
// what is left on disk. The fixture's box answers OK to everything and is declared before
// messages, which is built from it. True means that the caller may go on, even when a source that
// is no regular file was only warned about. False comes with one error box, and the tests then
// find the earlier destination untouched and no partial file.
class FileAppendTest : public ::testing::Test {
protected:
    FileAppendTest() { box.AlwaysAnswer(platform::vbOK); }
    platform::headless::HeadlessMessageBox box;
    SetupMessages messages{box, "Setup"};
    ScratchFolder scratch;
};

// The bytes are built so that a lost, repeated or swapped block shows. The term i * 7 alone
// repeats every 256 bytes, and 61440 is a multiple of 256, so all blocks of that size would look
// alike. Adding i / 251 shifts them: byte 0 is 0, while byte 256 is (1792 + 1) & 0xFF = 1.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

TEST_F(FileAppendTest, TheDestinationBecomesAnExactCopy) {
    // The sizes surround 61440 from one below to one above, and the last one ends three full runs
    // with a remainder of 17 bytes. Size 0 must still produce a file, an empty one.
    const std::size_t sizes[] = {0, 1, 61439, 61440, 61441, 3 * 61440 + 17};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string content = Pattern(size);
        WriteFile(scratch / "source.bin", content);
        // Longer earlier content must not survive past the new end.
        WriteFile(scratch / "copy.bin", Pattern(size + 100000));
        ASSERT_TRUE(FileAppend(scratch / "source.bin", scratch / "copy.bin", messages));
        EXPECT_EQ(ReadFile(scratch / "copy.bin"), content);
    }
    EXPECT_THAT(box.Calls(), IsEmpty());
}

TEST_F(FileAppendTest, TheCopyTakesTheSourcesPermissionBits) {
    WriteFile(scratch / "oriwen.exe", "program");
    ::chmod((scratch / "oriwen.exe").c_str(), 0751);
    WriteFile(scratch / "old/oriwen.exe", "old");
    ::chmod((scratch / "old/oriwen.exe").c_str(), 0600);
    ASSERT_TRUE(FileAppend(scratch / "oriwen.exe", scratch / "new.exe", messages));
    // The destination already exists here with mode 0600, which must not carry over to the new
    // content.
    ASSERT_TRUE(FileAppend(scratch / "oriwen.exe", scratch / "old/oriwen.exe", messages));
    EXPECT_EQ(Mode(scratch / "new.exe"), 0751u);
    EXPECT_EQ(Mode(scratch / "old/oriwen.exe"), 0751u);
}

TEST_F(FileAppendTest, WhatIsNoRegularFileIsWarnedAboutAndSkipped) {
    std::filesystem::create_directory(scratch / "folder");
    ::mkfifo((scratch / "pipe").c_str(), 0644);
    std::filesystem::create_symlink(scratch / "nowhere", scratch / "dangling");
    // The result is true although nothing was copied. The pipe has to be recognised before it is
    // opened, since opening a pipe for reading normally waits for a writer. The dangling link
    // shows that the check looks at a link's target.
    for (const char* name : {"missing.txt", "folder", "pipe", "dangling"}) {
        EXPECT_TRUE(FileAppend(scratch / name, scratch / "copy", messages)) << name;
    }
    // Each entry reads title, flags and text, separated by bars. The slash operator binds tighter
    // than plus, so each path is complete before the text is joined to it.
    EXPECT_THAT(Boxes(box), ElementsAre("Warning|48|" + scratch / "missing.txt" + " does not exist.",
                                        "Warning|48|" + scratch / "folder" + " does not exist.",
                                        "Warning|48|" + scratch / "pipe" + " does not exist.",
                                        "Warning|48|" + scratch / "dangling" + " does not exist."));
    EXPECT_FALSE(Exists(scratch / "copy"));
}

TEST_F(FileAppendTest, ALinkToAFileIsCopiedAsItsContent) {
    WriteFile(scratch / "real.txt", "content");
    std::filesystem::create_symlink(scratch / "real.txt", scratch / "link.txt");
    ASSERT_TRUE(FileAppend(scratch / "link.txt", scratch / "copy.txt", messages));
    EXPECT_EQ(ReadFile(scratch / "copy.txt"), "content");
    // The link is followed for reading only; the copy must be a file of its own, not another link.
    EXPECT_FALSE(std::filesystem::is_symlink(scratch / "copy.txt"));
}

TEST_F(FileAppendTest, TheSourceItselfIsNeverEmptied) {
    WriteFile(scratch / "dist/ORIWEN.EXE", "the only copy");
    std::filesystem::create_directory_symlink(scratch / "dist", scratch / "alias");
    std::filesystem::create_hard_link(scratch / "dist/ORIWEN.EXE", scratch / "dist/hard.exe");
    // Four names for one file: the same path, one with a dot component, one through a linked
    // folder and a second hard link. Comparing path strings would catch only the first, and
    // resolving links would still miss the hard link, so the identity of the file has to decide.
    const std::string sameFile[] = {
        scratch / "dist/ORIWEN.EXE",
        scratch / "dist/./ORIWEN.EXE",
        scratch / "alias/ORIWEN.EXE",
        scratch / "dist/hard.exe",
    };
    for (const std::string& destination : sameFile) {
        SCOPED_TRACE(destination);
        // The box keeps its calls from earlier rounds, and the check below expects exactly one.
        box.ClearCalls();
        EXPECT_FALSE(FileAppend(scratch / "dist/ORIWEN.EXE", destination, messages));
        EXPECT_THAT(Boxes(box), ElementsAre("Setup|16|Cannot create file " + destination));
        EXPECT_EQ(ReadFile(scratch / "dist/ORIWEN.EXE"), "the only copy");
    }
}

// The copy replaces the destination's directory entry: a link there, even one
// to the source, gives way to a plain file, and its target keeps its content.
TEST_F(FileAppendTest, ALinkAtTheDestinationIsReplacedNotWrittenThrough) {
    WriteFile(scratch / "dist/readme.txt", "the distribution's readme");
    WriteFile(scratch / "outside/notes.txt", "the user's notes");
    std::filesystem::create_directories(scratch / "target");
    std::filesystem::create_symlink(scratch / "outside/notes.txt", scratch / "target/readme.txt");
    // Here the last component itself is a link to the source. Replacing that entry leaves the
    // source alone, so this copy succeeds, unlike one through a linked parent folder.
    std::filesystem::create_symlink(scratch / "dist/readme.txt", scratch / "target/source.txt");
    std::filesystem::create_symlink(scratch / "outside", scratch / "target/folder.txt");
    for (const char* name : {"readme.txt", "source.txt", "folder.txt"}) {
        SCOPED_TRACE(name);
        const std::string destination = scratch / "target/" + name;
        ASSERT_TRUE(FileAppend(scratch / "dist/readme.txt", destination, messages));
        EXPECT_FALSE(std::filesystem::is_symlink(destination));
        EXPECT_EQ(ReadFile(destination), "the distribution's readme");
    }
    EXPECT_EQ(ReadFile(scratch / "outside/notes.txt"), "the user's notes");
    EXPECT_EQ(ReadFile(scratch / "dist/readme.txt"), "the distribution's readme");
    // Following the link to the folder could have dropped a file in it under some name, so the
    // whole listing is compared.
    EXPECT_THAT(Entries(scratch / "outside"), ElementsAre("notes.txt"));
    EXPECT_THAT(box.Calls(), IsEmpty());
}

// Past the file size limit the write fails: the old file stays whole and no
// temporary file is left beside it.
TEST_F(FileAppendTest, ACopyThatFailsHalfWayLeavesTheOldFileAsItWas) {
    WriteFile(scratch / "dist/big.bin", Pattern(3 * kCopyBlock));
    WriteFile(scratch / "target/big.bin", "the old file");
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process. With it ignored, the write past the limit returns
    // an error that FileAppend can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // The first block fits and the second runs into the limit after one byte, so the failure comes
    // with data already written. Only the soft limit is lowered, which lets the process raise it
    // again without special rights.
    small.rlim_cur = kCopyBlock + 1;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process, so the result is only stored here and checked once
    // limit and handler are restored.
    const bool copied = FileAppend(scratch / "dist/big.bin", scratch / "target/big.bin", messages);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(copied);
    EXPECT_THAT(Boxes(box), ElementsAre("Setup|16|Stream write error"));
    EXPECT_EQ(ReadFile(scratch / "target/big.bin"), "the old file");
    EXPECT_THAT(Entries(scratch / "target"), ElementsAre("big.bin"));
}

TEST_F(FileAppendTest, ADestinationThatCannotBeCreatedEndsTheHandler) {
    WriteFile(scratch / "readme.txt", "text");
    std::filesystem::create_directory(scratch / "taken");
    const std::string unwritable = UnwritableFolder(scratch);
    // In order: a missing parent, a folder in the file's place, a parent that is a plain file, and
    // a folder without write permission.
    const std::string destinations[] = {
        scratch / "no-such-folder/readme.txt",
        scratch / "taken",
        scratch / "readme.txt/inside",
        unwritable + "readme.txt",
    };
    for (const std::string& destination : destinations) {
        SCOPED_TRACE(destination);
        box.ClearCalls();
        EXPECT_FALSE(FileAppend(scratch / "readme.txt", destination, messages));
        EXPECT_THAT(Boxes(box), ElementsAre("Setup|16|Cannot create file " + destination));
    }
}

// Permissions bind only a user without root rights: as root, these run in a
// child process that has dropped them.
TEST_F(FileAppendTest, AReadOnlyDestinationFileIsNotReplaced) {
    WriteFile(scratch / "new.txt", "new");
    WriteFile(scratch / "old.txt", "old");
    ::chmod((scratch / "old.txt").c_str(), 0444);
    // The lambda may run in a child process, whose recorded boxes and failed expectations would
    // not reach this one. It therefore returns its findings as strings, which are checked out
    // here.
    const auto seen = test_support::AsUnprivilegedUser(scratch.Path(), [&]() -> test_support::Observations {
        // Replacing a directory entry takes write permission on the folder alone, so mode 0444
        // would not stop a rename over old.txt. The refusal has to come from a look at the file's
        // own permissions.
        const bool copied = FileAppend(scratch / "new.txt", scratch / "old.txt", messages);
        return {copied ? "copied" : "refused", Boxes(box).empty() ? "no box" : Boxes(box).front(),
                ReadFile(scratch / "old.txt"), Entries(scratch.Path()).size() == 2 ? "no leftovers" : "leftovers"};
    });
    if (!seen) GTEST_SKIP() << "no user without root rights to run as";
    EXPECT_THAT(*seen, ElementsAre("refused", "Setup|16|Cannot create file " + scratch / "old.txt", "old",
                                   "no leftovers"));
}

TEST_F(FileAppendTest, AnUnreadableSourceEndsTheHandler) {
    WriteFile(scratch / "secret.txt", "secret");
    ::chmod((scratch / "secret.txt").c_str(), 0);
    const auto seen = test_support::AsUnprivilegedUser(scratch.Path(), [&]() -> test_support::Observations {
        // A source that exists but cannot be read is an error and returns false, whereas a missing
        // one is a warning and returns true.
        const bool copied = FileAppend(scratch / "secret.txt", scratch / "copy.txt", messages);
        return {copied ? "copied" : "refused", Boxes(box).empty() ? "no box" : Boxes(box).front(),
                Exists(scratch / "copy.txt") ? "a copy" : "no copy"};
    });
    if (!seen) GTEST_SKIP() << "no user without root rights to run as";
    EXPECT_THAT(*seen, ElementsAre("refused", "Setup|16|Cannot open file " + scratch / "secret.txt", "no copy"));
}

}  // namespace
