/*
 * Gives each test a private folder on the real file system and small helpers to fill and inspect
 * it. The readers report a missing file or folder as an empty or zero result, while failures in
 * setting up throw, so a broken preparation cannot pass for a test result.
 */
#include "scratch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace setup_test {

ScratchFolder::ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/setup-test-XXXXXX";
    // mkdtemp replaces the X characters inside the string itself, so the path is taken from it
    // only afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Folders a test made read-only must be writable again to be emptied.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Permissions are added before the iterator steps on, so it can then enter the folder.
        // Links are left out because changing permissions follows them and could reach folders
        // outside.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link that leads nowhere still counts as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned Mode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

bool PermissionsBind() { return ::geteuid() != 0; }

std::string UnwritableFolder(const ScratchFolder& scratch) {
    // Root ignores the permission bits, so a read-only folder would not stop it.
    if (!PermissionsBind()) return "/proc/self/";
    const std::string folder = scratch / "read-only/";
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0555);
    return folder;
}

}  // namespace setup_test
