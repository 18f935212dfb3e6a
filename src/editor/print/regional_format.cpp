/*
 * Converts numbers, dates and times between their internal form and the user's regional notation.
 * The formats and the clock sit in one process-wide object that is filled from the locale on first
 * use and that a ScopedSystemFormats can swap for a while. ShortDateNow and ShortTimeNow read that
 * object themselves, whereas the number functions take the format as an argument.
 */
#include "editor/print/regional_format.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <utility>

namespace ve::editor {
namespace {

// The locale's time pattern without its seconds: "%H:%M:%S" gives "%H:%M", "%r" and "%T" are
// spelled out first.
std::string WithoutSeconds(std::string pattern) {
  // The whole pattern must equal the shorthand for it to be spelled out. "%r" thereby ends as
  // "%I:%M %p".
  if (pattern == "%T")
    pattern = "%H:%M:%S";
  if (pattern == "%r")
    pattern = "%I:%M:%S %p";
  // The forms with a separator are tried first; removing a bare "%S" from "%H:%M:%S" would leave a
  // colon at the end.
  for (const char* seconds : {":%S", ".%S", "%S"}) {
    const std::size_t at = pattern.find(seconds);
    if (at != std::string::npos) {
      pattern.erase(at, std::string_view(seconds).size());
      break;
    }
  }
  return pattern.empty() ? "%H:%M" : pattern;
}

SystemFormats DefaultSystemFormats() {
  return {LocaleRegionalFormat(), [] { return std::chrono::system_clock::now(); }};
}

std::string FormatNow(const std::string& pattern) {
  const SystemFormats& system = CurrentSystemFormats();
  const std::time_t now = std::chrono::system_clock::to_time_t(system.now());
  std::tm local{};
  // Fills the caller's own struct, where localtime would share a static one between threads.
  localtime_r(&now, &local);
  std::array<char, 128> buffer{};
  // strftime returns 0 when the text does not fit the buffer, and the result is then an empty
  // string.
  const std::size_t length = std::strftime(buffer.data(), buffer.size(), pattern.c_str(), &local);
  return std::string(buffer.data(), length);
}

}  // namespace

RegionalFormat LocaleRegionalFormat() {
  RegionalFormat format;
  // An empty name selects the environment's locale, and a separate locale object leaves the
  // process's own setting untouched. If it cannot be created, the defaults of RegionalFormat
  // stand.
  locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0))
    return format;
  const char* radix = nl_langinfo_l(RADIXCHAR, locale);
  // A separator of several bytes does not fit the single char, so the default "." stays.
  if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0')
    format.decimal_separator = radix[0];
  const char* date = nl_langinfo_l(D_FMT, locale);
  if (date != nullptr && date[0] != '\0')
    format.short_date = date;
  const char* time = nl_langinfo_l(T_FMT, locale);
  if (time != nullptr && time[0] != '\0')
    format.short_time = WithoutSeconds(time);
  // The strings from nl_langinfo_l may become invalid here, so they have been copied into format
  // before.
  freelocale(locale);
  return format;
}

SystemFormats& CurrentSystemFormats() {
  static SystemFormats formats = DefaultSystemFormats();
  return formats;
}

ScopedSystemFormats::ScopedSystemFormats(SystemFormats formats)
    : saved_(std::exchange(CurrentSystemFormats(), std::move(formats))) {
  // Calling an empty std::function throws, so formats given without a clock take over the previous
  // one. Nested guards must end in reverse order, as each puts back what it found.
  if (!CurrentSystemFormats().now)
    CurrentSystemFormats().now = saved_.now;
}

ScopedSystemFormats::~ScopedSystemFormats() {
  CurrentSystemFormats() = std::move(saved_);
}

std::string ShortDateNow() {
  return FormatNow(CurrentSystemFormats().format.short_date);
}

std::string ShortTimeNow() {
  return FormatNow(CurrentSystemFormats().format.short_time);
}

// With a decimal point, -1234 gives "-1.234" and 50 gives "0.050".
std::string FormatThousandths(std::int64_t thousandths, const RegionalFormat& format) {
  const bool negative = thousandths < 0;
  // Negating as unsigned also works for the lowest 64-bit value, whose positive counterpart does
  // not fit the signed type.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(thousandths)
                                           : static_cast<std::uint64_t>(thousandths);
  std::string fraction = std::to_string(magnitude % 1000);
  // Without the zeros 1050 would read "1.50".
  fraction.insert(0, 3 - fraction.size(), '0');
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / 1000);
  text += format.decimal_separator;
  text += fraction;
  return text;
}

// With a decimal comma "2,5" gives 2.5 and ",5" gives 0.5, but "1.234,5" is refused because
// grouping marks are not accepted.
std::optional<double> ParseLocalNumber(std::string_view text, const RegionalFormat& format) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos)
    return std::nullopt;
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  // Spelled the C way for from_chars, which takes neither a "+" nor another separator.
  std::string plain;
  if (text.front() == '-' || text.front() == '+') {
    if (text.front() == '-')
      plain += '-';
    text.remove_prefix(1);
  }
  bool digits = false;
  bool separator = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
      plain += c;
    } else if (c == format.decimal_separator && !separator) {
      separator = true;
      plain += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digits)
    return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size())
    return std::nullopt;
  return value;
}

std::int64_t RoundHalfEven(double value, std::int64_t low, std::int64_t high) {
  if (std::isnan(value))
    return 0 < low ? low : (0 > high ? high : 0);
  // The limits are tested before the cast, since converting a double outside the 64-bit range is
  // undefined.
  if (value <= static_cast<double>(low))
    return low;
  if (value >= static_cast<double>(high))
    return high;
  // Follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace ve::editor
