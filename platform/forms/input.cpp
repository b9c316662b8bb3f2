/*
 * Turns user input, reported one call at a time, into events of the forms model and the default
 * actions that follow them. An entry point checks that the target accepts input, opens an Entry so
 * that forms unloaded by handlers outlive the call, raises the event, and then acts only as far as
 * the handlers left the target usable. A key is offered in turn to the open menu, the shortcuts,
 * the access keys, the default, cancel and tab handling, and last to the focused control. Between
 * calls the class remembers the control under the pressed left button and the open menu with its
 * highlighted item.
 */
#include "platform/forms/input.h"

#include <optional>

#include "platform/forms/application.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/folder_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/forms/text_editing.h"
#include "platform/forms/utf8.h"
#include "platform/runtime/text.h"

namespace forms {

namespace {

// An input call from outside: its events run inside one scope, and forms
// unloaded by them are destroyed once it is over.
class Entry {
public:
    // Collection comes first because unloaded forms can only be destroyed while no event is
    // running. Entries nest, as when userClick calls userMouseDown: the inner one runs inside the
    // outer scope, so it destroys nothing the outer call still uses.
    explicit Entry(Application& app) : app_(app) {
        app_.collectGarbage();
        scope_.emplace(app_);
    }
    ~Entry() {
        // The scope has to end before the collection, or the forms unloaded during this call would
        // still count as in use.
        scope_.reset();
        app_.collectGarbage();
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

private:
    Application& app_;
    // Optional, so that it can start after the first collection and end before the second. A plain
    // member would be built before the constructor body and destroyed after the destructor body.
    std::optional<Application::EventScope> scope_;
};

bool isLetterOrDigit(int key) { return (key >= vbKeyA && key <= vbKeyZ) || (key >= vbKey0 && key <= vbKey0 + 9); }

// The character a key types when the backend gave no text.
int characterOf(int key, int shift, std::string_view text) {
    // Text from the backend wins over the key code, whatever the modifiers. Only its first
    // character is used.
    if (!text.empty()) return static_cast<int>(utf8::decode(text, 0));
    if (shift & vbAltMask) return 0;
    bool ctrl = (shift & vbCtrlMask) != 0, shifted = (shift & vbShiftMask) != 0;
    // Letter key codes equal the capital's ASCII code. For C, 67, Ctrl gives 67 - 64 = 3, which
    // typeCharacter treats as copy; Shift gives 67, 'C'; no modifier gives 67 + 32 = 99, 'c'.
    if (key >= vbKeyA && key <= vbKeyZ) return ctrl ? key - 64 : (shifted ? key : key + 32);
    if (ctrl) return 0;
    // Which symbol a shifted digit types depends on the keyboard layout, so without text from the
    // backend it types nothing.
    if (key >= vbKey0 && key <= vbKey0 + 9) return shifted ? 0 : key;
    switch (key) {
    case vbKeySpace:
    case vbKeyBack:
    case vbKeyTab:
    case vbKeyReturn:
    case vbKeyEscape: return key;
    default: return 0;
    }
}

// Null for a control without an editable text. A drop-down list combo counts as such, so callers
// fall through to their list handling for it.
EditControl* editableOf(Control& c) {
    if (c.kind() == ControlKind::TextBox) return static_cast<TextBox*>(&c);
    if (c.kind() == ControlKind::ComboBox && static_cast<ComboBox&>(c).Style() != ComboStyle::DropDownList)
        return static_cast<ComboBox*>(&c);
    return nullptr;
}

// The next control after `from` in tab order that Tab may move to.
Control* nextTabStop(Form& form, Control* from, bool backwards) {
    const auto& order = form.tabOrder();
    int n = static_cast<int>(order.size());
    if (n == 0) return nullptr;
    // Stays -1 when `from` is null or has no tab place; the forward search then starts at index 0
    // and the backward one at the last index.
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (order[static_cast<std::size_t>(i)] == from) at = i;
    for (int step = 1; step <= n; ++step) {
        // Adding 2 * n keeps the dividend positive, since step can reach n. With n = 3 and at = 0,
        // one step back is (0 - 1 + 6) % 3 = 2, the last control.
        int i = backwards ? ((at < 0 ? 0 : at) - step + 2 * n) % n : (at + step) % n;
        Control* c = order[static_cast<std::size_t>(i)];
        // The last step comes round to `from` itself, which is excluded. Null therefore means that
        // there is no other stop, and userKeyDown then lets the control have the Tab key.
        if (c != from && c->TabStop() && c->canTakeFocus()) return c;
    }
    return nullptr;
}

// The first control after `from` in tab order able to take the focus.
Control* nextFocusable(Form& form, Control& from) {
    const auto& order = form.tabOrder();
    bool after = false;
    // Unlike nextTabStop this neither wraps round nor asks for TabStop: a label's access key may
    // reach a control that Tab skips, but not one placed before the label.
    for (Control* c : order) {
        if (after && c->canTakeFocus()) return c;
        if (c == &from) after = true;
    }
    return nullptr;
}

// Gives the new index for a list key; -1 stands for no selection and is also the answer for an
// empty list. From -1, Down gives 0 and Up gives max(0, -2) = 0. With 20 items and a page of 10,
// PageDown goes from 3 to 13 and then stops at 19.
int listMove(int index, int count, int key, int page) {
    if (count == 0) return -1;
    switch (key) {
    case vbKeyUp: return std::max(0, index - 1);
    case vbKeyDown: return std::min(count - 1, index + 1);
    case vbKeyHome: return 0;
    case vbKeyEnd: return count - 1;
    case vbKeyPageUp: return std::max(0, index - page);
    case vbKeyPageDown: return std::min(count - 1, std::max(0, index) + page);
    default: return index;
    }
}

// Relies on the paging, Home, End and arrow key codes being consecutive; Left and Right lie inside
// that range and are taken out.
bool isListKey(int key) { return key >= vbKeyPageUp && key <= vbKeyDown && key != vbKeyLeft && key != vbKeyRight; }

}  // namespace

// Drops the pointers kept between calls when they name this control, so that a later release or
// key does not follow them. The open menu and its highlight go together, because a highlight means
// nothing without its menu.
void Input::forget(const Control& control) {
    if (pressed_ == &control) pressed_ = nullptr;
    if (static_cast<const Control*>(openMenu_) == &control || static_cast<const Control*>(highlighted_) == &control) openMenu_ = nullptr, highlighted_ = nullptr;
}

// ---- acceptance -----------------------------------------------------------------------------------

bool Input::accepts(const Form& form) const {
    if (app_.ended() || !form.isLoaded() || !form.Visible() || !form.Enabled()) return false;
    Form* modal = app_.modalForm();
    // While a modal form is running, every other form refuses input.
    return !modal || modal == &form;
}

// Handlers can hide, disable or unload the target, so callers ask this again after raising an
// event and before acting on the control.
bool Input::accepts(const Control& control) const {
    return accepts(control.form()) && control.effectivelyVisible() && control.effectivelyEnabled();
}

// ---- mouse --------------------------------------------------------------------------------------------

bool Input::userClick(Control& control) {
    // One entry spans both halves of the click: a form unloaded by its MouseDown handler still
    // exists when userMouseUp checks the control.
    Entry entry(app_);
    if (!userMouseDown(control, vbLeftButton, 0, 0, 0)) return false;
    return userMouseUp(control, vbLeftButton, 0, 0, 0);
}

bool Input::userMouseDown(Control& control, int button, int shift, int x, int y) {
    // Menus have no mouse events here; they are driven through userOpenMenu and userPickMenu.
    if (!accepts(control) || control.kind() == ControlKind::Menu) return false;
    Entry entry(app_);
    // The focus moves before MouseDown is raised, so the handler already finds the control
    // focused. A control that cannot take the focus still brings its form to the front.
    if (control.canTakeFocus()) app_.moveFocus(&control);
    else if (app_.activeForm() != &control.form()) app_.activate(&control.form());
    // Set before the event is raised, so that forget can still clear it if the handler gets rid of
    // the control.
    if (button == vbLeftButton) pressed_ = &control;
    app_.raise(control.MouseDown, button, shift, x, y);
    return true;
}

bool Input::userMouseMove(Control& control, int button, int shift, int x, int y) {
    if (!accepts(control) || control.kind() == ControlKind::Menu) return false;
    Entry entry(app_);
    app_.raise(control.MouseMove, button, shift, x, y);
    return true;
}

bool Input::userMouseUp(Control& control, int button, int shift, int x, int y) {
    // The press is read and cleared before the acceptance check. A release that is refused, or
    // that falls on another control, thus ends the press and cannot pair with a later release.
    bool wasPressed = button == vbLeftButton && pressed_ == &control;
    if (button == vbLeftButton) pressed_ = nullptr;
    if (!accepts(control) || control.kind() == ControlKind::Menu) return false;
    Entry entry(app_);
    app_.raise(control.MouseUp, button, shift, x, y);
    // The click comes on release of the left button over the control it went down on.
    if (wasPressed && accepts(control)) clickAction(control);
    return true;
}

void Input::clickAction(Control& control) {
    switch (control.kind()) {
    case ControlKind::CommandButton: static_cast<CommandButton&>(control).press(); break;
    case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(control);
        // Only 1 turns into 0; any other value, not just 0, turns into 1.
        box.Value(box.Value() == 1 ? 0 : 1);
        break;
    }
    // Set rather than toggled, so clicking an option that is already chosen leaves it chosen.
    case ControlKind::OptionButton: static_cast<OptionButton&>(control).Value(true); break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::DirListBox:
    case ControlKind::DriveListBox:
    case ControlKind::Shape:
    case ControlKind::CommonDialog:
    case ControlKind::Menu:
    case ControlKind::Notebook:
        break;  // items, pages and shapes: no click of their own
    default: app_.raise(control.Click); break;
    }
}

bool Input::userDoubleClick(Control& control) {
    if (!accepts(control)) return false;
    // Held across the nested clicks below, so the control can still be asked whether it accepts
    // input after its handlers have run.
    Entry entry(app_);
    switch (control.kind()) {
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        // No click is simulated for lists, because choosing an item is a separate call,
        // userSelectItem.
        app_.raise(control.DblClick);
        return true;
    case ControlKind::DirListBox:
        // The folder is opened first, so the DblClick handler sees the list after the change.
        static_cast<DirListBox&>(control).openSelected();
        app_.raise(control.DblClick);
        return true;
    case ControlKind::CommandButton:
    case ControlKind::Button3D:
        // Buttons know no double-click: it is two clicks.
        userClick(control);
        // The second click makes its own check: if the first one hid or disabled the button,
        // nothing more is pressed and the result is false.
        return userClick(control);
    default:
        if (!userClick(control)) return false;
        if (accepts(control)) app_.raise(control.DblClick);
        return true;
    }
}

// ---- keyboard -------------------------------------------------------------------------------------------

bool Input::userKeyDown(int key, int shift, std::string_view text) {
    if (app_.ended()) return false;
    Entry entry(app_);
    // An open menu takes the whole keyboard: no shortcut, access key or control sees the key until
    // the menu is closed.
    if (openMenu_) return menuKey(key, shift);
    Form* form = app_.activeForm();
    if (!form || !accepts(*form)) return false;
    // Shortcuts come before the focused control, which gets no KeyDown for a key that a menu item
    // owns.
    if (shortcutKey(*form, key, shift)) return true;
    bool plain = (shift & (vbCtrlMask | vbAltMask)) == 0;
    // Ctrl+Alt is left out because many keyboard layouts use that pair, as AltGr, to type
    // characters. The cast works because letter and digit key codes are their ASCII codes.
    if ((shift & vbAltMask) && !(shift & vbCtrlMask) && isLetterOrDigit(key) &&
        accessKey(*form, static_cast<char>(key)))
        return true;

    Control* focus = app_.focusedControl();
    // A focus on some other form counts as none, so keys meant for the active form never reach
    // that control.
    if (focus && &focus->form() != form) focus = nullptr;

    if (key == vbKeyReturn && plain) {
        // A folder list uses Enter to open its selected folder, in defaultKeyAction, so neither
        // button rule below may take the key.
        bool listOpens = focus && focus->kind() == ControlKind::DirListBox;
        if (!listOpens && focus && focus->kind() == ControlKind::CommandButton) {
            // A focused command button takes precedence over the form's default button.
            static_cast<CommandButton*>(focus)->press();
            return true;
        }
        CommandButton* button = form->defaultButton();
        if (!listOpens && button && accepts(*button)) {
            // The focused control hears the key first: a KeyDown or KeyPress
            // handler that sets it to 0 has taken it, and the default button
            // never sees it.
            if (focus && !enterReachesDefault(*focus, shift)) return true;
            // Asked again because the KeyDown and KeyPress handlers that have just run may have
            // disabled the button.
            if (accepts(*button)) button->press();
            return true;
        }
    }
    if (key == vbKeyEscape && plain) {
        // The focused control does not hear an Escape that goes to the cancel button. Without a
        // usable cancel button the key goes on to the control like any other.
        CommandButton* button = form->cancelButton();
        if (button && accepts(*button)) {
            button->press();
            return true;
        }
    }
    if (key == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask))) {
        // With no other tab stop the key goes on to the control: a multi-line
        // box then types a tab character.
        Control* next = nextTabStop(*form, focus, (shift & vbShiftMask) != 0);
        if (next) {
            app_.moveFocus(next);
            return true;
        }
    }
    if (!focus) return true;

    int code = key;
    // The handler can write to code, and 0 takes the key. Another value changes nothing, as the
    // steps below go by the original key.
    app_.raise(focus->KeyDown, code, shift);
    if (code == 0) return true;
    // The key ends here if the handler moved the focus or made the control unusable; it is not
    // passed on to the newly focused control.
    if (app_.focusedControl() != focus || !accepts(*focus)) return true;
    // A key does either its default action or its typing, not both: Delete, for instance, is used
    // up here and raises no KeyPress.
    if (defaultKeyAction(*focus, key, shift)) return true;
    int character = characterOf(key, shift, text);
    if (character != 0) typeCharacter(*focus, character);
    return true;
}

