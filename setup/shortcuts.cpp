/*
 * Makes the Programs and desktop shortcuts for an installed executable. CreateShortcuts asks the
 * shell for both folders, checks the target, then sends each folder through LinkPath,
 * MakeShellLink and ReportLinkResult. The two links are independent: a failure of the first is
 * reported and the second is still tried.
 */
#include "setup/shortcuts.h"

#include <filesystem>
#include <system_error>

#include "setup/disk.h"
#include "setup/distribution.h"

namespace setup {
namespace {

platform::LinkResult MakeShellLink(platform::ShellService& shell, bool comReady, const std::string& target,
                                   const std::string& workDir, const std::string& linkPath,
                                   std::string_view description) {
    // Without COM the shell is not called at all; the result takes the same reporting path as a
    // real failure.
    if (!comReady) return platform::LinkResult::Failed;
    return shell.CreateLink(linkPath, target, workDir, std::string(description));
}

}  // namespace

std::string_view LinkResultText(platform::LinkResult result) {
    using platform::LinkResult;
    switch (result) {
        case LinkResult::Ok: return "";
        case LinkResult::False: return "False";
        case LinkResult::Unexpected: return "Unexpected";
        case LinkResult::OutOfMemory: return "Out of Memory";
        case LinkResult::InvalidArgs: return "Invalid arguments";
        // These two share the text after the switch, which also serves a value outside the listed
        // ones.
        case LinkResult::NoInterface:
        case LinkResult::Failed: break;
    }
    return "Failed";
}

void ReportLinkResult(SetupMessages& messages, platform::LinkResult result) {
    const std::string_view text = LinkResultText(result);
    // Success has an empty text and so shows no box.
    if (!text.empty()) messages.Plain(text);
}

std::string LinkPath(const std::string& folder, std::string_view name) {
    // For example, "/home/me/Desktop" and "Oriwen Beta 3e" give "/home/me/Desktop/Oriwen Beta
    // 3e.desktop".
    return folder + "/" + std::string(name) + ".desktop";
}

void CreateShortcuts(platform::ShellService& shell, SetupMessages& messages, bool comReady,
                     const std::string& target, std::string_view name) {
    platform::ShellFolders folders;
    if (const std::optional<platform::ShellFolders> found = shell.GetShellFolders()) {
        folders = *found;
    } else {
        // No return here: the target check below still runs and can report a missing file as well.
        messages.Plain("Folders could not be found.");
    }
    // Keeps the closing slash: "/opt/oriwen/oriwen.exe" gives "/opt/oriwen/".
    const std::string workDir = FolderPart(target);
    // Checked before any folder is created, so a missing target leaves nothing behind.
    if (!IsRegularFile(target)) {
        messages.Plain("File does not exist");
        return;
    }

    if (!folders.programs.empty()) {
        // A fresh account has no applications folder yet; a failure here shows
        // as the link's own failure.
        std::error_code ignored;
        std::filesystem::create_directories(folders.programs, ignored);
        ReportLinkResult(messages,
                         MakeShellLink(shell, comReady, target, workDir, LinkPath(folders.programs, name), name));
    }
    if (!folders.desktop.empty()) {
        ReportLinkResult(messages,
                         MakeShellLink(shell, comReady, target, workDir, LinkPath(folders.desktop, name), name));
    }
}

}  // namespace setup
