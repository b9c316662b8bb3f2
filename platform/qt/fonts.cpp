#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace qtbackend {

namespace {

bool SameAsciiName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

QString FirstInstalled(std::initializer_list<const char*> families, const QString& fallback) {
    for (const char* family : families)
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) return QString::fromLatin1(family);
    return fallback;
}

QString DefaultSans() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(); }

QString MetricSans() { return FirstInstalled({"Liberation Sans", "Arimo"}, DefaultSans()); }

bool IsNarrowDesignFont(std::string_view name) {
    return SameAsciiName(name, "MS Sans Serif") || SameAsciiName(name, "System") || name.empty();
}

// The narrow stand-in, and its width in percent of the metric-compatible sans.
constexpr const char* kNarrowSans = "Liberation Sans Narrow";
constexpr int kNarrowStretch = 82;

// Unicode of the Symbol font's codes 32-126 and 160-254 (0: no character).
// The pieces of large brackets and the arrow extenders map to the
// bracket-piece block, the serif and sans copyright signs alike to ©, ®, ™.
constexpr std::array<char16_t, 95> kSymbolLow = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C,
};
constexpr std::array<char16_t, 95> kSymbolHigh = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118,
    0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0x0000, 0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD,
};

char16_t SymbolToUnicode(std::uint32_t code) {
    if (code >= 32 && code <= 126) return kSymbolLow[code - 32];
    if (code >= 160 && code <= 254) return kSymbolHigh[code - 160];
    return 0;
}

// Next code point of a UTF-8 text; a byte that starts no valid sequence is
// taken alone, as its own value.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length > 1 && i + length <= text.size()) {
        std::uint32_t value = lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) { valid = false; break; }
            value = (value << 6) | (byte(i + k) & 0x3F);
        }
        if (valid && value >= 0x80) {
            i += length;
            return value;
        }
    }
    ++i;
    return lead;
}

}  // namespace

QString DesktopFamily(std::string_view name) {
    const QString asked = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Symbol captions reach the widget already turned into the Unicode
    // characters they stood for; an installed symbol-encoded face would draw
    // them as its own glyphs again (the copyright sign as a heart).
    if (IsSymbolFont(name)) return DefaultSans();
    if (!asked.isEmpty() && QFontDatabase::hasFamily(asked)) return asked;
    // The dialogs are laid out for a narrow bitmap face whose capitals take
    // about five sixths of a metric-compatible sans's width: a drop-down box
    // of theirs is just wide enough for "BASELINE". A narrow sans stands in,
    // or the metric-compatible one condensed to that width (DesktopFont).
    if (IsNarrowDesignFont(name)) return FirstInstalled({kNarrowSans}, MetricSans());
    if (SameAsciiName(name, "Arial") || SameAsciiName(name, "Helvetica")) return MetricSans();
    if (SameAsciiName(name, "Times New Roman"))
        return FirstInstalled({"Liberation Serif", "Tinos", "DejaVu Serif"}, QStringLiteral("Serif"));
    return asked;
}

QFont DesktopFont(const FontSpec& spec) {
    const QString family = DesktopFamily(spec.name);
    QFont font(family);
    if (spec.sizePoints > 0) font.setPointSizeF(spec.sizePoints);
    const bool standsIn = family != QString::fromUtf8(spec.name.data(), static_cast<qsizetype>(spec.name.size()));
    if (IsNarrowDesignFont(spec.name) && standsIn && family != QLatin1String(kNarrowSans))
        font.setStretch(kNarrowStretch);
    // Text is set letter by letter, as the run time drew it: kerned pairs
    // would come apart where an access key's underline splits a caption, so
    // the caption would no longer be as wide as its label was measured.
    font.setKerning(false);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikethrough);
    return font;
}

bool IsSymbolFont(std::string_view name) { return SameAsciiName(name, "Symbol"); }

QString SymbolCaption(std::string_view caption) {
    QString shown;
    for (std::size_t i = 0; i < caption.size();) {
        const std::uint32_t code = NextCodePoint(caption, i);
        const char16_t mapped = code < 256 ? SymbolToUnicode(code) : 0;
        if (mapped != 0)
            shown.append(QChar(mapped));
        else if (code >= 0x80 && code < 256)
            continue;  // a code the font left empty draws nothing
        else
            shown.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1));
    }
    return shown;
}

}  // namespace qtbackend
