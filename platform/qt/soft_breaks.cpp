#include "platform/qt/soft_breaks.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace qtbackend {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The number of soft breaks whose LF stands before view position `view`: the
// i-th break's LF is at its text position plus i.
std::size_t LfsBefore(const std::vector<std::size_t>& at, std::size_t view) {
    std::size_t low = 0, high = at.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (at[middle] + middle < view)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The place after the last `c` in [from, to), or npos.
std::size_t AfterLast(std::string_view line, std::size_t from, std::size_t to, char c) {
    const void* found = ::memrchr(line.data() + from, c, to - from);
    return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - line.data()) + 1 : npos;
}

std::size_t CutBetween(std::string_view line, std::size_t from, std::size_t to) {
    std::size_t cut = AfterLast(line, from, to, '>');
    if (cut != npos) return cut;
    const std::size_t blank = AfterLast(line, from, to, ' '), tab = AfterLast(line, from, to, '\t');
    if (blank != npos || tab != npos) return blank == npos ? tab : tab == npos ? blank : std::max(blank, tab);
    for (cut = to; cut > from; --cut)
        if ((static_cast<unsigned char>(line[cut]) & 0xC0) != 0x80) return cut;
    return to;  // no character starts here: the bytes are not UTF-8 anyway
}

}  // namespace

std::size_t SoftBreaks::ViewOf(std::size_t pos) const {
    return pos + static_cast<std::size_t>(std::upper_bound(at_.begin(), at_.end(), pos) - at_.begin());
}

std::size_t SoftBreaks::ViewOfEnd(std::size_t pos) const {
    return pos + static_cast<std::size_t>(std::lower_bound(at_.begin(), at_.end(), pos) - at_.begin());
}

std::size_t SoftBreaks::TextOf(std::size_t view) const { return view - LfsBefore(at_, view); }

std::size_t SoftBreaks::LfAfter(std::size_t pos) const {
    const auto next = std::upper_bound(at_.begin(), at_.end(), pos);
    return next == at_.end() ? npos : *next + static_cast<std::size_t>(next - at_.begin());
}

std::size_t SoftBreaks::LfBefore(std::size_t pos) const {
    const auto next = std::lower_bound(at_.begin(), at_.end(), pos);
    if (next == at_.begin()) return npos;
    const auto index = static_cast<std::size_t>(next - at_.begin()) - 1;
    return at_[index] + index;
}

bool SoftBreaks::IsSoftLf(std::size_t view) const {
    const std::size_t before = LfsBefore(at_, view);
    return before < at_.size() && at_[before] + before == view;
}

void SoftBreaks::Replaced(std::size_t start, std::size_t removed, std::size_t inserted) {
    // A break at `start` stays before the new bytes; one at the end of the
    // removed range stays after them.
    const auto first = std::upper_bound(at_.begin(), at_.end(), start);
    const auto last = std::max(first, std::lower_bound(at_.begin(), at_.end(), start + removed));
    const auto kept = at_.erase(first, last);
    for (auto moved = kept; moved != at_.end(); ++moved) *moved = *moved - removed + inserted;
}

void SoftBreaks::AddAll(const std::vector<std::size_t>& positions) {
    const auto middle = static_cast<std::ptrdiff_t>(at_.size());
    at_.insert(at_.end(), positions.begin(), positions.end());
    std::inplace_merge(at_.begin(), at_.begin() + middle, at_.end());
}

void SoftBreaks::Remove(std::size_t pos) {
    const auto place = std::lower_bound(at_.begin(), at_.end(), pos);
    if (place != at_.end() && *place == pos) at_.erase(place);
}

std::vector<std::size_t> CutsOfLongLine(std::string_view line) {
    std::vector<std::size_t> cuts;
    // The last piece keeps at least kShortest bytes, so it never asks to join.
    for (std::size_t pos = 0; line.size() - pos > SoftBreaks::kPiece + SoftBreaks::kShortest;) {
        pos = CutBetween(line, pos + SoftBreaks::kPiece / 2, pos + SoftBreaks::kPiece);
        cuts.push_back(pos);
    }
    return cuts;
}

}  // namespace qtbackend
