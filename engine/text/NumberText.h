#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine {

// Number text as the game's stored data and panels write it (the format strings "G17",
// "F1"/"F2" and "N0", and the invariant parse). Every function here rounds the double's exact
// binary value, and an exact tie goes to the even digit. A negative zero keeps its sign
// ("-0", "-0.00").

// "G17" in the invariant culture: 17 significant digits, trailing fraction zeros dropped,
// fixed-point when the decimal exponent e is -5 < e < 17, else "d.dddE+XX". Reads back with
// ParseInvariantDouble to the identical double. Not-a-number and infinities give "NaN",
// "Infinity" and "-Infinity" (they are never stored).
std::string FormatG17(double value);

// The invariant reader: surrounding white space, a leading sign, "," group separators in the
// integer part (after its first digit), a "." point and an exponent (e or E, optional sign).
// The whole text must be consumed. Returns nullopt for anything else, and for a magnitude too
// large for a double (never written by FormatG17); a magnitude too small reads as zero.
std::optional<double> ParseInvariantDouble(std::string_view text);

// A number as a player types it in a culture: as the invariant reader, with the culture's group
// and decimal separators in place of "," and "."; the invariant ones are refused where they are
// not the culture's. Not-a-number and infinities are refused.
std::optional<double> ParseCultureDouble(std::string_view text, const Culture& culture);

// A 32-bit integer as a player types it: surrounding white space, a leading sign and digits
// only. Nullopt for anything else and for a number outside the int range.
std::optional<int> ParseInt32(std::string_view text);

// "F1"/"F2" (and any other digit count, clamped to 0..100): fixed-point with `decimals`
// fraction digits, the culture's decimal separator, no group separators, "-" for negatives.
std::string FormatFixed(double value, int decimals, const Culture& culture);

// "N0" in the invariant culture: rounded to an integer, "," between groups of three digits.
std::string FormatN0(double value);

}  // namespace engine
