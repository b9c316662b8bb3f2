// The command table of `main`: every menu title, submenu, separator and item
// of the menu bar in display order, with its caption, shortcut, state when the
// window is created, and what its Click does.
//
// Menu and toolbar share this one table: the tool buttons run the Click of an
// item named here (see tool_table.h), so a command behaves the same from its
// menu, its shortcut and its tool. The code that builds the menus and wires the
// handlers walks these rows; nothing here knows the forms model.
#pragma once

#include <span>
#include <string_view>

namespace quillet {

// What an item's Click does.
//   W: give the focus to `Document`, then WrapSelection(startText, endText).
//      The macro items (index 0..4) take entry `index` of MacroStart/MacroEnd
//      instead of fixed texts.
//   T: open the generic tag dialog `TagInsert` with helpContext, startText and
//      endText (disableTagOK: `btnTagOK` disabled before showing).
//   I: open the form-field dialog `frmInput` with inputType.
//   D: open the window named by `target` as `opening` says, after setting
//      `ReturnTarget` to returnTarget when that is not empty.
//   M: run the routine named by `target`.
// Titles, submenus and separators run nothing of their own (the Edit menu's
// opening, which enables Undo/Cut/Copy/Paste, is the Edit menu code's).
enum class Family { Title, Submenu, Separator, W, T, I, D, M };

// How a family-D item brings up its window. Show loads the window by showing
// it; LoadThenShow loads it first (its Load runs before anything is shown);
// the link dialog opens in two ways, as a link or as an anchor.
enum class DialogOpening { None, Show, LoadThenShow, LinkDialog, AnchorDialog };

// Which enhanced-command setting an element of the Enhanced menu (and its tool)
// needs to be enabled. With neither switch on, only `mnuEnhanced` and the tool
// buttons are disabled; the items inside keep their last state, being out of
// reach behind the disabled menu.
enum class EnhancedSwitch { None, Either, Netscape, IE };

struct MenuCommand {
    std::string_view item{};          // control name; `mnuMacroUser` is a control array
    std::string_view parent{};        // the title or submenu holding it; empty for titles
    std::string_view caption{};       // "&" marks the access key
    std::string_view shortcut{};      // "Ctrl+N", "F2", or empty
    bool enabledAtStart = true;
    Family family = Family::Title;
    std::string_view startText{};     // W and T; line breaks are already CR LF
    std::string_view endText{};
    int helpContext = 0;              // T only
    std::string_view inputType{};     // I only
    std::string_view target{};        // D: the window opened; M: the routine run
    DialogOpening opening = DialogOpening::None;
    std::string_view returnTarget{};  // D: value for `ReturnTarget`, or empty
    bool disableTagOK = false;
    int index = -1;                   // control-array index, -1 for plain items
    EnhancedSwitch enhancedSwitch = EnhancedSwitch::None;

    constexpr bool TakesMacroEntry() const { return family == Family::W && index >= 0; }
};

// All rows in display order: titles, then each title's items depth first.
std::span<const MenuCommand> MenuCommands();

// The row of a control name (and control-array index for `mnuMacroUser`);
// nullptr when there is none. Names are compared exactly.
const MenuCommand* FindMenuCommand(std::string_view item, int index = -1);

// Whether an enhanced element is enabled for the two settings (non-zero = on).
constexpr bool EnhancedSwitchHolds(EnhancedSwitch rule, int netscapeEnabled, int ieEnabled) {
    switch (rule) {
    case EnhancedSwitch::None: return true;
    case EnhancedSwitch::Either: return netscapeEnabled != 0 || ieEnabled != 0;
    case EnhancedSwitch::Netscape: return netscapeEnabled != 0;
    case EnhancedSwitch::IE: return ieEnabled != 0;
    }
    return true;
}

}  // namespace quillet
