// The private-profile (INI) functions over real files.
//
// Layout: a line "[name]" opens a section; a line "key=value" is a key; lines
// end in CR LF or LF when read and in CR LF when written. Sections and keys
// are matched without regard to ASCII case and the first match wins; names may
// hold blanks (blanks around a key name before "=" are not part of it). A
// value is the text after the first "=" up to the line end, exactly as written:
// nothing is trimmed or unquoted. Lines whose first non-blank character is ";"
// are comments. A line without "=" in a section is read as a key with an
// empty value, but is not listed among the section's key names. The names a
// caller gives are taken without blanks around them, as the file's are.
//
// Each call names the file afresh and keeps no handle on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

// With a key: its value, cut to at most size - 1 bytes; `def` (cut likewise)
// when the file, section or key is missing; "" for a key present with an empty
// value. Size 0 gives "".
//
// Without a key (std::nullopt): the names of the section's keys, in file
// order, each followed by a zero byte; lines without "=" are no keys here.
// Every name is listed whole, however long it or the section is: `size` does
// not cut a list. A name that holds a zero byte is left out, and only it.
// An empty list ("") for a missing file or section.
std::string GetPrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                                    std::string_view def, std::size_t size, const std::string& file);

// The value's leading digits with an optional sign (blanks before them
// allowed), 0 when it has none ("abc", "+"); `def` when the key is missing or
// its value is empty. Saturates at the limits of int.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, const std::string& file);

// Sets a key's value: replaces the value of an existing key in place, or adds
// the key at the end of its section, or adds the section at the end of the
// file, creating the file when it does not exist. With no value
// (std::nullopt) the key is removed; with no key the whole section is removed.
//
// Refuses (false, file untouched) what would not read back: a CR or LF in any
// of the texts; a zero byte in a name; an empty section or key name; a "]" in
// the section; a "=" in the key or a key that begins with "[" or ";" (blanks
// around the names do not count, and are not written). The file is replaced
// atomically (a temporary file in the same folder, renamed over it, keeping
// the old file's permissions; a symbolic link is followed to its target), so
// a failed write leaves the old file as it was. False on any failure.
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& file);

// The names of the section's keys (lines with "=") in file order, each whole
// as the file has it, one holding a zero byte included; none for a missing
// file or section.
std::vector<std::string> KeyNames(std::string_view section, const std::string& file);

// The names of a key-name list as GetPrivateProfileString returns it.
std::vector<std::string> SplitNameList(std::string_view list);

}  // namespace profile
