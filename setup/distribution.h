// The distribution folder: where its files are, and what "SETUP.INI" lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

// The folder part of a path: up to and including its last "/"; "" when it
// has none.
std::string FolderPart(std::string_view path);

// A folder as the installer writes it: ending in "/" (the root stays "/").
std::string WithClosingSlash(std::string folder);

// The file `name` in `folder` (which ends in "/"): the exact name when it is a
// file, else the first file by byte order whose name matches without regard to
// ASCII case, so that a distribution unpacked with other letter case still
// installs. `name` may hold "/": each folder on the way is found the same way.
std::optional<std::string> FindDistributionFile(const std::string& folder, std::string_view name);

// A listed name with "\" read as a folder separator.
std::string ListedPath(std::string_view name);

// A listed name that stays inside the folders it is copied from and to: not
// absolute, no "C:" drive or "\" prefix, no empty, "." or ".." component, and
// no zero byte, which no file name holds.
bool IsSafeListedName(std::string_view name);

// The key names of a section of a "SETUP.INI", in file order: every line
// with "=", however long the section or a name, one holding a zero byte
// included (it is no file, and is warned about as a missing one); none for a
// missing file or section.
std::vector<std::string> ListedNames(const std::string& setupIni, std::string_view section);

}  // namespace setup
