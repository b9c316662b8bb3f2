// The user's Programs and Desktop folders as the freedesktop base-directory
// and user-directory rules define them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/services.h"

namespace platform::shell {

// Where the folders are looked up: environment variables and the account's
// home folder from the user database. Tests give their own.
struct Environment {
    std::function<std::optional<std::string>(std::string_view name)> variable;
    std::function<std::optional<std::string>()> accountHome;
};

// The process's real environment and user database.
Environment SystemEnvironment();

// $HOME, else the account's home folder; nothing when neither is known.
std::optional<std::string> HomeFolder(const Environment& env);

// Programs: $XDG_DATA_HOME/applications (default ~/.local/share/applications).
// Desktop: XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config), else ~/Desktop. Neither ends in "/"; neither is created here.
// Nothing when the home folder cannot be known.
std::optional<ShellFolders> XdgShellFolders(const Environment& env);

// The value of `key` in the text of a user-dirs.dirs file: the last line of the
// form KEY="$HOME/path", KEY="$HOME" or KEY="/path" ('\' quotes the next
// character); nothing when no line has that form.
std::optional<std::string> UserDirFromText(std::string_view text, std::string_view key, const std::string& home);

}  // namespace platform::shell
