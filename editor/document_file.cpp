#include "editor/document_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// Renaming over a symbolic link would put a plain file in the link's place,
// so the name is followed to the file it leads to.
std::string LinkTarget(const std::string& path) {
    std::error_code error;
    std::filesystem::path target(path);
    for (int depth = 0; depth < 40 && std::filesystem::is_symlink(target, error); ++depth) {
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target.string();
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, reporting the close's own failure (a full disk may show only here).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

FileRead ReadWholeFile(const std::string& path) {
    FileRead result;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        result.missing = errno == ENOENT;
        result.reason = SystemReason(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        result.reason = SystemReason(errno);
        return result;
    }
    std::string bytes;
    // The size known beforehand makes it one read (the spare byte sees the end
    // without growing the buffer); files that report no size, or grow
    // meanwhile, are read on to their end.
    bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 65536);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) bytes.resize(bytes.size() + 65536);
        const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.reason = SystemReason(errno);
            return result;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes) {
    const std::string target = LinkTarget(path);
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    if (hadFile) {
        if (S_ISDIR(old.st_mode)) return SystemReason(EISDIR);
        // The rename below would replace a file that the user may not write;
        // a read-only file stays refused, as writing it in place would be.
        if (::access(target.c_str(), W_OK) != 0) return SystemReason(errno);
    }

    const std::filesystem::path targetPath(target);
    const std::filesystem::path folder = targetPath.parent_path().empty() ? "." : targetPath.parent_path();
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = (folder / ("." + targetPath.filename().string() + "." + std::to_string(::getpid()) + "." +
                               std::to_string(attempt) + ".tmp"))
                        .string();
        // 0666 lets the umask decide the mode of a new file, as for any file created.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return SystemReason(errno);
    }
    if (fd < 0) return SystemReason(EEXIST);

    Descriptor file(fd);
    int error = 0;
    if (!WriteAll(file.get(), bytes)) error = errno;
    if (!error && hadFile && ::fchmod(file.get(), old.st_mode & 07777) != 0) error = errno;
    if (!error && ::fsync(file.get()) != 0) error = errno;
    if (!file.close() && !error) error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        return SystemReason(error);
    }
    Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() >= 0) ::fsync(folderFd.get());
    return std::nullopt;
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
