/*
 * Stores the state that controls have in common and tells the control's peer when it changes. A
 * plain setter returns at once on an equal value; otherwise it stores the field first and notifies
 * after, so a peer that reads back sees the new value. Construction enters the control in its
 * container's children, its form's controls and, for kinds with a place, the form's tab order.
 * Focus checks combine the control's own flags with those of its containers and form, while the
 * application knows which control has the focus.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/containers.h"
#include "platform/forms/form.h"
#include "platform/forms/input.h"
#include "platform/forms/menu.h"

namespace forms {

Control::Control(Container& parent, std::string name, const CommonDesign& d, ControlKind kind, int index,
                 bool hasTabIndex)
    : kind_(kind),
      form_(&parent.form()),
      container_(&parent),
      name_(std::move(name)),
      index_(index),
      left_(d.left),
      top_(d.top),
      width_(d.width),
      height_(d.height),
      visible_(d.visible),
      enabled_(d.enabled),
      hasTabIndex_(hasTabIndex),
      tabStop_(d.tabStop),
      helpContextID_(d.helpContextID),
      tag_(d.tag),
      font_(d.font ? *d.font : form_->Font()),
      foreColor_(d.foreColor),
      backColor_(d.backColor) {
    parent.children_.push_back(this);
    z_ = static_cast<int>(parent.children_.size());
    form_->controls_.push_back(this);
    if (hasTabIndex_) {
        // A design place puts the control among the others by that place;
        // without one it takes the next place in design order.
        auto& order = form_->tabOrder_;
        // Equal keys keep design order, because upper_bound inserts after them. Keys 2, 0, 1 given
        // in that order end up as 0, 1, 2; a fourth control without a place then gets key 3 and
        // goes last.
        designTabKey_ = d.tabIndex >= 0 ? d.tabIndex : static_cast<int>(order.size());
        auto at = std::upper_bound(order.begin(), order.end(), designTabKey_,
                                   [](int key, const Control* c) { return key < c->designTabKey_; });
        order.insert(at, this);
    }
}

Control::~Control() {
    Application& app = form_->app();
    // The application and the form refer to the control by plain pointers, which would dangle if
    // they were not cleared here.
    if (app.focused_ == this) app.focused_ = nullptr;
    if (static_cast<const Control*>(app.poppedUp_) == this) app.poppedUp_ = nullptr;
    app.input().forget(*this);
    if (form_->activeControl_ == this) form_->activeControl_ = nullptr;
}

Application& Control::app() const { return form_->app(); }

void Control::notify(Property property) const {
    if (peer_) peer_->changed(property);
}

void Control::setGeometry(int left, int top, int width, int height) {
    // Compared before the fields are overwritten. Going from 0, 0, 100, 50 to 10, 0, 100, 80
    // notifies Left and Height, then calls sizeChanged() once, when all four values are in place.
    bool sized = width != width_ || height != height_;
    if (left != left_) left_ = left, notify(Property::Left);
    if (top != top_) top_ = top, notify(Property::Top);
    if (width != width_) width_ = width, notify(Property::Width);
    if (height != height_) height_ = height, notify(Property::Height);
    if (sized) sizeChanged();
}

void Control::Left(int v) { setGeometry(v, top_, width_, height_); }
void Control::Top(int v) { setGeometry(left_, v, width_, height_); }
void Control::Width(int v) { setGeometry(left_, top_, v, height_); }
void Control::Height(int v) { setGeometry(left_, top_, width_, v); }
void Control::Move(int left, int top) { setGeometry(left, top, width_, height_); }
void Control::Move(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

void Control::Visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    notify(Property::Visible);
    // Called only on hiding and after the field is stored, so effectivelyVisible() already answers
    // false during the call.
    if (!v) app().controlUnavailable(*this);
}

void Control::Enabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    notify(Property::Enabled);
    if (!v) app().controlUnavailable(*this);
}

bool Control::effectivelyVisible() const {
    if (!visible_) return false;
    for (Container* c = container_; c; ) {
        Control* control = c->asControl();
        // The form is a container but no control, so the walk ends there; canTakeFocus() asks for
        // the form's own state.
        if (!control) break;
        if (!control->visible_) return false;
        if (auto* page = dynamic_cast<NotebookPage*>(control); page && !page->isActivePage()) return false;
        c = control->container_;
    }
    return true;
}

bool Control::effectivelyEnabled() const {
    if (!enabled_) return false;
    for (Container* c = container_; c; ) {
        Control* control = c->asControl();
        if (!control) break;
        if (!control->enabled_) return false;
        c = control->container_;
    }
    return true;
}

int Control::TabIndex() const {
    const auto& order = form_->tabOrder_;
    auto it = std::find(order.begin(), order.end(), this);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

bool Control::TabIndex(int place) {
    if (!hasTabIndex_ || place < 0) return false;
    auto& order = form_->tabOrder_;
    auto it = std::find(order.begin(), order.end(), this);
    // The control leaves the list before the place is clamped, so the place counts among the
    // others: in A, B, C, D, moving A to 2 gives B, C, A, D, and moving it to 9 puts it last, at
    // 3.
    order.erase(it);
    place = std::min(place, static_cast<int>(order.size()));
    order.insert(order.begin() + place, this);
    notify(Property::TabIndex);
    return true;
}

void Control::TabStop(bool v) {
    if (v == tabStop_) return;
    tabStop_ = v;
    notify(Property::TabStop);
}

void Control::HelpContextID(int v) {
    if (v == helpContextID_) return;
    helpContextID_ = v;
    notify(Property::HelpContextID);
}

void Control::Tag(std::string v) {
    if (v == tag_) return;
    tag_ = std::move(v);
    notify(Property::Tag);
}

void Control::Font(const forms::Font& v) {
    if (v == font_) return;
    font_ = v;
    notify(Property::Font);
    fontChanged();
}
// These setters change one field in a copy and go through Font(), so an equal value is ignored and
// fontChanged() runs once.
void Control::FontName(std::string v) { auto f = font_; f.name = std::move(v); Font(f); }
void Control::FontSize(double v) { auto f = font_; f.size = v; Font(f); }
void Control::FontBold(bool v) { auto f = font_; f.bold = v; Font(f); }
void Control::FontItalic(bool v) { auto f = font_; f.italic = v; Font(f); }
void Control::FontUnderline(bool v) { auto f = font_; f.underline = v; Font(f); }
void Control::FontStrikethrough(bool v) { auto f = font_; f.strikethrough = v; Font(f); }

void Control::ForeColor(Color v) {
    if (v == foreColor_) return;
    foreColor_ = v;
    notify(Property::ForeColor);
}

void Control::BackColor(Color v) {
    if (v == backColor_) return;
    backColor_ = v;
    notify(Property::BackColor);
}

void Control::ZOrder(int position) {
    // Starting from its own z leaves a control that is already foremost or rearmost where it is.
    // With siblings at 1 and 3, a control at 2 goes to 4 for position 0 and to 0 otherwise.
    // Siblings are not renumbered, so gaps and negative values can arise.
    int front = z_, back = z_;
    for (Control* sibling : container_->children()) {
        if (sibling == this) continue;
        front = std::max(front, sibling->z_ + 1);
        back = std::min(back, sibling->z_ - 1);
    }
    int z = position == 0 ? front : back;
    if (z == z_) return;
    z_ = z;
    notify(Property::ZOrder);
}

bool Control::canTakeFocus() const {
    return focusable() && effectivelyVisible() && effectivelyEnabled() && form_->isLoaded() && form_->Visible() &&
           form_->Enabled();
}

bool Control::SetFocus() {
    if (!canTakeFocus()) return false;
    app().moveFocus(this);
    return true;
}

bool Control::hasFocus() const { return app().focusedControl() == this; }

}  // namespace forms
