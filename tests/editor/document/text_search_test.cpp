/*
 * Checks the document search at two levels. The FindNext tests run through FindSession, which
 * keeps the text, the selection and the FindState between calls, because where a repeated search
 * begins depends on what the last one left behind. The TextSearch tests call SearchForward and
 * SearchBackward directly with an offset and a case flag: on fixed edge cases, against two plain
 * scans that serve as the reference, and on texts large enough to show a slow search. Offsets
 * count bytes throughout, and a result is the offset where the occurrence begins.
 */
#include "editor/document/text_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/text.h"

namespace quillet {
namespace {

// The Find window's part, as far as the search sees it: opening sets NewFind,
// Find sets the text and searches.
struct FindSession {
    FindSession(std::string text, Selection caret) : doc(std::move(text)), selection(caret) {}

    std::string doc;
    Selection selection;
    FindState state;

    void Open() { state.NewFind = true; }
    // Each call counts as opening the window again, so it always begins a new search. A test that
    // wants to go on from the last result calls FindNextAgain.
    bool Find(std::string_view text, bool down = true, bool matchCase = false) {
        Open();
        state.FindText = std::string(text);
        state.FindDirection = down ? 1 : 0;
        state.FindMatchCase = matchCase ? 1 : 0;
        return FindNextAgain();
    }
    bool FindNextAgain() {
        const FindOutcome outcome = FindNext(doc, selection, state);
        // The selection is taken over even when nothing was found, so the tests can check that a
        // failed search hands back the selection it was given.
        selection = outcome.selection;
        return outcome.found;
    }
};

TEST(FindNext, DownFromTheCaretThenOnwards) {
    FindSession s{"one two one two one", {4, 0}};
    EXPECT_TRUE(s.Find("two"));
    EXPECT_EQ(s.selection, (Selection{4, 3}));  // begins at the caret
    EXPECT_TRUE(s.FindNextAgain());
    EXPECT_EQ(s.selection, (Selection{12, 3}));
    EXPECT_FALSE(s.FindNextAgain());
    EXPECT_EQ(s.selection, (Selection{12, 3}));  // the last one stays selected
    // The failed search did not move the stored position on, and the first search had already
    // cleared `NewFind`.
    EXPECT_EQ(s.state.LastFindPos, 12);
    EXPECT_FALSE(s.state.NewFind);
}

// A repeated search begins one byte after the start of the last occurrence, not after its end. In
// "aaaa" that gives 0, 1 and 2; from 3 there is room for one letter only.
TEST(FindNext, OverlappingOccurrences) {
    FindSession s{"aaaa", {0, 0}};
    for (std::int64_t expected : {0, 1, 2}) {
        EXPECT_TRUE(expected == 0 ? s.Find("aa") : s.FindNextAgain());
        EXPECT_EQ(s.selection, (Selection{expected, 2}));
    }
    EXPECT_FALSE(s.FindNextAgain());
}

TEST(FindNext, UpFromTheEndWalksBack) {
    FindSession s{"ab ab ab", {8, 0}};
    // From the caret at 8 the occurrences are met from the last to the first. Once the one at 0 is
    // selected there is nothing before it, and it stays selected.
    for (std::int64_t expected : {6, 3, 0}) {
        EXPECT_TRUE(expected == 6 ? s.Find("ab", false) : s.FindNextAgain());
        EXPECT_EQ(s.selection, (Selection{expected, 2}));
    }
    EXPECT_FALSE(s.FindNextAgain());
    EXPECT_EQ(s.selection, (Selection{0, 2}));
}

TEST(FindNext, UpWithTheCaretAtTheStartFindsNothing) {
    FindSession s{"abc", {0, 0}};
    EXPECT_FALSE(s.Find("a", false));
    EXPECT_EQ(s.selection, (Selection{0, 0}));
}

// A new search up finds the occurrence that ends at the caret; a repeated one
// moves on from just before the occurrence selected.
TEST(FindNext, UpFindsTheOccurrenceEndingAtTheCaret) {
    // The "b" covers the byte from 1 to 2 and so ends exactly at the caret. In the third session
    // the search repeated from the match at 3 may begin at 2 at the latest, and finds the one at
    // 1.
    FindSession s{"abc", {2, 0}};
    EXPECT_TRUE(s.Find("b", false));
    EXPECT_EQ(s.selection, (Selection{1, 1}));

    FindSession one{"a", {1, 0}};
    EXPECT_TRUE(one.Find("a", false));
    EXPECT_EQ(one.selection, (Selection{0, 1}));

    FindSession repeated{"abcb", {4, 0}};
    EXPECT_TRUE(repeated.Find("b", false));
    EXPECT_EQ(repeated.selection, (Selection{3, 1}));
    EXPECT_TRUE(repeated.FindNextAgain());
    EXPECT_EQ(repeated.selection, (Selection{1, 1}));
    EXPECT_FALSE(repeated.FindNextAgain());
}

TEST(FindNext, MatchCase) {
    FindSession s{"ABC abc", {0, 0}};
    EXPECT_TRUE(s.Find("abc", true, true));
    EXPECT_EQ(s.selection.start, 4);
    s.selection = {0, 0};
    EXPECT_TRUE(s.Find("abc", true, false));
    EXPECT_EQ(s.selection.start, 0);
    // Only ASCII letters fold.
    FindSession accented{"\xC3\x89t\xC3\xA9", {0, 0}};  // "Été"
    // The second bytes of the two letters, 89 and A9, differ just in the bit that separates upper
    // from lower case in ASCII. Flipping that bit in any byte would make them equal, and this
    // search would wrongly succeed.
    EXPECT_FALSE(accented.Find("\xC3\xA9T\xC3\xA9"));    // "éTé"
    accented.selection = {0, 0};
    EXPECT_TRUE(accented.Find("\xC3\x89T\xC3\xA9"));     // "ÉTé"
}

TEST(FindNext, OpeningTheWindowOrMovingTheCaretStartsAfresh) {
    FindSession s{"xyxy", {0, 0}};
    EXPECT_TRUE(s.Find("xy"));
    EXPECT_EQ(s.selection.start, 0);
    EXPECT_TRUE(s.Find("xy"));  // the window opened again: from the caret, the same one
    EXPECT_EQ(s.selection.start, 0);
    EXPECT_TRUE(s.FindNextAgain());
    EXPECT_EQ(s.selection.start, 2);
    // The selection is no longer the one the last search made, so the search begins at the caret,
    // 1, and finds the occurrence at 2 again. Going on from the stored position would have found
    // nothing.
    s.selection = {1, 0};  // the user moved the caret
    EXPECT_TRUE(s.FindNextAgain());
    EXPECT_EQ(s.selection.start, 2);
}

// The offset of the last search is kept in full, so Find Next moves on in
// long documents too.
TEST(FindNext, LongDocumentsMoveOn) {
    // The offsets lie above 32767, the largest value of a signed 16-bit integer.
    FindSession s{std::string(40000, '.') + "<td><td><td>", {40000, 0}};
    EXPECT_TRUE(s.Find("<TD>"));
    EXPECT_EQ(s.state.LastFindPos, 40000);
    for (std::int64_t expected : {40004, 40008}) {
        EXPECT_TRUE(s.FindNextAgain());
        EXPECT_EQ(s.selection, (Selection{expected, 4}));
    }
    EXPECT_FALSE(s.FindNextAgain());
}

TEST(FindNext, CannotFindMessage) {
    EXPECT_EQ(CannotFindText("abc"), "Cannot find \"abc\"");
    EXPECT_EQ(kCannotFindStyle, 0);
}

std::optional<std::size_t> NaiveForward(std::string_view doc, std::string_view needle, std::size_t from, bool matchCase) {
    // Adding the needle's length, instead of subtracting it from the text's, keeps the unsigned
    // arithmetic from wrapping when the needle is the longer one.
    for (std::size_t at = from; at + needle.size() <= doc.size(); ++at) {
        const std::string_view here = doc.substr(at, needle.size());
        if (matchCase ? here == needle : runtime::EqualsNoCase(here, needle)) return at;
    }
    return std::nullopt;
}

std::optional<std::size_t> NaiveBackward(std::string_view doc, std::string_view needle, std::size_t last, bool matchCase) {
    if (needle.size() > doc.size()) return std::nullopt;
    // `last` is the highest offset at which a match may begin. The loop starts one above and steps
    // down before each look, so offset 0 is still tried and the counter does not wrap: with 30
    // bytes, a needle of 6 and `last` 99, the first offset tried is 24.
    for (std::size_t at = std::min(last, doc.size() - needle.size()) + 1; at-- > 0;) {
        const std::string_view here = doc.substr(at, needle.size());
        if (matchCase ? here == needle : runtime::EqualsNoCase(here, needle)) return at;
    }
    return std::nullopt;
}

TEST(TextSearch, EdgesOfTheText) {
    const std::string_view doc = "Needle in the haystack, needle";
    EXPECT_EQ(SearchForward(doc, "needle", 0, false), 0u);
    EXPECT_EQ(SearchForward(doc, "needle", 0, true), 24u);
    // The second needle begins at 24, so a search from 25 finds nothing. An offset past the end
    // also finds nothing going forward, but going backward it is cut down to the last possible
    // place.
    EXPECT_EQ(SearchForward(doc, "needle", 25, false), std::nullopt);
    EXPECT_EQ(SearchForward(doc, "needle", 99, false), std::nullopt);
    EXPECT_EQ(SearchBackward(doc, "needle", 99, false), 24u);
    EXPECT_EQ(SearchBackward(doc, "needle", 23, false), 0u);
    EXPECT_EQ(SearchBackward(doc, "Needle", 23, true), 0u);
    EXPECT_EQ(SearchBackward(doc, "needle", 23, true), std::nullopt);
    EXPECT_EQ(SearchForward(doc, std::string(40, 'x'), 0, false), std::nullopt);
    EXPECT_EQ(SearchBackward(doc, std::string(40, 'x'), 99, false), std::nullopt);
    // An empty needle matches right where the search begins, in both directions.
    EXPECT_EQ(SearchForward(doc, "", 3, false), 3u);
    EXPECT_EQ(SearchBackward(doc, "", 3, false), 3u);
}

// Against a plain scan. Periodic texts with a few flaws make every byte of the
// needle common, so the probes hit nearly everywhere and the linear matcher
// takes over part way through; random texts of few letters mix both cases.
TEST(TextSearch, AgreesWithAPlainScan) {
    // The fixed seed gives the same texts in each run, so a failing round number can be repeated.
    std::mt19937 random(7);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int round = 0; round < 400; ++round) {
        std::string doc(round % 2 ? 30000 : 300, ' ');
        if (round % 4 < 2) {
            const std::string_view alphabet = round % 8 < 4 ? "aAbB" : "abcdefgh<>ABC";
            for (char& c : doc) c = alphabet[below(alphabet.size())];
        } else {
            const std::string period = round % 8 < 4 ? "ab" : "aBa";
            for (std::size_t i = 0; i < doc.size(); ++i) doc[i] = period[i % period.size()];
            for (int flaws = 0; flaws < 3; ++flaws) doc[below(doc.size())] = "abAB"[below(4)];
        }
        const std::size_t length = 1 + below(12);
        // Cutting the needle out of the text makes sure that it occurs at least once, before the
        // next two steps change one or the other.
        std::string needle = doc.substr(below(doc.size() - length), length);
        if (round % 3 == 0) needle[below(needle.size())] ^= 0x20;  // another case
        // Puts a match against the very end of the text, where a search that stops one place too
        // early would miss it.
        if (round % 5 == 0) doc.replace(doc.size() - length, length, needle);
        for (bool matchCase : {false, true}) {
            const std::size_t from = below(doc.size() / 8);
            const std::size_t last = doc.size() - below(doc.size() / 8);
            EXPECT_EQ(SearchForward(doc, needle, from, matchCase), NaiveForward(doc, needle, from, matchCase))
                << round << " " << needle << " from " << from;
            EXPECT_EQ(SearchBackward(doc, needle, last, matchCase), NaiveBackward(doc, needle, last, matchCase))
                << round << " " << needle << " last " << last;
        }
    }
}

// A needle that nearly matches everywhere: checking each place in full would
// take minutes here, the linear matcher milliseconds.
TEST(TextSearch, DenseNearMatchesStayLinear) {
    std::string doc;
    for (int i = 0; i < 2'000'000; ++i) doc += "ab";
    std::string needle;
    for (int i = 0; i < 1000; ++i) needle += "ab";
    // The added "b" is what fails. At each even offset the first 2000 bytes agree and the last one
    // does not, which for two million such offsets comes to some four billion comparisons.
    needle += "b";
    for (bool matchCase : {false, true}) {
        EXPECT_EQ(SearchForward(doc, needle, 0, matchCase), std::nullopt);
        EXPECT_EQ(SearchBackward(doc, needle, doc.size(), matchCase), std::nullopt);
    }
    // Two "b" in a row occur only at the end of the inserted needle, so its one match begins at
    // `doc.size()`, seen from either side.
    const std::string withNeedle = doc + needle + doc;
    for (bool matchCase : {false, true}) {
        EXPECT_EQ(SearchForward(withNeedle, needle, 1, matchCase), doc.size());
        EXPECT_EQ(SearchBackward(withNeedle, needle, withNeedle.size(), matchCase), doc.size());
    }
}

}  // namespace
}  // namespace quillet
