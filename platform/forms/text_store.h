// The bytes of an edit control: a store with cheap replacement anywhere.
//
// A document may hold 100 MB and be typed into at any place, so no edit may
// move the whole text. The store hands out its bytes as runs (contiguous
// pieces); a reader that needs the whole text as one span asks for it and
// pays one move of the bytes then, not on every key.
//
// Two kinds exist: GapBuffer (the headless one, here) and a backend's own,
// which keeps the bytes where its view keeps them, so that they live once.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

// The whole text handed out as one span: a string_view that still turns into
// a std::string where a caller keeps its own copy.
class TextView : public std::string_view {
public:
    TextView() = default;
    explicit TextView(std::string_view bytes) : std::string_view(bytes) {}
    operator std::string() const { return std::string(data(), size()); }
    TextView substr(size_type pos = 0, size_type count = npos) const {
        return TextView(std::string_view::substr(pos, count));
    }

    friend std::string operator+(TextView left, TextView right) { return std::string(left).append(right); }
    friend std::string operator+(const std::string& left, TextView right) { return std::string(left).append(right); }
    friend std::string operator+(TextView left, const std::string& right) { return std::string(left).append(right); }
    friend std::string operator+(const char* left, TextView right) { return std::string(left).append(right); }
    friend std::string operator+(TextView left, const char* right) { return std::string(left).append(right); }
    friend std::string operator+(TextView left, char right) { return std::string(left) + right; }
};

// Hands out the next piece of a long insertion into `piece`; false when there
// is none left.
using PieceSource = std::function<bool(std::string& piece)>;
// Asked once a source has no pieces left: true when it handed out all there
// was, false when it stopped short (a file that failed to read halfway).
using SourceComplete = std::function<bool()>;

class TextStore {
public:
    static constexpr std::size_t npos = std::string_view::npos;
    virtual ~TextStore() = default;

    virtual std::size_t size() const = 0;
    // The longest contiguous run that starts at `pos`; empty at or past the end.
    virtual std::string_view runFrom(std::size_t pos) const = 0;
    // The longest contiguous run that ends at `pos`; empty at the start.
    virtual std::string_view runBefore(std::size_t pos) const = 0;
    // The whole text as one span, valid until the next replacement.
    virtual std::string_view contiguous() const = 0;
    // Replaces [start, start + length) (already clamped by the caller) by
    // `bytes`, which must not point into the store (see overlaps).
    virtual void replace(std::size_t start, std::size_t length, std::string_view bytes) = 0;
    // Replaces [start, start + length) (clamped by the caller) by the pieces
    // `next` hands out, about `sizeHint` bytes in all, so that they need not
    // all be in memory twice. Returns how many bytes went in.
    virtual std::size_t replaceByPieces(std::size_t start, std::size_t length, std::size_t sizeHint,
                                        const PieceSource& next);
    // The whole text replaced by the pieces `next` hands out, about `sizeHint`
    // bytes in all, when `complete` says afterwards that they were all there;
    // otherwise the store holds its old text again. True when the new text is
    // in. This one keeps a copy of the old text aside while the new comes in;
    // a store that can build the new text beside the old and then let the
    // old go holds less.
    virtual bool loadByPieces(std::size_t sizeHint, const PieceSource& next, const SourceComplete& complete);

    // Bytes [pos, pos + length), clamped, copied out.
    std::string copy(std::size_t pos, std::size_t length) const;
    char at(std::size_t pos) const;  // 0 past the end
    // True when the bytes at `pos` are exactly `bytes`.
    bool matches(std::size_t pos, std::string_view bytes) const;
    // True when `bytes` lies (partly) in memory that the store owns, or that
    // a replacement may change or free: its runs, and any copy it handed out
    // (contiguous()). Here: the run at its start and the one at its end, which
    // is all of a store that holds at most two runs.
    virtual bool overlaps(std::string_view bytes) const;
    // The first `c` at or after `from`; npos when there is none.
    std::size_t find(char c, std::size_t from = 0) const;
    // The last `c` before `before`; npos when there is none.
    std::size_t findBefore(char c, std::size_t before) const;
};

// A buffer with a gap at the place of the last edit: an edit moves only the
// bytes between the gap and the place it goes to.
class GapBuffer final : public TextStore {
public:
    GapBuffer() = default;
    explicit GapBuffer(std::string text);

    std::size_t size() const override { return buffer_.size() - gapLength(); }
    std::string_view runFrom(std::size_t pos) const override;
    std::string_view runBefore(std::size_t pos) const override;
    std::string_view contiguous() const override;
    void replace(std::size_t start, std::size_t length, std::string_view bytes) override;
    std::size_t replaceByPieces(std::size_t start, std::size_t length, std::size_t sizeHint,
                                const PieceSource& next) override;
    bool loadByPieces(std::size_t sizeHint, const PieceSource& next, const SourceComplete& complete) override;

private:
    std::size_t gapLength() const { return gapEnd_ - gapStart_; }
    void moveGapTo(std::size_t pos) const;
    void growGap(std::size_t need);

    // Text before the gap, the gap, text after it; mutable because handing out
    // one span closes the gap.
    mutable std::string buffer_;
    mutable std::size_t gapStart_ = 0, gapEnd_ = 0;
};

}  // namespace forms