// Raises the same two events as ordinary typing but without the default action, so a multi-line
// box gets no line break when Enter presses the default button. False also when a handler moved
// the focus or made the control unusable.
bool Input::enterReachesDefault(Control& focus, int shift) {
    int code = vbKeyReturn;
    app_.raise(focus.KeyDown, code, shift);
    if (code == 0 || app_.focusedControl() != &focus || !accepts(focus)) return false;
    int character = vbKeyReturn;
    app_.raise(focus.KeyPress, character);
    return character != 0;
}

bool Input::userKeyUp(int key, int shift) {
    if (app_.ended()) return false;
    Entry entry(app_);
    Form* form = app_.activeForm();
    Control* focus = app_.focusedControl();
    if (!form || !accepts(*form) || !focus || &focus->form() != form) return false;
    int code = key;
    app_.raise(focus->KeyUp, code, shift);
    return true;
}

bool Input::userTypeText(std::string_view utf8Text) {
    if (app_.ended()) return false;
    Entry entry(app_);
    Form* form = app_.activeForm();
    if (!form || !accepts(*form)) return false;
    std::size_t pos = 0;
    while (pos < utf8Text.size()) {
        // Looked up afresh for each character: if a KeyPress handler moves the focus, the rest of
        // the text goes to the new control. If no usable focus is left the result is false, and
        // the characters already typed stay.
        Control* focus = app_.focusedControl();
        if (!focus || !accepts(*focus)) return false;
        std::size_t length = 0;
        int code = static_cast<int>(utf8::decode(utf8Text, pos, &length));
        // Advances by the bytes of the decoded character, so a two-byte letter such as é moves pos
        // by 2 and is typed once.
        pos += length;
        typeCharacter(*focus, code);
    }
    return true;
}

