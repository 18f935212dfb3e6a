#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace ve::platform {

// A calendar date with a time of day, to the second, in local time.
// Its text form is ISO 8601 without zone: "YYYY-MM-DDTHH:MM:SS".
struct DateTime {
  // The platform's zero date.
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;

  static DateTime Now();
  // Accepts "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS" and the same with a blank instead of "T";
  // rejects anything else, including dates that do not exist.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToIso() const;
  bool IsValid() const;
};

enum class VariantType { kEmpty, kInt16, kInt32, kDouble, kBool, kText, kDateTime };

// The value that the host components pass around: empty, a 16- or 32-bit integer, a number, a
// truth value, a text (Windows-1252 bytes) or a date-time.
//
// Conversions between the kinds:
// - numbers from text: blanks around are allowed, "." is the decimal separator, an exponent is
//   allowed; whole-number targets round halves to the even neighbour and must be in range;
// - truth values: True is the number 1 and the text "True"; from a number, non-zero is True;
//   from a text, "True"/"False" in any letter case or a number;
// - date-times: only to and from their ISO text;
// - empty: the empty text, 0 or False.
class Variant {
 public:
  Variant() = default;
  Variant(std::int16_t value) : value_(value) {}
  Variant(std::int32_t value) : value_(value) {}
  Variant(double value) : value_(value) {}
  Variant(bool value) : value_(value) {}
  Variant(std::string value) : value_(std::move(value)) {}
  Variant(const char* value) : value_(std::string(value)) {}
  Variant(DateTime value) : value_(value) {}

  VariantType type() const { return static_cast<VariantType>(value_.index()); }
  bool IsEmpty() const { return type() == VariantType::kEmpty; }

  // The value converted to `target`, or nothing when it does not convert.
  std::optional<Variant> TryConvert(VariantType target) const;
  // The value in the type of `default_value`, or `default_value` when it does not convert.
  // An empty default takes the value as it is.
  Variant ConvertToTypeOf(const Variant& default_value) const;

  // Conversions that raise a PlatformError (type mismatch or overflow) when they fail.
  // ToText never fails.
  std::string ToText() const;
  std::int16_t ToInt16() const;
  std::int32_t ToInt32() const;
  double ToDouble() const;
  bool ToBool() const;
  DateTime ToDateTime() const;

  bool operator==(const Variant&) const = default;

 private:
  using Storage =
      std::variant<std::monostate, std::int16_t, std::int32_t, double, bool, std::string, DateTime>;
  Storage value_;
};

// The number that a text reads as (see Variant), or nothing.
std::optional<double> ParseNumber(std::string_view text);
// Shortest text that reads back as the same number, "." as decimal separator.
std::string FormatNumber(double value);

}  // namespace ve::platform
