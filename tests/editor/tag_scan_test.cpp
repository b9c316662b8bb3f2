/*
 * Checks the three readers that pick a tag apart: EnclosingTagName finds the tag around the caret,
 * and NextTagWord and ReadQuotedValue then step through its attributes. The readers share no state
 * but the selection, which each takes and returns: it starts at the tag's < and grows with each
 * read. Its last byte is a look-ahead, usually the one that ended the previous read, and the next
 * read begins there. The tables list calls in order, and RunScan passes the selection from one
 * call to the next.
 */
#include "editor/tag_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

enum class Call { Enclosing, Word, Quoted };

// One call with the text it must return and the selection it must leave, written as start and
// length in bytes.
struct Step {
    Call call;
    std::string_view expected;
    Selection selection;  // expected afterwards
};

struct ScanCase {
    std::string_view name;
    std::string_view text;
    // Becomes an empty selection at this offset. It may lie beyond the end of the text, as in the
    // row with 99.
    std::int64_t caret;
    std::vector<Step> steps;  // run in order, each from the selection the previous one left
};

// Short names that keep a whole sequence of calls readable in one table row.
constexpr Call E = Call::Enclosing, W = Call::Word, Q = Call::Quoted;

// Used for failure messages only, so it runs just when a check has failed. substr cuts a length
// that is too long but throws if the start lies beyond the text.
std::string Selected(std::string_view text, Selection s) {
    return std::string(text.substr(static_cast<std::size_t>(s.start), static_cast<std::size_t>(s.length)));
}

// A failed check doesn't end the sequence, and the next call starts from the selection actually
// returned, not the expected one. After a failure, look at the first call reported for the case,
// as later ones may only follow from it.
void RunScan(const ScanCase& c) {
    Selection selection{c.caret, 0};
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        const ScanResult result = step.call == E   ? EnclosingTagName(c.text, selection)
                                  : step.call == W ? NextTagWord(c.text, selection)
                                                   : ReadQuotedValue(c.text, selection);
        EXPECT_EQ(result.text, step.expected) << c.name << ", call " << i;
        EXPECT_EQ(result.selection, step.selection)
            << c.name << ", call " << i << ": selected \"" << Selected(c.text, result.selection) << "\"";
        selection = result.selection;
    }
}

// The search goes left from the caret and passes over closed elements. With the caret at 23 in the
// first row, <B>two</B> is skipped and <P is found at 0. The name comes back in upper case, and
// the selection covers it plus the byte after it, hence length 3. With no enclosing tag, the
// result is empty and the selection is the first byte, or nothing in an empty text.
TEST(TagScan, EnclosingTagName) {
    const std::vector<ScanCase> cases = {
        {"after a closed element inside the paragraph", "<P>one <B>two</B> three", 23, {{E, "<P", {0, 3}}}},
        {"caret in an end tag, before its name", "<P>one <B>two</B> three", 15, {{E, "<B", {7, 3}}}},
        {"caret between the end tag's < and /", "<B>x</B>", 5, {{E, "<B", {0, 3}}}},
        {"caret right after a closed element", "<B>x</B>", 8, {{E, "", {0, 1}}}},
        {"caret at offset 0", "<P>abc", 0, {{E, "", {0, 1}}}},
        {"caret right before a tag's <", "<P>one <B>two</B>", 7, {{E, "<P", {0, 3}}}},
        {"caret inside a start tag", "<P>one <B>two</B>", 9, {{E, "<B", {7, 3}}}},
        {"element without end tag", "<P>a<BR>b", 9, {{E, "<BR", {4, 4}}}},
        {"caret inside the name", "<P>a<BR>b", 5, {{E, "<BR", {4, 4}}}},
        {"an element without end tag before the caret", "<DIV><P>x</P><HR> y", 19, {{E, "<HR", {13, 4}}}},
        {"whole elements between", "<DIV><P>x</P> y", 15, {{E, "<DIV", {0, 5}}}},
        {"comment", "<!-- note -->", 6, {{E, "<!--", {0, 5}}}},
        {"lower case", "<table border=1>", 8, {{E, "<TABLE", {0, 7}}, {W, "border=", {0, 14}}}},
        {"only text before the caret", "plain text", 5, {{E, "", {0, 1}}}},
        {"only end tags before the caret", "</B></I>x", 9, {{E, "", {0, 1}}}},
        {"empty text", "", 0, {{E, "", {0, 0}}}},
        {"caret beyond the end counts as the end", "<P>x", 99, {{E, "<P", {0, 3}}}},
        {"a < at the very end", "ab<", 3, {{E, "<", {2, 1}}}},
        {"declaration", "<!DOCTYPE html>", 3, {{E, "<!DOCTYPE", {0, 10}}}},
    };
    for (const auto& c : cases) RunScan(c);
}

