// The line structure of a profile file, shared by its reader and its writer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile::detail {

enum class LineKind { Blank, Comment, Section, Key };

struct IniLine {
    std::string_view text;   // the line without its line end
    LineKind kind = LineKind::Blank;
    std::string_view name;   // section or key name, blanks around it removed
    std::string_view value;  // a key's value as written (empty without "=")
    bool hasEquals = false;
};

// A name as the file's lines give it: without the blanks and tabs around it.
std::string_view StripBlanks(std::string_view text);

// Splits at LF, dropping a CR that ends a line; the views point into `content`.
std::vector<IniLine> ParseLines(std::string_view content);

// The index of the first header of `section`, or npos.
std::size_t FindSection(const std::vector<IniLine>& lines, std::string_view section);

// One past the last line of the section whose header is at `header`.
std::size_t SectionEnd(const std::vector<IniLine>& lines, std::size_t header);

// The index of the first line of `key` within the section at `header`, or npos.
std::size_t FindKey(const std::vector<IniLine>& lines, std::size_t header, std::string_view key);

// The file's bytes; nothing when it does not exist. `readable` is false when it
// exists but could not be read.
std::optional<std::string> ReadWholeFile(const std::string& file, bool& readable);

}  // namespace profile::detail
