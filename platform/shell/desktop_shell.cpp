#include "platform/shell/desktop_shell.h"

#include <cerrno>
#include <climits>
#include <string_view>

#include "platform/runtime/atomic_file.h"
#include "platform/shell/desktop_entry.h"

namespace platform::shell {
namespace {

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

    // 0755 whatever the umask: launchers refuse entries they may not execute.
    // A symbolic link in the entry's place gives way to the entry: the shortcut
    // belongs at that name, not wherever the link points.
    const std::error_code failure = runtime::ReplaceFile(linkPath, text, {.mode = 0755, .followLinks = false});
    if (failure) return FailureOf(failure.value());
    return LinkResult::Ok;
}

}  // namespace platform::shell
