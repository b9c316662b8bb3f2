/*
 * Measures, decodes, writes and counts UTF-8 characters in text that may be malformed.
 * sequenceLength decides what a character is and the other readers follow it: a byte that starts
 * no valid sequence is a character of its own, so a walk always moves on.
 */
#include "platform/forms/utf8.h"

namespace forms::utf8 {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t need;
    char32_t min;
    if (lead < 0x80) return 1;
    // min is the smallest code that needs this length; it rejects overlong forms such as C0 80,
    // which would decode to 0.
    if ((lead & 0xE0) == 0xC0) need = 2, min = 0x80;
    else if ((lead & 0xF0) == 0xE0) need = 3, min = 0x800;
    else if ((lead & 0xF8) == 0xF0) need = 4, min = 0x10000;
    else return 1;
    if (pos + need > text.size()) return 1;
    // The mask keeps the lead byte's payload bits. For E2 82 AC it leaves 2, and the loop makes
    // 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> need);
    for (std::size_t i = 1; i < need; ++i) {
        auto c = static_cast<unsigned char>(text[pos + i]);
        if (!continuation(c)) return 1;
        code = (code << 6) | (c & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 1;
    return need;
}

std::size_t previousStart(std::string_view text, std::size_t pos) {
    if (pos == 0) return 0;
    if (pos > text.size()) pos = text.size();
    for (std::size_t back = 2; back <= 4 && back <= pos; ++back) {
        std::size_t start = pos - back;
        if (!continuation(static_cast<unsigned char>(text[pos - back + 1]))) break;
        // The length must match exactly: in C3 A9 80 from 3 no start fits, so the stray 80 is
        // stepped over alone.
        if (sequenceLength(text, start) == back) return start;
    }
    return pos - 1;
}

char32_t decode(std::string_view text, std::size_t pos, std::size_t* length) {
    std::size_t n = sequenceLength(text, pos);
    // A length of 0 tells the end of the text from a real zero character, which has length 1.
    if (length) *length = n;
    if (n == 0) return 0;
    auto lead = static_cast<unsigned char>(text[pos]);
    if (n == 1) return lead;
    char32_t code = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return code;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::size_t countCharacters(std::string_view text) {
    std::size_t n = 0;
    // Ends because sequenceLength is at least 1 before the end.
    for (std::size_t pos = 0; pos < text.size(); pos += sequenceLength(text, pos)) ++n;
    return n;
}

}  // namespace forms::utf8
