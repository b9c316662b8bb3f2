/*
 * Builds a form's menu tree and answers questions that depend on a menu's ancestors. The public
 * constructors all lead to the private one, which either appends the menu to its parent's items
 * or, for a title, makes room for the menu bar. Later state queries follow the parent pointers
 * upwards.
 */
#include "platform/forms/menu.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace forms {

namespace {
// A menu's design has no common block, so the shared fields are copied here; the tab stop is
// always off.
CommonDesign menuCommon(const Menu::Design& d) {
    CommonDesign c;
    c.enabled = d.enabled;
    c.visible = d.visible;
    c.tabStop = false;
    c.helpContextID = d.helpContextID;
    c.tag = d.tag;
    return c;
}
}  // namespace

Menu::Menu(Form& form, std::string name) : Menu(form, std::move(name), Design{}) {}
Menu::Menu(Form& form, std::string name, Design design, int index) : Menu(form, nullptr, std::move(name), design, index) {}
Menu::Menu(Menu& parent, std::string name) : Menu(parent, std::move(name), Design{}) {}
Menu::Menu(Menu& parent, std::string name, Design design, int index)
    : Menu(parent.form(), &parent, std::move(name), design, index) {}

Menu::Menu(Container& form, Menu* parent, std::string name, const Design& design, int index)
    : Control(form, std::move(name), menuCommon(design), ControlKind::Menu, index, false),
      parent_(parent),
      caption_(design.caption),
      shortcut_(design.shortcut),
      checked_(design.checked) {
    // The parent must exist before its items, and construction order becomes item order.
    if (parent_) {
        parent_->items_.push_back(this);
        return;
    }
    // The design gives the client area: the first title brings the menu bar,
    // which the outer height adds.
    Form& owner = Control::form();
    // The count includes this menu and ignores visibility, so only the first title finds 1 and the
    // height grows once.
    int titles = 0;
    for (Control* c : owner.controls())
        if (c->kind() == ControlKind::Menu && static_cast<Menu*>(c)->isTitle()) ++titles;
    if (titles == 1)
        owner.height_ += nominalFrame(owner.BorderStyle(), true, owner.app().scaleMode()).height -
                         nominalFrame(owner.BorderStyle(), false, owner.app().scaleMode()).height;
}

// Setting "-" turns the item into a separator, as isSeparator reads the caption.
void Menu::Caption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
}

void Menu::Checked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    notify(Property::Checked);
}

// An enabled item under a disabled title gives false, as one disabled ancestor is enough.
bool Menu::enabledToRoot() const {
    for (const Menu* m = this; m; m = m->parent_)
        if (!m->Enabled()) return false;
    return true;
}

bool Menu::visibleToRoot() const {
    for (const Menu* m = this; m; m = m->parent_)
        if (!m->Visible()) return false;
    return true;
}

char Menu::accessKey() const { return accessKeyOf(caption_); }

}  // namespace forms