// True means the key is used up and types no character, even where it had no effect.
bool Input::defaultKeyAction(Control& target, int key, int shift) {
    bool shifted = (shift & vbShiftMask) != 0, ctrl = (shift & vbCtrlMask) != 0;
    if (EditControl* box = editableOf(target)) {
        // The document box reaches the clipboard only through the program's
        // menus: its own clipboard keys do nothing. One-line fields keep them.
        const bool clipboardKeys = !box->MultiLine();
        if (key == vbKeyDelete) {
            if (!shifted) editing::deleteForward(*box);
            else if (clipboardKeys) editing::cut(*box);
            return true;
        }
        if (key == vbKeyInsert) {
            if (!clipboardKeys) return true;
            if (ctrl) editing::copy(*box);
            else if (shifted) editing::paste(*box);
            return true;
        }
        // Has to come before navigate, because in an editable combo box these two arrows move
        // through the list and not the caret.
        if (target.kind() == ControlKind::ComboBox && (key == vbKeyUp || key == vbKeyDown)) {
            auto& combo = static_cast<ComboBox&>(target);
            combo.ListIndex(listMove(combo.ListIndex(), combo.ListCount(), key, 1));
            return true;
        }
        return editing::navigate(*box, key, shift);
    }
    switch (target.kind()) {
    case ControlKind::ListBox: {
        if (!isListKey(key)) return false;
        auto& list = static_cast<ListBox&>(target);
        list.ListIndex(listMove(list.ListIndex(), list.ListCount(), key, 10));
        return true;
    }
    case ControlKind::ComboBox: {
        if (!isListKey(key)) return false;
        auto& combo = static_cast<ComboBox&>(target);
        combo.ListIndex(listMove(combo.ListIndex(), combo.ListCount(), key, 10));
        return true;
    }
    case ControlKind::DirListBox: {
        auto& list = static_cast<DirListBox&>(target);
        if (key == vbKeyReturn) {
            list.openSelected();
            return true;
        }
        if (!isListKey(key)) return false;
        // Its rows run from the root (index -ancestorCount) down to the last
        // subfolder; a page is the rows it shows, less the one kept in sight.
        const int first = -list.ancestorCount();
        // A row is 16 pixels high; at 15 twips to the pixel that makes 240 twips.
        const int rowHeight = app_.scaleMode() == ScaleMode::Twips ? 16 * 15 : 16;
        // At 2400 twips high the list shows 2400 / 240 = 10 rows, so a page is 9. The lower bound
        // of 1 keeps the page keys working in a very low list.
        const int page = std::max(1, list.Height() / rowHeight - 1);
        // listMove counts from 0, so the index is shifted by first and back again. With 2
        // ancestors and a ListCount of 5 there are 7 rows; Down from index -1 is row 1 to row 2,
        // which is index 0.
        list.ListIndex(first + listMove(list.ListIndex() - first, list.ListCount() - first, key, page));
        return true;
    }
    default: return false;
    }
}

