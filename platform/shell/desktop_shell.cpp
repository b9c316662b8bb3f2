#include "platform/shell/desktop_shell.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/shell/desktop_entry.h"

namespace platform::shell {
namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool FitsTheSystem(const std::string& path) {
    if (path.empty() || path.size() >= PATH_MAX) return false;
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string::npos ? std::string_view(path)
                                                             : std::string_view(path).substr(slash + 1);
    return !name.empty() && name.size() <= NAME_MAX;
}

LinkResult FailureOf(int error) {
    switch (error) {
        case ENAMETOOLONG: return LinkResult::InvalidArgs;
        case ENOMEM: return LinkResult::OutOfMemory;
        default: return LinkResult::Failed;
    }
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

}  // namespace

DesktopShell::DesktopShell(Environment env) : env_(std::move(env)) {}

ComResult DesktopShell::CoInitialize() {
    if (forcedResult_) return *forcedResult_;
    return started_++ == 0 ? S_OK_ : S_FALSE_;
}

void DesktopShell::CoUninitialize() {
    if (started_ > 0) --started_;
}

std::optional<ShellFolders> DesktopShell::GetShellFolders() { return XdgShellFolders(env_); }

LinkResult DesktopShell::CreateLink(const std::string& linkPath, const std::string& target,
                                    const std::string& workingDir, const std::string& description) {
    if (!FitsTheSystem(linkPath)) return LinkResult::InvalidArgs;
    const std::string text = DesktopEntryText({description, description, target, workingDir});

    // A short name of its own, so that the temporary file fits wherever the
    // entry's own name does; it is removed by that exact name on failure.
    const std::string folder = FolderOf(linkPath);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return FailureOf(errno);
    }
    if (fd < 0) return LinkResult::Failed;

    bool ok = WriteAll(fd, text);
    int error = ok ? 0 : errno;
    // 0755 whatever the umask: launchers refuse entries they may not execute.
    if (ok && ::fchmod(fd, 0755) != 0) ok = false, error = errno;
    if (ok && ::fsync(fd) != 0) ok = false, error = errno;
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && ::rename(temporary.c_str(), linkPath.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        ::unlink(temporary.c_str());
        return FailureOf(error);
    }
    return LinkResult::Ok;
}

}  // namespace platform::shell
