// The headless shell: folders and link results from the script, COM start-up
// succeeding unless a test scripts "already started" or a failure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/headless/journal.h"
#include "platform/services/headless/script.h"
#include "platform/services/services.h"

namespace platform::headless {

struct LinkCall {
    std::string linkPath;
    std::string target;
    std::string workingDir;
    std::string description;
};

class HeadlessShell final : public ShellService {
public:
    explicit HeadlessShell(Journal* journal = nullptr) : journal_(journal) { coInitializeResults.Always(S_OK_); }

    // Every GetShellFolders answers `found` (nothing: the folders cannot be known).
    void SetFolders(std::optional<ShellFolders> found) { folders.Always(std::move(found)); }

    ComResult CoInitialize() override;
    void CoUninitialize() override;
    std::optional<ShellFolders> GetShellFolders() override;
    LinkResult CreateLink(const std::string& linkPath, const std::string& target, const std::string& workingDir,
                          const std::string& description) override;

    int CoInitializeCount() const { return coInitializeCount_; }
    int CoUninitializeCount() const { return coUninitializeCount_; }
    const std::vector<LinkCall>& Links() const { return links_; }

    Script<ComResult> coInitializeResults;
    Script<std::optional<ShellFolders>> folders;
    Script<LinkResult> linkResults;

private:
    Journal* journal_;
    int coInitializeCount_ = 0;
    int coUninitializeCount_ = 0;
    std::vector<LinkCall> links_;
};

}  // namespace platform::headless
