/*
 * Answers questions about disk entries through stat, which follows links, and creates missing
 * folder chains. A path that stat cannot read counts as absent.
 */
#include "setup/disk.h"

#include <sys/stat.h>

#include "platform/runtime/file_io.h"

namespace setup {

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool SameEntry(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
    return runtime::SameEntry(first, second);
}

void MakeFolders(const std::string& path) {
    std::string folder = path;
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (folder.empty() || IsFolder(folder)) return;
    const std::size_t slash = folder.rfind('/');
    // Parents come first, since mkdir makes one level: "/a/b" recurses with "/a/", then "/", which
    // strips to empty and ends the recursion.
    if (slash != std::string::npos) MakeFolders(folder.substr(0, slash + 1));
    ::mkdir(folder.c_str(), 0777);
}

}  // namespace setup
