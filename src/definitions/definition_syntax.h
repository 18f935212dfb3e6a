#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "definitions/definition_exchange.h"

namespace ve::definitions {

// Kind of a definition field, as the reader and the writer take it.
struct FieldKind {
  static constexpr int kOptional = 0;  // written padded, not read (the line-break field)
  static constexpr int kRequired = 1;  // a token; empty is an error when writing
  static constexpr int kQuoted = 2;    // text between double quotes
  static constexpr int kInteger = 3;   // a token read as a 32-bit whole number in a range
  static constexpr int kNumber = 4;    // a token read as a decimal number in a range
};

// Layout in which the writer appends fields (the editor setting ObjectFormat).
struct ObjectFormat {
  static constexpr int kFormatted = 0;    // multi-line, every field at its column width
  static constexpr int kSingleLine = 1;   // one line, fields separated by one blank
  static constexpr int kUnformatted = 2;  // multi-line, fields separated by one blank
};

// The writer's line-break field: kind kOptional, value kLineBreakText, width kLineBreakWidth.
inline constexpr std::string_view kLineBreakText = "\r\n";
inline constexpr int kLineBreakWidth = 24;

// Longest definition the reader accepts, from its header through its "#" (read positions stay
// 16-bit).
inline constexpr std::size_t kMaxDefinitionLength = 32767;

// The writer reports a blank required field as this number plus the field's index.
inline constexpr int kRequiredFieldError = 10000;

// A field value: nothing, a text, or a 32-bit whole number. The reader returns one; the writer
// takes one (a text box's text or a combo's item index).
class FieldValue {
 public:
  FieldValue() = default;
  FieldValue(std::string text) : value_(std::move(text)) {}
  FieldValue(std::string_view text) : value_(std::string(text)) {}
  FieldValue(const char* text) : value_(std::string(text)) {}
  FieldValue(std::int32_t number) : value_(number) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsInteger() const { return std::holds_alternative<std::int32_t>(value_); }

  // A number as decimal text; nothing as "".
  std::string Text() const;
  // A text as its numeric value rounded to a whole number (0 when it has none or it does not
  // fit); nothing as 0.
  std::int32_t Integer() const;

  bool operator==(const FieldValue&) const = default;

 private:
  std::variant<std::monostate, std::string, std::int32_t> value_;
};

// True for the characters that separate definition fields: blank, LF, CR, tab, NUL and "#".
bool IsSeparator(char c);

// True when a line starts a definition: "$" or ";" first and a blank as fourth character.
bool StartsDefinition(std::string_view line);

// Length of the definition at the start of `text`: through its first "#", or the whole text
// when it holds none. What follows the "#" (its line break) does not count.
std::size_t DefinitionLength(std::string_view text);

// The text a quoted field is written with: every run of line breaks (CR and LF in any mix)
// becomes one CR LF, and a line that would begin with "$" or ";" gets a leading blank. So a
// written definition holds no empty line and no line that looks like a header, and its
// selection, the recipe scan, activation and the compiler all see it whole.
std::string QuotedFieldText(std::string_view value);

// Value of the longest leading part of `text` that forms a number (sign, digits, "." and
// digits, exponent with E or D; "&H" hexadecimal, "&O" octal); 0 when it does not begin with a
// number. "." is the decimal separator whatever the locale. Empty when the number does not fit
// a double; magnitudes below 1e-300 count as 0.
std::optional<double> NumericValue(std::string_view text);

// `value` rounded to a whole number, halves to the even neighbour; empty outside 32 bits.
std::optional<std::int32_t> RoundToInt32(double value);

// Shortest text of `value` with at most 15 significant digits, "." as decimal separator, no
// trailing zeros ("0.5", "1", "-12.25").
std::string NumberText(double value);

// Reads the next field of exchange.gsDefinition from exchange.giPosition on and moves
// giPosition behind it. Returns text for kinds 1, 2 and 4, a whole number for kind 3 and
// nothing for other kinds. A missing, empty, too long or out-of-range field gives the default.
// Reading ends at the "#" that ends the definition: from there on every field is its default.
// A definition longer than kMaxDefinitionLength (DefinitionLength) is not read at all (every
// field is its default).
FieldValue HoleParameter(DefinitionExchange& exchange, int kind, int maxLen,
                         std::string_view defaultValue, double min, double max);

struct [[nodiscard]] AddResult {
  // 0 when the field was appended, kRequiredFieldError + index for a blank required field.
  int error = 0;
  // The width used: the given one, or the length of the value when 0 was given.
  int width = 0;
};

// Appends one field to exchange.gsDefinition in the given layout (ObjectFormat values).
// Text longer than the width is cut to it, except for integer and number fields, which are
// always written whole so that the value they hold survives. A quoted field's text is first
// made QuotedFieldText.
AddResult AddParameter(DefinitionExchange& exchange, const FieldValue& value, int width, int kind,
                       const FieldValue& defaultValue, int index, int objectFormat);

}  // namespace ve::definitions
