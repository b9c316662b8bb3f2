/*
 * Works out the Programs and Desktop folders from an Environment, so the lookups can be replaced
 * in tests. XdgShellFolders finds the home folder first, since the defaults hang from it, then
 * takes Programs from a variable and Desktop from the user-dirs.dirs text. That text is parsed
 * line by line without a shell, and a line of another form is skipped rather than reported.
 */
#include "platform/shell/xdg_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "platform/runtime/file_io.h"

namespace platform::shell {
namespace {

bool IsAbsolute(const std::optional<std::string>& path) { return path && !path->empty() && path->front() == '/'; }

// Stops at one character, so "/" stays "/" while "/a//" becomes "/a".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A base folder from its variable; relative values are ignored, as the
// base-directory rules require.
std::string BaseFolder(const Environment& env, std::string_view variable, const std::string& home,
                       std::string_view fallback) {
    // An unset, empty or relative value falls back to the default. `home` must come without a
    // closing slash, hence "" for the root.
    const std::optional<std::string> value = env.variable(variable);
    if (IsAbsolute(value)) return WithoutTrailingSlashes(*value);
    return home + "/" + std::string(fallback);
}

void SkipBlanks(std::string_view line, std::size_t& at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
}

std::optional<std::string> UserDirFromLine(std::string_view line, std::string_view key, const std::string& home) {
    std::size_t at = 0;
    SkipBlanks(line, at);
    // SkipBlanks never moves `at` past the end, so substr cannot throw here. A longer name that
    // starts with `key` passes this test but fails at the "=" check.
    if (line.substr(at, key.size()) != key) return std::nullopt;
    at += key.size();
    SkipBlanks(line, at);
    if (at >= line.size() || line[at] != '=') return std::nullopt;
    ++at;
    SkipBlanks(line, at);
    if (at >= line.size() || line[at] != '"') return std::nullopt;
    ++at;

    bool underHome = false;
    if (line.substr(at, 5) == "$HOME") {
        at += 5;
        if (at < line.size() && line[at] == '/') {
            ++at;
        } else if (at >= line.size() || line[at] != '"') {
            // Rejects names that merely begin with $HOME, such as "$HOMEX/a"; only "/" or the
            // closing quote may follow.
            return std::nullopt;
        }
        underHome = true;
    } else if (at >= line.size() || line[at] != '/') {
        return std::nullopt;
    }

    std::string path;
    for (; at < line.size() && line[at] != '"'; ++at) {
        // Drops the backslash and keeps the next character, so an escaped quote does not end the
        // value. A backslash at the very end of the line stays.
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        path += line[at];
    }
    if (!underHome) return WithoutTrailingSlashes(path);
    // Reached for both "$HOME" and "$HOME/".
    if (path.empty()) return home;
    return WithoutTrailingSlashes((home == "/" ? "" : home) + "/" + path);
}

}  // namespace

Environment SystemEnvironment() {
    Environment env;
    env.variable = [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
    env.accountHome = []() -> std::optional<std::string> {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        // sysconf gives -1 when it has no fixed limit, so a default size stands in.
        std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        // An unknown user is not an error for getpwuid_r: it returns 0 and leaves `found` null, so
        // both are tested.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
            !found->pw_dir) {
            return std::nullopt;
        }
        // pw_dir points into `buffer`, which dies with this call, so the text is copied out.
        return std::string(found->pw_dir);
    };
    return env;
}

std::optional<std::string> HomeFolder(const Environment& env) {
    std::optional<std::string> home = env.variable("HOME");
    // An empty or relative HOME counts as unset.
    if (!IsAbsolute(home)) home = env.accountHome ? env.accountHome() : std::nullopt;
    if (!IsAbsolute(home)) return std::nullopt;
    return WithoutTrailingSlashes(*home);
}

std::optional<std::string> UserDirFromText(std::string_view text, std::string_view key, const std::string& home) {
    std::optional<std::string> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // No early exit on a match: a later valid line replaces an earlier one, as it would if a
        // shell read the file.
        if (std::optional<std::string> value = UserDirFromLine(line, key, home)) found = std::move(value);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return found;
}

std::optional<ShellFolders> XdgShellFolders(const Environment& env) {
    const std::optional<std::string> home = HomeFolder(env);
    if (!home) return std::nullopt;
    // The root as home folder gives "/" + ".local/...", never "//".
    const std::string base = *home == "/" ? "" : *home;

    ShellFolders folders;
    folders.programs = BaseFolder(env, "XDG_DATA_HOME", base, ".local/share") + "/applications";
    const std::string config = BaseFolder(env, "XDG_CONFIG_HOME", base, ".config");
    const std::string userDirs = runtime::ReadWholeFile(config + "/user-dirs.dirs").bytes.value_or("");
    // Takes *home, not `base`: with the root as home, "$HOME" must give "/" and not an empty path.
    folders.desktop = UserDirFromText(userDirs, "XDG_DESKTOP_DIR", *home).value_or(base + "/Desktop");
    return folders;
}

}  // namespace platform::shell
