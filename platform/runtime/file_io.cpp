#include "platform/runtime/file_io.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace runtime {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool FileDescriptor::close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Writing nothing while bytes remain would loop for ever.
        if (put == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

std::string ReadFailure::reason() const {
    switch (refused) {
    case FileRefusal::NotRegular:
        return "Not a regular file";
    case FileRefusal::TooLarge:
        return "Too large for the memory available";
    case FileRefusal::None:
        break;
    }
    return std::strerror(error);
}

int OpenRegularFile(const std::string& path, struct stat& info, ReadFailure& failure) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid() || ::fstat(file.get(), &info) != 0) {
        failure.error = errno;
        return -1;
    }
    if (S_ISDIR(info.st_mode)) {
        failure.error = EISDIR;
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        failure.refused = FileRefusal::NotRegular;
        return -1;
    }
    // Reading a regular file never waits for a writer; the flag goes so that
    // the reads are the ordinary ones whatever the file system makes of it.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags >= 0) ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
    return file.release();
}

namespace {

constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

// A "Name:  123 kB" line of /proc/meminfo, in bytes.
std::uint64_t MemInfoField(const char* name) {
    std::FILE* file = std::fopen("/proc/meminfo", "re");
    if (file == nullptr) return kUnknown;
    std::uint64_t result = kUnknown;
    char line[256];
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            result = std::strtoull(line + length + 1, nullptr, 10) * 1024;
            break;
        }
    }
    std::fclose(file);
    return result;
}

// What a limit of the process leaves beyond what it uses: the fields of
// /proc/self/statm count pages.
std::uint64_t LeftUnder(int resource, int statmField) {
    rlimit limit {};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnknown;
    std::FILE* file = std::fopen("/proc/self/statm", "re");
    if (file == nullptr) return kUnknown;
    unsigned long long fields[7] = {};
    const int read = std::fscanf(file, "%llu %llu %llu %llu %llu %llu %llu", &fields[0], &fields[1], &fields[2],
                                 &fields[3], &fields[4], &fields[5], &fields[6]);
    std::fclose(file);
    if (read <= statmField) return kUnknown;
    const std::uint64_t used = fields[statmField] * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}  // namespace

bool FitsInMemory(std::uint64_t bytes) {
    // Not worth the look for a small file: should memory run out all the
    // same, its reader fails with ENOMEM.
    if (bytes <= (std::uint64_t{1} << 20)) return true;
    std::uint64_t available = MemInfoField("MemAvailable");
    const std::uint64_t swap = MemInfoField("SwapFree");
    if (available != kUnknown && swap != kUnknown) {
        available += swap;
    } else if (struct sysinfo system {}; ::sysinfo(&system) == 0) {
        // Without /proc: the free memory, the buffers and the free swap.
        available = (std::uint64_t{system.freeram} + system.bufferram + system.freeswap) * system.mem_unit;
    }
    available = std::min({available, LeftUnder(RLIMIT_AS, 0), LeftUnder(RLIMIT_DATA, 5)});
    return available == kUnknown || bytes <= available;
}

WholeFile ReadWholeFile(const std::string& path) {
    WholeFile result;
    struct stat info {};
    FileDescriptor file(OpenRegularFile(path, info, result));
    if (!file.valid()) return result;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (!FitsInMemory(size)) {
        result.refused = FileRefusal::TooLarge;
        return result;
    }
    try {
        std::string bytes;
        // The size known beforehand makes it one read (the spare byte sees
        // the end without growing the buffer); files that report no size, or
        // grow meanwhile, are read on to their end.
        bytes.resize(size > 0 ? static_cast<std::size_t>(size) + 1 : 65536);
        std::size_t have = 0;
        for (;;) {
            if (have == bytes.size()) bytes.resize(bytes.size() + 65536);
            const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
            if (got < 0) {
                if (errno == EINTR) continue;
                result.error = errno;
                return result;
            }
            if (got == 0) break;
            have += static_cast<std::size_t>(got);
        }
        bytes.resize(have);
        result.bytes = std::move(bytes);
    } catch (const std::bad_alloc&) {
        result.error = ENOMEM;
    } catch (const std::length_error&) {
        result.error = ENOMEM;
    }
    return result;
}

void FailWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace runtime
