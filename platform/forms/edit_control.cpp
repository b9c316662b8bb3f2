#include "platform/forms/edit_control.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/utf8.h"

namespace forms {

std::string_view cutToWholeCharacters(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end + utf8::sequenceLength(text, end);
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

EditControl::EditControl(Container& parent, std::string name, const CommonDesign& design, ControlKind kind, int index,
                         std::string text, int maxLength, bool locked)
    : Control(parent, std::move(name), design, kind, index), maxLength_(maxLength), locked_(locked) {
    text_ = maxLength_ > 0 ? std::string(cutToWholeCharacters(text, static_cast<std::size_t>(maxLength_)))
                           : std::move(text);
}

bool EditControl::replaceQuietly(std::size_t start, std::size_t length, std::string_view inserted) {
    // A piece of the box's own text must survive the replacement it takes part in.
    std::string own;
    if (!inserted.empty() && inserted.data() >= text_.data() && inserted.data() < text_.data() + text_.size()) {
        own.assign(inserted);
        inserted = own;
    }
    start = std::min(start, text_.size());
    length = std::min(length, text_.size() - start);
    bool changed = std::string_view(text_).substr(start, length) != inserted;
    // The selection moves with the text, before the peer hears of either: a
    // peer that shows the new text reads the selection too, and the old one
    // may lie beyond the new text's end.
    std::size_t caretAt = start + inserted.size();
    const bool selectionMoves = selStart_ != caretAt || selLength_ != 0;
    if (changed) text_.replace(start, length, inserted);
    if (selectionMoves) {
        selStart_ = caretAt;
        selLength_ = 0;
        caretAtStart_ = false;
    }
    if (changed && peer()) peer()->textReplaced(start, length, inserted);
    if (selectionMoves) notify(Property::Selection);
    if (changed) textChanged();
    return changed;
}

void EditControl::replaceRange(std::size_t start, std::size_t length, std::string_view inserted) {
    if (replaceQuietly(start, length, inserted)) app().raise(Change);
}

void EditControl::Text(std::string_view v) {
    if (maxLength_ > 0) v = cutToWholeCharacters(v, static_cast<std::size_t>(maxLength_));
    if (v == text_) return;
    std::size_t oldLength = text_.size();
    text_.assign(v);
    const bool selectionMoves = selStart_ != 0 || selLength_ != 0;
    if (selectionMoves) {
        selStart_ = 0;
        selLength_ = 0;
        caretAtStart_ = false;
    }
    if (peer()) peer()->textReplaced(0, oldLength, text_);
    if (selectionMoves) notify(Property::Selection);
    textChanged();
    app().raise(Change);
}

void EditControl::SelStart(long v) {
    std::size_t start = v < 0 ? 0 : std::min(static_cast<std::size_t>(v), text_.size());
    if (start == selStart_ && selLength_ == 0) return;
    selStart_ = start;
    selLength_ = 0;
    caretAtStart_ = false;
    notify(Property::Selection);
}

void EditControl::SelLength(long v) {
    std::size_t length = v < 0 ? 0 : std::min(static_cast<std::size_t>(v), text_.size() - selStart_);
    if (length == selLength_) return;
    selLength_ = length;
    caretAtStart_ = false;
    notify(Property::Selection);
}

std::string EditControl::SelText() const { return text_.substr(selStart_, selLength_); }

void EditControl::SelText(std::string_view v) {
    if (maxLength_ > 0) {
        std::size_t kept = text_.size() - selLength_;
        std::size_t room = static_cast<std::size_t>(maxLength_) > kept ? static_cast<std::size_t>(maxLength_) - kept : 0;
        v = cutToWholeCharacters(v, room);
    }
    replaceRange(selStart_, selLength_, v);
}

void EditControl::select(long start, long length, bool caretAtStart) {
    std::size_t s = start < 0 ? 0 : std::min(static_cast<std::size_t>(start), text_.size());
    std::size_t l = length < 0 ? 0 : std::min(static_cast<std::size_t>(length), text_.size() - s);
    bool atStart = l > 0 && caretAtStart;
    if (s == selStart_ && l == selLength_ && atStart == caretAtStart_) return;
    selStart_ = s;
    selLength_ = l;
    caretAtStart_ = atStart;
    notify(Property::Selection);
}

void EditControl::MaxLength(int v) {
    if (v == maxLength_) return;
    maxLength_ = v < 0 ? 0 : v;
    notify(Property::MaxLength);
}

void EditControl::Locked(bool v) {
    if (v == locked_) return;
    locked_ = v;
    notify(Property::Locked);
}

}  // namespace forms
