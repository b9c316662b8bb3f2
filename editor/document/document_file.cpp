/*
 * Reads document files whole or in pieces, writes them back, and puts a CR before each bare LF. A
 * background thread pulls raw bytes through FileInPieces, converts them with AppendWithCrLf and
 * queues them for ConvertedFileInPieces::next. The queue, the used buffers and the two flags are
 * shared under one mutex, and one condition variable wakes both sides. ReplaceWithCrLf applies the
 * same line-end rule to an edit of text already in memory.
 */
#include "editor/document/document_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/file_io.h"

namespace quillet {

FileRead ReadWholeFile(const std::string& path) {
    runtime::WholeFile file = runtime::ReadWholeFile(path);
    FileRead result;
    if (file.bytes) {
        result.bytes = std::move(file.bytes);
    } else {
        result.missing = file.error == ENOENT;
        result.reason = std::strerror(file.error);
    }
    return result;
}

FileInPieces::FileInPieces(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat status {};
    // Only a regular file's size tells how much there is to read. For anything else size() stays
    // 0, and reading still works.
    if (::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) size_ = static_cast<std::size_t>(status.st_size);
}

FileInPieces::~FileInPieces() {
    if (fd_ >= 0) ::close(fd_);
}

std::string FileInPieces::reason() const { return std::strerror(error_); }

bool FileInPieces::next(std::string& piece, std::size_t most) {
    piece.resize(most);
    // A read interrupted by a signal is tried again; any other error stays in error_ and ends
    // every later call at once. A short read is not the end of the file, only a read of 0 bytes
    // is.
    while (fd_ >= 0 && error_ == 0) {
        const ssize_t got = ::read(fd_, piece.data(), most);
        if (got > 0) {
            piece.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (got == 0) break;
        if (errno != EINTR) error_ = errno;
    }
    piece.clear();
    return false;
}

ConvertedFileInPieces::ConvertedFileInPieces(const std::string& path, std::size_t pieceSize) : file_(path) {
    if (file_.opened()) reading_ = std::thread([this, pieceSize] { ReadAhead(pieceSize); });
}

ConvertedFileInPieces::~ConvertedFileInPieces() {
    {
        // Set under the lock, so the flag cannot change between the reading thread's test of it
        // and its going to sleep; a wake-up lost there could leave join() waiting forever.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (reading_.joinable()) reading_.join();
}

void ConvertedFileInPieces::ReadAhead(std::size_t pieceSize) {
    constexpr std::size_t kReadyAhead = 2;
    std::string raw;
    char before = '\0';
    for (;;) {
        const bool more = file_.next(raw, pieceSize);
        std::string piece;
        if (more) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!spare_.empty()) {
                    piece.swap(spare_.back());
                    spare_.pop_back();
                }
            }
            piece.clear();
            // The last raw byte of the piece before is carried over, so a CR ending one piece and
            // an LF starting the next stay one line end.
            AppendWithCrLf(piece, raw, before);
            before = raw.back();
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (!more) {
            ended_ = true;
        } else {
            // The wait comes with a converted piece already in hand, so two can be queued while a
            // third is held. When stopping, that piece is dropped.
            changed_.wait(lock, [this] { return stopping_ || ready_.size() < kReadyAhead; });
            if (!stopping_) ready_.push_back(std::move(piece));
        }
        const bool done = ended_ || stopping_;
        lock.unlock();
        changed_.notify_all();
        if (done) return;
    }
}

bool ConvertedFileInPieces::next(std::string& piece) {
    std::unique_lock<std::mutex> lock(mutex_);
    // With no thread started, nothing would ever set ended_, hence the joinable() test. Pieces
    // still queued after the end are handed out before the answer turns false.
    changed_.wait(lock, [this] { return !ready_.empty() || ended_ || !reading_.joinable(); });
    if (ready_.empty()) return false;
    piece.swap(ready_.front());
    // The buffer of the piece before goes back to be filled again, rather
    // than being given back to the system and asked for anew.
    spare_.push_back(std::move(ready_.front()));
    ready_.pop_front();
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool ConvertedFileInPieces::failed() const {
    // The reading thread sets ended_ under this mutex after its last read, so the error seen here
    // is final once next() has returned false.
    std::lock_guard<std::mutex> lock(mutex_);
    return file_.failed();
}

std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes) {
    const std::error_code failure = runtime::ReplaceFile(path, bytes, {.refuseUnwritable = true});
    if (!failure) return std::nullopt;
    return std::strerror(failure.value());
}

void AppendWithCrLf(std::string& out, std::string_view text, char before) {
    std::size_t from = 0;
    while (from < text.size()) {
        const void* found = std::memchr(text.data() + from, '\n', text.size() - from);
        if (!found) break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        const char previous = at > 0 ? text[at - 1] : before;
        out.append(text.data() + from, at - from);
        if (previous != '\r') out += '\r';
        out += '\n';
        from = at + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

// Example: in "a\nb\r\nc", replacing the "b" (start 2, length 1) by "X" finds the bare LF at 1 and
// none behind the selection, so 2 bytes at 1 are replaced by "\r\nX".
LineEndReplacement ReplaceWithCrLf(std::string_view text, std::size_t start, std::size_t length,
                                   std::string_view inserted) {
    start = std::min(start, text.size());
    length = std::min(length, text.size() - start);
    const std::size_t end = start + length;
    auto previousOf = [&](std::size_t at) { return at > 0 ? text[at - 1] : '\0'; };

    std::size_t from = start;
    for (std::size_t at = text.find('\n'); at < start; at = text.find('\n', at + 1)) {
        if (previousOf(at) != '\r') {
            from = at;
            break;
        }
    }
    // After the replacement, the byte in front of the text that follows it is
    // the inserted text's last (or, with nothing inserted, the one before it).
    const char beforeRest = inserted.empty() ? previousOf(start) : inserted.back();
    std::size_t to = end;
    for (std::size_t limit = text.size(); limit > end;) {
        const void* found = ::memrchr(text.data() + end, '\n', limit - end);
        if (!found) break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        // An LF directly behind the selection gets a new neighbour. Deleting only the CR of
        // "b\r\nc" leaves "b" in front of the LF, so the span grows to take in the LF and the
        // piece becomes "\r\n" again.
        if ((at == end ? beforeRest : text[at - 1]) != '\r') {
            to = at + 1;
            break;
        }
        limit = at;
    }

    LineEndReplacement result;
    result.replaceStart = from;
    result.replacedLength = to - from;
    std::string& piece = result.piece;
    piece.reserve((start - from) + inserted.size() + (to - end) + inserted.size() / 16 + 16);
    AppendWithCrLf(piece, text.substr(from, start - from), previousOf(from));
    AppendWithCrLf(piece, inserted, piece.empty() ? previousOf(start) : piece.back());
    AppendWithCrLf(piece, text.substr(end, to - end), beforeRest);
    return result;
}

std::optional<std::string> FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    if (slash == 0) return std::string("/");
    return std::string(path.substr(0, slash));
}

}  // namespace quillet
