/*
 * Runs the colour and relative path conversions over tables of inputs and expected results, naming
 * the input when a row fails. The text puts first the byte that is lowest in the number, so both
 * colour functions swap the outer pairs, and a last loop checks that they undo each other.
 */
#include "editor/document/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace quillet {
namespace {

TEST(ColourConversions, ColourToHex) {
    // The pairs come from the hex digits as written, padded to six: last two, then third and
    // fourth, then first two. So 0x1234567 gives 67, 34, 12 and loses its 5.
    const struct { std::uint32_t colour; std::string_view hex; } cases[] = {
        {255, "FF0000"},      {65280, "00FF00"},       {16711680, "0000FF"}, {0, "000000"},
        {16744448, "0080FF"}, {16777215, "FFFFFF"},    {0x123456, "563412"}, {0x0A0B0C, "0C0B0A"},
        {1, "010000"},        {0x80000005u, "050080"}, {0xFFFFFFFFu, "FFFFFF"}, {0x1234567, "673412"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColourToHex(c.colour), c.hex) << c.colour;
    EXPECT_EQ(ColourToHex(static_cast<std::uint32_t>(-1)), "FFFFFF");
}

TEST(ColourConversions, HexToColour) {
    // The same picking on short text reuses digits: "123" gives 23, 23, 12. A character that is no
    // hex digit counts as 0, so "#FF0000" gives 00, F0, 0F, which is 61455.
    const struct { std::string_view text; std::uint32_t colour; } cases[] = {
        {"0080FF", 16744448}, {"0080ff", 16744448}, {"FF0000", 255},   {"00ff00", 65280},
        {"0000FF", 16711680}, {"", 0},              {"FF", 16777215}, {"F", 4095},
        {"GG0000", 0},        {"#FF0000", 61455},   {"123", 0x232312}, {"12345678", 0x783412},
        {"zz", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(HexToColour(c.text), c.colour) << c.text;
}

TEST(ColourConversions, RoundTripOverEveryColour) {
    // FAIL leaves the test at the first mismatch, so a broken conversion gives one report and not
    // millions.
    for (std::uint32_t colour = 0; colour <= 0xFFFFFF; ++colour)
        if (HexToColour(ColourToHex(colour)) != colour) FAIL() << colour;
}

TEST(RelativePath, Table) {
    // Folders are compared as whole names, so /web shares nothing with /webx. Each folder of
    // dialogDir beyond the shared part costs one "..": three for /a/b/c.
    const struct { std::string_view dialogDir, target, result; } cases[] = {
        {"/web/docs", "/web/img/a.gif", "../img/a.gif"},
        {"/web", "/web/img/a.gif", "img/a.gif"},
        {"/web", "/web/a.gif", "a.gif"},
        {"/web/docs/sub", "/web/a.gif", "../../a.gif"},
        {"/a/b/c", "/x/y.gif", "../../../x/y.gif"},
        {"/web", "/webx/a.gif", "../webx/a.gif"},
        {"/", "/a.gif", "a.gif"},
        {"/", "/img/a.gif", "img/a.gif"},
        {"/web/", "/web/a.gif", "a.gif"},
        {"/web/docs", "/web", ".."},
        {"/web/docs", "/web/docs", ""},
        {"//srv2/y", "//srv1/x/a.gif", "../../srv1/x/a.gif"},
        // Names are case-sensitive: another spelling is another folder.
        {"/web/docs", "/WEB/Img/A.gif", "../../WEB/Img/A.gif"},
        {"/web/docs", "/web/Docs/a.gif", "../Docs/a.gif"},
        // A backslash is part of a name here.
        {"/web", "/web/a\\b.gif", "a\\b.gif"},
        // Another "drive": a relative path, or no document folder at all.
        {"/web", "web/a.gif", ""},
        {"", "/web/a.gif", ""},
        {"/web", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RelativePath(c.dialogDir, c.target), c.result) << c.dialogDir << " | " << c.target;
}

}  // namespace
}  // namespace quillet
