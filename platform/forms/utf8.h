// Stepping over whole characters of UTF-8 text; an invalid byte counts as one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace forms::utf8 {

// The length of the character that starts at `pos` (1 for an invalid byte).
std::size_t sequenceLength(std::string_view text, std::size_t pos);
// The start of the character that ends at `pos` (pos - 1 for an invalid byte).
std::size_t previousStart(std::string_view text, std::size_t pos);
// Decodes the character at `pos`; an invalid byte gives its own value.
char32_t decode(std::string_view text, std::size_t pos, std::size_t* length = nullptr);
std::string encode(char32_t code);
std::size_t countCharacters(std::string_view text);

}  // namespace forms::utf8
