// The view's own line ends in long lines: where they go, and how text and
// view positions map across them.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/soft_breaks.h"

namespace guitest {
namespace {

using qtbackend::CutsOfLongLine;
using qtbackend::SoftBreaks;

// Each position is an offset into the text, and the break sits just before the byte at that
// offset.
SoftBreaks BreaksAt(std::initializer_list<std::size_t> positions) {
    SoftBreaks breaks;
    breaks.AddAll(positions);
    return breaks;
}

// Text "abcdefgh" with breaks before "d" and "g": the view is "abc\ndef\ngh".
TEST(SoftBreaks, TextAndViewPositionsMapBothWays) {
    const SoftBreaks breaks = BreaksAt({3, 6});
    struct Case {
        std::size_t text, view, viewAsEnd;
    };
    // The two mappings part only at a break. Text 3 has the soft LF at view 3 in front of it, so
    // as a start it maps past the LF to 4, while as the end of a range it stays before the LF at
    // 3.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 2, 2}, Case{3, 4, 3}, Case{5, 6, 6}, Case{6, 8, 7}, Case{8, 10, 10}}) {
        EXPECT_EQ(breaks.ViewOf(c.text), c.view) << c.text;
        EXPECT_EQ(breaks.ViewOfEnd(c.text), c.viewAsEnd) << c.text;
    }
    // Every view position, the soft LFs (3 and 7) included, has its text position.
    const std::size_t textOf[] = {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8};
    for (std::size_t view = 0; view < std::size(textOf); ++view) EXPECT_EQ(breaks.TextOf(view), textOf[view]) << view;
    EXPECT_TRUE(breaks.IsSoftLf(3));
    EXPECT_TRUE(breaks.IsSoftLf(7));
    EXPECT_FALSE(breaks.IsSoftLf(4));
    // These lookups take a text position but return the view position of a soft LF, and a break at
    // the given position itself doesn't count. From text 3 the next break is the one at 6, whose
    // LF is at view 7; before text 3 there is none.
    EXPECT_EQ(breaks.LfAfter(2), 3u);
    EXPECT_EQ(breaks.LfAfter(3), 7u);
    EXPECT_EQ(breaks.LfAfter(6), std::string::npos);
    EXPECT_EQ(breaks.LfBefore(3), std::string::npos);
    EXPECT_EQ(breaks.LfBefore(4), 3u);
    EXPECT_EQ(breaks.LfBefore(7), 7u);
}

TEST(SoftBreaks, AReplacementDropsTheBreaksInsideAndMovesTheLaterOnes) {
    struct Case {
        const char* what;
        std::size_t start, removed, inserted;
        std::vector<std::size_t> after;
    };
    const Case cases[] = {
        {"typed before every break", 1, 0, 2, {12, 22, 32}},
        {"typed at a break: the break stays before the new bytes", 10, 0, 2, {10, 22, 32}},
        {"deleted up to a break: the break stays after the gap", 5, 5, 0, {5, 15, 25}},
        {"deleted from a break", 10, 3, 0, {10, 17, 27}},
        {"replaced across a break", 8, 4, 1, {17, 27}},
        {"replaced across two breaks", 5, 20, 0, {10}},
        {"typed after the last break", 31, 0, 5, {10, 20, 30}},
    };
    // A break at or before the start stays, one strictly inside the removed range goes, and one at
    // or past its end shifts by inserted minus removed. Replacing 4 bytes at 8 with 1 drops 10 and
    // moves 20 to 17.
    for (const Case& c : cases) {
        SoftBreaks breaks = BreaksAt({10, 20, 30});
        breaks.Replaced(c.start, c.removed, c.inserted);
        EXPECT_EQ(breaks.positions(), c.after) << c.what;
    }
}

TEST(SoftBreaks, ALongLineIsCutAfterATagOrABlankAndNeverInsideACharacter) {
    auto check = [](const std::string& line, const char* what) -> std::vector<std::size_t> {
        const std::vector<std::size_t> cuts = CutsOfLongLine(line);
        EXPECT_FALSE(cuts.empty()) << what;
        std::size_t from = 0;
        // The offsets are unsigned, so a cut that did not advance would wrap to a huge length and
        // fail the upper bound.
        for (std::size_t cut : cuts) {
            EXPECT_GT(cut - from, SoftBreaks::kShortest) << what;
            EXPECT_LE(cut - from, SoftBreaks::kPiece) << what;
            // UTF-8 continuation bytes have 10 as their top two bits, so a cut must not land on
            // one.
            EXPECT_NE(static_cast<unsigned char>(line[cut]) & 0xC0, 0x80) << what << ": cut inside a character at " << cut;
            from = cut;
        }
        EXPECT_GE(line.size() - from, SoftBreaks::kShortest) << what << ": a short last piece";
        // The last piece may exceed kPiece, since a remainder too short to stand alone is left
        // joined to it.
        EXPECT_LE(line.size() - from, SoftBreaks::kLongest) << what;
        return cuts;
    };
    std::string tags;
    while (tags.size() < 50'000) tags += "<div class=\"a\"><span>text</span></div>";
    // The tags contain blanks too, so this also shows that a tag's end is preferred to a blank.
    for (std::size_t cut : check(tags, "tags")) EXPECT_EQ(tags[cut - 1], '>') << cut;

    std::string words;
    while (words.size() < 20'000) words += "word and \xC3\xA9t\xC3\xA9 ";
    for (std::size_t cut : check(words, "words")) EXPECT_EQ(words[cut - 1], ' ') << cut;

    // With no tag or blank to cut after, only the character boundaries, here multiples of 3, are
    // left.
    std::string euros;
    while (euros.size() < 20'000) euros += "\xE2\x82\xAC";
    check(euros, "three-byte characters without a blank");

    check(std::string(20'000, 'x'), "one letter");
    check(std::string(20'000, '\xFF'), "invalid bytes");
    EXPECT_TRUE(CutsOfLongLine(std::string(SoftBreaks::kPiece + SoftBreaks::kShortest, 'x')).empty());
}

}  // namespace
}  // namespace guitest
