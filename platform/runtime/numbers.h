// Numbers as the forms run time converts and stores them.
//
// The programs hold most of their values in 16-bit variables and convert
// field texts with the run time's own rules; every layer uses these functions
// so that no window invents a conversion of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// A whole text as a number, as an assignment of a text to an integer variable
// converts it: blanks around it, an optional sign, decimal digits with an
// optional fraction and an optional exponent ("1.5E2"). A fraction rounds half
// to even ("2.5" -> 2, "3.5" -> 4, "-2.5" -> -2). Nothing when the text is no
// number or its value lies outside the target's range.
std::optional<std::int16_t> TextToInt16(std::string_view text);
std::optional<std::int32_t> TextToInt32(std::string_view text);

// The same text as a number with its fraction, unrounded ("1.5" -> 1.5). The
// point is always "."; the process locale plays no part.
std::optional<double> TextToDouble(std::string_view text);

// The number formed by the leading digits of a text: blanks before it, an
// optional sign, then as many decimal digits as follow; 0 when there are none.
// Stops at the first other character ("12abc" -> 12, "3.9" -> 3). Saturates at
// the limits of long long instead of wrapping, so an overlong text never comes
// back as a small number.
long long LeadingInteger(std::string_view text);

// Stores that fail on overflow: the target keeps its old value and the result
// is false when `value` does not fit.
bool StoreInt16(std::int16_t& target, long long value);
bool StoreInt32(std::int32_t& target, long long value);

// Text to a 16-bit variable in one step: false, and the old value kept, when
// the text is no number or out of range.
bool StoreInt16(std::int16_t& target, std::string_view text);

// Decimal text of an integer: "-12", "0", "32767"; no blank before it.
std::string DecimalText(long long value);

}  // namespace runtime
