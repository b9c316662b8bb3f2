// Reads desktop entries back the way a launcher does, for the tests: the
// string escapes first, then Exec's quoting, then its field codes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setup_test {

// The keys of the "[Desktop Entry]" group with their values unescaped
// (\s \n \t \r \\); nothing when the text has no such group or a line is
// neither a key, a comment nor blank.
std::optional<std::map<std::string, std::string>> ReadDesktopEntry(std::string_view text);

// The arguments of an Exec value (already unescaped): split at blanks outside
// double quotes; inside them '\' takes the next of " ` $ \ literally; "%%" is
// "%". Nothing for a value that breaks these rules (an unclosed quote, a
// reserved character outside quotes, another field code).
std::optional<std::vector<std::string>> ExecArguments(std::string_view exec);

}  // namespace setup_test
