// The two shortcuts to the installed program: in the user's Programs menu and
// on the desktop.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/services.h"
#include "setup/setup_messages.h"

namespace setup {

inline constexpr std::string_view kShortcutName = "Oriwen Beta 3e";

// The plain message for a link result, "" for success. The five texts of the
// shell's link results, and "Failed" for any other failure, so that a shortcut
// that was not made never passes for one that was.
std::string_view LinkResultText(platform::LinkResult result);
void ReportLinkResult(SetupMessages& messages, platform::LinkResult result);

// The shortcut file of `name` in `folder`: the folder's text as it is, "/",
// the name and ".desktop".
std::string LinkPath(const std::string& folder, std::string_view name);

// Reads the shell folders, then makes a shortcut to `target` (working folder:
// the target's folder, ending in "/"; description: `name`) in each folder the
// shell gave, reporting each result; the Programs folder is created first
// when missing. A folder the shell could not give (empty) is skipped rather
// than putting the shortcut into "/". Without COM no link can be made: each
// shortcut then reports "Failed".
void CreateShortcuts(platform::ShellService& shell, SetupMessages& messages, bool comReady,
                     const std::string& target, std::string_view name);

}  // namespace setup