bool Input::typeCharacter(Control& target, int code) {
    // KeyPress may replace the character as well as cancel it with 0: what the handler leaves in
    // code is what gets typed.
    app_.raise(target.KeyPress, code);
    if (code == 0 || !accepts(target)) return true;
    if (EditControl* box = editableOf(target)) {
        switch (code) {
        case vbKeyBack: editing::backspace(*box); break;
        case vbKeyReturn:
            // One-line fields ignore Enter here, and Tab below.
            if (box->MultiLine()) editing::insert(*box, "\r\n");
            break;
        case vbKeyTab:
            if (box->MultiLine()) editing::insert(*box, "\t");
            break;
        case 3:  // Ctrl+C
            if (!box->MultiLine()) editing::copy(*box);
            break;
        case 22:  // Ctrl+V
            if (!box->MultiLine()) editing::paste(*box);
            break;
        case 24:  // Ctrl+X
            if (!box->MultiLine()) editing::cut(*box);
            break;
        default:
            // The remaining control characters, and 127, insert nothing.
            if (code >= 32 && code != 127) editing::insert(*box, utf8::encode(static_cast<char32_t>(code)));
            break;
        }
        return true;
    }
    switch (target.kind()) {
    case ControlKind::CommandButton:
        // Space acts after KeyPress, so a handler that sets the character to 0 also prevents the
        // press.
        if (code == vbKeySpace) static_cast<CommandButton&>(target).press();
        break;
    case ControlKind::CheckBox:
        if (code == vbKeySpace) {
            auto& box = static_cast<CheckBox&>(target);
            box.Value(box.Value() == 1 ? 0 : 1);
        }
        break;
    case ControlKind::OptionButton:
        if (code == vbKeySpace) static_cast<OptionButton&>(target).Value(true);
        break;
    case ControlKind::ComboBox: {
        // A drop-down list: a typed letter chooses the next item starting with it.
        auto& combo = static_cast<ComboBox&>(target);
        // Only printable ASCII is matched, since the comparison looks at a single byte of each
        // item.
        if (code < 32 || code > 126 || combo.ListCount() == 0) break;
        char c = runtime::AsciiLower(static_cast<char>(code));
        int n = combo.ListCount();
        for (int step = 1; step <= n; ++step) {
            // Starts after the current item and comes back to it last; from -1 the first candidate
            // is 0. In "pear", "plum", "apple", typing p on "pear" selects "plum", and p again
            // tries "apple" and then wraps to "pear".
            int i = (combo.ListIndex() + step + n) % n;
            const std::string& item = combo.items()[static_cast<std::size_t>(i)];
            if (!item.empty() && runtime::AsciiLower(item[0]) == c) {
                combo.ListIndex(i);
                break;
            }
        }
        break;
    }
    default: break;
    }
    return true;
}

