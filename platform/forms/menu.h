// Menus: a tree of titles, submenus, items and separators (caption "-").
#pragma once

#include <vector>

#include "platform/forms/control.h"

namespace forms {

class Menu : public Control {
public:
    struct Design {
        std::string caption = {};
        Shortcut shortcut = {};
        bool checked = false;
        bool enabled = true;
        bool visible = true;
        int helpContextID = 0;
        std::string tag = {};
    };
    // A title of the form's menu bar.
    Menu(Form& form, std::string name, Design design, int index = -1);
    Menu(Form& form, std::string name);
    // An item or submenu of `parent`.
    Menu(Menu& parent, std::string name, Design design, int index = -1);
    Menu(Menu& parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    bool Checked() const { return checked_; }
    void Checked(bool v);
    const forms::Shortcut& shortcut() const { return shortcut_; }
    bool isSeparator() const { return caption_ == "-"; }
    Menu* parentMenu() const { return parent_; }
    const std::vector<Menu*>& items() const { return items_; }
    bool isTitle() const { return parent_ == nullptr; }
    bool hasItems() const { return !items_.empty(); }
    // It and every menu above it are enabled (what a shortcut needs).
    bool enabledToRoot() const;
    bool visibleToRoot() const;
    char accessKey() const override;

private:
    Menu(Container& form, Menu* parent, std::string name, const Design& design, int index);
    Menu* parent_;
    std::vector<Menu*> items_;
    std::string caption_;
    forms::Shortcut shortcut_;
    bool checked_;
};

}  // namespace forms
