#include "editor/document/conversions.h"

#include <algorithm>
#include <vector>

namespace quillet {
namespace {

// The run time's Left and Right: the whole text when it is shorter.
std::string_view Left(std::string_view text, std::size_t count) { return text.substr(0, count); }
std::string_view Right(std::string_view text, std::size_t count) {
    return text.substr(text.size() - std::min(count, text.size()));
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// Every "/" separates, so a doubled "/" gives an empty component and the
// leading "/" of an absolute path gives the empty first component, its drive.
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t slash = path.find('/', from);
        parts.push_back(path.substr(from, slash - from));
        if (slash == std::string_view::npos) return parts;
        from = slash + 1;
    }
}

}  // namespace

std::string ColourToHex(std::uint32_t colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[colour % 16]);
        colour /= 16;
    } while (colour != 0);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    // Red is the low byte, so the digit string's pairs come out reversed.
    std::string hex(Right(digits, 2));
    hex += digits.substr(2, 2);
    hex += Left(digits, 2);
    return hex;
}

std::uint32_t HexToColour(std::string_view text) {
    std::string pairs(Right(text, 2));
    pairs += Right(Left(text, 4), 2);
    pairs += Left(text, 2);
    std::uint32_t value = 0;
    for (char c : pairs) value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(c));
    return value;
}

std::string RelativePath(std::string_view dialogDir, std::string_view target) {
    // Every absolute path lies on the one drive "/", so the test of the first
    // byte tells a relative path from an absolute one; an empty folder is no
    // drive at all.
    if (dialogDir.empty() || target.empty() || target.front() != dialogDir.front()) return {};
    std::string_view folder = dialogDir;
    if (folder.ends_with('/')) folder.remove_suffix(1);

    const std::vector<std::string_view> targetParts = Components(target);
    const std::vector<std::string_view> folderParts = Components(folder);
    const std::size_t longer = std::max(targetParts.size(), folderParts.size());
    auto part = [](const std::vector<std::string_view>& parts, std::size_t i) {
        return i < parts.size() ? parts[i] : std::string_view{};
    };
    std::size_t common = 0;  // components equal from the start, the drive first
    while (common < longer && part(targetParts, common) == part(folderParts, common)) ++common;

    std::string result;
    for (std::size_t i = common; i < folderParts.size(); ++i) result += "../";
    for (std::size_t i = common; i < targetParts.size(); ++i) {
        result += targetParts[i];
        if (i + 1 < targetParts.size()) result += '/';
    }
    while (result.ends_with('/')) result.pop_back();
    return result;
}

}  // namespace quillet
