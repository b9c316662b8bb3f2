/*
 * Checks text searching, ASCII case folding, trimming and the conversion between LF and CR LF line
 * ends. Most tests are tables of input and expected result, with edge cases such as empty needles,
 * starts past the end and needles longer than the text. Two larger inputs run the searches and the
 * line end conversions over millions of bytes. The Find family counts from zero and reports npos
 * on failure, whereas InStr counts from one and reports zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/runtime/line_ends.h"
#include "platform/runtime/text.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

TEST(RuntimeText, CaseFoldingTouchesAsciiLettersOnly) {
    // The signs in brackets are the direct neighbours of A, Z, a and z in ASCII, so a range check
    // that is off by one would alter them. Letters outside ASCII pass through unchanged.
    EXPECT_EQ(runtime::UCase("abc xyz [@`{] 09 é Straße"), "ABC XYZ [@`{] 09 é STRAßE");
    EXPECT_EQ(runtime::LCase("ABC XYZ [@`{] É"), "abc xyz [@`{] É");
    EXPECT_TRUE(runtime::EqualsNoCase("Editor Window", "EDITOR window"));
    EXPECT_FALSE(runtime::EqualsNoCase("é", "É"));
    EXPECT_FALSE(runtime::EqualsNoCase("[", "{"));  // 0x5B and 0x7B differ by the case bit
    EXPECT_FALSE(runtime::EqualsNoCase("abc", "abcd"));
    EXPECT_TRUE(runtime::StartsWithNoCase("<TABLE border", "<table"));
    EXPECT_FALSE(runtime::StartsWithNoCase("<TA", "<table"));
}

TEST(RuntimeText, FindNoCase) {
    const std::string_view text = "<p>Hello <B>bold</b> HELLO hello";
    // The text has 32 characters. An empty needle matches at the starting point up to and
    // including the end, so 32 gives 32 but 33 gives npos. Starting at 4 skips the "Hello" at 3
    // and finds the one at 21.
    const struct { std::string_view needle; std::size_t from; std::size_t expected; } cases[] = {
        {"hello", 0, 3},  {"hello", 4, 21}, {"hello", 22, 27}, {"HeLLo", 28, npos},
        {"</B>", 0, 16},  {"<b>", 0, 9},    {"x", 0, npos},    {"", 5, 5},
        {"", 32, 32},     {"", 33, npos},   {"hello", 40, npos},
        {"hello hello", 0, 21},             {"hello hello hello", 0, npos},
        {"LLO HEL", 0, 23},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::FindNoCase(text, c.needle, c.from), c.expected) << c.needle << " from " << c.from;
    // Candidates of both cases interleave: the scan must not skip either.
    EXPECT_EQ(runtime::FindNoCase("aAaAab", "AB"), 4u);
    EXPECT_EQ(runtime::FindNoCase("AaAaAB", "ab"), 4u);
    EXPECT_EQ(runtime::FindNoCase("1.5", ".5"), 1u);
}

TEST(RuntimeText, FindNoCaseOnALargeDocument) {
    std::string document;
    // Every row begins with "<td>" like the needle, so the search meets 200000 partial matches
    // before the real one.
    for (int i = 0; i < 200000; ++i) document += "<td>Cell</td>\r\n";
    document += "<TD>Needle</TD>";
    // The closing piece is 15 characters long, so this is where it starts.
    EXPECT_EQ(runtime::FindNoCase(document, "<td>needle"), document.size() - 15);
    EXPECT_EQ(runtime::Find(document, "<TD>Needle"), document.size() - 15);
    // A row is also 15 characters, and "Cell" begins 4 into the last one.
    EXPECT_EQ(runtime::RFindNoCase(document, "CELL"), document.size() - 15 - 15 + 4);
}

TEST(RuntimeText, RFindSearchesBackwardFromStart) {
    const std::string_view text = "abcABCabc";
    EXPECT_EQ(runtime::RFindNoCase(text, "ABC"), 6u);
    // The match at 6 lies beyond the start, so the next one back, at 3, is the answer.
    EXPECT_EQ(runtime::RFindNoCase(text, "ABC", 5), 3u);
    EXPECT_EQ(runtime::RFindNoCase(text, "ABC", 2), 0u);
    EXPECT_EQ(runtime::RFindNoCase(text, "x"), npos);
    // The needle has ten characters and the text nine; the search must notice this before
    // subtracting the lengths.
    EXPECT_EQ(runtime::RFindNoCase(text, "abcabcabcx"), npos);
    // Case matters in this variant, so the "ABC" at 3 is passed over.
    EXPECT_EQ(runtime::RFind(text, "abc", 5), 0u);
    EXPECT_EQ(runtime::RFind(text, "ABC"), 3u);
    EXPECT_EQ(runtime::Find(text, "ABC", 4), npos);
}

TEST(RuntimeText, InStrIsOneBased) {
    using runtime::Compare;
    // A start of 0 acts like 1. An empty sought text is found at the start itself up to one past
    // the end: in "abc" a start of 4 gives 4, but 5 gives 0.
    const struct { std::size_t start; std::string_view text, sought; Compare compare; std::size_t expected; } cases[] = {
        {1, "HREF=x", "=", Compare::Binary, 5},   {1, "abcabc", "c", Compare::Binary, 3},
        {4, "abcabc", "c", Compare::Binary, 6},   {7, "abcabc", "c", Compare::Binary, 0},
        {1, "abc", "B", Compare::Binary, 0},      {1, "abc", "B", Compare::Text, 2},
        {0, "abc", "a", Compare::Binary, 1},      {3, "abc", "", Compare::Binary, 3},
        {4, "abc", "", Compare::Binary, 4},       {5, "abc", "", Compare::Binary, 0},
        {1, "", "a", Compare::Binary, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::InStr(c.start, c.text, c.sought, c.compare), c.expected)
            << c.start << " '" << c.text << "' '" << c.sought << "'";
    EXPECT_EQ(runtime::InStr("a=b", "="), 2u);
}

TEST(RuntimeText, TrimRemovesSpacesOnly) {
    EXPECT_EQ(runtime::Trim("  a b  "), "a b");
    EXPECT_EQ(runtime::LTrim("  a "), "a ");
    EXPECT_EQ(runtime::RTrim("  a "), "  a");
    // Tabs and line ends are not spaces and stay in place.
    EXPECT_EQ(runtime::Trim("\ta\r\n"), "\ta\r\n");
    EXPECT_EQ(runtime::Trim("    "), "");
}

TEST(RuntimeLineEnds, LfToCrLfConvertsBareLfOnly) {
    // The views with a zero byte need explicit lengths, as a plain literal would end there. In
    // "\r\n\n\r" the pair stays, the second LF gains a CR and the last CR is left alone.
    const struct { std::string_view in, out; } cases[] = {
        {"", ""},                       {"a\nb", "a\r\nb"},        {"\nlead", "\r\nlead"},
        {"trail\n", "trail\r\n"},       {"a\r\nb", "a\r\nb"},      {"a\rb", "a\rb"},
        {"\n\n", "\r\n\r\n"},           {"\r\n\n\r", "\r\n\r\n\r"}, {std::string_view("a\0\nb", 4), std::string_view("a\0\r\nb", 5)},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::LfToCrLf(c.in), c.out);
    EXPECT_TRUE(runtime::HasBareLf("a\r\nb\nc"));
    // An LF at the very beginning has no character before it and counts as bare.
    EXPECT_TRUE(runtime::HasBareLf("\n"));
    EXPECT_FALSE(runtime::HasBareLf("a\r\nb\rc"));
}

TEST(RuntimeLineEnds, CrLfToLfJoinsPairsOnly) {
    // "\r\r\n" gives "\r\n": the output is not scanned again, so the pair formed by the first CR
    // and the new LF remains. A CR at the end has nothing after it to look at and is kept.
    const struct { std::string_view in, out; } cases[] = {
        {"", ""},              {"a\r\nb", "a\nb"},      {"\r\n", "\n"},      {"a\rb", "a\rb"},
        {"a\nb", "a\nb"},      {"\r\r\n", "\r\n"},      {"x\r", "x\r"},      {"\r\n\r\n", "\n\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::CrLfToLf(c.in), c.out);
}

TEST(RuntimeLineEnds, LargeTextConvertsInOnePass) {
    std::string lf;
    for (int i = 0; i < 1000000; ++i) lf += "line of text\n";
    const std::string crlf = runtime::LfToCrLf(lf);
    // A million lines of 13 bytes grow by one CR each, from 13 to 14 million bytes.
    EXPECT_EQ(crlf.size(), lf.size() + 1000000);
    // The way back restores the input because it held no CR LF; existing pairs would come back as
    // LF.
    EXPECT_EQ(runtime::CrLfToLf(crlf), lf);
}

}  // namespace
