/*
 * Converts a tagged value between its kinds and holds the number and ISO date parsing and
 * formatting this rests on. Numeric targets go through NumberOf, which yields a double or nothing,
 * and whole-number targets then through ToWhole, which rounds and checks the range. TryConvert
 * reports failure as an empty optional, the throwing accessors turn it into a PlatformError
 * through Raise, and ConvertToTypeOf falls back to the caller's default. A conversion builds a new
 * value and leaves its source unchanged.
 */
#include "platform/host/variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/error.h"

namespace ve::platform {

namespace {

// Strips blanks and tabs but not line breaks, so a number followed by a line break does not parse.
// The result is a view into the caller's bytes and must not outlive them.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Folds A to Z by hand, so the result does not depend on the locale, and bytes outside ASCII must
// match exactly.
bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z')
      x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z')
      y = static_cast<char>(y - 'A' + 'a');
    if (x != y)
      return false;
  }
  return true;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year))
    return 29;
  // The month must be 1 to 12, or this reads outside the table; IsValid checks the month before it
  // calls here.
  return kDays[month - 1];
}

// Reads `count` digits at `pos` of `text`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
  // There is no bounds check: the caller must know that pos + count lies within the text, as
  // DateTime::Parse does from the length.
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!IsDigit(text[i]))
      return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

enum class NumberStatus { kOk, kMismatch, kOverflow };

// Numeric view of a value for the whole-number and number targets.
std::optional<double> NumberOf(const Variant& value) {
  switch (value.type()) {
    case VariantType::kEmpty:
      return 0.0;
    case VariantType::kText:
      // Text that is no number gives nothing rather than 0, so callers can report a type mismatch.
      return ParseNumber(value.ToText());
    case VariantType::kDateTime:
      return std::nullopt;
    case VariantType::kBool:
      return value.ToBool() ? 1.0 : 0.0;
    default:
      return value.ToDouble();
  }
}

// Rounds halves to the even neighbour and checks the range.
NumberStatus ToWhole(const Variant& value, double low, double high, double& out) {
  std::optional<double> number = NumberOf(value);
  if (!number)
    return NumberStatus::kMismatch;
  // NaN would slip through the range check below, because both comparisons are false for it, and
  // the callers' cast to an integer would then be undefined.
  if (!std::isfinite(*number))
    return NumberStatus::kOverflow;
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. Rounding comes before the range
  // check: for 16 bits, 32767.4 is accepted as 32767, while 32767.5 becomes 32768 and overflows.
  double rounded = std::nearbyint(*number);
  if (rounded < low || rounded > high)
    return NumberStatus::kOverflow;
  out = rounded;
  return NumberStatus::kOk;
}

// Meant for a failed status: kOk would be thrown as a type mismatch too.
[[noreturn]] void Raise(NumberStatus status) {
  throw PlatformError(status == NumberStatus::kOverflow ? errors::kOverflow
                                                        : errors::kTypeMismatch);
}

}  // namespace

DateTime DateTime::Now() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // std::tm counts years from 1900 and months from 0, while DateTime holds calendar numbers.
  return DateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The two accepted lengths make the fixed indexes below valid, so this check must stay first.
  if (text.size() != 10 && text.size() != 19)
    return std::nullopt;
  if (text[4] != '-' || text[7] != '-')
    return std::nullopt;
  DateTime result;
  auto year = Digits(text, 0, 4);
  auto month = Digits(text, 5, 2);
  auto day = Digits(text, 8, 2);
  if (!year || !month || !day)
    return std::nullopt;
  result.year = *year;
  result.month = *month;
  result.day = *day;
  // A date without a time stands for midnight.
  result.hour = result.minute = result.second = 0;
  if (text.size() == 19) {
    if ((text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':') {
      return std::nullopt;
    }
    auto hour = Digits(text, 11, 2);
    auto minute = Digits(text, 14, 2);
    auto second = Digits(text, 17, 2);
    if (!hour || !minute || !second)
      return std::nullopt;
    result.hour = *hour;
    result.minute = *minute;
    result.second = *second;
  }
  // Digits proves just that the fields are numeric; "2023-02-29" gets this far and is rejected
  // here.
  if (!result.IsValid())
    return std::nullopt;
  return result;
}

std::string DateTime::ToIso() const {
  // Six ints of at most 11 characters, five separators and the terminator need 72 bytes, so even
  // fields out of range fit.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                minute, second);
  return buffer;
}

bool DateTime::IsValid() const {
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    return false;
  if (day < 1 || day > DaysInMonth(year, month))
    return false;
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  // The sign is taken off by hand because from_chars accepts no leading plus; a minus is applied
  // to the result at the end.
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only digits may start the number: keeps "inf", "nan" and a second sign out.
  if (text.empty())
    return std::nullopt;
  if (!IsDigit(text.front()) && !(text.front() == '.' && text.size() > 1 && IsDigit(text[1]))) {
    return std::nullopt;
  }
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12abc" is rejected. A number too large for a double, such
  // as "1e999", also gives nothing, so it later counts as a mismatch, not an overflow.
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return negative ? -value : value;
}

std::string FormatNumber(double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc())
    return "0";
  // to_chars writes no terminator, so the string is built from the range it filled.
  return std::string(buffer, end);
}

