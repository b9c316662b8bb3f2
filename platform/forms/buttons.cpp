/*
 * Keeps the state of push buttons, check boxes and option buttons, and turns changes of it into
 * notifications and Click events. The setters here share one pattern: an equal value returns at
 * once, otherwise the field is stored first and notify follows, so the new state is already
 * readable when it runs. Exclusive roles are kept by walking other controls: the whole form for
 * the default and cancel buttons, the children of one container for option buttons.
 */
#include "platform/forms/buttons.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace forms {

namespace {

// Fills in only what the design left empty, so explicit texts and results win over the kind's. An
// OK button designed with the caption "Save" keeps it and gets the picture "button:ok" and mrOK.
// The role is not optional: the kind turns on isDefault or isCancel even when the design says
// false.
CommandButton::Design withKind(CommandButton::Design d) {
    switch (d.buttonKind) {
    case ButtonKind::OK:
        if (d.caption.empty()) d.caption = "OK";
        if (d.picture.empty()) d.picture = "button:ok";
        if (d.modalResult == mrNone) d.modalResult = mrOK;
        d.isDefault = true;
        break;
    case ButtonKind::Cancel:
        if (d.caption.empty()) d.caption = "Cancel";
        if (d.picture.empty()) d.picture = "button:cancel";
        if (d.modalResult == mrNone) d.modalResult = mrCancel;
        d.isCancel = true;
        break;
    case ButtonKind::Custom:
        break;
    }
    return d;
}

}  // namespace

CommandButton::CommandButton(Container& parent, std::string name) : CommandButton(parent, std::move(name), Design{}) {}
CommandButton::CommandButton(Container& parent, std::string name, Design design, int index)
    : Control(parent, std::move(name), commonOf(design), ControlKind::CommandButton, index) {
    Design d = withKind(std::move(design));
    caption_ = std::move(d.caption);
    // Both roles must hold false before the setters below run, because those compare with the
    // current value. Going through the setters also takes the role from a button built earlier.
    default_ = false;
    cancel_ = false;
    buttonKind_ = d.buttonKind;
    modalResult_ = d.modalResult;
    picture_ = std::move(d.picture);
    if (d.isDefault) Default(true);
    if (d.isCancel) Cancel(true);
}

void CommandButton::Caption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
}

void CommandButton::Default(bool v) {
    if (v == default_) return;
    // The nested call passes false and so skips this loop, which ends the recursion. The old
    // default gives up its role before this button takes it.
    if (v)
        for (Control* c : form().controls())
            if (c != this && c->kind() == ControlKind::CommandButton) static_cast<CommandButton*>(c)->Default(false);
    default_ = v;
    notify(Property::Default);
}

void CommandButton::Cancel(bool v) {
    if (v == cancel_) return;
    if (v)
        for (Control* c : form().controls())
            if (c != this && c->kind() == ControlKind::CommandButton) static_cast<CommandButton*>(c)->Cancel(false);
    cancel_ = v;
    notify(Property::Cancel);
}

void CommandButton::Picture(std::string v) {
    if (v == picture_) return;
    picture_ = std::move(v);
    notify(Property::Picture);
}

char CommandButton::accessKey() const { return accessKeyOf(caption_); }

// With mrNone the form's own result stays untouched and the press is just a Click.
void CommandButton::press() {
    // The modal result goes to the form before Click runs, so the handler may
    // still change it; the modal loop ends after the handler returns.
    if (modalResult_ != mrNone) form().ModalResult(modalResult_);
    app().raise(Click);
}

CheckBox::CheckBox(Container& parent, std::string name) : CheckBox(parent, std::move(name), Design{}) {}
CheckBox::CheckBox(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::CheckBox, index),
      caption_(std::move(d.caption)),
      value_(d.value),
      alignment_(d.alignment) {}

void CheckBox::Caption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
}

bool CheckBox::Value(int v) {
    // Setting 3 returns false and changes nothing, while setting the current value returns true
    // without a Click.
    if (v < 0 || v > 2) return false;
    if (v == value_) return true;
    value_ = v;
    notify(Property::Value);
    app().raise(Click);
    return true;
}

char CheckBox::accessKey() const { return accessKeyOf(caption_); }

OptionButton::OptionButton(Container& parent, std::string name) : OptionButton(parent, std::move(name), Design{}) {}
OptionButton::OptionButton(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::OptionButton, index),
      caption_(std::move(d.caption)),
      value_(d.value) {}

void OptionButton::Caption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
}

void OptionButton::Value(bool v) {
    if (v == value_) return;
    value_ = v;
    notify(Property::Value);
    // Clearing a button ends here without Click, which can leave the group with none set.
    if (!v) return;
    for (Control* sibling : container().children()) {
        if (sibling == this || sibling->kind() != ControlKind::OptionButton) continue;
        auto* other = static_cast<OptionButton*>(sibling);
        // The loop goes on after a hit, so if the design set several buttons, all but this one are
        // cleared.
        if (other->value_) {
            other->value_ = false;
            other->notify(Property::Value);
        }
    }
    // Raised last, so the handler finds the rest of the group already cleared.
    app().raise(Click);
}

char OptionButton::accessKey() const { return accessKeyOf(caption_); }

}  // namespace forms
