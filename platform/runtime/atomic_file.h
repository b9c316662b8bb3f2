// Replacing a file's content so that no reader, and no failure, ever sees it
// half written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <system_error>

namespace runtime {

// The file a name leads to: each symbolic link is followed to its target (a
// relative target counts from the link's folder), up to the system's depth of
// links. A name that is no link is its own target.
std::string LinkTarget(const std::string& path);

struct ReplaceRules {
    // The new file's permission bits whatever the umask; without them it keeps
    // the old file's, and a new file gets 0666 less the umask.
    std::optional<mode_t> mode = std::nullopt;
    // Renaming over a symbolic link would put a plain file in the link's place:
    // with this, the file the link leads to is replaced instead. Without it the
    // link itself gives way to the new file, and what it leads to is never
    // touched.
    bool followLinks = true;
    // A file the user may not write stays refused, as writing it in place
    // would be, although renaming over it would succeed.
    bool refuseUnwritable = false;
    // The old file stays the same file to everyone who knows it: the new one
    // gets its owner and group, and where renaming would break a hard link,
    // could not keep the owner, or is refused with EBUSY (a bind mount), the
    // old file is written in place instead, after a complete copy of it is
    // made beside it, removed once the write is on disk. Without it, the
    // entry is simply replaced by a file of the process's own.
    bool keepOwnerAndLinks = false;
};

// Makes the file hold exactly `bytes`: a temporary file in the target's own
// folder (mode 0600 while it is written), given its permission bits, flushed
// to disk and renamed over the target. On any failure, an exception included,
// no temporary file is left, and the old file is as it was; the result is the
// system's reason, an empty code on success. Where the file was written in
// place (see keepOwnerAndLinks) and that failed, the old content is whole in
// the copy beside it, whose name goes to `leftCopy`.
std::error_code ReplaceFile(const std::string& path, std::string_view bytes, const ReplaceRules& rules = {},
                            std::string* leftCopy = nullptr);

// Writes the new file's content into the temporary file's descriptor: 0 when
// all of it is written, else the system's error number.
using FileFiller = std::function<int(int fd)>;

// ReplaceFile for content that is written piece by piece: the same steps, with
// `fill` in place of writing the bytes. `fill` is called only once the
// temporary file exists (or the old file is ready to be written in place);
// its failure is the result, and an exception it throws goes on to the caller
// once the temporary file is gone (with `leftCopy` already naming the copy of
// a file written in place).
std::error_code ReplaceFileFrom(const std::string& path, const FileFiller& fill, const ReplaceRules& rules = {},
                                std::string* leftCopy = nullptr);

}  // namespace runtime