bool Input::shortcutKey(Form& form, int key, int shift) {
    if (key == 0) return false;
    Shortcut pressed{key, shift};
    for (Control* c : form.controls()) {
        if (c->kind() != ControlKind::Menu) continue;
        auto* item = static_cast<Menu*>(c);
        // Only items that run something can own a shortcut. The test below must open the menus
        // first and read the enabled state second, since their Click handlers may change it.
        if (item->isTitle() || item->hasItems() || item->shortcut() != pressed) continue;
        // The key belongs to the item even while the item cannot run.
        if (menusOpenedFor(*item) && item->enabledToRoot()) app_.raise(item->Click);
        return true;
    }
    return false;
}

// The enabled state an item would get if its menu opened now is what its
// shortcut acts on: the menus above it hear their Click, outermost first, as
// opening them would raise it, where the program sets its items' states.
// False when one of them cannot open or the handlers closed the form.
bool Input::menusOpenedFor(Menu& item) {
    std::vector<Menu*> menus;
    // Walks up from the item but inserts at the front, which puts the outermost menu first.
    for (Menu* m = item.parentMenu(); m; m = m->parentMenu()) menus.insert(menus.begin(), m);
    Form& form = item.form();
    for (Menu* menu : menus) {
        // Read just before this menu's own Click, since the handler of a menu further out may have
        // changed it.
        if (!menu->Enabled()) return false;
        app_.raise(menu->Click);
        if (!accepts(form)) return false;
    }
    return true;
}

