/*
 * Builds the text of a desktop entry from a fixed group header and one line per key. Values taken
 * from the entry pass through EscapeValue, so a line break inside a name cannot start a new key
 * line.
 */
#include "platform/shell/desktop_entry.h"

namespace platform::shell {

std::string QuoteExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        switch (c) {
            case '"':
            case '`':
            case '$':
            case '\\':
                quoted += '\\';
                quoted += c;
                break;
            case '%':
                quoted += "%%";
                break;
            default:
                quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::string EscapeValue(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            case ' ':
                // Only a blank at index 0 needs the escape; later ones are kept by readers as they
                // are.
                escaped += i == 0 ? "\\s" : " ";
                break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string DesktopEntryText(const DesktopEntry& entry) {
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + EscapeValue(entry.name) + "\n";
    text += "Comment=" + EscapeValue(entry.comment) + "\n";
    // Quote first, escape second, because a reader undoes the two in reverse order: /a$b becomes
    // "/a\$b" and then "/a\\$b".
    text += "Exec=" + EscapeValue(QuoteExecArgument(entry.target)) + "\n";
    text += "Path=" + EscapeValue(entry.workingDir) + "\n";
    return text;
}

}  // namespace platform::shell
