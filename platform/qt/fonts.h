// Font names of the designs and profiles, as this desktop can show them.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace qtbackend {

// The family to ask for: the name itself when the system has it, else its
// stand-in ("MS Sans Serif" and "System": a narrow sans, or the
// metric-compatible sans that DesktopFont condenses to the same width;
// "Arial" and "Helvetica": a metric-compatible sans; "Times New Roman": a
// serif). "Symbol" is always the default sans-serif face: its captions come
// already turned into Unicode (SymbolCaption). Other missing names are passed
// on for fontconfig to substitute.
QString DesktopFamily(std::string_view name);

struct FontSpec {
    std::string_view name;
    double sizePoints = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

QFont DesktopFont(const FontSpec& spec);

// True for the font whose captions are Symbol-encoded characters.
bool IsSymbolFont(std::string_view name);

// A caption written in the Symbol font, shown as the Unicode characters that
// font drew: 211 is ©, 210 is ®, 'a' is α. Each code point below 256 of a
// UTF-8 caption (or each byte that is not valid UTF-8) is one Symbol code.
QString SymbolCaption(std::string_view caption);

}  // namespace qtbackend
