/*
 * Reads desktop entry text strictly, so that a writer's mistake shows up as no result instead of a
 * wrong value. ReadDesktopEntry goes line by line and unescapes the values of one group;
 * ExecArguments takes the unescaped Exec value, splits it and only then resolves the percent
 * signs. The layers must be undone in that order: one backslash in a quoted program path is two
 * after quoting and four in the file.
 */
#include "desktop_entry_reader.h"

namespace setup_test {
namespace {

std::optional<std::string> Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        // Steps onto the escaped character. A backslash at the very end has none, so the value is
        // refused before anything is read past it.
        if (++i == value.size()) return std::nullopt;
        switch (value[i]) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The percent sign is not in this set, because it is dealt with after splitting.
bool IsReservedOutsideQuotes(char c) {
    return std::string_view("\"'\\><~|&;$*?#()`\n").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadDesktopEntry(std::string_view text) {
    std::map<std::string, std::string> keys;
    bool inGroup = false;
    bool sawGroup = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a line feed. Then end is npos, and end + 1 would wrap to 0 and
        // never shorten the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inGroup = line == "[Desktop Entry]";
            sawGroup = sawGroup || inGroup;
            continue;
        }
        const std::size_t equals = line.find('=');
        // Tested before inGroup, so a malformed line in another group also spoils the whole text.
        if (equals == std::string_view::npos) return std::nullopt;
        if (!inGroup) continue;
        // Trimming comes first, so a blank written as \s survives it.
        const std::optional<std::string> value = Unescape(TrimBlanks(line.substr(equals + 1)));
        if (!value) return std::nullopt;
        // A repeated key keeps its last value.
        keys[std::string(TrimBlanks(line.substr(0, equals)))] = *value;
    }
    if (!sawGroup) return std::nullopt;
    return keys;
}

std::optional<std::vector<std::string>> ExecArguments(std::string_view exec) {
    std::vector<std::string> arguments;
    std::string current;
    // Kept apart from current, so that "" yields an empty argument while a run of blanks yields
    // none.
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\') {
                if (++i == exec.size()) return std::nullopt;
                if (std::string_view("\"`$\\").find(exec[i]) == std::string_view::npos) return std::nullopt;
                current += exec[i];
            } else {
                current += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else if (c == '"') {
            // A quote may open in the middle of an argument: a"b c" is read as the single argument
            // ab c.
            quoted = inArgument = true;
        } else if (IsReservedOutsideQuotes(c)) {
            return std::nullopt;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inArgument) arguments.push_back(current);

    for (std::string& argument : arguments) {
        std::string expanded;
        for (std::size_t i = 0; i < argument.size(); ++i) {
            if (argument[i] != '%') {
                expanded += argument[i];
                continue;
            }
            // "100%%" gives "100%", while "%f" or a percent sign at the end is refused.
            if (i + 1 == argument.size() || argument[i + 1] != '%') return std::nullopt;
            expanded += '%';
            ++i;
        }
        argument = expanded;
    }
    return arguments;
}

}  // namespace setup_test