std::optional<Variant> Variant::TryConvert(VariantType target) const {
  if (target == type())
    return *this;
  double whole = 0;
  switch (target) {
    case VariantType::kEmpty:
      return Variant();
    case VariantType::kText:
      return Variant(ToText());
    case VariantType::kInt16:
      if (ToWhole(*this, std::numeric_limits<std::int16_t>::min(),
                  std::numeric_limits<std::int16_t>::max(), whole) != NumberStatus::kOk) {
        return std::nullopt;
      }
      return Variant(static_cast<std::int16_t>(whole));
    case VariantType::kInt32:
      if (ToWhole(*this, std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::max(), whole) != NumberStatus::kOk) {
        return std::nullopt;
      }
      return Variant(static_cast<std::int32_t>(whole));
    case VariantType::kDouble: {
      std::optional<double> number = NumberOf(*this);
      if (!number)
        return std::nullopt;
      return Variant(*number);
    }
    case VariantType::kBool: {
      // The words are tried first, then the text is read as a number: " TRUE " and "2" are True,
      // "0.0" is False and "yes" does not convert.
      if (type() == VariantType::kText) {
        std::string_view text = TrimBlanks(std::get<std::string>(value_));
        if (EqualsAsciiNoCase(text, "true"))
          return Variant(true);
        if (EqualsAsciiNoCase(text, "false"))
          return Variant(false);
      }
      std::optional<double> number = NumberOf(*this);
      if (!number)
        return std::nullopt;
      return Variant(*number != 0);
    }
    case VariantType::kDateTime: {
      if (type() != VariantType::kText)
        return std::nullopt;
      std::optional<DateTime> date = DateTime::Parse(TrimBlanks(std::get<std::string>(value_)));
      if (!date)
        return std::nullopt;
      return Variant(*date);
    }
  }
  return std::nullopt;
}

// Mismatch and overflow both give the default: with a 16-bit default of 7, the text "12" gives 12,
// while "abc" and "70000" give 7.
Variant Variant::ConvertToTypeOf(const Variant& default_value) const {
  if (default_value.IsEmpty())
    return *this;
  std::optional<Variant> converted = TryConvert(default_value.type());
  return converted ? *converted : default_value;
}

std::string Variant::ToText() const {
  // type() is the storage index, so the std::get in each case names the alternative that is held
  // and does not throw.
  switch (type()) {
    case VariantType::kEmpty:
      return std::string();
    case VariantType::kInt16:
      return std::to_string(std::get<std::int16_t>(value_));
    case VariantType::kInt32:
      return std::to_string(std::get<std::int32_t>(value_));
    case VariantType::kDouble:
      return FormatNumber(std::get<double>(value_));
    case VariantType::kBool:
      return std::get<bool>(value_) ? "True" : "False";
    case VariantType::kText:
      return std::get<std::string>(value_);
    case VariantType::kDateTime:
      return std::get<DateTime>(value_).ToIso();
  }
  return std::string();
}

// Calls ToWhole instead of TryConvert, whose empty optional no longer tells overflow from
// mismatch: the text "40000" must raise overflow and "abc" a type mismatch.
std::int16_t Variant::ToInt16() const {
  if (type() == VariantType::kInt16)
    return std::get<std::int16_t>(value_);
  double whole = 0;
  NumberStatus status = ToWhole(*this, std::numeric_limits<std::int16_t>::min(),
                                std::numeric_limits<std::int16_t>::max(), whole);
  if (status != NumberStatus::kOk)
    Raise(status);
  return static_cast<std::int16_t>(whole);
}

// Works like ToInt16 with a wider range. A double holds each 32-bit integer exactly, so neither
// the bounds nor the result lose digits on the way.
std::int32_t Variant::ToInt32() const {
  if (type() == VariantType::kInt32)
    return std::get<std::int32_t>(value_);
  double whole = 0;
  NumberStatus status = ToWhole(*this, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max(), whole);
  if (status != NumberStatus::kOk)
    Raise(status);
  return static_cast<std::int32_t>(whole);
}

double Variant::ToDouble() const {
  switch (type()) {
    case VariantType::kInt16:
      return std::get<std::int16_t>(value_);
    case VariantType::kInt32:
      return std::get<std::int32_t>(value_);
    case VariantType::kDouble:
      return std::get<double>(value_);
    default: {
      std::optional<double> number = NumberOf(*this);
      // Text that is no number and date-times end here. Raise does not return, so the optional
      // holds a value below.
      if (!number)
        Raise(NumberStatus::kMismatch);
      return *number;
    }
  }
}

bool Variant::ToBool() const {
  if (type() == VariantType::kBool)
    return std::get<bool>(value_);
  std::optional<Variant> converted = TryConvert(VariantType::kBool);
  if (!converted)
    Raise(NumberStatus::kMismatch);
  return std::get<bool>(converted->value_);
}

DateTime Variant::ToDateTime() const {
  // A date-time comes back through the same-kind shortcut of TryConvert and text is parsed; the
  // other kinds raise a mismatch.
  std::optional<Variant> converted = TryConvert(VariantType::kDateTime);
  if (!converted)
    Raise(NumberStatus::kMismatch);
  return std::get<DateTime>(converted->value_);
}

}  // namespace ve::platform
