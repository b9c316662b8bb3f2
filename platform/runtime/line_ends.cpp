/*
 * Both converters hop from LF to LF, copying the stretch between in one piece and the tail last; a
 * CR counts only directly before an LF.
 */
#include "platform/runtime/line_ends.h"

#include <cstring>

namespace runtime {

std::string LfToCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    std::size_t done = 0;
    while (true) {
        const void* hit = std::memchr(text.data() + done, '\n', text.size() - done);
        if (!hit) break;
        const std::size_t lf = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        result.append(text.data() + done, lf - done);
        // The look back reads the source, not the result, so existing pairs pass unchanged and a
        // second run adds nothing: "a\nb\r\n" becomes "a\r\nb\r\n" and stays so.
        if (lf == 0 || text[lf - 1] != '\r') result += '\r';
        result += '\n';
        done = lf + 1;
    }
    result.append(text.data() + done, text.size() - done);
    return result;
}

std::string CrLfToLf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t done = 0;
    while (true) {
        const void* hit = std::memchr(text.data() + done, '\n', text.size() - done);
        if (!hit) break;
        const std::size_t lf = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        const bool paired = lf > 0 && text[lf - 1] == '\r';
        // The length cannot go below zero: the byte before done is an LF, so a paired CR lies at
        // done or later. In "a\r\nb" lf is 2 and one byte is copied.
        result.append(text.data() + done, lf - done - (paired ? 1 : 0));
        result += '\n';
        done = lf + 1;
    }
    result.append(text.data() + done, text.size() - done);
    return result;
}

bool HasBareLf(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        if (at == 0 || text[at - 1] != '\r') return true;
    return false;
}

}  // namespace runtime
