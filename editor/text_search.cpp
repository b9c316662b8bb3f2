#include "editor/text_search.h"

#include <string.h>  // memmem, memrchr

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/runtime/text.h"

namespace quillet {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// How common a byte is in HTML and English text, 0 (rare) to 255. Only the
// order matters: the scan looks for the needle's rarest byte, so that it stops
// as seldom as possible on places that cannot match.
constexpr std::array<std::uint8_t, 256> kByteRank = [] {
    std::array<std::uint8_t, 256> rank{};
    const auto set = [&rank](std::string_view bytes, int from) {
        for (char c : bytes) rank[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(from--);
    };
    for (int c = 0x20; c < 0x7F; ++c) rank[c] = 90;  // other printable ASCII
    set("0123456789", 140);
    set("ETAOINSHRDLCUMWFGYPBVKXJQZ", 120);
    set("!()[]#&;:'-", 150);
    set(",./\"=\r\n\t<>", 210);
    set(" etaoinshrdlcumwfgypbvkjxqz", 255);
    return rank;
}();

bool SameBytes(const char* at, std::string_view needle, bool matchCase) {
    if (matchCase) return std::memcmp(at, needle.data(), needle.size()) == 0;
    for (std::size_t i = 0; i < needle.size(); ++i)
        if (runtime::AsciiLower(at[i]) != runtime::AsciiLower(needle[i])) return false;
    return true;
}

// One byte of the needle and the byte values that match it there.
struct Probe {
    std::size_t offset = 0;
    char first = 0, second = 0;  // equal unless the byte is a letter and case is ignored

    bool Accepts(char c) const { return c == first || c == second; }
};

Probe ProbeAt(std::string_view needle, std::size_t offset, bool matchCase) {
    const char c = needle[offset];
    if (matchCase) return {offset, c, c};
    return {offset, runtime::AsciiLower(c), runtime::AsciiUpper(c)};
}

int Rank(const Probe& probe) {
    return std::max(kByteRank[static_cast<unsigned char>(probe.first)],
                    kByteRank[static_cast<unsigned char>(probe.second)]);
}

// The needle's rarest byte, the one scanned for, and its second rarest,
// checked at each hit before the whole needle is compared.
struct Probes {
    Probe scanned, checked;
};

Probes ChooseProbes(std::string_view needle, bool matchCase) {
    Probes probes{ProbeAt(needle, 0, matchCase), ProbeAt(needle, 0, matchCase)};
    for (std::size_t i = 1; i < needle.size(); ++i) {
        const Probe probe = ProbeAt(needle, i, matchCase);
        if (Rank(probe) < Rank(probes.scanned)) {
            probes.checked = probes.scanned;
            probes.scanned = probe;
        } else if (probes.checked.offset == probes.scanned.offset || Rank(probe) < Rank(probes.checked)) {
            probes.checked = probe;
        }
    }
    return probes;
}

// The places in [low, high) that hold either byte value of a probe, in
// increasing or decreasing order. Each value has its own memchr (memrchr)
// running ahead, so the range is read about once for both.
class Hits {
public:
    Hits(std::string_view doc, Probe probe, std::size_t low, std::size_t high, bool forward)
        : doc_(doc), probe_(probe), low_(low), high_(high), forward_(forward) {
        nextFirst_ = Seek(probe.first, forward ? low : high);
        nextSecond_ = probe.second == probe.first ? nextFirst_ : Seek(probe.second, forward ? low : high);
    }

    // The next place, or npos when there is none.
    std::size_t Next() {
        std::size_t at;
        if (nextFirst_ == npos || nextSecond_ == npos) {
            at = std::min(nextFirst_, nextSecond_);
        } else {
            at = forward_ ? std::min(nextFirst_, nextSecond_) : std::max(nextFirst_, nextSecond_);
        }
        if (at == npos) return npos;
        const std::size_t resume = forward_ ? at + 1 : at;
        if (nextFirst_ == at) nextFirst_ = Seek(probe_.first, resume);
        if (nextSecond_ == at) nextSecond_ = probe_.second == probe_.first ? nextFirst_ : Seek(probe_.second, resume);
        return at;
    }

private:
    // Forward: the first place at or after `from`; backward: the last before it.
    std::size_t Seek(char c, std::size_t from) const {
        const unsigned char byte = static_cast<unsigned char>(c);
        const void* hit = forward_ ? (from < high_ ? std::memchr(doc_.data() + from, byte, high_ - from) : nullptr)
                                   : (from > low_ ? ::memrchr(doc_.data() + low_, byte, from - low_) : nullptr);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - doc_.data()) : npos;
    }

    std::string_view doc_;
    Probe probe_;
    std::size_t low_, high_;
    bool forward_;
    std::size_t nextFirst_ = npos, nextSecond_ = npos;
};

// Knuth-Morris-Pratt over the bytes met in the direction of the search:
// linear whatever the text, for the rare texts on which the probes hit nearly
// everywhere. `first` is the begin offset tried first; the begins tried run
// from it towards the end (forward) or the start (backward) of the text.
std::optional<std::size_t> LinearSearch(std::string_view doc, std::string_view needle, std::size_t first,
                                        bool matchCase, bool forward) {
    const std::size_t m = needle.size();
    const auto same = [matchCase](char a, char b) {
        return matchCase ? a == b : runtime::AsciiLower(a) == runtime::AsciiLower(b);
    };
    // Backward, the needle is matched from its last byte to its first.
    const auto pattern = [&](std::size_t i) { return forward ? needle[i] : needle[m - 1 - i]; };
    std::vector<std::size_t> border(m, 0);
    for (std::size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && !same(pattern(i), pattern(k))) k = border[k - 1];
        if (same(pattern(i), pattern(k))) ++k;
        border[i] = k;
    }
    // The bytes in search order: forward from `first`, backward from the last
    // byte of an occurrence beginning at `first`.
    const std::size_t count = forward ? doc.size() - first : first + m;
    const auto text = [&](std::size_t i) { return forward ? doc[first + i] : doc[first + m - 1 - i]; };
    for (std::size_t i = 0, k = 0; i < count; ++i) {
        while (k > 0 && !same(text(i), pattern(k))) k = border[k - 1];
        if (same(text(i), pattern(k))) ++k;
        if (k == m) return forward ? first + i + 1 - m : first + m - 1 - i;
    }
    return std::nullopt;
}

