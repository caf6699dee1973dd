#include "engine/text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace {

// The significant digits that "G17" asks for.
constexpr int kG17Digits = 17;

// "G" switches to scientific notation below this decimal exponent (exclusive).
constexpr int kFixedMinExponent = -5;

// The largest fraction digit count FormatFixed writes; the game uses 1 and 2.
constexpr int kMaxFixedDecimals = 100;

// The invariant culture's names for values that are not numbers.
constexpr std::string_view kNaNText = "NaN";
constexpr std::string_view kInfinityText = "Infinity";

std::optional<std::string> NonFiniteText(double value) {
  if (std::isnan(value)) {
    return std::string(kNaNText);
  }
  if (std::isinf(value)) {
    return fmt::format("{}{}", value < 0 ? "-" : "", kInfinityText);
  }
  return std::nullopt;
}

// White space for number parsing: tab, line feed, vertical tab, form feed, carriage
// return and space.
bool IsNumberWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The 17 significant digits of a finite, non-negative value and the decimal exponent of the
// first one.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};

SignificantDigits NearestSeventeenDigits(double magnitude) {
  // "d.dddddddddddddddde-XXX": 17 digits, the point, the exponent.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, kG17Digits - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = text.find('e');

  SignificantDigits out;
  out.digits.push_back(text[0]);
  out.digits.append(text.substr(2, e - 2));
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  out.exponent);
  return out;
}

std::string LayOutFixed(const std::string& digits, int exponent) {
  std::string out;
  if (exponent < 0) {
    out = "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto integerCount = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerCount) {
    out = digits;
    out.append(integerCount - digits.size(), '0');
    return out;
  }
  out = digits.substr(0, integerCount);
  out += '.';
  out += digits.substr(integerCount);
  return out;
}

std::string LayOutScientific(const std::string& digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) {
    out += '0';
  }
  out += std::to_string(magnitude);
  return out;
}

// Fixed-point digits of a finite value with `decimals` fraction digits, "." as the point.
std::string FixedDigits(double value, int decimals) {
  // A double has at most 309 integer digits.
  std::array<char, 320 + kMaxFixedDecimals> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

void InsertGroupSeparators(std::string& text, std::string_view separator) {
  const std::size_t firstDigit = (!text.empty() && text[0] == '-') ? 1 : 0;
  const std::size_t end = std::min(text.find('.'), text.size());
  // Walk back from the end of the integer part three digits at a time.
  for (std::size_t at = end; at > firstDigit + 3;) {
    at -= 3;
    text.insert(at, separator);
  }
}

// The pieces of an invariant number text, checked for form but not yet converted.
struct NumberParts {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
  std::int64_t exponent = 0;
};

// An exponent beyond this cannot change the outcome (zero or out of range); it bounds the
// arithmetic on exponents written with absurdly many digits.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

std::optional<NumberParts> SplitNumber(std::string_view text) {
  std::size_t at = 0;
  const std::size_t size = text.size();
  NumberParts parts;

  while (at < size && IsNumberWhite(text[at])) ++at;
  if (at < size && (text[at] == '+' || text[at] == '-')) {
    parts.negative = text[at] == '-';
    ++at;
  }
  for (; at < size; ++at) {
    if (IsDigit(text[at])) {
      parts.integerDigits += text[at];
    } else if (text[at] == ',' && !parts.integerDigits.empty()) {
      // A group separator is accepted anywhere after the first digit.
    } else {
      break;
    }
  }
  if (at < size && text[at] == '.') {
    for (++at; at < size && IsDigit(text[at]); ++at) {
      parts.fractionDigits += text[at];
    }
  }
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) {
    return std::nullopt;
  }
  if (at < size && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negativeExponent = false;
    if (at < size && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at] == '-';
      ++at;
    }
    if (at >= size || !IsDigit(text[at])) {
      return std::nullopt;
    }
    for (; at < size && IsDigit(text[at]); ++at) {
      parts.exponent = std::min(parts.exponent * 10 + (text[at] - '0'), kExponentLimit);
    }
    if (negativeExponent) parts.exponent = -parts.exponent;
  }
  while (at < size && IsNumberWhite(text[at])) ++at;
  if (at != size) {
    return std::nullopt;
  }
  return parts;
}

