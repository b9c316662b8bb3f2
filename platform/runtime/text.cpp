/*
 * Folds ASCII case, compares, searches and trims byte strings passed as views. The searches
 * without regard to case share one byte loop, which relies on its callers to check lengths first.
 * InStr turns a 1-based position into an offset, hands it to one of the two forward searches and
 * shifts the result back. No state is kept between calls.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <cstring>

namespace runtime {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool SameNoCase(const char* a, const char* b, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// The next offset at or after `from` that holds `c`, or `end` when none does.
std::size_t NextOf(std::string_view text, char c, std::size_t from, std::size_t end) {
    // Needs from <= end, since the unsigned length end - from would wrap otherwise; when they are
    // equal the search covers nothing and `end` comes back.
    const void* hit = std::memchr(text.data() + from, static_cast<unsigned char>(c), end - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : end;
}

}  // namespace

std::string UCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = AsciiUpper(c);
    return result;
}

std::string LCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = AsciiLower(c);
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because SameNoCase reads a.size() bytes from both texts.
    return a.size() == b.size() && SameNoCase(a.data(), b.data(), a.size());
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameNoCase(text.data(), prefix.data(), prefix.size());
}

std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    // Testing `from` first keeps the subtraction from wrapping below zero.
    if (from > haystack.size() || needle.size() > haystack.size() - from) return npos;
    if (needle.empty()) return from;
    // Candidates are the places of the needle's first letter in either case;
    // each memchr runs on only when the other case's candidate has been passed,
    // so the haystack is scanned about once.
    const char lower = AsciiLower(needle[0]);
    const char upper = AsciiUpper(needle[0]);
    // For 8 bytes and a needle of 3 this is 6: starts 0 to 5 leave room for the whole needle, so
    // the comparison below stays inside the haystack.
    const std::size_t end = haystack.size() - needle.size() + 1;  // last start + 1
    std::size_t nextLower = NextOf(haystack, lower, from, end);
    std::size_t nextUpper = lower == upper ? nextLower : NextOf(haystack, upper, from, end);
    while (true) {
        const std::size_t at = std::min(nextLower, nextUpper);
        if (at >= end) return npos;
        if (SameNoCase(haystack.data() + at + 1, needle.data() + 1, needle.size() - 1)) return at;
        if (nextLower == at) nextLower = NextOf(haystack, lower, at + 1, end);
        // For a needle that starts with a digit, say, both cases are the same byte, so this copies
        // the position the line above has just advanced instead of scanning again.
        if (nextUpper == at) nextUpper = lower == upper ? nextLower : NextOf(haystack, upper, at + 1, end);
    }
}

std::size_t RFindNoCase(std::string_view haystack, std::string_view needle, std::size_t start) {
    if (needle.size() > haystack.size()) return npos;
    // Clamping makes npos mean the last place the needle fits: "AB" in "abcab" starts at 3 and is
    // found there, while a start of 2 walks down to 0.
    std::size_t at = std::min(start, haystack.size() - needle.size());
    const char lower = needle.empty() ? 0 : AsciiLower(needle[0]);
    while (true) {
        // Must precede the read of haystack[at], because for an empty needle `at` may equal the
        // size.
        if (needle.empty()) return at;
        if (AsciiLower(haystack[at]) == lower &&
            SameNoCase(haystack.data() + at + 1, needle.data() + 1, needle.size() - 1))
            return at;
        // Offset 0 is tested before the decrement, which would wrap the unsigned value.
        if (at == 0) return npos;
        --at;
    }
}

std::size_t Find(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (from > haystack.size()) return npos;
    if (needle.empty()) return from;
    const void* hit = ::memmem(haystack.data() + from, haystack.size() - from, needle.data(), needle.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data()) : npos;
}

std::size_t RFind(std::string_view haystack, std::string_view needle, std::size_t start) {
    return haystack.rfind(needle, start);
}

std::size_t InStr(std::size_t start, std::string_view text, std::string_view sought, Compare compare) {
    // Without this a start of 0 would wrap to a huge offset. InStr(3, "abcabc", "a") searches from
    // offset 2, finds 3 and returns 4.
    if (start < 1) start = 1;
    const std::size_t from = start - 1;
    const std::size_t at = compare == Compare::Text ? FindNoCase(text, sought, from) : Find(text, sought, from);
    return at == npos ? 0 : at + 1;
}

std::string_view LTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == npos ? std::string_view{} : text.substr(first);
}

std::string_view RTrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    // A text of blanks alone gives an empty view; otherwise the result points into the caller's
    // storage and is valid only as long as that is.
    return last == npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text) { return RTrim(LTrim(text)); }

}  // namespace runtime
