/*
 * Escapes quotes, backslashes and control bytes so that a text fits on one journal line.
 */
#include "platform/services/headless/journal.h"

#include <cstdio>

namespace platform::headless {

std::string Quoted(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        switch (c) {
        case '\r': result += "\\r"; break;
        case '\n': result += "\\n"; break;
        case '\t': result += "\\t"; break;
        case '"': result += "\\\""; break;
        case '\\': result += "\\\\"; break;
        default:
            // Where char is signed, bytes from 0x80 up are negative; without the cast they would
            // be escaped too, instead of passing through unchanged as UTF-8.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
                result += escaped;
            } else {
                result += c;
            }
        }
    }
    return result + "\"";
}

}  // namespace platform::headless
