/*
 * Builds a shortcut's label: Ctrl, Alt and Shift in that order, then the key.
 */
#include "platform/forms/types.h"

namespace forms {

std::string Shortcut::text() const {
    if (key == 0) return {};
    std::string out;
    if (shift & vbCtrlMask) out += "Ctrl+";
    if (shift & vbAltMask) out += "Alt+";
    if (shift & vbShiftMask) out += "Shift+";
    // Key 116 is 116 - 112 + 1, so "F5"; the range runs to F24.
    if (key >= vbKeyF1 && key <= vbKeyF1 + 23) return out + "F" + std::to_string(key - vbKeyF1 + 1);
    if (key == vbKeyDelete) return out + "Del";
    if (key == vbKeyInsert) return out + "Ins";
    return out + static_cast<char>(key);
}

}  // namespace forms
