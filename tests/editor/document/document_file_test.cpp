// The bytes of document files: the line-end rule of reading into a selection
// and of reading in pieces, which files are read at all, a failure on the
// reading thread, and the folder of a path.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "editor/document/document_file.h"

namespace quillet {
namespace {

// The rule acts on the whole document after the insertion, so the result must
// equal inserting first and converting everything in one pass; the span that
// changes is the selection unless bare LFs lie around it.
TEST(ReplaceWithCrLf, EqualsConvertingTheWholeResultAndTouchesOnlyWhatChanges) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t start, length;
        std::string inserted;
        std::string result;
        std::size_t replaceStart, replacedLength;
    };
    const Case cases[] = {
        {"into an empty document", "", 0, 0, "a\nb\n", "a\r\nb\r\n", 0, 0},
        {"in place of a selection", "one two", 4, 3, "x\ny", "one x\r\ny", 4, 3},
        {"an LF first, after a CR", "a\r", 2, 0, "\nb", "a\r\nb", 2, 0},
        {"an LF first, after other text", "a", 1, 0, "\nb", "a\r\nb", 1, 0},
        {"a CR last, before an LF of the text", "a\nb", 1, 0, "\r", "a\r\nb", 1, 0},
        {"a bare LF of the text before", "x\ny\r\nz", 5, 0, "Q", "x\r\ny\r\nQz", 1, 4},
        {"a bare LF of the text after", "ab\r\nc\nd", 1, 0, "Q", "aQb\r\nc\r\nd", 1, 5},
        {"the whole text replaced", "old\ntext", 0, 8, "new\r\n", "new\r\n", 0, 8},
        {"nothing inserted, an LF now after text", "a\r\n", 1, 1, "", "a\r\n", 1, 2},
        {"a selection beyond the end clamps", "ab", 1, 99, "\n", "a\r\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineEndReplacement r = ReplaceWithCrLf(c.text, c.start, c.length, c.inserted);
        std::string after = c.text;
        after.replace(r.replaceStart, r.replacedLength, r.piece);
        EXPECT_EQ(after, c.result);
        EXPECT_EQ(r.replaceStart, c.replaceStart);
        EXPECT_EQ(r.replacedLength, c.replacedLength);
    }
}

TEST(AppendWithCrLf, LooksAtTheByteBeforeThePiece) {
    std::string out;
    AppendWithCrLf(out, "\nx\n", '\r');
    EXPECT_EQ(out, "\nx\r\n");
    AppendWithCrLf(out, "\n", 'x');
    EXPECT_EQ(out, "\nx\r\n\r\n");
}

// The pieces, read ahead on a thread of their own, join to the converted file
// (a line end split between two pieces included); a reader that stops after
// the first piece, or a file that does not read at all, ends the reading.
TEST(ConvertedFileInPieces, JoinToTheConvertedFileAndStopWhenTheReaderStops) {
    char pattern[] = "/tmp/quillet-pieces-XXXXXX";
    const int fd = ::mkstemp(pattern);
    ASSERT_GE(fd, 0);
    const std::string path = pattern;
    std::string bytes;
    for (int line = 0; line < 100; ++line) bytes += line % 3 == 0 ? "<P>line</P>\r\n" : "<P>line</P>\n";
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
    std::string expected;
    for (int line = 0; line < 100; ++line) expected += "<P>line</P>\r\n";

    for (const std::size_t pieceSize : {std::size_t{7}, std::size_t{12}, std::size_t{4096}}) {
        SCOPED_TRACE(pieceSize);
        ConvertedFileInPieces file(path, pieceSize);
        ASSERT_TRUE(file.opened());
        EXPECT_EQ(file.size(), bytes.size());
        std::string joined, piece;
        while (file.next(piece)) joined += piece;
        EXPECT_FALSE(file.failed());
        EXPECT_EQ(joined, expected);
    }
    {
        ConvertedFileInPieces file(path, 7);
        std::string piece;
        ASSERT_TRUE(file.next(piece));
    }
    std::string piece;
    ConvertedFileInPieces missing(path + ".gone", 7);
    EXPECT_FALSE(missing.opened());
    EXPECT_TRUE(missing.missing());
    EXPECT_FALSE(missing.next(piece));
    ::unlink(path.c_str());
}

// Only a regular file that fits in memory opens, and the refusal comes at
// once: a named pipe without a writer would block the open for ever,
// /dev/zero would never end, and a sparse file claims a terabyte it does not
// hold.
TEST(ConvertedFileInPieces, RefuseWhatIsNoRegularFileOrCannotFitAtOnce) {
    char pattern[] = "/tmp/quillet-odd-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string fifo = folder + "/pipe.html", sparse = folder + "/sparse.html";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0);
    ::close(fd);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {folder, "Is a directory"},
        {fifo, "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {sparse, "Too large for the memory available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ConvertedFileInPieces file(c.path, 1 << 20);
        EXPECT_FALSE(file.opened());
        EXPECT_FALSE(file.missing());
        EXPECT_EQ(file.reason(), c.reason);
        std::string piece;
        EXPECT_FALSE(file.next(piece));
    }
    ::unlink(fifo.c_str());
    ::unlink(sparse.c_str());
    ::rmdir(folder.c_str());
}

// A piece larger than any string can be is an exception on the reading
// thread, where nothing may escape: it ends the pieces as a failure.
TEST(ConvertedFileInPieces, AnExceptionOnTheReadingThreadEndsThePiecesAsAFailure) {
    char pattern[] = "/tmp/quillet-pieces-XXXXXX";
    const int fd = ::mkstemp(pattern);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "<P>\n", 4), 4);
    ::close(fd);
    {
        ConvertedFileInPieces file(pattern, std::string().max_size() + 1);
        ASSERT_TRUE(file.opened());
        std::string piece;
        EXPECT_FALSE(file.next(piece));
        EXPECT_TRUE(file.failed());
        EXPECT_EQ(file.reason(), "Cannot allocate memory");
    }
    ::unlink(pattern);
}

