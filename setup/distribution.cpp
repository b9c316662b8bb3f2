/*
 * Resolves names listed in a setup profile to files on disk, and does the path text work around
 * that. A name is meant to pass the check on its raw form and have its backslashes turned into "/"
 * before the lookup, which splits at "/" alone and does not itself refuse "..". The lookup walks
 * one component at a time, reading a folder only when the exact spelling is not there. No state is
 * kept between calls.
 */
#include "setup/distribution.h"

#include <algorithm>
#include <dirent.h>

#include "platform/profile/profile.h"
#include "platform/runtime/text.h"
#include "setup/disk.h"

namespace setup {
namespace {

enum class Want { File, Folder };

bool IsWanted(const std::string& path, Want want) { return want == Want::File ? IsRegularFile(path) : IsFolder(path); }

// The entry of `folder` named `name`, exactly or else without regard to case.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& name, Want want) {
    if (IsWanted(folder + name, want)) return folder + name;
    // An empty prefix means the current folder, which opendir must be given as ".".
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (runtime::EqualsNoCase(candidate, name) && IsWanted(folder + candidate, want)) matches.push_back(candidate);
    }
    ::closedir(dir);
    if (matches.empty()) return std::nullopt;
    // readdir promises no order, so the smallest name keeps the choice repeatable: "README.TXT"
    // wins over "Readme.txt".
    return folder + *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string FolderPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string WithClosingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::optional<std::string> FindDistributionFile(const std::string& folder, std::string_view name) {
    std::string found = folder;
    std::string_view rest = name;
    for (;;) {
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return FindEntry(found, std::string(rest), Want::File);
        // The choice is final at each level: for "help/a.txt" with "HELP" and "Help" present, only
        // "HELP" is searched.
        const std::optional<std::string> sub = FindEntry(found, std::string(rest.substr(0, slash)), Want::Folder);
        if (!sub) return std::nullopt;
        found = *sub + "/";
        rest.remove_prefix(slash + 1);
    }
}

std::string ListedPath(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool IsSafeListedName(std::string_view name) {
    // The system ends a path at a zero byte: "a\0b" would be the file "a".
    if (name.find('\0') != std::string_view::npos) return false;
    // "C:a" has no separator, so the component check below would let it through.
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (drive) return false;
    const std::string path = ListedPath(name);
    std::string_view rest = path;
    for (;;) {
        const std::size_t slash = rest.find('/');
        const std::string_view component = rest.substr(0, slash);
        // An empty component also catches an empty name, a doubled or closing separator, and a
        // leading one: "\a" becomes "/a", whose first component is empty.
        if (component.empty() || component == "." || component == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

std::vector<std::string> ListedNames(const std::string& setupIni, std::string_view section) {
    return profile::KeyNames(section, setupIni);
}

}  // namespace setup
