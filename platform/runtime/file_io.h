// Whole files and descriptors over the system's calls: the small pieces that
// every reader and writer of files here needs.
#pragma once

#include <cstdint>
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
    // Hands the descriptor over: it is no longer closed here.
    int release();
    // Closes now; false when the system reports that the data did not make it
    // (a full disk may show only here).
    bool close();

private:
    int fd_;
};

// Writes every byte, going on after interrupted and partial writes. False on
// failure, with errno saying why.
bool WriteAll(int fd, std::string_view bytes);

// What makes a reader refuse a file that the system would let it read.
enum class FileRefusal {
    None,
    NotRegular,  // a named pipe, a device, a socket: it may block or never end
    TooLarge,    // more bytes than the memory the process can get
};

// Why a file could not be read: the system's error number, or a refusal.
struct ReadFailure {
    int error = 0;
    FileRefusal refused = FileRefusal::None;
    bool failed() const { return error != 0 || refused != FileRefusal::None; }
    // The system's words for its error, or a sentence for the refusal.
    std::string reason() const;
};

// Opens a file for reading only when it is a regular file, and never waits:
// a named pipe without a writer would block the open for ever, a device such
// as /dev/zero would be read until memory ran out. A folder gives EISDIR.
// The descriptor, with `info` its status; -1 with `failure` set otherwise.
int OpenRegularFile(const std::string& path, struct stat& info, ReadFailure& failure);

// Whether `bytes` more could be held in memory now: what the system has free
// or can free (page cache, swap), within the limits of the process's address
// space and data. A file's size is only a claim (a sparse file reports a
// terabyte it does not hold): what cannot fit is refused before it is read.
bool FitsInMemory(std::uint64_t bytes);

struct WholeFile : ReadFailure {
    std::optional<std::string> bytes;  // the whole file; nothing when it could not be read
};

// The whole regular file, read to its end (in one read when its size is
// known). Memory that runs out is the failure ENOMEM, never an exception.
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