// The bare-LF rule would put a CR inside each UTF-16 line end (0D 00 0A 00):
// a file that starts with either byte-order mark comes in as it is, whatever
// the size of the pieces; any other file is converted.
TEST(ConvertedFileInPieces, AFileWithAUtf16MarkComesInAsItIs) {
    const std::string little("\xFF\xFE<\0P\0>\0\r\0\n\0\n\0", 14);
    const std::string big("\xFE\xFF\0<\0P\0>\0\r\0\n\0\n", 14);
    const struct {
        std::string file, read;
    } cases[] = {
        {little, little},
        {big, big},
        {"\xFF\n", "\xFF\r\n"},
        {"\xFE\n", "\xFE\r\n"},
    };
    char pattern[] = "/tmp/quillet-pieces-XXXXXX";
    const int fd = ::mkstemp(pattern);
    ASSERT_GE(fd, 0);
    ::close(fd);
    for (const auto& c : cases) {
        for (const std::size_t pieceSize : {std::size_t{3}, std::size_t{1 << 20}}) {
            SCOPED_TRACE(testing::PrintToString(c.file) + " in pieces of " + std::to_string(pieceSize));
            FILE* out = std::fopen(pattern, "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(c.file.data(), 1, c.file.size(), out);
            std::fclose(out);
            ConvertedFileInPieces file(pattern, pieceSize);
            std::string joined, piece;
            while (file.next(piece)) joined += piece;
            EXPECT_FALSE(file.failed());
            EXPECT_EQ(joined, c.read);
        }
    }
    ::unlink(pattern);
}

TEST(FolderOf, IsThePartBeforeTheLastSlash) {
    EXPECT_EQ(FolderOf("/home/ann/index.html"), "/home/ann");
    EXPECT_EQ(FolderOf("/home/ann/a name longer than sixteen characters.html"), "/home/ann");
    EXPECT_EQ(FolderOf("/index.html"), "/");
    EXPECT_EQ(FolderOf("index.html"), std::nullopt);
}

}  // namespace
}  // namespace quillet