// A line break ends a name just as a blank does. In the first row the CR at 3 is the look-ahead
// byte, giving length 4. The next word skips the LF and runs from 5 through the = at 10, giving
// 11.
TEST(TagScan, NameEndsAtLineBreakOrTab) {
    const std::vector<ScanCase> cases = {
        {"CR LF after the name", "<TD\r\nALIGN=LEFT>x", 17,
         {{E, "<TD", {0, 4}}, {W, "ALIGN=", {0, 11}}, {W, "LEFT", {0, 16}}, {W, "", {0, 16}}}},
        {"LF after the name", "<TD\nNOWRAP>", 5, {{E, "<TD", {0, 4}}, {W, "NOWRAP", {0, 11}}}},
        {"tab after the name", "<TD\tNOWRAP>", 5, {{E, "<TD", {0, 4}}}},
    };
    for (const auto& c : cases) RunScan(c);
}

// A word ends at a blank, = or >, and only the = is returned with it. In the first row, "ALIGN="
// ends at length 10, LEFT takes 10 to 13 and the blank makes 15. Once the > is selected, further
// calls return nothing and don't move. ReadQuotedValue on an unquoted value moves one byte, to 11,
// and returns nothing, and NextTagWord can still read all of LEFT because that byte is its
// look-ahead. Line breaks are dropped from words but kept in quoted values.
TEST(TagScan, WordsAndValues) {
    const std::vector<ScanCase> cases = {
        {"name and unquoted value take two calls", "<TD ALIGN=LEFT NOWRAP>", 3,
         {{E, "<TD", {0, 4}},
          {W, "ALIGN=", {0, 10}},
          {W, "LEFT", {0, 15}},
          {W, "NOWRAP", {0, 22}},
          {W, "", {0, 22}},
          {W, "", {0, 22}}}},
        {"unquoted value offered to ReadQuotedValue", "<TD ALIGN=LEFT>", 3,
         {{E, "<TD", {0, 4}}, {W, "ALIGN=", {0, 10}}, {Q, "", {0, 11}}, {W, "LEFT", {0, 15}}, {W, "", {0, 15}}}},
        {"quoted values", "<IMG SRC=\"a.gif\" ALT=\"x\">", 2,
         {{E, "<IMG", {0, 5}},
          {W, "SRC=", {0, 9}},
          {Q, "a.gif", {0, 17}},
          {W, "ALT=", {0, 21}},
          {Q, "x", {0, 25}},
          {W, "", {0, 25}}}},
        {"quoted value read as words", "<A HREF=\"a b\">", 2,
         {{E, "<A", {0, 3}}, {W, "HREF=", {0, 8}}, {W, "a", {0, 11}}, {W, "b\"", {0, 14}}, {W, "", {0, 14}}}},
        {"blank before the =", "<P ALIGN = LEFT>", 1,
         {{E, "<P", {0, 3}}, {W, "ALIGN", {0, 9}}, {W, "LEFT", {0, 16}}}},
        {"line break inside a word", "<P ALI\r\nGN=X>", 1, {{E, "<P", {0, 3}}, {W, "ALIGN=", {0, 11}}}},
        {"line break inside a quoted value", "<P TITLE=\"a\r\nb\">", 1,
         {{E, "<P", {0, 3}}, {W, "TITLE=", {0, 9}}, {Q, "a\r\nb", {0, 16}}, {W, "", {0, 16}}}},
        {"> inside a quoted value", "<P TITLE=\"a>b\">x", 16,
         {{E, "<P", {0, 3}}, {W, "TITLE=", {0, 9}}, {Q, "a>b", {0, 15}}, {W, "", {0, 15}}}},
        {"empty quoted value", "<P TITLE=\"\">", 1,
         {{E, "<P", {0, 3}}, {W, "TITLE=", {0, 9}}, {Q, "", {0, 12}}, {W, "", {0, 12}}}},
        {"text ends at the opening quote", "<P TITLE=\"", 1,
         {{E, "<P", {0, 3}}, {W, "TITLE=", {0, 9}}, {Q, "", {0, 10}}, {Q, "", {0, 10}}, {W, "", {0, 10}}}},
        {"quoted value never closed", "<P TITLE=\"abc", 1,
         {{E, "<P", {0, 3}}, {W, "TITLE=", {0, 9}}, {Q, "abc", {0, 13}}, {W, "", {0, 13}}}},
        {"start tag never closed, name only", "abc <TABLE", 10,
         {{E, "<TABLE", {4, 6}}, {W, "", {4, 6}}, {Q, "", {4, 6}}}},
        {"start tag never closed, with a word", "<TABLE BORDER", 3,
         {{E, "<TABLE", {0, 7}}, {W, "BORDER", {0, 13}}, {W, "", {0, 13}}, {Q, "", {0, 13}}}},
    };
    for (const auto& c : cases) RunScan(c);
}

