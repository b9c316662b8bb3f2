/*
 * Carries a form from load through showing, modal running and hiding to unload, and keeps its
 * outer geometry in the application's scale mode. The flags loaded_, visible_ and everShown_ and
 * the modal result steer this path. Events raised on the way may change them, so the code checks
 * them again after raising. Peers are made at the first show and dropped at unload; between the
 * two, setters store a value first and then notify the peer. The application keeps the shared
 * lists of forms, activation order and modal forms.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/buttons.h"
#include "platform/forms/input.h"
#include "platform/forms/layout.h"
#include "platform/forms/menu.h"

namespace forms {

namespace {

// Nominal frames in 96-dpi pixels: borders on both sides, and the caption bar
// on top for the kinds that have one.
constexpr int kMenuBarPixels = 20;

// Each pair is the total width and height the frame adds, so a Sizable form loses 8 pixels across,
// not 8 on each side.
FrameSize framePixels(BorderStyle style) {
    switch (style) {
    case BorderStyle::None: return {0, 0};
    case BorderStyle::FixedSingle: return {6, 28};
    case BorderStyle::Sizable: return {8, 30};
    case BorderStyle::FixedDialog: return {6, 28};
    case BorderStyle::FixedToolWindow: return {6, 22};
    case BorderStyle::SizableToolWindow: return {8, 24};
    }
    return {0, 0};
}

// At 96 dpi a pixel is 15 twips (1440 / 96).
int toUnits(int pixels, ScaleMode mode) { return mode == ScaleMode::Twips ? pixels * 15 : pixels; }

}  // namespace

// A Sizable form with a menu bar has a frame of 8 by 30 + 20 = 50 pixels, or 120 by 750 twips.
FrameSize nominalFrame(BorderStyle style, bool menuBar, ScaleMode mode) {
    FrameSize px = framePixels(style);
    if (menuBar) px.height += kMenuBarPixels;
    return {toUnits(px.width, mode), toUnits(px.height, mode)};
}

Form::Form(Application& app, std::string name, FormDesign d)
    : app_(app),
      name_(std::move(name)),
      caption_(std::move(d.caption)),
      left_(d.left.value_or(0)),
      top_(d.top.value_or(0)),
      borderStyle_(d.borderStyle),
      controlBox_(d.controlBox),
      minButton_(d.minButton),
      maxButton_(d.maxButton),
      windowState_(d.windowState),
      enabled_(d.enabled),
      centerOnScreen_(d.centerOnScreen),
      placed_(d.left.has_value() || d.top.has_value()),
      helpContextID_(d.helpContextID),
      tag_(std::move(d.tag)),
      icon_(std::move(d.icon)),
      font_(std::move(d.font)),
      foreColor_(d.foreColor),
      backColor_(d.backColor),
      mousePointer_(d.mousePointer) {
    // The design gives the client area while width_ and height_ are outer sizes: a client width of
    // 400 pixels with a Sizable border gives 408. The form has no controls yet, so no menu bar is
    // counted.
    FrameSize frame = nominalFrame(borderStyle_, false, app.scaleMode());
    width_ = d.clientWidth + frame.width;
    height_ = d.clientHeight + frame.height;
    app_.registerForm(*this);
}

Form::~Form() {
    // The controls are gone already, each with its own peer.
    peer_.reset();
    // A form that went through unload or discard was unregistered there already, so unregisterForm
    // must accept the same form twice.
    app_.unregisterForm(*this);
}

void Form::notify(Property property) const {
    if (peer_) peer_->changed(property);
}

// ---- life ---------------------------------------------------------------------

void Form::load() {
    if (loaded_) return;
    // Set before the event, so that a Load handler which calls Show or load does not raise Load
    // again.
    loaded_ = true;
    app_.raise(Load);
}

// Returns false only when the Unload handler cancels, and a cancel no longer counts once the
// program has ended. A form that is not loaded reports success without an event.
bool Form::unload() {
    if (!loaded_) return true;
    bool cancel = false;
    app_.raise(Unload, cancel);
    if (!loaded_) return true;  // the handler ended the program
    if (cancel && !app_.ended()) return false;
    loaded_ = false;
    if (visible_) {
        // Cleared directly and not through Hide: the peer is dropped a moment later and gets no
        // Visible notice.
        visible_ = false;
        app_.formHidden(*this, false);
    }
    dropPeers();
    app_.unregisterForm(*this);
    if (release_) {
        // Moved to a local first, so the callback stays alive even if it gets rid of the form that
        // held it. Nothing of the form may be touched after the call.
        auto release = std::move(release_);
        release();
    }
    return true;
}

// ---- showing ------------------------------------------------------------------

Form* Form::opener() const {
    // Prefers the active form, then searches activationOrder_ from its back for a visible form
    // other than this one. Null when there is none.
    Form* active = app_.activeForm_;
    if (active != nullptr && active != this && active->visible_) return active;
    const auto& order = app_.activationOrder_;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (*it != this && (*it)->visible_) return *it;
    return nullptr;
}

void Form::firstShow() {
    // Must be set before raiseResize at the end, which does nothing for a form never shown.
    everShown_ = true;
    // centerOnScreen_ wins over a given position; without it a placed form stays where it is, and
    // any other is centred over its opener, if there is one.
    if (centerOnScreen_) {
        int sw = app_.Screen().Width(), sh = app_.Screen().Height();
        // Screen sizes come in twips, so they are divided by 15 for a form measured in pixels.
        if (app_.scaleMode() == ScaleMode::Pixels) sw /= 15, sh /= 15;
        left_ = (sw - width_) / 2;
        top_ = (sh - height_) / 2;
    } else if (Form* over = placed_ ? nullptr : opener()) {
        // Never above or left of the screen, where its title bar could not be reached.
        left_ = std::max(0, over->left_ + (over->width_ - width_) / 2);
        top_ = std::max(0, over->top_ + (over->height_ - height_) / 2);
    }
    // The peers are made once the position is settled, so they can read the final geometry, and
    // they exist before the first Visible notice and Resize.
    createPeers();
    notify(Property::Visible);
    raiseResize();
}

void Form::Show() {
    load();
    // The Load handler may have unloaded the form again.
    if (!loaded_) return;
    if (!visible_) {
        visible_ = true;
        if (!everShown_) firstShow();
        else notify(Property::Visible);
    }
    // Handlers run by the first show may have hidden, disabled or unloaded the form, so all three
    // are checked again before it is activated.
    if (loaded_ && visible_ && enabled_) app_.activate(this);
}

int Form::ShowModal() {
    load();
    if (!loaded_) return mrCancel;
    // Cleared after load and before Show: a result set by the Load handler is dropped, while one
    // set by a Resize handler during Show counts.
    modalResult_ = mrNone;
    struct ModalGuard {
        Form& form;
        explicit ModalGuard(Form& f) : form(f) {
            form.modal_ = true;
            form.app_.modalStack_.push_back(&form);
        }
        // Runs on every way out, exceptions included. It searches for the form and does not pop
        // the last entry, so the order in which modal forms end does not matter.
        ~ModalGuard() {
            auto& stack = form.app_.modalStack_;
            stack.erase(std::remove(stack.begin(), stack.end(), &form), stack.end());
            form.modal_ = false;
        }
    } guard(*this);
    Show();
    // Skipped when a handler has already set a result, hidden the form or unloaded it during Show.
    if (!modalDone()) app_.runModal(*this);
    // The guard is still alive here, so the form is still marked modal and on the modal stack
    // while it is being hidden.
    if (loaded_ && visible_) Hide();
    // A form that was hidden or unloaded without a result counts as cancelled.
    return modalResult_ != mrNone ? modalResult_ : mrCancel;
}

void Form::Hide() {
    if (!visible_) return;
    // Changed before the notice, so the peer reads the new state and a nested Hide returns at
    // once.
    visible_ = false;
    notify(Property::Visible);
    app_.formHidden(*this, true);
}

bool Form::modalDone() const { return !loaded_ || !visible_ || modalResult_ != mrNone; }

void Form::ModalResult(int v) {
    modalResult_ = v;
    notify(Property::ModalResult);
}

void Form::Visible(bool v) {
    if (v) Show();
    else Hide();
}

// ---- geometry -------------------------------------------------------------------

void Form::setGeometry(int left, int top, int width, int height) {
    // Compared before the fields are overwritten. A move alone raises no Resize, and a change of
    // both width and height raises just one.
    bool sized = width != width_ || height != height_;
    if (left != left_) left_ = left, notify(Property::Left);
    if (top != top_) top_ = top, notify(Property::Top);
    if (width != width_) width_ = width, notify(Property::Width);
    if (height != height_) height_ = height, notify(Property::Height);
    if (sized) raiseResize();
}

void Form::raiseResize() {
    // A never-shown form has no window yet: geometry set on it raises nothing.
    if (!everShown_ || !loaded_) return;
    // Docked controls are laid out first, so a Resize handler sees them at their new places.
    layoutAligned();
    app_.raise(Resize);
}

void Form::layoutAligned() { layoutDocked(*this, ScaleWidth(), ScaleHeight()); }

void Form::Left(int v) {
    // Marks the position as chosen, so the first show does not centre the form over its opener.
    placed_ = true;
    setGeometry(v, top_, width_, height_);
}
void Form::Top(int v) {
    placed_ = true;
    setGeometry(left_, v, width_, height_);
}
void Form::Width(int v) { setGeometry(left_, top_, v, height_); }
void Form::Height(int v) { setGeometry(left_, top_, width_, v); }
void Form::Move(int left, int top, std::optional<int> width, std::optional<int> height) {
    placed_ = true;
    setGeometry(left, top, width.value_or(width_), height.value_or(height_));
}

int Form::ScaleWidth() const {
    return std::max(0, width_ - nominalFrame(borderStyle_, hasMenuBar(), app_.scaleMode()).width);
}
int Form::ScaleHeight() const {
    // A Sizable form 480 pixels high with a menu bar has 480 - 50 = 430 left. The clamp keeps a
    // form smaller than its frame at 0.
    return std::max(0, height_ - nominalFrame(borderStyle_, hasMenuBar(), app_.scaleMode()).height);
}

bool Form::hasMenuBar() const {
    // Looked up anew on each call, so the client height follows as soon as the form gains its
    // first menu title.
    for (Control* c : controls_)
        if (c->kind() == ControlKind::Menu && static_cast<Menu*>(c)->isTitle()) return true;
    return false;
}

void Form::WindowState(int v) {
    if (v == windowState_ || v < vbNormal || v > vbMaximized) return;
    int old = windowState_;
    windowState_ = v;
    notify(Property::WindowState);
    if (v == vbMaximized) {
        // The normal bounds must be saved before the next lines overwrite them with the screen
        // size.
        restoredLeft_ = left_, restoredTop_ = top_, restoredWidth_ = width_, restoredHeight_ = height_;
        int sw = app_.Screen().Width(), sh = app_.Screen().Height();
        if (app_.scaleMode() == ScaleMode::Pixels) sw /= 15, sh /= 15;
        // All four fields are set before the first notice, so a peer that reads the whole
        // rectangle on any of them gets the new one.
        left_ = 0, top_ = 0, width_ = sw, height_ = sh;
        notify(Property::Left), notify(Property::Top), notify(Property::Width), notify(Property::Height);
        raiseResize();
        return;
    }
    // Saved bounds come back only on the direct step from maximized to normal. Minimizing changes
    // no bounds but still raises Resize.
    if (v == vbNormal && old == vbMaximized) {
        left_ = restoredLeft_, top_ = restoredTop_, width_ = restoredWidth_, height_ = restoredHeight_;
        notify(Property::Left), notify(Property::Top), notify(Property::Width), notify(Property::Height);
    }
    raiseResize();
}

// ---- properties -----------------------------------------------------------------

void Form::Caption(std::string v) {
    // An equal value is dropped without a notice, as in the setters below, so a peer that writes
    // back what it shows starts no loop.
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
}

void Form::Enabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    notify(Property::Enabled);
}

void Form::MousePointer(int v) {
    if (v == mousePointer_) return;
    mousePointer_ = v;
    notify(Property::MousePointer);
}

void Form::HelpContextID(int v) {
    if (v == helpContextID_) return;
    helpContextID_ = v;
    notify(Property::HelpContextID);
}

void Form::Tag(std::string v) {
    if (v == tag_) return;
    tag_ = std::move(v);
    notify(Property::Tag);
}

void Form::Icon(std::string v) {
    if (v == icon_) return;
    icon_ = std::move(v);
    notify(Property::Icon);
}

void Form::BackColor(Color v) {
    if (v == backColor_) return;
    backColor_ = v;
    notify(Property::BackColor);
}

// ---- focus --------------------------------------------------------------------------

bool Form::SetFocus() {
    // Unlike Show, this neither loads nor shows the form; it fails instead.
    if (!loaded_ || !visible_ || !enabled_) return false;
    app_.activate(this);
    return true;
}

bool Form::isActive() const { return app_.activeForm() == this; }

bool Form::PopupMenu(Menu& menu, std::optional<int> x, std::optional<int> y) {
    if (!loaded_ || !visible_ || !menu.hasItems() || &menu.form() != this) return false;
    // Raised before the menu pops up, so the handler can still enable, check or hide its items.
    app_.raise(menu.Click);
    app_.popup(menu, x, y);
    return true;
}

// ---- the design -----------------------------------------------------------------------

Control* Form::control(std::string_view name, int index) const {
    // Both name and index must match: an element of a control array is found only by its own
    // index, and -1 finds only a control outside an array.
    for (Control* c : controls_)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

Menu* Form::menu(std::string_view name, int index) const {
    Control* c = control(name, index);
    // The kind is checked before the cast, so the name of a control that is no menu gives null.
    return c && c->kind() == ControlKind::Menu ? static_cast<Menu*>(c) : nullptr;
}

std::vector<Menu*> Form::menuTitles() const {
    std::vector<Menu*> titles;
    for (Control* c : controls_)
        if (c->kind() == ControlKind::Menu && static_cast<Menu*>(c)->isTitle()) titles.push_back(static_cast<Menu*>(c));
    return titles;
}

CommandButton* Form::defaultButton() const {
    // The first match in controls_ order wins if several buttons have Default set.
    for (Control* c : controls_)
        if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->Default())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

CommandButton* Form::cancelButton() const {
    for (Control* c : controls_)
        if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->Cancel())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

// ---- peers ------------------------------------------------------------------------------

void Form::createPeers() {
    PeerFactory* factory = app_.peerFactory();
    // Without a factory the form runs with no peers and notify does nothing. An existing form peer
    // means the set was already made.
    if (!factory || peer_) return;
    peer_ = factory->createPeer(*this);
    for (Control* c : controls_) c->peer_ = factory->createPeer(*c);
}

void Form::dropPeers() {
    // The reverse of creation: controls from last to first, then the form, whose peer was there
    // before theirs.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) (*it)->peer_.reset();
    peer_.reset();
}

// ---- slots --------------------------------------------------------------------------------

FormSlotBase::FormSlotBase(Application& app) : app_(app) { app_.registerSlot(*this); }
FormSlotBase::~FormSlotBase() { app_.unregisterSlot(*this); }

void FormSlotBase::adopt(Form& form, std::function<void()> release) {
    // Set before load, because a Load handler may unload the form at once and unload needs the
    // callback then.
    form.release_ = std::move(release);
    form.load();
}

void FormSlotBase::collect() { app_.collectGarbage(); }

// Hands ownership of the form to the application.
void FormSlotBase::bury(std::unique_ptr<Form> form) { app_.bury(std::move(form)); }

// Takes a form down without asking: no Unload event, no chance to cancel and no formHidden call.
void FormSlotBase::discard(Form& form) {
    form.loaded_ = false;
    form.visible_ = false;
    // Emptied so that no later step can call back for a form already discarded.
    form.release_ = nullptr;
    form.dropPeers();
    form.app_.unregisterForm(form);
}

}  // namespace forms
