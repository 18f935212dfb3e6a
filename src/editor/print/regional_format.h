#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ve::editor {

// The user's number, date and time formats, as the print texts and the page setup show them.
struct RegionalFormat {
  char decimal_separator = '.';
  // strftime patterns of the short date and the short time.
  std::string short_date = "%m/%d/%y";
  std::string short_time = "%H:%M";
};

// The formats of the user's locale (LC_NUMERIC and LC_TIME of the environment); the short time
// is the locale's time without its seconds.
RegionalFormat LocaleRegionalFormat();

// What the add-in takes from the system: the regional formats and the clock. Process-wide, as
// the system's own are; tests replace them with ScopedSystemFormats.
struct SystemFormats {
  RegionalFormat format;
  std::function<std::chrono::system_clock::time_point()> now;
};
SystemFormats& CurrentSystemFormats();

class ScopedSystemFormats {
 public:
  explicit ScopedSystemFormats(SystemFormats formats);
  ~ScopedSystemFormats();
  ScopedSystemFormats(const ScopedSystemFormats&) = delete;
  ScopedSystemFormats& operator=(const ScopedSystemFormats&) = delete;

 private:
  SystemFormats saved_;
};

// The current local date and time in the short formats.
std::string ShortDateNow();
std::string ShortTimeNow();

// A length in thousandths shown in units with the format "0.000": at least one digit before and
// exactly three after the decimal separator, a minus sign in front of a negative length.
std::string FormatThousandths(std::int64_t thousandths, const RegionalFormat& format);
// A number typed in the user's format: optional blanks around it, an optional sign, digits with
// at most one decimal separator. nullopt for anything else, an empty text included.
std::optional<double> ParseLocalNumber(std::string_view text, const RegionalFormat& format);
// Rounds to the nearest whole number, a half to the even neighbour, and keeps the result inside
// [low, high].
std::int64_t RoundHalfEven(double value, std::int64_t low, std::int64_t high);

}  // namespace ve::editor
