// The headless driver for tests: acts as the user through forms::Input and
// finds controls and menus by name or caption.
//
// Message boxes, file and colour choices and clipboard text are scripted on the
// headless services (platform/services/headless); modal forms on
// Application::onNextModal (answerModal here).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/application.h"
#include "platform/forms/input.h"

namespace forms {

class Control;
class EditControl;
class Form;
class Menu;

class Driver {
public:
    explicit Driver(Application& app) : app_(app) {}
    Application& app() const { return app_; }
    Input& input() const { return app_.input(); }

    // ---- finding -------------------------------------------------------------
    Control* find(Form& form, std::string_view name, int index = -1) const;
    // A menu by name ("mnuFileOpen") or by its path of captions ("&File/&Open...").
    Menu* findMenu(Form& form, std::string_view nameOrPath) const;

    // ---- mouse ----------------------------------------------------------------
    bool click(Control& control);
    bool click(Form& form, std::string_view name, int index = -1);
    bool doubleClick(Control& control);
    // Right press and release: MouseDown/MouseUp with button 2, no Click.
    bool rightClick(Control& control, int x = 0, int y = 0);
    bool mouseMove(Control& control, int x = 0, int y = 0);
    bool selectItem(Control& list, int index);
    bool doubleClickItem(Control& list, int index);

    // ---- keyboard ------------------------------------------------------------------
    // Each character as a key press to the focused control: ASCII letters,
    // digits and space with their key codes (and KeyDown/KeyUp), CR LF or a lone
    // CR or LF as Enter, TAB as Tab; other characters through typed text.
    bool type(std::string_view text);
    // Focuses the control first (fails when it cannot take the focus).
    bool type(Control& control, std::string_view text);
    // One key with its shift state, through the whole pipeline.
    bool press(int keyCode, int shift = 0);
    bool press(Shortcut shortcut) { return press(shortcut.key, shortcut.shift); }
    bool select(EditControl& box, long start, long length);
    bool focus(Control& control);

    // ---- menus -------------------------------------------------------------------------
    // Opens every menu above the item (raising their Clicks), then picks it.
    bool pickMenu(Menu& item);
    bool pickMenu(Form& form, std::string_view nameOrPath);
    bool openMenu(Menu& menu);
    // The menu last popped up by PopupMenu, or null.
    Menu* poppedUpMenu() const { return app_.poppedUpMenu(); }
    // Picks an item of the menu that is popped up: by name or by caption.
    bool pickPopupItem(std::string_view nameOrCaption);

    // ---- windows -------------------------------------------------------------------------
    bool close(Form& form);
    bool resize(Form& form, int width, int height);
    bool activate(Form& form);
    // The next modal form is answered by `handler` (click its buttons there).
    void answerModal(std::function<void(Form&)> handler) { app_.onNextModal(std::move(handler)); }

private:
    Application& app_;
};

}  // namespace forms
