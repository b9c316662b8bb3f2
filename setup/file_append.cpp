#include "setup/file_append.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/file_io.h"

namespace setup {
namespace {

bool ReadFully(int fd, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::read(fd, into, size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        // A source that shrank since it was opened.
        if (got == 0) {
            errno = EIO;
            return false;
        }
        into += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

bool FileAppend(const std::string& source, const std::string& destination, SetupMessages& messages) {
    struct stat sourceInfo {};
    if (::stat(source.c_str(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        messages.Warning(source + " does not exist.");
        return true;
    }

    runtime::FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid() || ::fstat(in.get(), &sourceInfo) != 0) {
        messages.StreamError("Cannot open file " + source);
        return false;
    }

    // The destination's own entry, not what a link there leads to: a link is
    // replaced by the copy. Were the entry the source itself (the same file
    // under another spelling, or a hard link), it is refused all the same.
    struct stat destinationInfo {};
    if (::lstat(destination.c_str(), &destinationInfo) == 0 && runtime::SameEntry(destinationInfo, sourceInfo)) {
        messages.StreamError("Cannot create file " + destination);
        return false;
    }

    // A new file in the destination's folder, renamed over the name: a link
    // at the destination gives way and its target is never written, and a
    // copy that fails half-way leaves the old file whole. A read-only file
    // stays refused, as creating it afresh in its place would be.
    enum class Failure { None, Read, Write };
    Failure failure = Failure::None;
    bool created = false;
    const auto copy = [&](int out) {
        created = true;
        std::vector<char> block(kCopyBlock);
        auto remaining = static_cast<std::size_t>(sourceInfo.st_size);
        while (remaining > 0) {
            const std::size_t size = std::min(remaining, kCopyBlock);
            if (!ReadFully(in.get(), block.data(), size)) {
                failure = Failure::Read;
                return errno;
            }
            if (!runtime::WriteAll(out, std::string_view(block.data(), size))) {
                failure = Failure::Write;
                return errno;
            }
            remaining -= size;
        }
        return 0;
    };
    const std::error_code result = runtime::ReplaceFileFrom(
        destination, copy,
        {.mode = static_cast<mode_t>(sourceInfo.st_mode & 0777), .followLinks = false, .refuseUnwritable = true});
    if (!result) return true;
    if (!created) {
        messages.StreamError("Cannot create file " + destination);
    } else {
        messages.StreamError(failure == Failure::Read ? "Stream read error" : "Stream write error");
    }
    return false;
}

}  // namespace setup
