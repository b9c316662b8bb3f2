// User input: the one way into the model for the desktop backend and the
// headless driver alike, so the run time's input rules live in one place.
//
// Every call returns whether the input was taken. It is refused (false, nothing
// happens) when its form is disabled or hidden, when another form's modal loop
// runs, when the program has ended, or when the control cannot take it.
#pragma once

#include <optional>
#include <string_view>

namespace forms {

class Application;
class Control;
class EditControl;
class Form;
class Menu;

class Input {
public:
    explicit Input(Application& app) : app_(app) {}

    // ---- mouse ----------------------------------------------------------------
    // A left click: the control takes the focus when it can, then MouseDown,
    // MouseUp and the control's own action (a button's press, a check box's
    // toggle, an option's selection) with Click.
    bool userClick(Control& control);
    // Lists and combo boxes: Click (selecting the item under the mouse is
    // userSelectItem) then DblClick; folder lists open the highlighted folder.
    bool userDoubleClick(Control& control);
    // Raw button events. A left press and release on a button clicks it (once the
    // release comes); a right press raises MouseDown with button 2 and no Click.
    bool userMouseDown(Control& control, int button, int shift, int x, int y);
    bool userMouseMove(Control& control, int button, int shift, int x, int y);
    bool userMouseUp(Control& control, int button, int shift, int x, int y);

    // ---- keyboard ------------------------------------------------------------------
    // The whole key pipeline on the active form: menu shortcuts; access keys
    // (with Alt); Enter for the default button and Esc for the cancel button;
    // Tab through the tab order; then KeyDown on the focused control (its handler
    // may swallow the key) → KeyPress for keys that type a character (`text`, or
    // the key's own character when empty: letters, digits, space, Enter, Tab,
    // Backspace) → the control's default editing → Change. Keys pressed while a
    // menu is open navigate it.
    bool userKeyDown(int keyCode, int shift, std::string_view text = {});
    bool userKeyUp(int keyCode, int shift);
    // Typed text without key codes (input methods): each character through
    // KeyPress and the default editing of the focused control.
    bool userTypeText(std::string_view utf8);

    // ---- selection -------------------------------------------------------------------
    // The caret and mouse selection of a text box: no change of text, no event.
    bool userSelect(EditControl& box, long start, long length);
    // A click on an item of a list, combo box's drop-down, folder or drive list.
    bool userSelectItem(Control& list, int index);
    // A notebook's page tab.
    bool userSelectPage(Control& notebook, int index);

    // ---- menus -------------------------------------------------------------------------
    // Opening a title or submenu raises its Click. Fails for disabled or hidden
    // menus and items without items.
    bool userOpenMenu(Menu& menu);
    // Choosing an item from an open menu or popup: its Click, when the item and
    // every menu above it are enabled and visible. Closes the menus.
    bool userPickMenu(Menu& item);
    void userCloseMenus();
    Menu* openMenu() const { return openMenu_; }
    Menu* highlightedItem() const { return highlighted_; }

    // ---- windows -------------------------------------------------------------------------
    // The window manager's close button: a form without a control box runs its
    // Cancel button (or ignores the request when it has none); a modal form ends
    // with mrCancel; any other form is unloaded (its Unload may cancel). A
    // disabled form refuses.
    bool userCloseRequest(Form& form);
    bool userResize(Form& form, int width, int height);  // outer size, form units
    bool userMove(Form& form, int left, int top);
    bool userWindowState(Form& form, int state);
    bool userActivate(Form& form);
    bool userFocus(Control& control);

    // A control is being destroyed: no pointer to it may stay behind.
    void forget(const Control& control);

private:
    friend class Application;
    bool accepts(const Form& form) const;
    bool accepts(const Control& control) const;
    bool menuKey(int keyCode, int shift);
    bool shortcutKey(Form& form, int keyCode, int shift);
    bool menusOpenedFor(Menu& item);
    bool accessKey(Form& form, char key);
    bool typeCharacter(Control& target, int code);
    bool defaultKeyAction(Control& target, int keyCode, int shift);
    // Enter's KeyDown and KeyPress on the focused control; false when a
    // handler took the key (set it to 0) or moved the focus away.
    bool enterReachesDefault(Control& focus, int shift);
    void clickAction(Control& control);
    void activateMenuItem(Menu& item);
    Application& app_;
    Control* pressed_ = nullptr;  // where the left button went down
    Menu* openMenu_ = nullptr;
    Menu* highlighted_ = nullptr;
};

}  // namespace forms