// Menu titles come before controls that share the key. False means nobody took it, and userKeyDown
// carries on with the key.
bool Input::accessKey(Form& form, char key) {
    key = runtime::AsciiUpper(key);
    for (Menu* title : form.menuTitles()) {
        if (title->Visible() && title->Enabled() && title->accessKey() == key) return userOpenMenu(*title);
    }
    const auto& order = form.tabOrder();
    int n = static_cast<int>(order.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (order[static_cast<std::size_t>(i)] == app_.focusedControl()) at = i;
    for (int step = 1; step <= n; ++step) {
        // Begins after the focused control and reaches it last, so repeated presses move between
        // controls that share a key. With no focus in the order, at is -1 and the search starts at
        // (-1 + 1 + n) % n = 0.
        Control* c = order[static_cast<std::size_t>((at + step + n) % n)];
        if (c->accessKey() != key || !c->effectivelyVisible() || !c->effectivelyEnabled()) continue;
        switch (c->kind()) {
        case ControlKind::Label:
        case ControlKind::Frame:
            // A label or frame hands the focus to the next control in tab order, so its own tab
            // place decides which field its key reaches. The key is used up even if no control can
            // take the focus.
            if (Control* target = nextFocusable(form, *c)) app_.moveFocus(target);
            return true;
        case ControlKind::CommandButton:
            if (c->canTakeFocus()) app_.moveFocus(c);
            // Checked again because moving the focus can run handlers that disable the button.
            if (accepts(*c)) static_cast<CommandButton*>(c)->press();
            return true;
        case ControlKind::CheckBox:
            if (c->canTakeFocus()) app_.moveFocus(c);
            if (accepts(*c)) {
                auto* box = static_cast<CheckBox*>(c);
                box->Value(box->Value() == 1 ? 0 : 1);
            }
            return true;
        case ControlKind::OptionButton:
            if (c->canTakeFocus()) app_.moveFocus(c);
            if (accepts(*c)) static_cast<OptionButton*>(c)->Value(true);
            return true;
        case ControlKind::Button3D: app_.raise(c->Click); return true;
        default: break;
        }
    }
    return false;
}

// ---- menus ---------------------------------------------------------------------------------------------

bool Input::menuKey(int key, int shift) {
    (void)shift;
    Menu* menu = openMenu_;
    std::vector<Menu*> items;
    // Disabled items stay in the list and can be highlighted; userPickMenu or userOpenMenu refuses
    // them when they are activated.
    for (Menu* item : menu->items())
        if (item->Visible() && !item->isSeparator()) items.push_back(item);
    auto position = [&](Menu* m) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == m) return static_cast<int>(i);
        return -1;
    };
    int n = static_cast<int>(items.size());
    switch (key) {
    case vbKeyEscape:
        // Escape goes back one level, to the parent menu. Only when there is none is the popped-up
        // menu cleared as well.
        openMenu_ = menu->parentMenu();
        highlighted_ = nullptr;
        if (!openMenu_) app_.poppedUp_ = nullptr;
        return true;
    case vbKeyReturn:
        if (highlighted_) activateMenuItem(*highlighted_);
        return true;
    case vbKeyUp:
    case vbKeyDown:
        if (n > 0) {
            int at = position(highlighted_);
            // Wraps at both ends and copes with no highlight, at = -1: with 3 items, Down goes to
            // 0 and Up to 2.
            int next = key == vbKeyDown ? (at + 1) % n : (at <= 0 ? n - 1 : at - 1);
            highlighted_ = items[static_cast<std::size_t>(next)];
        }
        return true;
    default: break;
    }
    if (!isLetterOrDigit(key)) return true;
    std::vector<Menu*> matches;
    for (Menu* item : items)
        if (item->accessKey() == static_cast<char>(key)) matches.push_back(item);
    if (matches.size() == 1) {
        activateMenuItem(*matches.front());
    } else if (matches.size() > 1) {
        // Two items with one access key: the key moves between them and runs nothing.
        std::size_t next = 0;
        // Picks the match after the highlighted one: with two matches and the first highlighted,
        // next is 1, and after that 0 again. If the highlight is on none of them, next stays 0.
        for (std::size_t i = 0; i < matches.size(); ++i)
            if (matches[i] == highlighted_) next = (i + 1) % matches.size();
        highlighted_ = matches[next];
    }
    return true;
}

