/*
 * Holds a box's bytes in a text store and its selection as byte offsets that must stay inside the
 * text. A change of text runs in one order: the store, the selection fields, the peer's
 * textReplaced, the Selection notice, textChanged, and last Change. By the time a peer or a
 * handler runs, text and selection therefore agree. Typed or programmed replacements go through
 * replaceQuietly, while setting the whole text and loading by pieces follow the same order on
 * their own.
 */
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
        // Stops before a sequence that would cross the limit: "aé" is 3 bytes, so with maxBytes 2
        // the walk reaches 1, sees the next end at 3 and keeps "a".
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

EditControl::EditControl(Container& parent, std::string name, const CommonDesign& design, ControlKind kind, int index,
                         std::string text, int maxLength, bool locked)
    : Control(parent, std::move(name), design, kind, index), maxLength_(maxLength), locked_(locked) {
    // The cut is a prefix of text itself, so shrinking the string to its size is enough. A
    // maxLength_ of 0 means no limit.
    if (maxLength_ > 0) text.resize(cutToWholeCharacters(text, static_cast<std::size_t>(maxLength_)).size());
    store_ = std::make_unique<GapBuffer>(std::move(text));
}

std::unique_ptr<TextStore> EditControl::exchangeStore(std::unique_ptr<TextStore> store) {
    // A null store becomes an empty one, because the other methods use store_ without checking it.
    if (!store) store = std::make_unique<GapBuffer>();
    store_.swap(store);
    return store;
}

bool EditControl::replaceQuietly(std::size_t start, std::size_t length, std::string_view inserted) {
    // A piece of the box's own text must survive the replacement it takes part in.
    std::string own;
    if (store_->overlaps(inserted)) {
        own.assign(inserted);
        inserted = own;
    }
    const std::size_t size = store_->size();
    // The start is clamped first so that size - start cannot wrap below zero. With 10 bytes, start
    // 8 and length 5 become 8 and 2; start 12 becomes 10 with length 0, an append.
    start = std::min(start, size);
    length = std::min(length, size - start);
    // Replacing "abc" by "abc" is no change: the peer gets no textReplaced and the caller raises
    // no Change, but the caret still moves behind the range.
    bool changed = length != inserted.size() || !store_->matches(start, inserted);
    // The selection moves with the text, before the peer hears of either: a
    // peer that shows the new text reads the selection too, and the old one
    // may lie beyond the new text's end.
    std::size_t caretAt = start + inserted.size();
    const bool selectionMoves = selStart_ != caretAt || selLength_ != 0;
    if (changed) store_->replace(start, length, inserted);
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

bool EditControl::loadByPieces(std::size_t sizeHint, const PieceSource& next, const SourceComplete& complete) {
    // Taken before the load, since the peer is later told how many old bytes went away.
    const std::size_t oldLength = store_->size();
    // A store may have shown other bytes on the way: after a load that did
    // not come whole (a source that stopped short or threw), its peer shows
    // the selection that is still the box's.
    bool loaded = false;
    try {
        loaded = store_->loadByPieces(sizeHint, next, complete);
    } catch (...) {
        notify(Property::Selection);
        throw;
    }
    if (!loaded) {
        notify(Property::Selection);
        return false;
    }
    const bool selectionMoves = selStart_ != 0 || selLength_ != 0;
    selStart_ = 0;
    selLength_ = 0;
    caretAtStart_ = false;
    // Only lengths are looked at here: loading the same bytes again counts as a change, and only
    // empty to empty stays silent.
    const bool changed = oldLength > 0 || store_->size() > 0;
    if (changed && peer()) peer()->textReplaced(0, oldLength, Text());
    if (selectionMoves) notify(Property::Selection);
    if (changed) {
        textChanged();
        app().raise(Change);
    }
    return true;
}

void EditControl::Text(std::string_view v) {
    if (maxLength_ > 0) v = cutToWholeCharacters(v, static_cast<std::size_t>(maxLength_));
    const std::size_t oldLength = store_->size();
    // An equal text returns before the selection is touched, so the caret goes to the start only
    // when the text really changes.
    if (v.size() == oldLength && store_->matches(0, v)) return;
    std::string own;
    if (store_->overlaps(v)) {
        own.assign(v);
        v = own;
    }
    store_->replace(0, oldLength, v);
    const bool selectionMoves = selStart_ != 0 || selLength_ != 0;
    if (selectionMoves) {
        selStart_ = 0;
        selLength_ = 0;
        caretAtStart_ = false;
    }
    if (peer()) peer()->textReplaced(0, oldLength, v);
    if (selectionMoves) notify(Property::Selection);
    textChanged();
    app().raise(Change);
}

void EditControl::SelStart(long v) {
    std::size_t start = v < 0 ? 0 : std::min(static_cast<std::size_t>(v), store_->size());
    if (start == selStart_ && selLength_ == 0) return;
    selStart_ = start;
    selLength_ = 0;
    caretAtStart_ = false;
    notify(Property::Selection);
}

void EditControl::SelLength(long v) {
    // The subtraction relies on selStart_ never lying beyond the text. With 10 bytes and SelStart
    // 7, a length of 5 becomes 3.
    std::size_t length = v < 0 ? 0 : std::min(static_cast<std::size_t>(v), store_->size() - selStart_);
    if (length == selLength_) return;
    selLength_ = length;
    caretAtStart_ = false;
    notify(Property::Selection);
}

std::string EditControl::SelText() const { return store_->copy(selStart_, selLength_); }

void EditControl::SelText(std::string_view v) {
    if (maxLength_ > 0) {
        std::size_t kept = store_->size() - selLength_;
        // The selected bytes make room for the new ones: MaxLength 10, 9 bytes of text and 2
        // selected keep 7 and leave room for 3. When the kept bytes already fill the limit, room
        // is 0 and the selection is just deleted.
        std::size_t room = static_cast<std::size_t>(maxLength_) > kept ? static_cast<std::size_t>(maxLength_) - kept : 0;
        v = cutToWholeCharacters(v, room);
    }
    replaceRange(selStart_, selLength_, v);
}

void EditControl::select(long start, long length, bool caretAtStart) {
    std::size_t s = start < 0 ? 0 : std::min(static_cast<std::size_t>(start), store_->size());
    std::size_t l = length < 0 ? 0 : std::min(static_cast<std::size_t>(length), store_->size() - s);
    // An empty selection has no moving end, so the flag is set only with a length above 0;
    // otherwise two equal carets could compare as different.
    bool atStart = l > 0 && caretAtStart;
    if (s == selStart_ && l == selLength_ && atStart == caretAtStart_) return;
    selStart_ = s;
    selLength_ = l;
    caretAtStart_ = atStart;
    notify(Property::Selection);
}

void EditControl::MaxLength(int v) {
    if (v == maxLength_) return;
    // A negative limit is stored as 0, no limit. Text already in the box is not cut.
    maxLength_ = v < 0 ? 0 : v;
    notify(Property::MaxLength);
}

void EditControl::Locked(bool v) {
    if (v == locked_) return;
    locked_ = v;
    notify(Property::Locked);
}

}  // namespace forms
