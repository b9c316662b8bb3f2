// The shell service on a freedesktop system: XDG folders, desktop entries as
// shortcuts, and a COM start-up stand-in.
#pragma once

#include <optional>
#include <string>

#include "platform/services/services.h"
#include "platform/shell/xdg_folders.h"

namespace platform::shell {

class DesktopShell final : public ShellService {
public:
    explicit DesktopShell(Environment env = SystemEnvironment());

    // There is no COM here: start-up answers S_OK, and S_FALSE while it is
    // already started, unless a test has set a result of its own.
    ComResult CoInitialize() override;
    void CoUninitialize() override;
    void SetCoInitializeResult(std::optional<ComResult> result) { forcedResult_ = result; }

    std::optional<ShellFolders> GetShellFolders() override;

    // Writes a desktop entry at `linkPath`: a temporary file beside it, mode
    // 0755, renamed over any old one, so a failed write leaves the old entry.
    // A path or file name longer than the system allows is refused as
    // InvalidArgs, never shortened; any other failure is Failed.
    LinkResult CreateLink(const std::string& linkPath, const std::string& target, const std::string& workingDir,
                          const std::string& description) override;

private:
    Environment env_;
    std::optional<ComResult> forcedResult_;
    int started_ = 0;
};

}  // namespace platform::shell
