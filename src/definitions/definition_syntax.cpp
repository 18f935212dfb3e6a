/*
 * Reads and writes the fields of a definition, a text that ends at its first "#". HoleParameter
 * takes the next field of exchange.gsDefinition at exchange.giPosition and moves the position
 * behind it; AddParameter appends a field to the same string. The calls carry no place for a field
 * in the text, so callers must go through the fields in text order. Number texts pass through
 * NumericValue and are then brought to their returned form by RoundToInt32 or NumberText. Unusable
 * input gives the default when reading, while a blank required field gives an error when writing.
 */
#include "definitions/definition_syntax.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace ve::definitions {
namespace {

constexpr std::array<bool, 256> MakeSeparatorTable() {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\n', '\r', '\t', '\0', '#'})
    table[c] = true;
  return table;
}

constexpr std::array<bool, 256> kSeparators = MakeSeparatorTable();

constexpr double kSmallestNumber = 1e-300;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Strips blanks only. Line breaks stay, so a line-break field does not count as blank in
// AddParameter.
std::string_view TrimBlanks(std::string_view s) {
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && s[first] == ' ')
    ++first;
  while (last > first && s[last - 1] == ' ')
    --last;
  return s.substr(first, last - first);
}

bool IsBlank(std::string_view s) {
  return TrimBlanks(s).empty();
}

// `text` cut to `width` characters and padded with blanks to `padded` characters.
std::string Padded(std::string_view text, std::size_t width, std::size_t padded) {
  std::string t(text.substr(0, width));
  if (t.size() < padded)
    t.append(padded - t.size(), ' ');
  return t;
}

// `text` whole, followed by blanks to `padded` characters and by at least one blank.
std::string PaddedWhole(std::string_view text, std::size_t padded) {
  std::string t(text);
  t.append(t.size() < padded ? padded - t.size() : 1, ' ');
  return t;
}

// Value of the digits of a hexadecimal (base 16) or octal (base 8) literal after "&H"/"&O".
std::optional<double> RadixValue(std::string_view digits, int base) {
  // Reading stops at the first character the base does not allow: "18" in base 8 gives 1, and no
  // digits give 0. The result carries no sign, so "FFFF" in base 16 is 65535. A literal too long
  // for a double reaches infinity and gives no value.
  double value = 0;
  for (char c : digits) {
    int d;
    if (IsDigit(c)) {
      d = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      break;
    }
    if (d >= base)
      break;
    value = value * base + d;
  }
  if (!std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::int32_t> WholeValue(std::string_view text) {
  std::optional<double> d = NumericValue(text);
  if (!d)
    return std::nullopt;
  return RoundToInt32(*d);
}

}  // namespace

std::string FieldValue::Text() const {
  if (const auto* text = std::get_if<std::string>(&value_))
    return *text;
  if (const auto* number = std::get_if<std::int32_t>(&value_))
    return std::to_string(*number);
  return {};
}

std::int32_t FieldValue::Integer() const {
  if (const auto* number = std::get_if<std::int32_t>(&value_))
    return *number;
  if (const auto* text = std::get_if<std::string>(&value_))
    return WholeValue(*text).value_or(0);
  return 0;
}

std::size_t DefinitionLength(std::string_view text) {
  const std::size_t end = text.find('#');
  return end == std::string_view::npos ? text.size() : end + 1;
}

std::string QuotedFieldText(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  std::size_t k = 0;
  while (k < value.size()) {
    const char c = value[k];
    if (c != '\r' && c != '\n') {
      text += c;
      ++k;
      continue;
    }
    // The run is consumed whole before the next character is tested: "a\n\n$b" becomes "a", one CR
    // LF and " $b". A "$" at the very start gets no blank; AddParameter puts the opening quote
    // before it.
    while (k < value.size() && (value[k] == '\r' || value[k] == '\n'))
      ++k;
    text += "\r\n";
    if (k < value.size() && (value[k] == '$' || value[k] == ';'))
      text += ' ';
  }
  return text;
}

bool IsSeparator(char c) {
  return kSeparators[static_cast<unsigned char>(c)];
}

bool StartsDefinition(std::string_view line) {
  return line.size() >= 4 && (line[0] == '$' || line[0] == ';') && line[3] == ' ';
}

std::optional<double> NumericValue(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t'))
    ++i;

  // Tested before the sign, so "-&H10" is not taken as hexadecimal and ends as 0 for lack of
  // digits.
  if (i + 1 < n && text[i] == '&') {
    char radix = text[i + 1];
    if (radix == 'H' || radix == 'h')
      return RadixValue(text.substr(i + 2), 16);
    if (radix == 'O' || radix == 'o')
      return RadixValue(text.substr(i + 2), 8);
    return 0.0;
  }

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t intStart = i;
  while (i < n && IsDigit(text[i]))
    ++i;
  const std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  if (i < n && text[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < n && IsDigit(text[i]))
      ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  if (intDigits.empty() && fracDigits.empty())
    return 0.0;

  bool expNegative = false;
  std::string_view expDigits;
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    bool sign = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      sign = text[j] == '-';
      ++j;
    }
    const std::size_t expStart = j;
    while (j < n && IsDigit(text[j]))
      ++j;
    // An exponent counts only when a digit follows, so "2E" and "2E+" both read as 2.
    if (j > expStart) {
      expNegative = sign;
      expDigits = text.substr(expStart, j - expStart);
    }
  }

  // Normal form for from_chars, which takes neither "+", "D" nor a bare ".".
  std::string normal;
  normal.reserve(intDigits.size() + fracDigits.size() + expDigits.size() + 4);
  normal.append(intDigits.empty() ? std::string_view("0") : intDigits);
  if (!fracDigits.empty())
    normal.append(".").append(fracDigits);
  if (!expDigits.empty())
    normal.append(expNegative ? "e-" : "e").append(expDigits);

  double value = 0;
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: tell the two apart by the decimal order.
    long long order = 0;
    // The order is the place of the first non-zero digit plus the exponent. "1e400" gives 1 + 400
    // = 401, too large, so the result is empty; "0.001e-400" gives -2 - 400 = -402, too small, so
    // it is 0.
    std::size_t lead = intDigits.find_first_not_of('0');
    if (lead != std::string_view::npos) {
      order = static_cast<long long>(intDigits.size() - lead);
    } else {
      std::size_t fracLead = fracDigits.find_first_not_of('0');
      if (fracLead == std::string_view::npos)
        return 0.0;
      order = -static_cast<long long>(fracLead);
    }
    long long exponent = 0;
    for (char c : expDigits) {
      exponent = exponent * 10 + (c - '0');
      // Ends a long row of digits before it could overflow the long long.
      if (exponent > 1'000'000'000LL)
        break;
    }
    order += expNegative ? -exponent : exponent;
    if (order > 0)
      return std::nullopt;
    return 0.0;
  }
  // Tiny magnitudes count as 0, so that every number text reads back as it was written (near
  // the subnormal range a 15-digit text would not).
  if (ec != std::errc() || value < kSmallestNumber)
    return 0.0;
  return negative ? -value : value;
}

