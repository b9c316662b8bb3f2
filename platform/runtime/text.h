// Text rules of the run time: case folding, comparison and search without
// regard to case, trimming, InStr.
//
// Case rules fold the ASCII letters A-Z and a-z only; every other byte (all of
// UTF-8's multi-byte sequences included) compares and converts as itself.
// Positions are byte offsets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

constexpr char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// The offset of the first occurrence of `needle` at or after `from`, without
// regard to ASCII case; npos when there is none. An empty needle is found at
// `from` (when from <= size). Linear in the haystack's size for the texts a
// document holds: it scans with memchr for the needle's first letter in either
// case.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

// The offset of the last occurrence that starts at or before `start` (npos:
// anywhere), without regard to ASCII case; npos when there is none.
std::size_t RFindNoCase(std::string_view haystack, std::string_view needle,
                        std::size_t start = std::string_view::npos);

// The same searches with exact comparison.
std::size_t Find(std::string_view haystack, std::string_view needle, std::size_t from = 0);
std::size_t RFind(std::string_view haystack, std::string_view needle,
                  std::size_t start = std::string_view::npos);

enum class Compare { Binary, Text };

// InStr(start, text, sought): 1-based position of `sought` in `text` searching
// from the 1-based position `start`, 0 when not found. An empty `sought` gives
// `start` while start <= Len(text) + 1. Start below 1 counts as 1. Compare::Text
// ignores ASCII case.
std::size_t InStr(std::size_t start, std::string_view text, std::string_view sought,
                  Compare compare = Compare::Binary);
inline std::size_t InStr(std::string_view text, std::string_view sought, Compare compare = Compare::Binary) {
    return InStr(1, text, sought, compare);
}

// Trimming removes blanks (the space character) only, as the run time's trim
// functions do; tabs and line breaks stay.
std::string_view LTrim(std::string_view text);
std::string_view RTrim(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace runtime
