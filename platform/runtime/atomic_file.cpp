#include "platform/runtime/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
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

std::error_code ReplaceFileFrom(const std::string& path, const FileFiller& fill, const ReplaceRules& rules) {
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

    // A short name of its own, so that the temporary file fits wherever the
    // target's own name does; it is removed by that exact name on failure.
    const std::filesystem::path targetPath(target);
    const std::filesystem::path folder = targetPath.parent_path().empty() ? "." : targetPath.parent_path();
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = (folder / ("." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp")).string();
        // Without a mode of its own, 0666 lets the umask decide the mode of a
        // new file, as for any file created.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rules.mode ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return SystemError(errno);
    }
    if (fd < 0) return SystemError(EEXIST);

    FileDescriptor file(fd);
    const bool setMode = rules.mode || hadFile;
    const mode_t mode = rules.mode ? *rules.mode : old.st_mode & 07777;
    int error = fill(file.get());
    if (!error && setMode && ::fchmod(file.get(), mode) != 0) error = errno;
    if (!error && ::fsync(file.get()) != 0) error = errno;
    if (!file.close() && !error) error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        return SystemError(error);
    }
    FlushFolder(folder);
    return {};
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes, const ReplaceRules& rules) {
    return ReplaceFileFrom(
        path, [bytes](int fd) { return WriteAll(fd, bytes) ? 0 : errno; }, rules);
}

}  // namespace runtime
