/*
 * Cuts a profile's bytes into classified lines and finds sections and keys among them by index.
 * ParseLines runs Classify on each line, and the index FindSection returns is where SectionEnd and
 * FindKey start, once the caller has ruled out npos. The lines hold views, not copies, so the
 * bytes must outlive them.
 */
#include "platform/profile/ini_lines.h"

#include <cerrno>

#include "platform/runtime/file_io.h"
#include "platform/runtime/text.h"

namespace profile::detail {
namespace {

constexpr std::size_t npos = std::string_view::npos;

IniLine Classify(std::string_view text) {
    IniLine line;
    line.text = text;
    const std::string_view content = StripBlanks(text);
    if (content.empty()) return line;
    if (content.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (content.front() == '[') {
        line.kind = LineKind::Section;
        const std::string_view inside = content.substr(1);
        // Without a "]" the name runs to the end of the line, so "[abc" still opens section abc;
        // text after a "]" is ignored.
        line.name = StripBlanks(inside.substr(0, inside.find(']')));
    } else {
        line.kind = LineKind::Key;
        // Splits the untrimmed line, so " a = b " gives the name "a" and the value " b " with its
        // blanks kept.
        const std::size_t equals = text.find('=');
        line.hasEquals = equals != npos;
        line.name = StripBlanks(text.substr(0, equals));
        if (line.hasEquals) line.value = text.substr(equals + 1);
    }
    return line;
}

}  // namespace

std::string_view StripBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::vector<IniLine> ParseLines(std::string_view content) {
    std::vector<IniLine> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const std::size_t next = end == npos ? content.size() : end + 1;
        if (end == npos) end = content.size();
        // The check on start keeps an empty first line from reading before the content.
        if (end > start && content[end - 1] == '\r') --end;
        lines.push_back(Classify(content.substr(start, end - start)));
        start = next;
    }
    return lines;
}

std::size_t FindSection(const std::vector<IniLine>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == LineKind::Section && runtime::EqualsNoCase(lines[i].name, section)) return i;
    return npos;
}

std::size_t SectionEnd(const std::vector<IniLine>& lines, std::size_t header) {
    std::size_t i = header + 1;
    while (i < lines.size() && lines[i].kind != LineKind::Section) ++i;
    return i;
}

std::size_t FindKey(const std::vector<IniLine>& lines, std::size_t header, std::string_view key) {
    const std::size_t end = SectionEnd(lines, header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines[i].kind == LineKind::Key && runtime::EqualsNoCase(lines[i].name, key)) return i;
    return npos;
}

std::optional<std::string> ReadWholeFile(const std::string& file, bool& readable) {
    runtime::WholeFile whole = runtime::ReadWholeFile(file);
    // A missing file counts as readable, so a writer may create it; any other error must stop the
    // writer, or it would replace lines it never saw.
    readable = whole.bytes.has_value() || whole.error == ENOENT || whole.error == ENOTDIR;
    return std::move(whole.bytes);
}

}  // namespace profile::detail
