#include "platform/services/clipboard.h"

#include "platform/forms/utf8.h"
#include "platform/runtime/line_ends.h"

namespace platform {

namespace {

// Windows-1252 at 80 to 9F; from A0 on it is Latin-1, the code point itself.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Windows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
}

}  // namespace

std::string Windows1252Fallback(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t kept = 0;  // start of the valid run not yet copied
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = forms::utf8::sequenceLength(bytes, pos);
        if (length > 1) {
            pos += length;
            continue;
        }
        text.append(bytes, kept, pos - kept);
        text += forms::utf8::encode(Windows1252(byte));
        kept = ++pos;
    }
    text.append(bytes, kept, bytes.size() - kept);
    return text;
}

std::string TextForOtherPrograms(std::string_view documentText) {
    return Windows1252Fallback(runtime::CrLfToLf(documentText));
}

void ClipboardPutText(ClipboardService& clipboard, std::string_view documentText) {
    clipboard.Set(TextForOtherPrograms(documentText), std::string(documentText));
}

std::string ClipboardGetDocumentText(ClipboardService& clipboard) {
    if (auto bytes = clipboard.GetBytes()) return std::move(*bytes);
    return runtime::LfToCrLf(clipboard.GetText());
}

}  // namespace platform