// In a comment a plain > is ordinary text and only --> ends it, with the two dashes returned as
// part of the last word. In "<!-->a-->" the opening's look-ahead byte is the > at 4. It doesn't
// close the comment, so the next word is ">a--" and ends at length 9.
TEST(TagScan, CommentsRunToTheirClosing) {
    const std::vector<ScanCase> cases = {
        {"words of a comment", "<!-- a b -->", 5,
         {{E, "<!--", {0, 5}}, {W, "a", {0, 7}}, {W, "b", {0, 9}}, {W, "--", {0, 12}}, {W, "", {0, 12}}}},
        {"no blank after the opening", "<!--x-->", 5, {{E, "<!--", {0, 5}}, {W, "x--", {0, 8}}, {W, "", {0, 8}}}},
        {"a > in the text", "<!-- a > b -->", 5,
         {{E, "<!--", {0, 5}},
          {W, "a", {0, 7}},
          {W, ">", {0, 9}},
          {W, "b", {0, 11}},
          {W, "--", {0, 14}},
          {W, "", {0, 14}}}},
        {"the closing must follow the opening", "<!-->a-->", 2, {{E, "<!--", {0, 5}}, {W, ">a--", {0, 9}}}},
        {"empty comment", "<!---->", 2, {{E, "<!--", {0, 5}}, {W, "--", {0, 7}}, {W, "", {0, 7}}}},
        {"quotes in a comment end at its closing", "<!-- \"x -->", 2,
         {{E, "<!--", {0, 5}}, {Q, "x --", {0, 11}}, {W, "", {0, 11}}}},
        {"never closed: runs to the end", "<!-- a > b", 5,
         {{E, "<!--", {0, 5}}, {W, "a", {0, 7}}, {W, ">", {0, 9}}, {W, "b", {0, 10}}, {W, "", {0, 10}}}},
        {"opening at the very end", "x<!--", 5, {{E, "<!--", {1, 4}}, {W, "", {1, 4}}}},
    };
    for (const auto& c : cases) RunScan(c);
}

// Only the start of the selection counts. From 4 the tag at 0 is found. From 0 there is nothing to
// the left, although the selection covers the whole tag.
TEST(TagScan, EnclosingTagNameStartsFromTheSelectionStart) {
    EXPECT_EQ(EnclosingTagName("<P>abc", {4, 2}), (ScanResult{"<P", {0, 3}}));
    EXPECT_EQ(EnclosingTagName("<P>abc", {0, 6}), (ScanResult{"", {0, 1}}));
}

// With an empty selection there is no look-ahead byte yet, so the byte at its start is taken and
// belongs to the result: "ALIGN=" begins with the A at 0. At the end of the text there is no byte
// to take, and the selection stays empty.
TEST(TagScan, ReadersTakeTheFirstByteOfAnEmptySelection) {
    EXPECT_EQ(NextTagWord("ALIGN=LEFT", {0, 0}), (ScanResult{"ALIGN=", {0, 6}}));
    EXPECT_EQ(ReadQuotedValue("\"v\" x", {0, 0}), (ScanResult{"v", {0, 4}}));
    EXPECT_EQ(NextTagWord("abc", {3, 0}), (ScanResult{"", {3, 0}}));
    EXPECT_EQ(ReadQuotedValue("", {0, 0}), (ScanResult{"", {0, 0}}));
}

}  // namespace
}  // namespace quillet
