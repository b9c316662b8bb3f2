#include "setup/file_append.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/runtime/file_io.h"

namespace setup {
namespace {

bool ReadFully(int fd, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::read(fd, into, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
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

    // Creating the destination empties it; were it the source itself (the same
    // file under another spelling, or a hard link), its content would be lost.
    struct stat destinationInfo {};
    if (::stat(destination.c_str(), &destinationInfo) == 0 && runtime::SameEntry(destinationInfo, sourceInfo)) {
        messages.StreamError("Cannot create file " + destination);
        return false;
    }

    const mode_t permissions = sourceInfo.st_mode & 0777;
    runtime::FileDescriptor out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, permissions));
    if (!out.valid()) {
        messages.StreamError("Cannot create file " + destination);
        return false;
    }
    // An existing file keeps its mode through O_CREAT; the copy takes the
    // source's. Where the system refuses (another owner's file), the content
    // is copied all the same.
    static_cast<void>(::fchmod(out.get(), permissions));

    std::vector<char> block(kCopyBlock);
    auto remaining = static_cast<std::size_t>(sourceInfo.st_size);
    while (remaining > 0) {
        const std::size_t size = std::min(remaining, kCopyBlock);
        if (!ReadFully(in.get(), block.data(), size)) {
            messages.StreamError("Stream read error");
            return false;
        }
        if (!runtime::WriteAll(out.get(), std::string_view(block.data(), size))) {
            messages.StreamError("Stream write error");
            return false;
        }
        remaining -= size;
    }
    if (!out.close()) {
        messages.StreamError("Stream write error");
        return false;
    }
    return true;
}

}  // namespace setup
