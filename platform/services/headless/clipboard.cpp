#include "platform/services/headless/clipboard.h"

#include "platform/forms/utf8.h"

namespace platform::headless {

namespace {

// What a Unicode store makes of the bytes it is given.
std::string AsUnicode(const std::string& text) {
    std::string unicode;
    unicode.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = forms::utf8::sequenceLength(text, pos);
        if (length == 1 && static_cast<unsigned char>(text[pos]) >= 0x80) unicode += "\xEF\xBF\xBD";
        else unicode.append(text, pos, length);
        pos += length;
    }
    return unicode;
}

}  // namespace

void HeadlessClipboard::Set(const std::string& text, const std::string& bytes) {
    text_ = AsUnicode(text);
    bytes_ = bytes;
}

void HeadlessClipboard::Clear() {
    text_.clear();
    bytes_.reset();
}

void HeadlessClipboard::SetText(const std::string& text) {
    text_ = AsUnicode(text);
    bytes_.reset();
}

}  // namespace platform::headless
