#include "platform/runtime/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/file_io.h"

namespace runtime {
namespace {

std::error_code SystemError(int error) { return {error, std::generic_category()}; }

// The folder's entry for the new name reaches the disk only with the folder
// itself; a failure here changes nothing the caller could act on.
void FlushFolder(const std::filesystem::path& folder) {
    FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.valid()) ::fsync(folderFd.get());
}

}  // namespace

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

namespace {

// Removes a file of ours by its name when the owner ends, however it ends,
// unless it is kept.
class RemovedUnlessKept {
public:
    explicit RemovedUnlessKept(std::string name) : name_(std::move(name)) {}
    RemovedUnlessKept(const RemovedUnlessKept&) = delete;
    RemovedUnlessKept& operator=(const RemovedUnlessKept&) = delete;
    ~RemovedUnlessKept() { remove(); }
    void remove() {
        if (!name_.empty()) ::unlink(name_.c_str());
        name_.clear();
    }
    void keep() { name_.clear(); }

private:
    std::string name_;
};

// A new file of a short name of its own in `folder`, so that it fits wherever
// the target's own name does, readable and writable by its owner only. The
// descriptor and its name; -1 with errno set when none could be made.
int CreateBeside(const std::filesystem::path& folder, const char* suffix, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder / ("." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + suffix)).string();
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The mode the umask gives a new file. Read from the process's status rather
// than by setting the umask and back, which would change it for every thread
// meanwhile.
mode_t NewFileMode() {
    mode_t mask = 022;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::strncmp(line, "Umask:", 6) == 0) {
                mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
                break;
            }
        }
        std::fclose(status);
    } else {
        mask = ::umask(022);
        ::umask(mask);
    }
    return 0666 & ~mask;
}

bool CopyAll(int from, int to) {
    std::vector<char> block(1 << 16);
    for (;;) {
        const ssize_t got = ::read(from, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!WriteAll(to, std::string_view(block.data(), static_cast<std::size_t>(got)))) return false;
    }
}

// The old file written in place, for a target that must stay the same file.
// First a complete copy of it beside it, flushed to disk with its folder
// entry; then the file is emptied and filled. The copy goes once the new
// content is on disk; after any failure from the emptying on, the copy stays
// and is named in `leftCopy`.
std::error_code WriteInPlace(const std::string& target, const struct stat& old, const std::filesystem::path& folder,
                             const FileFiller& fill, const ReplaceRules& rules, std::string* leftCopy) {
    FileDescriptor in(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!in.valid()) return SystemError(errno);
    FileDescriptor out(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!out.valid()) return SystemError(errno);
    struct stat now {};
    if (::fstat(out.get(), &now) != 0) return SystemError(errno);
    if (!SameEntry(now, old)) return SystemError(EAGAIN);

    std::string copyName;
    FileDescriptor copy(CreateBeside(folder, ".bak", copyName));
    if (!copy.valid()) return SystemError(errno);
    RemovedUnlessKept copyRemoval(copyName);
    if (!CopyAll(in.get(), copy.get()) || ::fsync(copy.get()) != 0) return SystemError(errno);
    if (!copy.close()) return SystemError(errno);
    FlushFolder(folder);

    if (leftCopy != nullptr) *leftCopy = copyName;
    copyRemoval.keep();
    int error = ::ftruncate(out.get(), 0) != 0 ? errno : 0;
    if (!error) error = fill(out.get());
    if (!error && rules.mode && ::fchmod(out.get(), *rules.mode) != 0) error = errno;
    if (!error && ::fsync(out.get()) != 0) error = errno;
    if (!out.close() && !error) error = errno;
    if (error) return SystemError(error);
    ::unlink(copyName.c_str());
    if (leftCopy != nullptr) leftCopy->clear();
    FlushFolder(folder);
    return {};
}

}  // namespace

std::error_code ReplaceFileFrom(const std::string& path, const FileFiller& fill, const ReplaceRules& rules,
                                std::string* leftCopy) {
    if (leftCopy != nullptr) leftCopy->clear();
    const std::string target = rules.followLinks ? LinkTarget(path) : path;
    struct stat old {};
    // Where links are not followed, the entry itself is what is replaced: a
    // link there neither lends its target's mode nor refuses for it.
    const bool hadEntry = (rules.followLinks ? ::stat(target.c_str(), &old) : ::lstat(target.c_str(), &old)) == 0;
    const bool hadFile = hadEntry && !S_ISLNK(old.st_mode);
    if (hadFile) {
        if (S_ISDIR(old.st_mode)) return SystemError(EISDIR);
        if (rules.refuseUnwritable && ::access(target.c_str(), W_OK) != 0) return SystemError(errno);
    }
    const std::filesystem::path targetPath(target);
    const std::filesystem::path folder = targetPath.parent_path().empty() ? "." : targetPath.parent_path();
    const bool keep = rules.keepOwnerAndLinks && hadFile && S_ISREG(old.st_mode);
    if (keep && old.st_nlink > 1) return WriteInPlace(target, old, folder, fill, rules, leftCopy);

    // Mode 0600 until it is filled: the old file may be private, and a reader
    // who opened the new one meanwhile would keep reading it whatever mode it
    // got afterwards.
    std::string temporary;
    FileDescriptor file(CreateBeside(folder, ".tmp", temporary));
    if (!file.valid()) return SystemError(errno);
    RemovedUnlessKept removal(temporary);
    // Before the mode: a change of owner clears the set-user and set-group bits.
    if (keep && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(file.get(), old.st_uid, old.st_gid) != 0) {
        removal.remove();
        return WriteInPlace(target, old, folder, fill, rules, leftCopy);
    }
    const mode_t mode = rules.mode ? *rules.mode : hadFile ? old.st_mode & 07777 : NewFileMode();
    int error = fill(file.get());
    if (!error && ::fchmod(file.get(), mode) != 0) error = errno;
    if (!error && ::fsync(file.get()) != 0) error = errno;
    if (!file.close() && !error) error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        if (error == EBUSY && keep) {
            removal.remove();
            return WriteInPlace(target, old, folder, fill, rules, leftCopy);
        }
    }
    if (error) return SystemError(error);
    removal.keep();
    FlushFolder(folder);
    return {};
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes, const ReplaceRules& rules,
                            std::string* leftCopy) {
    return ReplaceFileFrom(
        path, [bytes](int fd) { return WriteAll(fd, bytes) ? 0 : errno; }, rules, leftCopy);
}

}  // namespace runtime
