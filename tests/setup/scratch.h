// Folders and files the tests make for themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace setup_test {

// A fresh folder under the system's temporary folder, removed with
// everything in it when the test ends. Path() ends in "/".
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path_; }
    // Path() + relative.
    std::string operator/(std::string_view relative) const { return path_ + std::string(relative); }

private:
    std::string path_;
};

// Writes `content` to `path`, making the folders above it.
void WriteFile(const std::string& path, std::string_view content);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// The names in a folder, sorted; "." and ".." left out.
std::vector<std::string> Entries(const std::string& folder);
// The permission bits of a file.
unsigned Mode(const std::string& path);

// A folder where no file can be created, also for root: a folder without
// write permission, or one of the kernel's own folders when permissions do
// not bind this process. Ends in "/".
std::string UnwritableFolder(const ScratchFolder& scratch);
bool PermissionsBind();

}  // namespace setup_test
