/*
 * Checks the scanners that read a tag held in a plain string: each takes a selection and returns
 * what it read along with a new selection. That selection is the only state between calls,
 * starting at the tag's < and growing as words and values are read, so a wrong length upsets the
 * calls after it. Five tests are tables of cases that RunScan plays step by step. The others call
 * the functions directly, for values as written, self-closing tags, end tags and unusual
 * selections.
 */
#include "editor/tags/tag_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <optional>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

enum class Call { Enclosing, Word, Quoted };

struct Step {
    Call call;
    std::string_view expected;
    Selection selection;  // expected afterwards
};

struct ScanCase {
    std::string_view name;
    std::string_view text;
    // A byte offset that may lie outside the text: one row passes 99 for a text of four bytes and
    // expects the result for its end.
    std::int64_t caret;
    std::vector<Step> steps;  // run in order, each from the selection the previous one left
};

constexpr Call E = Call::Enclosing, W = Call::Word, Q = Call::Quoted;

// Used only in a failure message, which gtest builds when a check fails. substr cuts a length that
// runs past the end, but throws if the start does.
std::string Selected(std::string_view text, Selection s) {
    return std::string(text.substr(static_cast<std::size_t>(s.start), static_cast<std::size_t>(s.length)));
}

// Starts from an empty selection at the caret and makes the calls in order. The checks do not stop
// the run, so later steps are still tried after a mismatch.
void RunScan(const ScanCase& c) {
    Selection selection{c.caret, 0};
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        ScanResult result;
        if (step.call == Q) {
            const ValueResult value = ReadTagValue(c.text, selection);
            // Drops the value's written form so that all three calls can be compared alike;
            // ValuesAsTheTagWritesThem covers that form.
            result = {value.value, value.selection};
        } else {
            result = step.call == E ? EnclosingTagName(c.text, selection) : NextTagWord(c.text, selection);
        }
        EXPECT_EQ(result.text, step.expected) << c.name << ", call " << i;
        EXPECT_EQ(result.selection, step.selection)
            << c.name << ", call " << i << ": selected \"" << Selected(c.text, result.selection) << "\"";
        // Passes on the actual selection, not the expected one, so one wrong selection can make
        // later steps fail too. Look at the first failure of a case.
        selection = result.selection;
    }
}

// The search goes back from the caret, passing over elements whose end tag lies wholly before it.
// In "<B>x</B>" caret 8 therefore finds nothing, while caret 5, inside the end tag, still finds
// <B. A tag without an end tag counts as enclosing even once it is complete, as <HR does. The name
// comes back in upper case, and the selection takes one more character than the name if there is
// one. No tag gives an empty name and the first character, or {0, 0} for empty text.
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

// Only one character after the name is selected, so with CR LF the name ends at 4, between the
// two. The next word has to skip the LF before it reads ALIGN= up to 11.
TEST(TagScan, NameEndsAtLineBreakOrTab) {
    const std::vector<ScanCase> cases = {
        {"CR LF after the name", "<TD\r\nALIGN=LEFT>x", 17,
         {{E, "<TD", {0, 4}}, {W, "ALIGN=", {0, 11}}, {W, "LEFT", {0, 16}}, {W, "", {0, 16}}}},
        {"LF after the name", "<TD\nNOWRAP>", 5, {{E, "<TD", {0, 4}}, {W, "NOWRAP", {0, 11}}}},
        {"tab after the name", "<TD\tNOWRAP>", 5, {{E, "<TD", {0, 4}}}},
    };
    for (const auto& c : cases) RunScan(c);
}