void Input::activateMenuItem(Menu& item) {
    if (item.hasItems()) userOpenMenu(item);
    else userPickMenu(item);
}

bool Input::userOpenMenu(Menu& menu) {
    if (!accepts(menu.form()) || !menu.hasItems() || !menu.visibleToRoot() || !menu.enabledToRoot()) return false;
    Entry entry(app_);
    openMenu_ = &menu;
    highlighted_ = nullptr;
    // Raised once the menu is recorded as open. The program's handler uses this moment to set the
    // states of the items.
    app_.raise(menu.Click);
    return true;
}

bool Input::userPickMenu(Menu& item) {
    if (!accepts(item.form()) || item.isSeparator() || !item.visibleToRoot() || !item.enabledToRoot()) return false;
    if (item.hasItems()) return userOpenMenu(item);
    Entry entry(app_);
    // The menus close before Click runs. If the handler shows a modal form, keys must reach that
    // form, and userKeyDown would send them to a menu still marked as open.
    userCloseMenus();
    app_.raise(item.Click);
    return true;
}

void Input::userCloseMenus() {
    openMenu_ = nullptr;
    highlighted_ = nullptr;
    app_.poppedUp_ = nullptr;
}

// ---- selection -----------------------------------------------------------------------------------------

bool Input::userSelect(EditControl& box, long start, long length) {
    if (!accepts(box)) return false;
    Entry entry(app_);
    if (box.canTakeFocus() && !box.hasFocus()) app_.moveFocus(&box);
    box.select(start, length);
    return true;
}

