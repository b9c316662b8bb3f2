// Value types shared by the forms model, its backends and its tests.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Colour references: red in the low byte, blue in the third; values with the
// top bit set name a system colour (0x800000nn, nn the system colour index).
using Color = std::uint32_t;
inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbScrollBars = 0x80000000;
inline constexpr Color vbWindowBackground = 0x80000005;
inline constexpr Color vbWindowText = 0x80000008;
inline constexpr Color vbButtonFace = 0x8000000F;
inline constexpr Color vbButtonText = 0x80000012;
constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }
constexpr Color rgb(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const Font&) const = default;
};

// Virtual key codes as KeyDown reports them.
enum KeyCode : int {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
    vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
    vbKey0 = 48, vbKeyA = 65, vbKeyZ = 90,
    vbKeyF1 = 112, vbKeyF2, vbKeyF3, vbKeyF4, vbKeyF5, vbKeyF6, vbKeyF7, vbKeyF8, vbKeyF9, vbKeyF10,
};

// Shift state bits of key and mouse events.
enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse buttons of MouseDown/MouseUp/MouseMove.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// A menu item's shortcut key: Ctrl+letter or a function key. key 0: none.
struct Shortcut {
    int key = 0;
    int shift = 0;
    bool operator==(const Shortcut&) const = default;
    explicit operator bool() const { return key != 0; }
    std::string text() const;  // "Ctrl+B", "F5", "" for none
};
constexpr Shortcut ctrl(char letter) {
    return {letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter, vbCtrlMask};
}
constexpr Shortcut fkey(int n) { return {vbKeyF1 + n - 1, 0}; }

enum class BorderStyle : int { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4, SizableToolWindow = 5 };
enum WindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum ModalResult : int { mrNone = 0, mrOK = 1, mrCancel = 2 };

// Geometry units of a program: Quillet lays out in twips, setup in 96-dpi pixels.
enum class ScaleMode { Twips, Pixels };

// Docking of a container to an edge of its form's client area.
enum class Align : int { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// Text alignment of labels and panel captions.
enum class Alignment : int { Left = 0, Right = 1, Center = 2 };

enum class ControlKind {
    Label, TextBox, CommandButton, CheckBox, OptionButton, ComboBox, ListBox, Frame, PictureBox, Image, Shape,
    DriveListBox, DirListBox, Menu, Panel3D, Button3D, CommonDialog, Notebook, NotebookPage,
};

// What a peer is told has changed; it reads the new value from the model.
enum class Property {
    // common to forms and controls
    Caption, Left, Top, Width, Height, Visible, Enabled, TabIndex, TabStop, HelpContextID, Tag, Font,
    ForeColor, BackColor, ZOrder, Picture, MousePointer,
    // forms
    WindowState, BorderStyle, ControlBox, MinButton, MaxButton, Icon, Active,
    // focus moved onto or off this control
    Focus,
    // text boxes and combo edit parts (text changes come as textReplaced)
    Selection, MaxLength, Locked, HideSelection, ScrollBars,
    // buttons, check boxes, option buttons
    Default, Cancel, Value,
    // lists (item changes come as listInserted/listRemoved/listCleared)
    ListIndex, Selected, TopIndex,
    // labels and panels
    Alignment, AutoSize, BackStyle, WordWrap, Align, BevelOuter, BevelInner, BorderWidth,
    // 3D buttons
    Font3D,
    // shapes
    Shape, FillColor, FillStyle, BorderColor,
    // menus
    Checked, Shortcut,
    // drive and folder lists
    Drive, Path,
    // notebooks
    PageIndex,
    // forms: a modal result was set (a running modal loop ends)
    ModalResult,
};

}  // namespace forms
