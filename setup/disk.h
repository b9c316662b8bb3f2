// What the installer asks of the file system: kinds of entries and their
// identity on disk.
#pragma once

#include <string>

namespace setup {

// A regular file, or a link to one.
bool IsRegularFile(const std::string& path);
// A folder, or a link to one.
bool IsFolder(const std::string& path);
// Both name one entry on disk (device and inode): spelling, letter case,
// links and a closing "/" do not matter. False when either is missing.
bool SameEntry(const std::string& a, const std::string& b);

// Creates the folder `path` and every missing folder above it, one level
// after another. The root is never created, and a failure is not reported
// here: callers look whether the folder exists afterwards.
void MakeFolders(const std::string& path);

}  // namespace setup
