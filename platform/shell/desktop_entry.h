// Desktop entries (the freedesktop shortcut files): the text of one entry and
// the value encodings it needs.
#pragma once

#include <string>
#include <string_view>

namespace platform::shell {

// One argument of an Exec value, always quoted: inside double quotes '"', '`',
// '$' and '\' get a backslash; '%' becomes "%%", since a launcher expands field
// codes after unquoting. A path with a blank left unquoted would start the
// program named by its first part.
std::string QuoteExecArgument(std::string_view argument);

// A value of the string kinds: '\' becomes "\\", line breaks and tabs their
// escapes, and a leading blank "\s" (a reader drops blanks after "=").
// Applied on top of QuoteExecArgument for Exec.
std::string EscapeValue(std::string_view value);

struct DesktopEntry {
    std::string name;
    std::string comment;
    std::string target;      // the program, started with no arguments
    std::string workingDir;  // Path
};

// The whole file: a "[Desktop Entry]" group of an application entry, lines
// ending in LF.
std::string DesktopEntryText(const DesktopEntry& entry);

}  // namespace platform::shell
