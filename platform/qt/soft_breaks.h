// The line ends the document box adds to its view of a line far longer than
// any screen.
//
// Scintilla lays out a changed line whole, at about half a microsecond a
// character, whenever the line changes or the caret is shown in it: a key in
// a minified page of 10 MB on one line took seconds. The view holds such a
// line in pieces of a few kilobytes instead, each but the last ended by an LF
// of the box's own, a soft break. The text never holds them: positions here
// are the text's, and a text position's place in the view counts the soft
// breaks before it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qtbackend {

class SoftBreaks {
public:
    // A view line longer than this is cut into pieces.
    static constexpr std::size_t kLongest = 8192;
    // The length a piece is cut to, at most.
    static constexpr std::size_t kPiece = 4096;
    // A piece shorter than this joins a neighbour where the two fit in kLongest.
    static constexpr std::size_t kShortest = 1024;

    bool empty() const { return at_.empty(); }
    std::size_t size() const { return at_.size(); }
    // The text positions the soft breaks stand before, ascending.
    const std::vector<std::size_t>& positions() const { return at_; }

    // The view position of text position `pos`; at a soft break, after it.
    std::size_t ViewOf(std::size_t pos) const;
    // The view position of `pos` as the end of a range; at a soft break, before it.
    std::size_t ViewOfEnd(std::size_t pos) const;
    // The text position of view position `view`; a soft break's own LF, and
    // the place after it, are the break's text position.
    std::size_t TextOf(std::size_t view) const;
    // The view position of the LF of the first soft break after text position
    // `pos`, and of the last one before it; npos where there is none.
    std::size_t LfAfter(std::size_t pos) const;
    std::size_t LfBefore(std::size_t pos) const;
    // True when the view's LF at `view` is a soft break.
    bool IsSoftLf(std::size_t view) const;

    // The text's [start, start + removed) was replaced by `inserted` bytes:
    // the soft breaks inside it go, the later ones move with the text.
    void Replaced(std::size_t start, std::size_t removed, std::size_t inserted);
    // Adds breaks at `positions`, ascending, none there yet.
    void AddAll(const std::vector<std::size_t>& positions);
    void Remove(std::size_t pos);
    void Clear() { at_.clear(); }

private:
    std::vector<std::size_t> at_;
};

// Where a view line of `line` bytes, longer than SoftBreaks::kLongest, is cut:
// offsets into it, ascending, none at either end. A cut goes after a ">" where
// one is near, else after a blank, else before a character (never inside a
// UTF-8 sequence), so that the pieces read as the text wraps anyway.
std::vector<std::size_t> CutsOfLongLine(std::string_view line);

}  // namespace qtbackend