// A word ends after its =, or takes in the one blank, line break or > that follows it; that
// character is selected but not returned. In "<P ALIGN = LEFT>" the blank before the = is dropped
// from the text yet counted, giving ALIGN= at length 10. Once the > is selected, further calls
// return nothing and leave the selection alone. A > inside quotes does not end the tag, and an
// unclosed quote runs to the end of the text.
TEST(TagScan, WordsAndValues) {
    const std::vector<ScanCase> cases = {
        {"name and unquoted value take two calls", "<TD ALIGN=LEFT NOWRAP>", 3,
         {{E, "<TD", {0, 4}},
          {W, "ALIGN=", {0, 10}},
          {W, "LEFT", {0, 15}},
          {W, "NOWRAP", {0, 22}},
          {W, "", {0, 22}},
          {W, "", {0, 22}}}},
        {"bare value", "<TD ALIGN=LEFT>", 3,
         {{E, "<TD", {0, 4}}, {W, "ALIGN=", {0, 10}}, {Q, "LEFT", {0, 15}}, {W, "", {0, 15}}}},
        {"single quotes hold double ones", "<P TITLE='say \"hi\"' CLASS=x>", 1,
         {{E, "<P", {0, 3}}, {W, "TITLE=", {0, 9}}, {Q, "say \"hi\"", {0, 20}}, {W, "CLASS=", {0, 26}},
          {Q, "x", {0, 28}}, {W, "", {0, 28}}}},
        {"quoted values", "<IMG SRC=\"a.gif\" ALT=\"x\">", 2,
         {{E, "<IMG", {0, 5}},
          {W, "SRC=", {0, 9}},
          {Q, "a.gif", {0, 17}},
          {W, "ALT=", {0, 21}},
          {Q, "x", {0, 25}},
          {W, "", {0, 25}}}},
        {"blanks inside a quoted value", "<A HREF=\"a b\">", 2,
         {{E, "<A", {0, 3}}, {W, "HREF=", {0, 8}}, {Q, "a b", {0, 14}}, {W, "", {0, 14}}}},
        {"blanks around the =", "<P ALIGN = LEFT>", 1,
         {{E, "<P", {0, 3}}, {W, "ALIGN=", {0, 10}}, {Q, "LEFT", {0, 16}}, {W, "", {0, 16}}}},
        {"a line break ends a word", "<P ALI\r\nGN=X>", 1,
         {{E, "<P", {0, 3}}, {W, "ALI", {0, 7}}, {W, "GN=", {0, 11}}, {Q, "X", {0, 13}}}},
        {"each attribute on a line of its own", "<TD\r\nWIDTH=10%\r\n\tALIGN=\r\n\"left\"\r\nNOWRAP>", 1,
         {{E, "<TD", {0, 4}},
          {W, "WIDTH=", {0, 11}},
          {Q, "10%", {0, 15}},
          {W, "ALIGN=", {0, 23}},
          {Q, "left", {0, 32}},
          {W, "NOWRAP", {0, 40}},
          {W, "", {0, 40}}}},
        {"a bare value ends at a tab", "<P ALIGN=LEFT\tNOWRAP>", 1,
         {{E, "<P", {0, 3}}, {W, "ALIGN=", {0, 9}}, {Q, "LEFT", {0, 14}}, {W, "NOWRAP", {0, 21}}}},
        {"nothing after the =", "<P ALIGN=>", 1, {{E, "<P", {0, 3}}, {W, "ALIGN=", {0, 9}}, {Q, "", {0, 10}}, {W, "", {0, 10}}}},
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

// In a comment only --> ends the reading, and a lone > is a word. The next call starts again from
// the last selected character: in "<!--x-->" the first selection of 5 already covers the x, yet
// the word read is x--. The opening's own dashes cannot serve as the closing, so in "<!-->a-->"
// the first > is plain text.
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

// A / before the > is passed over, not returned as a word: after "<br/" is selected at length 4,
// the next call returns nothing and moves on to 5. An unquoted value keeps it, as URLs may end in
// one.
TEST(TagScan, XhtmlEndings) {
    const std::vector<ScanCase> cases = {
        {"name right before the /", "<br/>x", 2, {{E, "<BR", {0, 4}}, {W, "", {0, 5}}, {W, "", {0, 5}}}},
        {"blank before the /", "<br />", 2, {{E, "<BR", {0, 4}}, {W, "", {0, 6}}}},
        {"after a quoted value", "<hr class=\"x\"/>", 2,
         {{E, "<HR", {0, 4}}, {W, "class=", {0, 10}}, {Q, "x", {0, 14}}, {W, "", {0, 15}}}},
        {"after an on/off attribute", "<HR NOSHADE/>", 2, {{E, "<HR", {0, 4}}, {W, "NOSHADE", {0, 12}}, {W, "", {0, 13}}}},
        {"a bare value keeps its /", "<A HREF=http://x/>", 2,
         {{E, "<A", {0, 3}}, {W, "HREF=", {0, 8}}, {Q, "http://x/", {0, 18}}, {W, "", {0, 18}}}},
    };
    for (const auto& c : cases) RunScan(c);
}

TEST(TagScan, ValuesAsTheTagWritesThem) {
    const struct {
        std::string_view text;
        std::string_view value, written;
    } cases[] = {
        {"=\"a b\" x", "a b", "\"a b\""},
        {"= 'say \"hi\"'>", "say \"hi\"", "'say \"hi\"'"},
        {"=left>", "left", "left"},
        {"=\"open", "open", "\"open"},
        {"=>", "", ""},
    };
    for (const auto& c : cases) {
        // The selection {0, 1} covers the =, just as it stands after a word such as ALIGN=. The
        // written form keeps the quotes the tag has and gains none, so an unclosed quote stays
        // unclosed.
        const ValueResult result = ReadTagValue(c.text, {0, 1});
        EXPECT_EQ(result.value, c.value) << c.text;
        EXPECT_EQ(result.written, c.written) << c.text;
    }
}

// The text before the > is not enough to decide: the / in src=a.gif/ belongs to the value, the one
// in ALT="/>" is quoted, and a comment never counts.
TEST(TagScan, ClosesItselfOnlyAtASlashNoValueTookIn) {
    const struct {
        std::string_view tag;
        bool closes;
    } cases[] = {
        {"<br/>", true},          {"<br />", true},         {"<hr class=\"x\"/>", true}, {"<HR NOSHADE/>", true},
        {"<br\r\n/>", true},      {"<img src=a.gif/>", false}, {"<a href=http://x/>", false},
        {"<p>", false},           {"<IMG ALT=\"/>\">", false}, {"<!-- x -/>", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClosesItself(c.tag, {0, static_cast<std::int64_t>(c.tag.size())}), c.closes) << c.tag;
    }
}

// Length 0 means no match, whether the name is longer, shorter or never closed. Blanks and line
// breaks before the > are counted, so "</H2\r\n>" gives 7.
TEST(TagScan, EndTagsMatchInAnyCaseAndOverALine) {
    const struct {
        std::string_view text, name;
        std::size_t length;  // at offset 0
    } cases[] = {
        {"</H2>", "H2", 5}, {"</h2>", "H2", 5},  {"</H2\r\n>", "H2", 7}, {"</H2 \t>", "H2", 7},
        {"</H2x>", "H2", 0}, {"</H>", "H2", 0}, {"</H2", "H2", 0},      {"<H2>", "H2", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(EndTagLengthAt(c.text, 0, c.name), c.length) << c.text;

    const std::optional<EndTag> found = FindEndTag("<a>x</b></A\n></a>", "A", 1);
    // Reading an empty optional is undefined, so the test stops here if nothing was found. The
    // match expected is </A\n> at 8, past </b> and ahead of </a>.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->at, 8u);
    EXPECT_EQ(found->length, 5u);
    EXPECT_FALSE(FindEndTag("<a>x</b>", "A", 0));
}

TEST(TagScan, EnclosingTagNameStartsFromTheSelectionStart) {
    EXPECT_EQ(EnclosingTagName("<P>abc", {4, 2}), (ScanResult{"<P", {0, 3}}));
    // The selection covers the whole text, tag included, but nothing lies before its start at 0,
    // so no tag is found.
    EXPECT_EQ(EnclosingTagName("<P>abc", {0, 6}), (ScanResult{"", {0, 1}}));
}

// An empty selection has no last character to go on from, so reading starts at its offset: "\"v\"
// x" gives length 4, the quoted value plus the blank. At the end of the text there is nothing to
// take and the selection stays empty.
TEST(TagScan, ReadersTakeTheFirstByteOfAnEmptySelection) {
    EXPECT_EQ(NextTagWord("ALIGN=LEFT", {0, 0}), (ScanResult{"ALIGN=", {0, 6}}));
    EXPECT_EQ(ReadTagValue("\"v\" x", {0, 0}).selection, (Selection{0, 4}));
    EXPECT_EQ(NextTagWord("abc", {3, 0}), (ScanResult{"", {3, 0}}));
    EXPECT_EQ(ReadTagValue("", {0, 0}).selection, (Selection{0, 0}));
}

}  // namespace
}  // namespace quillet
