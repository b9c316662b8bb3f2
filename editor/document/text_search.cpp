#include "editor/document/text_search.h"

#include <string.h>  // memmem

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/runtime/text.h"

namespace quillet {
namespace {

// How common a byte is in HTML and English text, 0 (rare) to 255. Only the
// order matters: the scan tests the needle's two rarest bytes at each place,
// so that it stops as seldom as possible on places that cannot match.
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

// One byte of the needle and the byte values that match it there. Ignoring
// case, a letter matches with its case bit set (either case gives the lower
// one, and no other byte does).
struct Probe {
    std::size_t offset = 0;
    unsigned char mask = 0, value = 0;

    bool Accepts(char c) const { return (static_cast<unsigned char>(c) | mask) == value; }
};

Probe ProbeAt(std::string_view needle, std::size_t offset, bool matchCase) {
    const char c = needle[offset];
    const bool letter = runtime::AsciiLower(c) != runtime::AsciiUpper(c);
    if (matchCase || !letter) return {offset, 0, static_cast<unsigned char>(c)};
    return {offset, 0x20, static_cast<unsigned char>(runtime::AsciiLower(c))};
}

int Rank(const Probe& probe) {
    return std::max(kByteRank[probe.value], kByteRank[probe.value & ~probe.mask]);
}

// The needle's two rarest bytes, both checked at every place before the whole
// needle is compared.
struct Probes {
    Probe rarest, second;
};

Probes ChooseProbes(std::string_view needle, bool matchCase) {
    Probes probes{ProbeAt(needle, 0, matchCase), ProbeAt(needle, 0, matchCase)};
    for (std::size_t i = 1; i < needle.size(); ++i) {
        const Probe probe = ProbeAt(needle, i, matchCase);
        if (Rank(probe) < Rank(probes.rarest)) {
            probes.second = probes.rarest;
            probes.rarest = probe;
        } else if (probes.second.offset == probes.rarest.offset || Rank(probe) < Rank(probes.second)) {
            probes.second = probe;
        }
    }
    return probes;
}

// Whether any of the kBlock places from `begin` on has both probe bytes. A
// fixed count of places and no early exit let the compiler test a vector of
// places at a time.
constexpr std::size_t kBlock = 64;

bool BlockHasCandidate(const char* begin, const Probes& probes) {
    const auto* first = reinterpret_cast<const unsigned char*>(begin + probes.rarest.offset);
    const auto* second = reinterpret_cast<const unsigned char*>(begin + probes.second.offset);
    unsigned char any = 0;
    for (std::size_t i = 0; i < kBlock; ++i)
        any |= static_cast<unsigned char>(((first[i] | probes.rarest.mask) == probes.rarest.value) &
                                          ((second[i] | probes.second.mask) == probes.second.value));
    return any != 0;
}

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
    // The begins still to try run from `next` to `stop`, both included.
    const std::size_t stop = forward ? doc.size() - m : 0;
    // Each candidate costs a comparison of up to the whole needle; once that
    // outweighs the places passed over, the linear matcher finishes the search.
    std::size_t cost = 0;
    constexpr std::size_t kAllowance = 4096;
    const auto passed = [&](std::size_t at) { return forward ? at - first : first - at; };
    const auto tryBegin = [&](std::size_t at) {
        if (!probes.rarest.Accepts(doc[at + probes.rarest.offset]) ||
            !probes.second.Accepts(doc[at + probes.second.offset]))
            return false;
        if (SameBytes(doc.data() + at, needle, matchCase)) return true;
        cost += m + 8;
        return false;
    };
    const auto giveUp = [&](std::size_t at) { return cost > passed(at) + kAllowance; };
    // Every begin up to `at` has been ruled out: the linear matcher goes on from the next.
    const auto finishLinearly = [&](std::size_t at) -> std::optional<std::size_t> {
        if (forward) return LinearSearch(doc, needle, at + 1, matchCase, true);
        return at > 0 ? LinearSearch(doc, needle, at - 1, matchCase, false) : std::nullopt;
    };

    std::size_t next = first;
    if (forward) {
        for (; next <= stop && stop - next + 1 >= kBlock; next += kBlock) {
            if (!BlockHasCandidate(doc.data() + next, probes)) continue;
            for (std::size_t at = next; at < next + kBlock; ++at) {
                if (tryBegin(at)) return at;
                if (giveUp(at)) return finishLinearly(at);
            }
        }
        for (std::size_t at = next; at <= stop; ++at) {
            if (tryBegin(at)) return at;
            if (giveUp(at)) return finishLinearly(at);
        }
        return std::nullopt;
    }
    for (; next + 1 >= kBlock; next -= kBlock) {
        const std::size_t low = next + 1 - kBlock;
        if (!BlockHasCandidate(doc.data() + low, probes)) {
            if (low == 0) return std::nullopt;
            continue;
        }
        for (std::size_t at = next + 1; at-- > low;) {
            if (tryBegin(at)) return at;
            if (giveUp(at)) return finishLinearly(at);
        }
        if (low == 0) return std::nullopt;
    }
    for (std::size_t at = next + 1; at-- > 0;) {
        if (tryBegin(at)) return at;
        if (giveUp(at)) return finishLinearly(at);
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
