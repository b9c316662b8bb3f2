// Push buttons, check boxes and option buttons.
#pragma once

#include "platform/forms/control.h"

namespace forms {

// The standard kinds of setup's bitmap buttons: their caption and picture come
// with the kind, and pressing one closes a modal form with its result.
enum class ButtonKind { Custom, OK, Cancel };

class CommandButton : public Control {
public:
    struct Design {
        std::string caption = {};
        bool isDefault = false;  // Enter presses it
        bool isCancel = false;   // Esc presses it
        ButtonKind buttonKind = ButtonKind::Custom;
        int modalResult = mrNone;  // given to the form when pressed; the kinds bring theirs
        std::string picture = {};  // picture id, drawn by the backend
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, true);
    };
    CommandButton(Container& parent, std::string name, Design design, int index = -1);
    CommandButton(Container& parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    bool Default() const { return default_; }
    // Making one button the default takes the role from the form's other buttons.
    void Default(bool v);
    bool Cancel() const { return cancel_; }
    void Cancel(bool v);
    ButtonKind buttonKind() const { return buttonKind_; }
    int ModalResult() const { return modalResult_; }
    void ModalResult(int v) { modalResult_ = v; }
    const std::string& Picture() const { return picture_; }
    void Picture(std::string v);
    bool focusable() const override { return true; }
    char accessKey() const override;

    // What a user's press does: a modal result to the form, then Click.
    void press();

private:
    std::string caption_;
    bool default_, cancel_;
    ButtonKind buttonKind_;
    int modalResult_;
    std::string picture_;
};

class CheckBox : public Control {
public:
    struct Design {
        std::string caption = {};
        int value = 0;  // 0 unchecked, 1 checked, 2 greyed
        Alignment alignment = Alignment::Left;
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, true);
    };
    CheckBox(Container& parent, std::string name, Design design, int index = -1);
    CheckBox(Container& parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    int Value() const { return value_; }
    // Raises Click when the value changes; fails outside 0..2.
    bool Value(int v);
    // Right: the caption left of the box.
    Alignment alignment() const { return alignment_; }
    bool focusable() const override { return true; }
    char accessKey() const override;

private:
    std::string caption_;
    int value_;
    Alignment alignment_;
};

// Option buttons of one container form one group.
class OptionButton : public Control {
public:
    struct Design {
        std::string caption = {};
        bool value = false;
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, true);
    };
    OptionButton(Container& parent, std::string name, Design design, int index = -1);
    OptionButton(Container& parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    bool Value() const { return value_; }
    // True raises Click (when it was False) and clears the other buttons of the
    // same container without raising theirs.
    void Value(bool v);
    bool focusable() const override { return true; }
    char accessKey() const override;

private:
    std::string caption_;
    bool value_;
};

}  // namespace forms
