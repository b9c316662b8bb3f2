// editor/document_file.h — the bytes of a document file: read in one piece,
// written in one piece without ever damaging the old file, and the line-end
// rule of reading.
#pragma once

#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/runtime/file_io.h"

namespace quillet {

struct FileRead {
    std::optional<std::string> bytes;  // the whole file; nothing when it could not be read
    bool missing = false;              // no file of that name (rather than one that cannot be read)
    std::string reason;                // the system's words for the failure
};

// The whole file in one read. Only a regular file that fits in memory is
// read (see runtime::ReadWholeFile).
FileRead ReadWholeFile(const std::string& path);

// The words for an exception (by default the one being handled), for a
// message that ends an open or a save: the system's for memory that ran out,
// the exception's own otherwise.
std::string ExceptionReason(std::exception_ptr thrown = std::current_exception());

// Whether the bytes start with a UTF-16 byte-order mark (FF FE or FE FF).
// The bare-LF rule works on bytes and would break such a text's characters,
// whose LF has a zero byte beside it: it is read as it is.
bool StartsWithUtf16Mark(std::string_view bytes);

// A file read piece by piece, for a reader that converts each piece as it
// comes instead of holding the whole file next to its converted text. Only a
// regular file opens, and only one whose size fits in the memory the process
// can get: anything else is refused at once, before a byte is read.
class FileInPieces {
public:
    explicit FileInPieces(const std::string& path);
    FileInPieces(const FileInPieces&) = delete;
    FileInPieces& operator=(const FileInPieces&) = delete;
    ~FileInPieces();

    bool opened() const { return fd_ >= 0; }
    bool missing() const { return failure_.error == ENOENT; }
    bool failed() const { return failure_.failed(); }
    std::string reason() const { return failure_.reason(); }
    std::size_t size() const { return size_; }  // when it was opened
    // Up to `most` next bytes into `piece`; false at the end or on a failure.
    bool next(std::string& piece, std::size_t most);

private:
    int fd_ = -1;
    runtime::ReadFailure failure_;
    std::size_t size_ = 0;
};

// A document file read a piece at a time with every LF that no CR precedes
// given a CR (unless the file starts with a UTF-16 byte-order mark), on a
// thread of its own that keeps up to two pieces ready ahead of the reader:
// reading and converting the next pieces overlap with what the reader does
// with this one. Whatever goes wrong on that thread, memory that runs out
// included, ends the pieces as a failure with its reason.
class ConvertedFileInPieces {
public:
    ConvertedFileInPieces(const std::string& path, std::size_t pieceSize);
    ConvertedFileInPieces(const ConvertedFileInPieces&) = delete;
    ConvertedFileInPieces& operator=(const ConvertedFileInPieces&) = delete;
    ~ConvertedFileInPieces();  // stops the reading and waits for it

    bool opened() const { return file_.opened(); }
    bool missing() const { return file_.missing(); }
    std::size_t size() const { return file_.size(); }
    // The next converted piece into `piece`; false at the end or on a failure.
    bool next(std::string& piece);
    // Once next() has said false: whether the file stopped short of its end.
    bool failed() const;
    std::string reason() const;  // the words for the failure

private:
    void ReadAhead(std::size_t pieceSize);
    void ReadAndConvert(std::size_t pieceSize);

    FileInPieces file_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> ready_;
    std::deque<std::string> spare_;  // buffers of pieces the reader is done with
    bool ended_ = false;     // the reading thread has read its last piece
    bool stopping_ = false;  // the reader wants no more pieces
    std::exception_ptr thrown_;  // what ended the reading thread
    std::thread reading_;
};

// Replaces the file with exactly `bytes` as runtime::ReplaceFile does (a
// symbolic link is followed to its target, the old file's mode, owner, group
// and hard links are kept). A read-only file is refused as the system refuses
// writing it. On any failure the result is the system's reason, and the old
// file is as it was or, where it was written in place, a whole copy of it is
// left beside it, which the reason names. Nothing on success.
std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes);

// Appends `text` to `out` with each LF that no CR precedes given a CR; `before`
// is the byte in front of `text` (0 when there is none). One pass.
void AppendWithCrLf(std::string& out, std::string_view text, char before);

// Putting `inserted` in place of `length` bytes at `start` of `text`, and then
// giving every LF of the whole result that no CR precedes a CR, comes to
// replacing `replacedLength` bytes at `replaceStart` of `text` by `piece`: the
// selection's span, widened to bare LFs of the text around it when it has any.
struct LineEndReplacement {
    std::size_t replaceStart = 0;
    std::size_t replacedLength = 0;
    std::string piece;
};
LineEndReplacement ReplaceWithCrLf(std::string_view text, std::size_t start, std::size_t length,
                                   std::string_view inserted);

// The folder of a full path: the part before its last "/", "/" for a file in
// the root; nothing for a name without a folder.
std::optional<std::string> FolderOf(std::string_view path);

}  // namespace quillet
