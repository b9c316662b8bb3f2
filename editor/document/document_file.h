// editor/document_file.h — the bytes of a document file: read in one piece,
// written in one piece without ever damaging the old file, and the line-end
// rule of reading.
#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

struct FileRead {
    std::optional<std::string> bytes;  // the whole file; nothing when it could not be read
    bool missing = false;              // no file of that name (rather than one that cannot be read)
    std::string reason;                // the system's words for the failure
};

// The whole file in one read.
FileRead ReadWholeFile(const std::string& path);

// A file read piece by piece, for a reader that converts each piece as it
// comes instead of holding the whole file next to its converted text.
class FileInPieces {
public:
    explicit FileInPieces(const std::string& path);
    FileInPieces(const FileInPieces&) = delete;
    FileInPieces& operator=(const FileInPieces&) = delete;
    ~FileInPieces();

    bool opened() const { return fd_ >= 0; }
    bool missing() const { return error_ == ENOENT; }
    bool failed() const { return error_ != 0; }
    std::string reason() const;  // the system's words for the failure
    std::size_t size() const { return size_; }  // when it was opened
    // Up to `most` next bytes into `piece`; false at the end or on a failure.
    bool next(std::string& piece, std::size_t most);

private:
    int fd_ = -1;
    int error_ = 0;
    std::size_t size_ = 0;
};

// Replaces the file with exactly `bytes`: a temporary file in the folder of
// the file the name leads to (a symbolic link is followed to its target), given
// the old file's permissions, flushed and renamed over it. A read-only file is
// refused as the system refuses writing it. On any failure the temporary file
// is removed, the old file is as it was, and the result is the system's reason.
// Nothing on success.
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
