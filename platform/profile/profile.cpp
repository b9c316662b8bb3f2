/*
 * Reads and changes INI values by loading the whole file on each call. Reads look up the section,
 * then the key, in the parsed lines and return copies, since the views end with the file's text.
 * Writes check their arguments, edit a copy of the lines at the index found in the parsed ones,
 * and replace the file with the joined result. Untouched lines keep their text, though their line
 * ends become CR LF.
 */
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
    // Size 0 has to leave here, because size - 1 further down would wrap round and cut nothing.
    if (key && size == 0) return {};
    bool readable = true;
    // A file that cannot be read gives no lines, so it ends in the default or an empty list, as a
    // missing one does.
    const std::optional<std::string> content = detail::ReadWholeFile(file, readable);
    const std::vector<IniLine> lines = content ? detail::ParseLines(*content) : std::vector<IniLine>{};
    const std::size_t header = detail::FindSection(lines, section);

    if (!key) {
        // Every name, whatever the size: a list cut to a buffer would leave
        // files out of an installation without a word.
        std::string list;
        if (header == npos) return list;
        const std::size_t end = detail::SectionEnd(lines, header);
        for (std::size_t i = header + 1; i < end; ++i) {
            // A line such as "=x" has an empty name, which SplitNameList would take for the end of
            // the list.
            if (lines[i].kind != LineKind::Key || !lines[i].hasEquals || lines[i].name.empty()) continue;
            list += lines[i].name;
            list += '\0';
        }
        return list;
    }

    std::string_view value = def;
    if (header != npos) {
        const std::size_t at = detail::FindKey(lines, header, *key);
        if (at != npos) value = lines[at].value;
    }
    // Size 5 leaves at most 4 bytes, the room a closing zero would take in a buffer.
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
    // A "]" would end the name early on the next read: "a]b" would come back as section "a".
    if (section.empty() || HasLineBreak(section) || section.find(']') != npos) return false;
    // Likewise key "a=b" with value "c" would read back as key "a" with value "b=c".
    if (key && (key->empty() || HasLineBreak(*key) || key->find('=') != npos)) return false;
    // A key that reads back as a section header or a comment would be lost.
    if (key && (key->front() == '[' || key->front() == ';')) return false;
    if (value && HasLineBreak(*value)) return false;

    bool readable = true;
    const std::optional<std::string> content = detail::ReadWholeFile(file, readable);
    // Going on would treat the unreadable file as empty and replace its contents with the new key
    // alone.
    if (!readable) return false;
    const std::vector<IniLine> parsed = content ? detail::ParseLines(*content) : std::vector<IniLine>{};
    std::vector<std::string> lines;
    lines.reserve(parsed.size() + 3);
    // Both vectors have the same indexes until the edit, so positions found in `parsed` hold for
    // `lines`; each call makes its edit only after the lookups.
    for (const IniLine& line : parsed) lines.emplace_back(line.text);

    const std::size_t header = detail::FindSection(parsed, section);
    const bool removing = !key || !value;
    if (header == npos) {
        // Removing what is not there succeeds without rewriting the file.
        if (removing) return true;
        if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(*key) + "=" + std::string(*value));
    } else if (!key) {
        // The range takes the section's comments and blank lines along, up to the next header.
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
            // With the header at 0, keys at 1 and 2, a blank line at 3 and the next header at 4,
            // insertAt goes from 4 to 3.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                         std::string(*key) + "=" + std::string(*value));
        } else {
            return true;
        }
    }
    // The result of ReplaceFile tests true on failure, hence the negation.
    return !runtime::ReplaceFile(file, Serialise(lines));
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
