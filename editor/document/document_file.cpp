/*
 * Reads document files whole or in pieces, gives bare LFs a CR, and replaces files on disk. In the
 * threaded reader, one thread takes raw pieces from FileInPieces, converts them with
 * AppendWithCrLf and queues them in ready_, while next() hands them to the caller and returns used
 * buffers through spare_. Both queues and the end and stop flags are guarded by mutex_, and
 * changed_ is notified after each change that the other side may wait for. ReplaceWithCrLf applies
 * the same line-end rule to an insertion into existing text.
 */
#include "editor/document/document_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <system_error>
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
        result.reason = file.reason();
    }
    return result;
}

// The specific handlers must stand before std::exception, their common base, or they would never
// be reached. A null pointer, like a thrown value of another type, falls through to the last line.
std::string ExceptionReason(std::exception_ptr thrown) {
    try {
        if (thrown) std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
        return std::strerror(ENOMEM);
    } catch (const std::length_error&) {
        return std::strerror(ENOMEM);
    } catch (const std::system_error& error) {
        return error.code().message();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "Unknown error";
}

bool StartsWithUtf16Mark(std::string_view bytes) {
    return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
}

FileInPieces::FileInPieces(const std::string& path) {
    struct stat status {};
    runtime::FileDescriptor file(runtime::OpenRegularFile(path, status, failure_));
    if (!file.valid()) return;
    if (!runtime::FitsInMemory(static_cast<std::uint64_t>(status.st_size))) {
        failure_.refused = runtime::FileRefusal::TooLarge;
        return;
    }
    size_ = static_cast<std::size_t>(status.st_size);
    // Set last, so after any earlier return fd_ is still -1: opened() is false and next() gives
    // nothing.
    fd_ = file.release();
}

FileInPieces::~FileInPieces() {
    if (fd_ >= 0) ::close(fd_);
}

// A piece may be shorter than `most`, but is never empty when the result is true; callers may rely
// on its last byte.
bool FileInPieces::next(std::string& piece, std::size_t most) {
    piece.resize(most);
    while (fd_ >= 0 && !failure_.failed()) {
        const ssize_t got = ::read(fd_, piece.data(), most);
        if (got > 0) {
            piece.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (got == 0) break;
        // An interrupted read is tried again; any other error is recorded, which ends the loop and
        // makes later calls return false at once.
        if (errno != EINTR) failure_.error = errno;
    }
    piece.clear();
    return false;
}

ConvertedFileInPieces::ConvertedFileInPieces(const std::string& path, std::size_t pieceSize) : file_(path) {
    // A file that did not open starts no thread, and next() recognises that by reading_ not being
    // joinable.
    if (file_.opened()) reading_ = std::thread([this, pieceSize] { ReadAhead(pieceSize); });
}

ConvertedFileInPieces::~ConvertedFileInPieces() {
    {
        // Setting the flag under the lock keeps the reading thread from missing it between testing
        // its condition and going to sleep. The join must follow, since that thread uses the
        // members until it returns.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (reading_.joinable()) reading_.join();
}

// Nothing may leave the thread's body: an exception there would end the
// program. What ends the reading ends the pieces, as a failure.
void ConvertedFileInPieces::ReadAhead(std::size_t pieceSize) {
    try {
        ReadAndConvert(pieceSize);
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        thrown_ = std::current_exception();
        ended_ = true;
    }
    changed_.notify_all();
}

void ConvertedFileInPieces::ReadAndConvert(std::size_t pieceSize) {
    constexpr std::size_t kReadyAhead = 2;
    std::string raw;
    char before = '\0';
    bool first = true, convert = true;
    for (;;) {
        const bool more = file_.next(raw, pieceSize);
        std::string piece;
        if (more) {
            if (first) convert = !StartsWithUtf16Mark(raw);
            first = false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!spare_.empty()) {
                    piece.swap(spare_.back());
                    spare_.pop_back();
                }
            }
            if (convert) {
                piece.clear();
                AppendWithCrLf(piece, raw, before);
                // Carries the last raw byte across the piece boundary: with "a\r" then "\nb", the
                // second piece sees '\r' before its LF and adds no second CR.
                before = raw.back();
            } else {
                piece.swap(raw);
            }
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (!more) {
            ended_ = true;
        } else {
            // Waits while two pieces are queued, which bounds the memory held. A stop also ends
            // the wait, and the piece in hand is then dropped.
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
    // Pieces still queued are delivered before the end or a failure is reported, because ready_ is
    // tested first.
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
    std::lock_guard<std::mutex> lock(mutex_);
    // The reading thread changes file_'s failure without holding mutex_. The answer is dependable
    // once next() has returned false, as ended_ is set under the lock after the last read.
    return thrown_ != nullptr || file_.failed();
}

std::string ConvertedFileInPieces::reason() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return thrown_ ? ExceptionReason(thrown_) : file_.reason();
}

std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes) {
    std::string leftCopy;
    const std::error_code failure =
        runtime::ReplaceFile(path, bytes, {.refuseUnwritable = true, .keepOwnerAndLinks = true}, &leftCopy);
    if (!failure) return std::nullopt;
    std::string reason = std::strerror(failure.value());
    if (!leftCopy.empty()) reason += "\r\nThe file as it was is kept in " + leftCopy;
    return reason;
}

void AppendWithCrLf(std::string& out, std::string_view text, char before) {
    std::size_t from = 0;
    while (from < text.size()) {
        const void* found = std::memchr(text.data() + from, '\n', text.size() - from);
        if (!found) break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        // An LF at the very start has its predecessor outside `text`, hence `before`.
        const char previous = at > 0 ? text[at - 1] : before;
        out.append(text.data() + from, at - from);
        if (previous != '\r') out += '\r';
        out += '\n';
        from = at + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

// Example: in "a\nbc\nd", replacing "c" (start 3, length 1) by "X" widens the span to both bare
// LFs: replaceStart 1, replacedLength 4, piece "\r\nbX\r\n".
LineEndReplacement ReplaceWithCrLf(std::string_view text, std::size_t start, std::size_t length,
                                   std::string_view inserted) {
    start = std::min(start, text.size());
    length = std::min(length, text.size() - start);
    const std::size_t end = start + length;
    auto previousOf = [&](std::size_t at) { return at > 0 ? text[at - 1] : '\0'; };

    std::size_t from = start;
    // Finds the first bare LF ahead of the selection. When none is left, find gives npos, which is
    // not below start, so the loop ends.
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
    // Searches backwards for the last bare LF after the selection, so that `to` takes in all the
    // earlier ones too.
    for (std::size_t limit = text.size(); limit > end;) {
        const void* found = ::memrchr(text.data() + end, '\n', limit - end);
        if (!found) break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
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
    // Both choices give the byte in front of the selection; piece is empty here exactly when
    // nothing was widened to the left.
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