// The decimal exponent of the first non-zero digit; only its sign matters here.
std::int64_t LeadingExponent(const NumberParts& parts) {
  const std::size_t firstNonZero = parts.integerDigits.find_first_not_of('0');
  if (firstNonZero != std::string::npos) {
    return parts.exponent + static_cast<std::int64_t>(parts.integerDigits.size() - firstNonZero) -
           1;
  }
  const std::size_t fractionNonZero = parts.fractionDigits.find_first_not_of('0');
  return parts.exponent - static_cast<std::int64_t>(fractionNonZero) - 1;
}

}  // namespace

std::string FormatG17(double value) {
  if (auto text = NonFiniteText(value)) {
    return *text;
  }
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) {
    return sign + "0";
  }
  SignificantDigits nearest = NearestSeventeenDigits(std::fabs(value));
  nearest.digits.erase(nearest.digits.find_last_not_of('0') + 1);
  if (nearest.exponent > kFixedMinExponent && nearest.exponent < kG17Digits) {
    return sign + LayOutFixed(nearest.digits, nearest.exponent);
  }
  return sign + LayOutScientific(nearest.digits, nearest.exponent);
}

std::optional<double> ParseInvariantDouble(std::string_view text) {
  const std::optional<NumberParts> parts = SplitNumber(text);
  if (!parts) {
    return std::nullopt;
  }
  // from_chars reads the plain form "ddd.ddde-X" in every locale and rounds correctly.
  std::string plain = parts->integerDigits.empty() ? "0" : parts->integerDigits;
  if (!parts->fractionDigits.empty()) {
    plain += '.';
    plain += parts->fractionDigits;
  }
  plain += 'e';
  plain += std::to_string(parts->exponent);

  double magnitude = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    if (LeadingExponent(*parts) > 0) {
      return std::nullopt;  // beyond the largest double
    }
    magnitude = 0;  // below the smallest denormal
  } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return parts->negative ? -magnitude : magnitude;
}

std::optional<double> ParseCultureDouble(std::string_view text, const Culture& culture) {
  const std::string& decimal = culture.decimalSeparator();
  const std::string& group = culture.groupSeparator();
  // Trimmed first: a culture may group with a blank.
  while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
  std::string invariant;
  for (std::size_t at = 0; at < text.size();) {
    if (!decimal.empty() && text.substr(at).starts_with(decimal)) {
      invariant += '.';
      at += decimal.size();
    } else if (!group.empty() && text.substr(at).starts_with(group)) {
      invariant += ',';
      at += group.size();
    } else if (text[at] == '.' || text[at] == ',') {
      return std::nullopt;  // the invariant separator where the culture has another
    } else {
      invariant += text[at++];
    }
  }
  return ParseInvariantDouble(invariant);
}

std::optional<int> ParseInt32(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsNumberWhite(text[begin])) ++begin;
  while (end > begin && IsNumberWhite(text[end - 1])) --end;
  std::string_view number = text.substr(begin, end - begin);
  // from_chars takes a minus but no plus.
  if (number.starts_with('+')) number.remove_prefix(1);
  if (number.empty() || number.starts_with('+')) return std::nullopt;
  int value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
  return value;
}

std::string FormatFixed(double value, int decimals, const Culture& culture) {
  if (auto text = NonFiniteText(value)) {
    return *text;
  }
  std::string text = FixedDigits(value, std::clamp(decimals, 0, kMaxFixedDecimals));
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text.replace(point, 1, culture.decimalSeparator());
  }
  return text;
}

std::string FormatN0(double value) {
  if (auto text = NonFiniteText(value)) {
    return *text;
  }
  std::string text = FixedDigits(value, 0);
  InsertGroupSeparators(text, Culture::Invariant().groupSeparator());
  return text;
}

}  // namespace engine
