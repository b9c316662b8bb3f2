// Font names as this desktop shows them, Symbol captions, and Qt keys as the
// model's key codes.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>

#include "gui_environment.h"
#include "platform/qt/fonts.h"
#include "platform/qt/keys.h"

namespace {

// Pairs a design font name with the family that must come back. The two spellings of MS Sans Serif
// give the same answer, so letter case must not matter there, while DejaVu Sans Mono comes back
// unchanged.
TEST(DesktopFamily, MissingDesignFontsGetTheirStandIns) {
    const struct {
        const char* name;
        QString family;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans Narrow"}, {"ms sans serif", "Liberation Sans Narrow"},
        {"System", "Liberation Sans Narrow"},        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"DejaVu Sans Mono", "DejaVu Sans Mono"},
    };
    for (const auto& c : cases) EXPECT_EQ(qtbackend::DesktopFamily(c.name), c.family) << c.name;
}

TEST(DesktopFont, ResolvesToAnInstalledFaceWithTheStyle) {
    const QFont font = qtbackend::DesktopFont({.name = "Arial", .sizePoints = 15, .bold = true, .underline = true});
    // A QFont holds just the request; QFontInfo tells which face Qt matched to it. Family and
    // boldness are therefore read from the match, which needs Liberation Sans installed, while
    // underline and size are read from the request.
    const QFontInfo shown(font);
    EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 15.0);
}

// A lone byte such as D3 is not valid UTF-8, yet it must give the same sign as the two-byte
// encoding of U+00D3. Digits and the plus sign keep their own shape, and an empty caption stays
// empty.
TEST(SymbolCaption, CodesShowAsTheCharactersTheFontDrew) {
    const struct {
        const char* caption;
        const char* shown;  // UTF-8
    } cases[] = {
        {"\xD3", "\xC2\xA9"},          // 211, as a raw byte: copyright
        {"\xC3\x93", "\xC2\xA9"},      // 211, as the UTF-8 of U+00D3
        {"\xD2", "\xC2\xAE"},          // 210: registered
        {"\xD4", "\xE2\x84\xA2"},      // 212: trade mark
        {"ab", "\xCE\xB1\xCE\xB2"},    // alpha beta
        {"1+", "1+"},
        {"\xA5", "\xE2\x88\x9E"},      // 165: infinity
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(qtbackend::SymbolCaption(c.caption).toStdString(), c.shown) << c.caption;
    EXPECT_TRUE(qtbackend::IsSymbolFont("Symbol"));
    EXPECT_FALSE(qtbackend::IsSymbolFont("Arial"));
}

// The shift state is a sum: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3. Ctrl with a letter
// yields the letter's code less 64, so Z gives 90 - 64 = 26 even when Qt supplies no text. A
// character of 0 means the stroke types nothing, as for Alt+F, Delete and the arrows.
TEST(StrokeOf, QtKeysBecomeKeyCodesShiftStatesAndCharacters) {
    const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier,
               keypad = Qt::KeypadModifier;
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        // The key code names the key and not the sign typed: semicolon and colon share 186, the
        // exclamation mark gives 49 like the digit 1, and a keypad 5 is 101 where the main row's 7
        // is 55. A key without a code, such as é, has 0 and still carries its character, 233.
        int keyCode, shiftState, character;
    } cases[] = {
        {Qt::Key_A, {}, "a", 65, 0, 97},
        {Qt::Key_A, shift, "A", 65, 1, 65},
        {Qt::Key_A, ctrl, "\x01", 65, 2, 1},
        {Qt::Key_Z, ctrl, "", 90, 2, 26},
        {Qt::Key_Z, ctrl | shift, "", 90, 3, 26},
        {Qt::Key_F, alt, "f", 70, 4, 0},
        {Qt::Key_7, {}, "7", 55, 0, 55},
        {Qt::Key_5, keypad, "5", 101, 0, 53},
        {Qt::Key_Plus, keypad, "+", 107, 0, 43},
        {Qt::Key_Return, {}, "\r", 13, 0, 13},
        {Qt::Key_Enter, keypad, "\r", 13, 0, 13},
        {Qt::Key_Return, ctrl, "", 13, 2, 10},
        {Qt::Key_Backspace, {}, "\b", 8, 0, 8},
        {Qt::Key_Tab, {}, "\t", 9, 0, 9},
        {Qt::Key_Backtab, shift, "", 9, 1, 9},
        {Qt::Key_Escape, {}, "\x1b", 27, 0, 27},
        {Qt::Key_Space, {}, " ", 32, 0, 32},
        {Qt::Key_Delete, {}, "\x7f", 46, 0, 0},
        {Qt::Key_Insert, shift, "", 45, 1, 0},
        {Qt::Key_Insert, ctrl, "", 45, 2, 0},
        {Qt::Key_Left, {}, "", 37, 0, 0},
        {Qt::Key_End, ctrl | shift, "", 35, 3, 0},
        {Qt::Key_PageDown, {}, "", 34, 0, 0},
        {Qt::Key_F1, {}, "", 112, 0, 0},
        {Qt::Key_F9, {}, "", 120, 0, 0},
        {Qt::Key_Semicolon, {}, ";", 186, 0, 59},
        {Qt::Key_Colon, shift, ":", 186, 1, 58},
        {Qt::Key_Less, shift, "<", 188, 1, 60},
        {Qt::Key_Slash, {}, "/", 191, 0, 47},
        {Qt::Key_QuoteDbl, shift, "\"", 222, 1, 34},
        {Qt::Key_Exclam, shift, "!", 49, 1, 33},
        {Qt::Key_Eacute, {}, "\xC3\xA9", 0, 0, 233},
        // Qt reports the shift key itself as held while it goes down.
        {Qt::Key_Shift, {}, "", 16, 1, 0},
    };
    for (const auto& c : cases) {
        // The event is built and handed straight to StrokeOf without being sent, so no widget or
        // focus plays a part.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        const qtbackend::KeyStroke stroke = qtbackend::StrokeOf(event);
        // Names the row by its Qt key in hexadecimal, since the three expectations below would
        // otherwise not tell which row failed.
        SCOPED_TRACE(testing::Message() << "Qt key 0x" << std::hex << c.key);
        EXPECT_EQ(stroke.keyCode, c.keyCode);
        EXPECT_EQ(stroke.shift, c.shiftState);
        EXPECT_EQ(stroke.character, c.character);
    }
}

}  // namespace
