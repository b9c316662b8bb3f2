// Label: a caption whose "&" marks an access key for the next control in tab order.
#pragma once

#include "platform/forms/control.h"

namespace forms {

class Label : public Control {
public:
    struct Design {
        std::string caption = {};
        Alignment alignment = Alignment::Left;
        bool autoSize = false;
        int backStyle = 1;  // 0 transparent, 1 opaque
        bool wordWrap = false;
        int borderStyle = 0;  // 0 none, 1 fixed single
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, false);
    };
    Label(Container& parent, std::string name, Design design, int index = -1);
    Label(Container& parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment v);
    bool AutoSize() const { return autoSize_; }
    void AutoSize(bool v);
    int BackStyle() const { return backStyle_; }
    void BackStyle(int v);
    bool WordWrap() const { return wordWrap_; }
    void WordWrap(bool v);
    int BorderStyle() const { return borderStyle_; }
    char accessKey() const override;

    Event<> Change;

private:
    void fontChanged() override { fitCaption(); }
    // An auto-sized one-line label is as wide as its caption, measured with the
    // application's text metrics; it grows away from the side it is aligned to.
    void fitCaption();

    std::string caption_;
    Alignment alignment_;
    bool autoSize_;
    int backStyle_;
    bool wordWrap_;
    int borderStyle_;
};

// The access key of a caption: the character after a single "&" ("&&" shows
// "&"), upper-cased when it is an ASCII letter; 0 when there is none.
char accessKeyOf(std::string_view caption);
// The caption as shown: "&" markers removed, "&&" shown as "&".
std::string displayCaption(std::string_view caption);
// The field a label's access key leads to by the design's tab order: the
// next control after it of a kind that can hold the focus, whatever its state
// now. nullptr when none follows.
Control* labelledControl(const Control& label);

}  // namespace forms