std::optional<std::int32_t> RoundToInt32(double value) {
  if (!std::isfinite(value))
    return std::nullopt;
  // Since floor goes downwards, the fraction is never negative and one test serves both signs: 2.5
  // has the even floor 2 and stays 2, 3.5 becomes 4, and -2.5 has the odd floor -3 and becomes -2.
  double r = std::floor(value);
  const double diff = value - r;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0))
    r += 1;
  // Compared as a double after rounding, because casting an out-of-range double is undefined.
  // 2147483647.5 rounds up to 2147483648 and is rejected.
  if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(r);
}

std::string NumberText(double value) {
  if (value == 0 || !std::isfinite(value))
    return "0";
  std::array<char, 64> buffer;
  // Fifteen digits hide binary rounding, so 0.1 + 0.2 comes out as "0.3". Large values take an
  // exponent, as in "1e+20", which NumericValue reads back.
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 15);
  if (ec != std::errc())
    return "0";
  return std::string(buffer.data(), end);
}

FieldValue HoleParameter(DefinitionExchange& exchange, int kind, int maxLen,
                         std::string_view defaultValue, double min, double max) {
  const std::string& text = exchange.gsDefinition;
  std::size_t length = text.size();
  bool readable = true;
  if (length > kMaxDefinitionLength) {
    // Reading never passes the "#", so a long text is read as far as its "#" when the
    // definition itself is short enough (a selection with its line break, a rest behind it).
    const std::size_t definition =
        DefinitionLength(std::string_view(text).substr(0, kMaxDefinitionLength + 1));
    // If the first 32767 characters hold no "#", the length comes out as 32768 and the text is not
    // read; giPosition then stays as it was.
    readable = definition <= kMaxDefinitionLength;
    length = definition;
  }

  std::string_view token;
  if (readable) {
    // Positions count from 1: the character at p is text[p - 1], and p may reach length + 1 at the
    // end of the text.
    std::size_t p = exchange.giPosition < 1 ? 1 : static_cast<std::size_t>(exchange.giPosition);
    // Skip separators; the "#" that ends the definition stays unread, so that every later
    // call stops here again.
    while (p <= length && IsSeparator(text[p - 1]) && text[p - 1] != '#')
      ++p;
    const bool ended = p <= length && text[p - 1] == '#';
    const std::size_t start = p;
    if (!ended) {
      // Without an opening quote the field is read as a plain token up to the next separator.
      if (kind == FieldKind::kQuoted && (p > length || text[p - 1] != '"')) {
        kind = FieldKind::kRequired;
      }
      if (kind != FieldKind::kQuoted) {
        while (p <= length && !IsSeparator(text[p - 1]))
          ++p;
      } else {
        // On the opening quote: up to and with the closing quote, or up to the next "#".
        while (p <= length) {
          // With "ab" in quotes at position 1, p stops on the closing quote at 4, moves to 5, and
          // the token is all four characters. A "#" between the quotes ends the field as well and
          // stays unread.
          ++p;
          if (p > length || text[p - 1] == '#')
            break;
          if (text[p - 1] == '"') {
            ++p;
            break;
          }
        }
      }
      if (p > start)
        token = std::string_view(text).substr(start - 1, p - start);
    } else if (kind == FieldKind::kQuoted) {
      // The default replaces the field and keeps any quotes of its own, so the case that strips
      // them is avoided.
      kind = FieldKind::kRequired;
    }
    // Moved only within the text, so at most length + 1 <= 32768.
    exchange.giPosition = static_cast<int>(p);
  } else if (kind == FieldKind::kQuoted) {
    kind = FieldKind::kRequired;
  }
  if (token.empty())
    token = defaultValue;

  switch (kind) {
    case FieldKind::kQuoted:
      // Quotes go before the length check, so maxLen counts only the text between them. An empty
      // pair gives the default, a pair around blanks an empty text.
      if (!token.empty() && token.front() == '"')
        token.remove_prefix(1);
      if (!token.empty() && token.back() == '"')
        token.remove_suffix(1);
      [[fallthrough]];
    case FieldKind::kRequired:
      if (token.empty() || token.size() > static_cast<std::size_t>(maxLen < 0 ? 0 : maxLen)) {
        token = defaultValue;
      }
      return FieldValue(TrimBlanks(token));
    case FieldKind::kInteger: {
      std::optional<std::int32_t> v = WholeValue(token);
      if (v && (*v < min || *v > max))
        v.reset();
      // The default is not compared with min and max, so one outside the range is returned as it
      // is; the same holds for kNumber.
      if (!v)
        v = WholeValue(defaultValue);
      return FieldValue(v.value_or(0));
    }
    case FieldKind::kNumber: {
      std::optional<double> d = NumericValue(token);
      if (d && (*d < min || *d > max))
        d.reset();
      if (!d)
        d = NumericValue(defaultValue);
      return FieldValue(NumberText(d.value_or(0)));
    }
    default:
      // Other kinds return nothing, yet the position has already moved behind their token.
      return FieldValue();
  }
}