// Begins from `first` towards the end (forward) or the start of the text;
// `first` is a valid begin: the needle fits in the text from there.
std::optional<std::size_t> ProbeSearch(std::string_view doc, std::string_view needle, std::size_t first,
                                       bool matchCase, bool forward) {
    const std::size_t m = needle.size();
    const Probes probes = ChooseProbes(needle, matchCase);
    const std::size_t shift = probes.scanned.offset;
    const std::size_t low = forward ? first + shift : shift;
    const std::size_t high = forward ? doc.size() - m + shift + 1 : first + shift + 1;
    Hits hits(doc, probes.scanned, low, high, forward);
    // Each hit costs about as much as reading a few bytes, each full
    // comparison as much as reading the needle; once that outweighs the bytes
    // passed over, the linear matcher finishes the search.
    std::size_t cost = 0;
    constexpr std::size_t kHitCost = 8, kAllowance = 4096;
    for (std::size_t at = hits.Next(); at != npos; at = hits.Next()) {
        const std::size_t begin = at - shift;
        cost += kHitCost;
        if (probes.checked.Accepts(doc[begin + probes.checked.offset])) {
            if (SameBytes(doc.data() + begin, needle, matchCase)) return begin;
            cost += m;
        }
        const std::size_t passed = forward ? at - low : high - at;
        if (cost > passed + kAllowance) {
            // Every begin up to this one has been ruled out.
            if (forward) return LinearSearch(doc, needle, begin + 1, matchCase, true);
            return begin > 0 ? LinearSearch(doc, needle, begin - 1, matchCase, false) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> SearchForward(std::string_view doc, std::string_view needle, std::size_t from,
                                         bool matchCase) {
    if (from > doc.size() || needle.size() > doc.size() - from) return std::nullopt;
    if (needle.empty()) return from;
    if (matchCase) {
        const void* hit = ::memmem(doc.data() + from, doc.size() - from, needle.data(), needle.size());
        if (!hit) return std::nullopt;
        return static_cast<std::size_t>(static_cast<const char*>(hit) - doc.data());
    }
    return ProbeSearch(doc, needle, from, matchCase, true);
}

std::optional<std::size_t> SearchBackward(std::string_view doc, std::string_view needle, std::size_t last,
                                          bool matchCase) {
    if (needle.size() > doc.size()) return std::nullopt;
    const std::size_t first = std::min(last, doc.size() - needle.size());
    if (needle.empty()) return first;
    return ProbeSearch(doc, needle, first, matchCase, false);
}

FindOutcome FindNext(std::string_view doc, Selection current, FindState& state) {
    current = ClampedTo(doc, current);
    // A repeated search: the caret has not moved since the last one, so the
    // selection is the occurrence found then, and the search moves past it.
    const std::int64_t offset = !state.NewFind && state.LastFindPos == current.start ? 1 : 0;
    const std::int64_t start = current.start + offset;
    const bool matchCase = state.FindMatchCase == 1;

    std::optional<std::size_t> found;
    if (state.FindDirection == 1) {
        found = SearchForward(doc, state.FindText, static_cast<std::size_t>(start), matchCase);
    } else {
        // Up, a new search tries first the occurrence that ends at the caret;
        // a repeated one the begin just before the occurrence selected.
        const std::int64_t firstBegin = offset == 0 ? start - 1 : start - 2;
        if (firstBegin >= 0) found = SearchBackward(doc, state.FindText, static_cast<std::size_t>(firstBegin), matchCase);
    }

    FindOutcome outcome{found.has_value(), current};
    if (found) outcome.selection = {static_cast<std::int64_t>(*found), static_cast<std::int64_t>(state.FindText.size())};
    state.LastFindPos = outcome.selection.start;
    state.NewFind = false;
    return outcome;
}

std::string CannotFindText(std::string_view findText) {
    return "Cannot find \"" + std::string(findText) + "\"";
}

}  // namespace quillet
