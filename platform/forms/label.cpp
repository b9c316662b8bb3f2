/*
 * Parses "&" markers in captions and keeps a label's width in step with its text. Construction and
 * changes to caption, auto-size or word wrap all end in fitCaption, which measures the text as
 * displayed, without markers. Setters ignore an unchanged value; otherwise they store it before
 * notifying.
 */
#include "platform/forms/label.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/runtime/text.h"

namespace forms {

char accessKeyOf(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // Both characters of "&&" are skipped, so "A&&B&c" gives 'C', not 'B'. A trailing "&" has
        // no successor and marks nothing.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return runtime::AsciiUpper(caption[i + 1]);
    }
    return 0;
}

std::string displayCaption(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Steps onto the character after the marker, which is then copied even if it is "&"; a
        // lone final "&" is dropped.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        else if (caption[i] == '&') continue;
        out += caption[i];
    }
    return out;
}

Control* labelledControl(const Control& label) {
    bool after = false;
    for (Control* c : label.form().tabOrder()) {
        // Tested before the label itself is matched, so the search can only return a later
        // control.
        if (after && c->focusable()) return c;
        if (c == &label) after = true;
    }
    return nullptr;
}

Label::Label(Container& parent, std::string name) : Label(parent, std::move(name), Design{}) {}

Label::Label(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::Label, index),
      caption_(std::move(d.caption)),
      alignment_(d.alignment),
      autoSize_(d.autoSize),
      backStyle_(d.backStyle),
      wordWrap_(d.wordWrap),
      borderStyle_(d.borderStyle) {
    fitCaption();
}

void Label::fitCaption() {
    if (!autoSize_ || wordWrap_ || !app().realTextMetrics || !app().textWidth) return;
    const int width = app().textWidth(displayCaption(caption_), Font());
    if (width == Width()) return;
    // Uses the old width, so it must precede setGeometry. Left 100, width 50, growing to 80:
    // right-aligned moves to 70, centred to 85.
    const int left = alignment_ == Alignment::Right    ? Left() + Width() - width
                     : alignment_ == Alignment::Center ? Left() + (Width() - width) / 2
                                                       : Left();
    setGeometry(left, Top(), width, Height());
}

void Label::Caption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
    // Fits before raising Change, so handlers see the new width.
    fitCaption();
    app().raise(Change);
}

void Label::setAlignment(Alignment v) {
    if (v == alignment_) return;
    alignment_ = v;
    notify(Property::Alignment);
}

void Label::AutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    notify(Property::AutoSize);
    fitCaption();
}

void Label::BackStyle(int v) {
    if (v == backStyle_) return;
    backStyle_ = v;
    notify(Property::BackStyle);
}

void Label::WordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    notify(Property::WordWrap);
    fitCaption();
}

char Label::accessKey() const { return accessKeyOf(caption_); }

}  // namespace forms