// Builds the field at its column width first, then lets the layout trim it, and appends last. The
// error return comes before the append, so gsDefinition is unchanged after an error.
AddResult AddParameter(DefinitionExchange& exchange, const FieldValue& value, int width, int kind,
                       const FieldValue& defaultValue, int index, int objectFormat) {
  const std::string v = value.Text();
  AddResult result;
  result.width = width > 0 ? width : static_cast<int>(v.size());
  const std::size_t w = static_cast<std::size_t>(result.width);

  std::string t;
  switch (kind) {
    case FieldKind::kOptional:
      // Padding to one more than the width leaves a blank behind a field that fills its column.
      t = Padded(v, w, w + 1);
      if (IsBlank(t))
        t = Padded(defaultValue.Text(), w, w + 1);
      break;
    case FieldKind::kRequired:
      t = Padded(v, w, w + 1);
      if (IsBlank(t)) {
        result.error = kRequiredFieldError + index;
        return result;
      }
      break;
    case FieldKind::kQuoted:
      t = '"' + QuotedFieldText(v).substr(0, w) + '"';
      // With its quotes t has at most w + 2 characters, so the count is at least 1 and cannot
      // wrap. For w = 5, "ab" takes four characters with quotes and gets four blanks.
      t.append(w + 3 - t.size(), ' ');
      break;
    case FieldKind::kInteger:
    case FieldKind::kNumber:
      t = PaddedWhole(v, w + 1);
      if (IsBlank(t))
        t = PaddedWhole(defaultValue.Text(), w + 1);
      break;
    default:
      break;
  }

  switch (objectFormat) {
    case ObjectFormat::kSingleLine:
      t = std::string(TrimBlanks(t));
      // Only a field that is nothing but the line break is dropped; line breaks inside a quoted
      // text stay.
      if (t == kLineBreakText) {
        t.clear();
      } else {
        t += ' ';
      }
      break;
    case ObjectFormat::kUnformatted:
      // The line-break field keeps its padding, which indents the next line: width 24 gives CR LF
      // and 23 blanks.
      if (!t.starts_with(kLineBreakText)) {
        t = std::string(TrimBlanks(t));
        t += ' ';
      }
      break;
    default:
      break;
  }
  exchange.gsDefinition += t;
  return result;
}

}  // namespace ve::definitions
