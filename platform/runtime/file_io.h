// Whole files and descriptors over the system's calls: the small pieces that
// every reader and writer of files here needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace runtime {

// Closes a descriptor when its owner ends, however it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false when the system reports that the data did not make it
    // (a full disk may show only here).
    bool close();

private:
    int fd_;
};

// Writes every byte, going on after interrupted and partial writes. False on
// failure, with errno saying why.
bool WriteAll(int fd, std::string_view bytes);

struct WholeFile {
    std::optional<std::string> bytes;  // the whole file; nothing when it could not be read
    int error = 0;                     // the system's error number when it could not
};

// The whole file, read to its end (in one read when its size is known).
WholeFile ReadWholeFile(const std::string& path);

// From now on a write past the file size limit of the process (ulimit -f)
// fails with EFBIG, which the writer reports, instead of ending the process
// by the signal SIGXFSZ with whatever it has not saved.
void FailWritesPastTheFileSizeLimit();

// Both describe one entry on disk (device and inode), whatever names led there.
inline bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace runtime
