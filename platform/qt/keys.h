// Qt's key events as the model's keys: virtual key codes, shift state and the
// character code of KeyPress.
#pragma once

#include <Qt>
#include <QString>

class QKeyEvent;

namespace qtbackend {

struct KeyStroke {
    int keyCode = 0;    // virtual key code; 0 for a key the model has no code for
    int shift = 0;      // forms::ShiftState bits
    int character = 0;  // KeyPress code (a Unicode code point); 0 when the key types none
};

// The virtual key code of a Qt key, as on a US keyboard layout for the
// punctuation keys. `keypad` selects the numeric keypad's codes.
int VirtualKeyCode(int qtKey, bool keypad);

int ShiftStateOf(Qt::KeyboardModifiers modifiers);

// The character a key types: the first code point of its text; the control
// codes that Ctrl+letter, Enter, Backspace, Tab and Esc type (Ctrl+A is 1,
// Ctrl+Enter 10) when Qt gave no text; 0 while Alt is held (Alt+letter belongs
// to the menus) and for keys that type nothing.
int CharacterCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

KeyStroke StrokeOf(const QKeyEvent& event);

}  // namespace qtbackend
