/*
 * Checks conversions between text and numbers, and the range-checked stores into 16-bit and 32-bit
 * integers. The strict conversions take a whole text or give nothing, and round to an integer
 * before checking the range, while the leading-digit conversion accepts trailing text and stops at
 * a fraction. The store tests build on the same rules and reuse one target, so the value left by
 * one step is what the next failed store must preserve.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/numbers.h"

namespace {

// An empty expected value means that the text is refused; in the tables it is written {} and is
// not the same as 0.
struct TextCase {
    std::string_view text;
    std::optional<std::int16_t> expected;
};

TEST(RuntimeNumbers, TextToInt16ConvertsRoundsAndRangeChecks) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.5000000001 is past the
    // half and gives 3. The range applies to the rounded number, so 32767.4 fits, 32767.5 becomes
    // 32768 and is refused, and -32768.5 rounds back to -32768.
    const TextCase cases[] = {
        {"0", 0},           {"42", 42},           {"  42  ", 42},       {"\t7", 7},
        {"+5", 5},          {"-5", -5},           {"007", 7},           {"-0", 0},
        {"2.5", 2},         {"3.5", 4},           {"-2.5", -2},         {"-3.5", -4},
        {"0.5", 0},         {"1.5", 2},           {".5", 0},            {"5.", 5},
        {"2.51", 3},        {"2.4999", 2},        {"2.5000000001", 3},  {"-0.4", 0},
        {"1E3", 1000},      {"1.5e1", 15},        {"25e-1", 2},         {"35E-1", 4},
        {"32767", 32767},   {"-32768", -32768},   {"32767.4", 32767},   {"-32768.5", -32768},
        {"32768", {}},      {"-32769", {}},       {"32767.5", {}},      {"-32767.51", -32768},
        {"99999999999999999999", {}},             {"1e99999999999", {}},
        {"", {}},           {"   ", {}},          {"abc", {}},          {"12abc", {}},
        {"1 2", {}},        {"-", {}},            {".", {}},            {"- 5", {}},
        {"1e", {}},         {"1e+", {}},          {"0x10", {}},         {"1,000", {}},
    };
    for (const TextCase& c : cases) EXPECT_EQ(runtime::TextToInt16(c.text), c.expected) << '"' << c.text << '"';
}

// The point is "." whatever the process locale says; under a decimal-comma
// locale (where one is installed) "1.5" is still one and a half.
TEST(RuntimeNumbers, TextToDoubleKeepsTheFractionInEveryLocale) {
    const struct {
        std::string_view text;
        std::optional<double> expected;
    } cases[] = {
        {"1.5", 1.5}, {" +2.25 ", 2.25}, {"-0.5", -0.5}, {"1.5E1", 15.0}, {"25d-1", 2.5}, {"5.", 5.0}, {".5", 0.5},
        {"1", 1.0},   {"1,5", {}},       {"abc", {}},    {"1e", {}},      {"inf", {}},   {"", {}},    {".", {}},
    };
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* comma : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        // A locale that is not installed gives null and changes nothing, so with none of them
        // present the cases run under the current one.
        if (std::setlocale(LC_NUMERIC, comma)) break;
    }
    for (const auto& c : cases) EXPECT_EQ(runtime::TextToDouble(c.text), c.expected) << '"' << c.text << '"';
    // The locale belongs to the whole process and would otherwise leak into later tests.
    std::setlocale(LC_NUMERIC, old.c_str());
}

TEST(RuntimeNumbers, TextToInt32HasTheWiderRange) {
    EXPECT_EQ(runtime::TextToInt32("32768"), 32768);
    EXPECT_EQ(runtime::TextToInt32("2147483647"), INT32_MAX);
    EXPECT_EQ(runtime::TextToInt32("-2147483648"), INT32_MIN);
    // This half rounds to the even 2147483648, one past the largest value.
    EXPECT_EQ(runtime::TextToInt32("2147483647.5"), std::nullopt);
    EXPECT_EQ(runtime::TextToInt32("2147483648"), std::nullopt);
    EXPECT_EQ(runtime::TextToInt32("4.5"), 4);
}

TEST(RuntimeNumbers, LeadingIntegerTakesTheDigitsBeforeAnythingElse) {
    // The fraction is cut, not rounded, so "3.9" gives 3. Text without leading digits gives 0, and
    // numbers out of range stop at the nearest limit.
    const struct { std::string_view text; long long expected; } cases[] = {
        {"12", 12},     {"12abc", 12},  {"3.9", 3},    {"  -7x", -7},  {"+8", 8},
        {"", 0},        {"abc", 0},     {"-", 0},      {"- 3", 0},     {"1 2", 1},
        {"40000", 40000},
        {"99999999999999999999999", LLONG_MAX},   {"-99999999999999999999999", LLONG_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::LeadingInteger(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RuntimeNumbers, SixteenBitStoreKeepsTheOldValueOnOverflow) {
    std::int16_t target = 9;
    EXPECT_FALSE(runtime::StoreInt16(target, 32768LL));
    EXPECT_EQ(target, 9);
    EXPECT_FALSE(runtime::StoreInt16(target, -32769LL));
    EXPECT_EQ(target, 9);
    EXPECT_TRUE(runtime::StoreInt16(target, -32768LL));
    EXPECT_EQ(target, -32768);

    EXPECT_FALSE(runtime::StoreInt16(target, std::string_view("abc")));
    // A valid number that is too large fails in the same way as text that is no number.
    EXPECT_FALSE(runtime::StoreInt16(target, std::string_view("40000")));
    EXPECT_EQ(target, -32768);
    EXPECT_TRUE(runtime::StoreInt16(target, std::string_view(" 2.5 ")));
    EXPECT_EQ(target, 2);

    std::int32_t wide = 1;
    EXPECT_FALSE(runtime::StoreInt32(wide, 2147483648LL));
    EXPECT_EQ(wide, 1);
    EXPECT_TRUE(runtime::StoreInt32(wide, 40000));
    EXPECT_EQ(wide, 40000);
}

TEST(RuntimeNumbers, DecimalText) {
    EXPECT_EQ(runtime::DecimalText(0), "0");
    EXPECT_EQ(runtime::DecimalText(-12), "-12");
    EXPECT_EQ(runtime::DecimalText(32767), "32767");
    // The smallest value has no positive counterpart in long long, so negating it before producing
    // digits would overflow.
    EXPECT_EQ(runtime::DecimalText(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
