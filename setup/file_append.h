// Copying one file of the installation.
#pragma once

#include <string>

#include "setup/setup_messages.h"

namespace setup {

// Makes `destination` an exact copy of `source`, with the source's permission
// bits, replacing any file of that name without a question. The copy is a new
// file renamed over the name: a symbolic link there is replaced, never written
// through, and a copy that fails leaves the old file as it was.
//
// A source that is not a regular file gets the warning "<source> does not
// exist." and true: the installation goes on with the next file. A failed
// stream gets the standard error box ("Cannot open file <source>", "Cannot
// create file <destination>", or a read or write error) and false: the running
// handler ends. A destination that is the source itself on disk is never
// emptied: that is "Cannot create file" too.
[[nodiscard]] bool FileAppend(const std::string& source, const std::string& destination, SetupMessages& messages);

// The largest block moved in one step.
inline constexpr std::size_t kCopyBlock = 61440;

}  // namespace setup
