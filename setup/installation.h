// The installation that Finish runs: the executable and the listed files to
// the destination, the help files to its "help" folder, then the shortcuts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/services.h"
#include "setup/setup_messages.h"

namespace setup {

inline constexpr std::string_view kExecutableName = "ORIWEN.EXE";
inline constexpr std::string_view kExecutableCopyName = "oriwen.exe";
inline constexpr std::string_view kSetupIniName = "SETUP.INI";
inline constexpr std::string_view kHelpFolderName = "help";

struct Distribution {
    std::string sourceDir;  // the folder of the running program, ending in "/"
    std::vector<std::string> rootFiles;
    std::vector<std::string> helpFiles;
};

struct InstallContext {
    SetupMessages& messages;
    platform::ShellService& shell;
    bool comReady;
};

// Runs the whole installation to `destination` (ending in "/"). True when it
// ran to the end (the window then closes); false when a file stream failed,
// which ends it where it stood: files copied so far stay, no shortcut is made.
bool Install(const Distribution& distribution, const std::string& destination, InstallContext context);

}  // namespace setup