bool Input::userSelectItem(Control& list, int index) {
    if (!accepts(list)) return false;
    Entry entry(app_);
    if (list.canTakeFocus() && !list.hasFocus()) app_.moveFocus(&list);
    switch (list.kind()) {
    case ControlKind::ListBox: {
        auto& box = static_cast<ListBox&>(list);
        // With multiple selection a click toggles the one item and leaves ListIndex alone.
        if (box.MultiSelect() != 0) return box.Selected(index, !box.Selected(index));
        return box.ListIndex(index);
    }
    case ControlKind::ComboBox: return static_cast<ComboBox&>(list).ListIndex(index);
    case ControlKind::DirListBox: return static_cast<DirListBox&>(list).ListIndex(index);
    case ControlKind::DriveListBox: {
        auto& drives = static_cast<DriveListBox&>(list);
        auto drive = drives.List(index);
        // False when the index names no drive; otherwise the result of the change of drive
        // decides.
        return drive && drives.Drive(*drive);
    }
    default: return false;
    }
}

bool Input::userSelectPage(Control& notebook, int index) {
    if (!accepts(notebook) || notebook.kind() != ControlKind::Notebook) return false;
    Entry entry(app_);
    return static_cast<Notebook&>(notebook).PageIndex(index);
}

// ---- windows -------------------------------------------------------------------------------------------

bool Input::userCloseRequest(Form& form) {
    if (!accepts(form)) return false;
    Entry entry(app_);
    if (!form.ControlBox()) {
        // No close box: the request may only take the window's own way out.
        CommandButton* cancel = form.cancelButton();
        if (cancel && accepts(*cancel)) {
            cancel->press();
            return true;
        }
        // Raised only when the form has no cancel button at all; one that exists but is unusable
        // makes the request fail.
        if (!cancel && form.CloseRequest) {
            app_.raise(form.CloseRequest);
            return true;
        }
        return false;
    }
    if (form.isModal()) {
        // A modal form is not unloaded here: the result ends the loop in ShowModal, which hides
        // the form and returns mrCancel to its caller.
        form.ModalResult(mrCancel);
        return true;
    }
    // The Unload handler may cancel and keep the form open; the result is still true, because the
    // request was delivered.
    form.unload();
    return true;
}

bool Input::userResize(Form& form, int width, int height) {
    if (!accepts(form)) return false;
    Entry entry(app_);
    form.setGeometry(form.Left(), form.Top(), width, height);
    return true;
}

bool Input::userMove(Form& form, int left, int top) {
    if (!accepts(form)) return false;
    Entry entry(app_);
    form.setGeometry(left, top, form.Width(), form.Height());
    return true;
}

bool Input::userWindowState(Form& form, int state) {
    if (!accepts(form)) return false;
    Entry entry(app_);
    form.WindowState(state);
    return true;
}

bool Input::userActivate(Form& form) {
    if (!accepts(form)) return false;
    Entry entry(app_);
    app_.activate(&form);
    return true;
}

bool Input::userFocus(Control& control) {
    if (!accepts(control) || !control.canTakeFocus()) return false;
    Entry entry(app_);
    app_.moveFocus(&control);
    return true;
}

}  // namespace forms
