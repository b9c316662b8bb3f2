#include "platform/runtime/numbers.h"

#include <charconv>
#include <string>
#include <system_error>
#include <limits>

namespace runtime {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view StripBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The whole text as an integer rounded half to even, or nothing when it is no
// number or its magnitude passes any 32-bit value (the caller checks the exact
// range). The rounding works on the digits themselves, so "0.5000000001"
// rounds up and "2.5" rounds to 2 without any binary fraction in between.
std::optional<long long> RoundedWholeNumber(std::string_view text) {
    text = StripBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;          // integer and fraction digits run together
    long long pointAt = 0;       // how many of `digits` stand before the point
    bool anyDigit = false;
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        digits += text[i];
        anyDigit = true;
    }
    pointAt = static_cast<long long>(digits.size());
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            digits += text[i];
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
        long long exponent = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // Any exponent past this bound already puts the value far out of range
            // (or rounds it to zero); the bound keeps the sum from overflowing.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        }
        pointAt += expNegative ? -exponent : exponent;
    }
    if (i != text.size()) return std::nullopt;

    // Leading zeros carry no value; dropping them keeps the point's place.
    std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return 0;
    digits.erase(0, firstNonZero);
    pointAt -= static_cast<long long>(firstNonZero);

    if (pointAt > 11) return std::nullopt;
    long long magnitude = 0;
    for (long long k = 0; k < pointAt; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        magnitude = magnitude * 10 + (at < digits.size() ? digits[at] - '0' : 0);
    }
    // The fraction: its first digit decides, the rest only breaks a tie.
    int firstFraction = 0;
    bool restNonZero = false;
    if (pointAt >= 0) {
        const std::size_t at = static_cast<std::size_t>(pointAt);
        if (at < digits.size()) {
            firstFraction = digits[at] - '0';
            restNonZero = digits.find_first_not_of('0', at + 1) != std::string::npos;
        }
    } else {
        restNonZero = true;  // below 0.1 and not zero: rounds to zero
    }
    if (firstFraction > 5 || (firstFraction == 5 && (restNonZero || magnitude % 2 == 1))) ++magnitude;
    return negative ? -magnitude : magnitude;
}

template <class Int>
std::optional<Int> TextToInt(std::string_view text) {
    const std::optional<long long> value = RoundedWholeNumber(text);
    if (!value || *value < std::numeric_limits<Int>::min() || *value > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(*value);
}

template <class Int>
bool Store(Int& target, long long value) {
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return false;
    target = static_cast<Int>(value);
    return true;
}

}  // namespace

std::optional<std::int16_t> TextToInt16(std::string_view text) { return TextToInt<std::int16_t>(text); }
std::optional<std::int32_t> TextToInt32(std::string_view text) { return TextToInt<std::int32_t>(text); }

std::optional<double> TextToDouble(std::string_view text) {
    text = StripBlanks(text);
    // The grammar is the one above; from_chars wants no "+" and reads only "e"
    // as the exponent's letter (and would take "inf" and "nan", which are no
    // numbers here).
    std::string plain(text.starts_with('+') ? text.substr(1) : text);
    for (char& c : plain) {
        if (c == 'E' || c == 'D' || c == 'd') c = 'e';
        if (!(IsDigit(c) || c == '.' || c == 'e' || c == '-' || c == '+')) return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

long long LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr long long limit = std::numeric_limits<long long>::max();
    long long magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (magnitude > (limit - digit) / 10) return negative ? std::numeric_limits<long long>::min() : limit;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

bool StoreInt16(std::int16_t& target, long long value) { return Store(target, value); }
bool StoreInt32(std::int32_t& target, long long value) { return Store(target, value); }

bool StoreInt16(std::int16_t& target, std::string_view text) {
    const std::optional<std::int16_t> value = TextToInt16(text);
    if (!value) return false;
    target = *value;
    return true;
}

std::string DecimalText(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace runtime
