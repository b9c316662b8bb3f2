#include "platform/profile/profile.h"

#include <climits>

#include "platform/profile/ini_lines.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/numbers.h"

namespace profile {
namespace {

using detail::IniLine;
using detail::LineKind;
constexpr std::size_t npos = std::string_view::npos;

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != npos; }

// A CR or LF would end the line for some reader of the file; a zero byte ends
// a name in the key listing and in every caller that passes names as C strings.
bool HasLineBreakOrNul(std::string_view text) {
    return HasLineBreak(text) || text.find('\0') != npos;
}

// "[name]" reads back as `name` unless a "]" cuts it short; a leading ";" or
// "[" or a "=" inside is still read as part of a header's name.
bool SectionReadsBack(std::string_view section) {
    return !section.empty() && !HasLineBreakOrNul(section) && section.find(']') == npos;
}

// "name=value" reads back as the key `name` unless the line reads as a
// comment or a header, or an earlier "=" ends the name.
bool KeyReadsBack(std::string_view key) {
    return !key.empty() && key.front() != ';' && key.front() != '[' && key.find('=') == npos &&
           !HasLineBreakOrNul(key);
}

// The lines of the section's keys, in file order: lines with "=" and a name.
template <typename Visit>
void ForEachListedKey(const std::vector<IniLine>& lines, std::string_view section, Visit visit) {
    const std::size_t header = detail::FindSection(lines, section);
    if (header == npos) return;
    const std::size_t end = detail::SectionEnd(lines, header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines[i].kind == LineKind::Key && lines[i].hasEquals && !lines[i].name.empty()) visit(lines[i].name);
}

// The last line gets a line end too, even when the file had none there.
std::string Serialise(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content;
}

// The key's line with its new value: the part up to and with the first "="
// stays as the file had it, so only the value changes.
std::string WithValue(const IniLine& line, std::string_view value) {
    // Blanks after "=" belong to the old value and go with it: "Name = old" set to "new" becomes
    // "Name =new".
    std::string text(line.hasEquals ? line.text.substr(0, line.text.find('=') + 1) : line.text);
    if (!line.hasEquals) text += '=';
    text += value;
    return text;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                                    std::string_view def, std::size_t size, const std::string& file) {
    if (key && size == 0) return {};
    bool readable = true;
    const std::optional<std::string> content = detail::ReadWholeFile(file, readable);
    const std::vector<IniLine> lines = content ? detail::ParseLines(*content) : std::vector<IniLine>{};
    section = detail::StripBlanks(section);

    if (!key) {
        // Every name, whatever the size: a list cut to a buffer would leave
        // files out of an installation without a word. A name holding a zero
        // byte would end the list or split into other names, so it alone is
        // left out.
        std::string list;
        ForEachListedKey(lines, section, [&list](std::string_view name) {
            if (name.find('\0') != npos) return;
            list += name;
            list += '\0';
        });
        return list;
    }

    std::string_view value = def;
    const std::size_t header = detail::FindSection(lines, section);
    if (header != npos) {
        const std::size_t at = detail::FindKey(lines, header, detail::StripBlanks(*key));
        if (at != npos) value = lines[at].value;
    }
    return std::string(value.substr(0, size - 1));
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, const std::string& file) {
    // The empty default makes a missing key look like an empty value, so one test covers both.
    const std::string value = GetPrivateProfileString(section, key, {}, std::string::npos, file);
    if (value.empty()) return def;
    const long long number = runtime::LeadingInteger(value);
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& file) {
    // The names as the reader takes them from the lines written, so that a
    // blank at either end neither hides the key nor adds a line at each write.
    section = detail::StripBlanks(section);
    if (key) key = detail::StripBlanks(*key);
    if (!SectionReadsBack(section) || (key && !KeyReadsBack(*key))) return false;
    if (value && HasLineBreak(*value)) return false;

    bool readable = true;
    const std::optional<std::string> content = detail::ReadWholeFile(file, readable);
    if (!readable) return false;
    const std::vector<IniLine> parsed = content ? detail::ParseLines(*content) : std::vector<IniLine>{};
    std::vector<std::string> lines;
    lines.reserve(parsed.size() + 3);
    for (const IniLine& line : parsed) lines.emplace_back(line.text);

    const std::size_t header = detail::FindSection(parsed, section);
    const bool removing = !key || !value;
    if (header == npos) {
        if (removing) return true;
        if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(*key) + "=" + std::string(*value));
    } else if (!key) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                    lines.begin() + static_cast<std::ptrdiff_t>(detail::SectionEnd(parsed, header)));
    } else {
        const std::size_t at = detail::FindKey(parsed, header, *key);
        if (at != npos && !value) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (at != npos) {
            lines[at] = WithValue(parsed[at], *value);
        } else if (value) {
            // After the section's last line that is not blank, so that the blank
            // line that parts it from the next section stays in its place.
            std::size_t insertAt = detail::SectionEnd(parsed, header);
            while (insertAt > header + 1 && parsed[insertAt - 1].kind == LineKind::Blank) --insertAt;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                         std::string(*key) + "=" + std::string(*value));
        } else {
            return true;
        }
    }
    return !runtime::ReplaceFile(file, Serialise(lines));
}

std::vector<std::string> KeyNames(std::string_view section, const std::string& file) {
    bool readable = true;
    const std::optional<std::string> content = detail::ReadWholeFile(file, readable);
    if (!content) return {};
    std::vector<std::string> names;
    ForEachListedKey(detail::ParseLines(*content), detail::StripBlanks(section),
                     [&names](std::string_view name) { names.emplace_back(name); });
    return names;
}

std::vector<std::string> SplitNameList(std::string_view list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // "a\0b\0" gives "a" and "b"; a last name without its zero byte is still taken.
    while (start < list.size()) {
        std::size_t end = list.find('\0', start);
        if (end == npos) end = list.size();
        if (end == start) break;  // an empty name closes the list
        names.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

}  // namespace profile
