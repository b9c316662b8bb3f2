// What text boxes and the edit part of combo boxes share: bytes, a selection,
// range replacement and the Change event.
//
// The document box may hold 100 MB: every edit is a range replacement in the
// box's text store (no whole-text copies or moves per keystroke) and the peer
// is told each one. A backend may hand the box a store of its own that keeps
// the bytes in its view, so that they are held once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/forms/text_store.h"

namespace forms {

class EditControl : public Control {
public:
    // The peer may hold the store's bytes and hand them back as it goes.
    ~EditControl() override { dropPeer(); }

    // The whole text as one span, valid until the next change. Code that
    // looks at a few bytes near a place uses store() instead: handing out the
    // whole span may have to move the bytes behind the place of the last edit.
    TextView Text() const { return TextView(store_->contiguous()); }
    // Raises Change once when the text really changes. MaxLength cuts it; CR LF
    // and everything else set by code is kept (also in a one-line box). The
    // caret goes to the start.
    virtual void Text(std::string_view v);
    std::size_t length() const { return store_->size(); }
    const TextStore& store() const { return *store_; }
    // Puts `store`, which must hold exactly the box's bytes, in place of the
    // box's own and hands that back. No event; the peer is not told.
    std::unique_ptr<TextStore> exchangeStore(std::unique_ptr<TextStore> store);

    // Byte offsets. Offsets beyond the text clamp; the caret may sit between CR and LF.
    long SelStart() const { return static_cast<long>(selStart_); }
    void SelStart(long v);  // also empties the selection
    long SelLength() const { return static_cast<long>(selLength_); }
    void SelLength(long v);
    std::string SelText() const;
    // Replaces the selection, leaves the caret after the new text and raises
    // Change once (when the text changed). MaxLength cuts the new text.
    void SelText(std::string_view v);
    // Start and length in one step; `caretAtStart` puts the moving end at the start.
    void select(long start, long length, bool caretAtStart = false);
    // The moving end of the selection (where shift+caret keys extend from).
    std::size_t caret() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
    std::size_t anchor() const { return caretAtStart_ ? selStart_ + selLength_ : selStart_; }

    // The one primitive all editing goes through: replaces [start, start+length)
    // by `inserted`, puts the caret after it, raises Change when the text changed.
    // Clamps the range; not cut by MaxLength (callers decide).
    void replaceRange(std::size_t start, std::size_t length, std::string_view inserted);
    // The whole text replaced by the pieces `next` hands out (a file converted
    // as it is read, so that it is never in memory twice; `sizeHint` is about
    // how many bytes there will be), when `complete` says afterwards that they
    // were all there: then the caret goes to the start and Change is raised
    // once. Otherwise (the source stopped short, or threw: the exception goes
    // on to the caller) the text and the selection are as they were and
    // nothing is raised. Not cut by MaxLength. True when the new text is in.
    bool loadByPieces(std::size_t sizeHint, const PieceSource& next, const SourceComplete& complete);

    int MaxLength() const { return maxLength_; }
    void MaxLength(int v);
    bool Locked() const { return locked_; }
    void Locked(bool v);
    virtual bool MultiLine() const { return false; }
    bool focusable() const override { return true; }

    Event<> Change;

protected:
    EditControl(Container& parent, std::string name, const CommonDesign& design, ControlKind kind, int index,
                std::string text, int maxLength, bool locked);
    // After every change of the text, before Change is raised.
    virtual void textChanged() {}
    // Replaces without raising Change (the caller raises it once).
    bool replaceQuietly(std::size_t start, std::size_t length, std::string_view inserted);

private:
    std::unique_ptr<TextStore> store_;
    std::size_t selStart_ = 0, selLength_ = 0;
    bool caretAtStart_ = false;
    int maxLength_;
    bool locked_;
};

// The longest prefix of `text` no longer than `maxBytes` that ends on a whole
// UTF-8 sequence (an invalid byte counts as one character).
std::string_view cutToWholeCharacters(std::string_view text, std::size_t maxBytes);

}  // namespace forms
