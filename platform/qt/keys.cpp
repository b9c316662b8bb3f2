/*
 * Translates a Qt key event into the key code, shift state and character that the model works
 * with. StrokeOf takes the event apart and hands its pieces to three functions that keep no state
 * and do not depend on one another. The key code comes from the key and the keypad flag alone,
 * whatever else is held down; the character comes from the key for editing keys and Ctrl
 * combinations, and from the event's text for the rest.
 */
#include "platform/qt/keys.h"

#include <QKeyEvent>

namespace qtbackend {

namespace {

struct KeyRow {
    int qtKey;
    int keyCode;
};

// Keys whose code is not their Latin-1 letter or digit. Shifted punctuation
// shares the key code of the key it is typed on.
constexpr KeyRow kKeyTable[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18}, {Qt::Key_AltGr, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
    {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Select, 41}, {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}, {Qt::Key_Help, 47}, {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91}, {Qt::Key_Super_R, 92}, {Qt::Key_Menu, 93}, {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    // Shifted digits on a US keyboard.
    {Qt::Key_Exclam, 49}, {Qt::Key_At, 50}, {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53}, {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55}, {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57}, {Qt::Key_ParenRight, 48},
};

// Searched before the general table when the key is on the keypad: plus is 107 there and 187 on
// the main block. A keypad key missing here, such as Enter or an arrow, falls through to the
// general table.
constexpr KeyRow kKeypadTable[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110}, {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

}  // namespace

int VirtualKeyCode(int qtKey, bool keypad) {
    if (keypad) {
        // Keypad 5 gives 96 + 5 = 101, while the 5 of the top row stays 53.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
        for (const KeyRow& row : kKeypadTable)
            if (row.qtKey == qtKey) return row.keyCode;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // 65..90 in both
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // 48..57 in both
    // Qt numbers the function keys without gaps, so F1 is 112, F5 is 116 and F24 is 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    for (const KeyRow& row : kKeyTable)
        if (row.qtKey == qtKey) return row.keyCode;
    return 0;
}

// The bits add up: Shift with Alt gives 1 + 4 = 5. The Meta and keypad modifiers have no bit and
// are dropped.
int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

// The order of the tests matters. Alt silences even Enter and Esc, and the editing keys are
// settled before the Ctrl branch, which would otherwise return 0 for Ctrl+Enter instead of 10.
int CharacterCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (modifiers & Qt::AltModifier) return 0;
    const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ctrl ? 10 : 13;
    case Qt::Key_Backspace: return ctrl ? 127 : 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ctrl ? 0 : 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 0;
    default: break;
    }
    if (ctrl) {
        // Taken from the key, not from the text, so Ctrl+C is 67 - 65 + 1 = 3 whatever text came
        // with the event.
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey - Qt::Key_A + 1;
        switch (qtKey) {
        case Qt::Key_BracketLeft: return 27;
        case Qt::Key_Backslash: return 28;
        case Qt::Key_BracketRight: return 29;
        default: return 0;
        }
    }
    if (text.isEmpty()) return 0;
    // The conversion joins surrogate pairs, so a character outside the basic plane counts as one:
    // U+1F600 gives 128512, not half of a pair. Later code points of a longer text are dropped.
    const char32_t first = text.toUcs4().value(0);
    if (first < 32 || first == 127) return 0;  // control text of other keys
    return static_cast<int>(first);
}

KeyStroke StrokeOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyStroke stroke;
    // The keypad flag is a modifier in Qt, but it only picks the key code here; ShiftStateOf
    // ignores it.
    stroke.keyCode = VirtualKeyCode(event.key(), (modifiers & Qt::KeypadModifier) != 0);
    stroke.shift = ShiftStateOf(modifiers);
    stroke.character = CharacterCode(event.key(), modifiers, event.text());
    return stroke;
}

}  // namespace qtbackend
