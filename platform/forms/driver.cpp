/*
 * Turns test steps into the input calls a user's actions would cause. Controls and menus are first
 * looked up by name, caption or path, then the step goes to the application's Input, whose answer
 * comes back as the result; a failed lookup also gives false. Compound steps stop at the first
 * part that is refused. The driver keeps no state of its own beyond the application it acts on.
 */
#include "platform/forms/driver.h"

#include "platform/forms/edit_control.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/utf8.h"

namespace forms {

namespace {

// Yields at least one part, and empty parts are kept: "a/" gives "a" and "". The parts are views
// into `path`, so its text must outlive them.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (true) {
        std::size_t slash = path.find('/', pos);
        parts.push_back(path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos));
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return parts;
}

Menu* findIn(const std::vector<Menu*>& menus, std::string_view nameOrCaption) {
    // This level is searched completely before any submenu, so a match here wins over a deeper
    // one.
    for (Menu* m : menus)
        if (m->Name() == nameOrCaption || m->Caption() == nameOrCaption) return m;
    for (Menu* m : menus)
        if (Menu* found = findIn(m->items(), nameOrCaption)) return found;
    return nullptr;
}

}  // namespace

Control* Driver::find(Form& form, std::string_view name, int index) const { return form.control(name, index); }

Menu* Driver::findMenu(Form& form, std::string_view nameOrPath) const {
    // Only text without a slash is tried as a name; if no menu has that name, it is still tried
    // below as the caption of a menu title.
    if (nameOrPath.find('/') == std::string_view::npos)
        if (Menu* byName = form.menu(nameOrPath)) return byName;
    std::vector<Menu*> level = form.menuTitles();
    Menu* found = nullptr;
    for (std::string_view caption : splitPath(nameOrPath)) {
        // Reset for each level, so that a caption missing further down gives null and not the menu
        // above it.
        found = nullptr;
        for (Menu* m : level)
            if (m->Caption() == caption) {
                found = m;
                break;
            }
        if (!found) return nullptr;
        level = found->items();
    }
    return found;
}

bool Driver::click(Control& control) { return input().userClick(control); }

bool Driver::click(Form& form, std::string_view name, int index) {
    Control* c = find(form, name, index);
    return c && click(*c);
}

bool Driver::doubleClick(Control& control) { return input().userDoubleClick(control); }

bool Driver::rightClick(Control& control, int x, int y) {
    // The release is sent only when the press was taken.
    if (!input().userMouseDown(control, vbRightButton, 0, x, y)) return false;
    return input().userMouseUp(control, vbRightButton, 0, x, y);
}

bool Driver::mouseMove(Control& control, int x, int y) { return input().userMouseMove(control, 0, 0, x, y); }

bool Driver::selectItem(Control& list, int index) { return input().userSelectItem(list, index); }

bool Driver::doubleClickItem(Control& list, int index) {
    return selectItem(list, index) && doubleClick(list);
}

bool Driver::type(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        char c = text[pos];
        bool ok;
        // CR LF counts as one Enter, so "a\r\nb" makes three key presses, while LF CR makes two
        // Enters.
        if (c == '\r' || c == '\n') {
            ok = press(vbKeyReturn);
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        } else if (c == '\t') {
            ok = press(vbKeyTab);
            ++pos;
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ') {
            // Lower-case letters are mapped to the key code of their letter, 'c' to vbKeyA + 2;
            // digits and the space serve as their own key codes. The character itself goes along
            // as the text of the key.
            int key = c >= 'a' && c <= 'z' ? c - 'a' + vbKeyA : c;
            ok = input().userKeyDown(key, 0, std::string_view(&text[pos], 1));
            input().userKeyUp(key, 0);
            ++pos;
        } else if (c >= 'A' && c <= 'Z') {
            ok = input().userKeyDown(c, vbShiftMask, std::string_view(&text[pos], 1));
            input().userKeyUp(c, vbShiftMask);
            ++pos;
        } else {
            // Whatever is left, such as punctuation or "é", is sent one whole UTF-8 sequence at a
            // time, so a character's bytes are not split over two calls.
            std::size_t length = utf8::sequenceLength(text, pos);
            ok = input().userTypeText(text.substr(pos, length));
            pos += length;
        }
        // Characters typed before the refused one are not taken back.
        if (!ok) return false;
    }
    return true;
}

bool Driver::type(Control& control, std::string_view text) { return focus(control) && type(text); }

bool Driver::press(int keyCode, int shift) {
    bool taken = input().userKeyDown(keyCode, shift);
    if (taken) input().userKeyUp(keyCode, shift);
    return taken;
}

bool Driver::select(EditControl& box, long start, long length) { return input().userSelect(box, start, length); }

bool Driver::focus(Control& control) {
    if (control.hasFocus()) return true;
    return input().userFocus(control);
}

bool Driver::pickMenu(Menu& item) {
    std::vector<Menu*> chain;
    // Inserting at the front puts the outermost menu first, the order in which they must be
    // opened. If an opening or the final pick is refused, the menus are closed again.
    for (Menu* m = item.parentMenu(); m; m = m->parentMenu()) chain.insert(chain.begin(), m);
    for (Menu* m : chain)
        if (!input().userOpenMenu(*m)) {
            input().userCloseMenus();
            return false;
        }
    if (input().userPickMenu(item)) return true;
    input().userCloseMenus();
    return false;
}

bool Driver::pickMenu(Form& form, std::string_view nameOrPath) {
    Menu* item = findMenu(form, nameOrPath);
    return item && pickMenu(*item);
}

bool Driver::openMenu(Menu& menu) { return input().userOpenMenu(menu); }

bool Driver::pickPopupItem(std::string_view nameOrCaption) {
    Menu* popped = poppedUpMenu();
    if (!popped) return false;
    // Submenus are searched too, but unlike pickMenu() nothing is opened on the way to the item.
    Menu* item = findIn(popped->items(), nameOrCaption);
    return item && input().userPickMenu(*item);
}

bool Driver::close(Form& form) { return input().userCloseRequest(form); }
bool Driver::resize(Form& form, int width, int height) { return input().userResize(form, width, height); }
bool Driver::activate(Form& form) { return input().userActivate(form); }

}  // namespace forms
