// Lengths shown and read in the user's number format.

#include "editor/print/regional_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace ve::editor {
namespace {

// The value counts thousandths, so -13767 is -13.767. For -5 the whole part is 0 and the minus
// sign has to be set separately. The smallest int64 has no positive counterpart, so turning the
// sign before splitting the number would overflow.
TEST(RegionalFormat, ThousandthsShowThreeDecimals) {
  const RegionalFormat point{'.', "%d.%m.%Y", "%H:%M"};
  const RegionalFormat comma{',', "%d.%m.%Y", "%H:%M"};
  const struct {
    std::int64_t value;
    const char* point;
    const char* comma;
  } cases[] = {
      {0, "0.000", "0,000"},
      {5, "0.005", "0,005"},
      {2500, "2.500", "2,500"},
      {-13767, "-13.767", "-13,767"},
      {-5, "-0.005", "-0,005"},
      {32767, "32.767", "32,767"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775.808", "-9223372036854775,808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatThousandths(c.value, point), c.point);
    EXPECT_EQ(FormatThousandths(c.value, comma), c.comma);
  }
}

// Blanks around the number are ignored and digits on one side of the comma are enough. With a
// comma as separator a point makes the text invalid instead of being skipped, so "2.5" is not read
// as 25. Exponents are refused as well.
TEST(RegionalFormat, NumbersAreReadInTheUsersFormat) {
  const RegionalFormat comma{',', "%d.%m.%Y", "%H:%M"};
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"2,5", 2.5},          {" 2,500 ", 2.5},
      {"-1,25", -1.25},      {"+3", 3.0},
      {",5", 0.5},           {"7,", 7.0},
      {"2.5", std::nullopt}, {"", std::nullopt},
      {"  ", std::nullopt},  {"-", std::nullopt},
      {",", std::nullopt},   {"1,2,3", std::nullopt},
      {"1e3", std::nullopt}, {"zwei", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseLocalNumber(c.text, comma), c.value) << c.text;
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and values outside the limits end at the
// nearer limit.
TEST(RegionalFormat, RoundingGoesToTheEvenNeighbourInsideTheLimits) {
  const struct {
    double value;
    std::int64_t rounded;
  } cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {40000.0, 32767}, {-40000.0, -32768},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundHalfEven(c.value, -32768, 32767), c.rounded) << c.value;
  // NaN compares false with both limits, so clamping alone would not catch it; the result is 0.
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN(), -5, 5), 0);
}

// The result depends on the machine's locale, so only what holds everywhere is checked, among it a
// short time without seconds.
TEST(RegionalFormat, TheLocaleGivesASeparatorAndPatterns) {
  const RegionalFormat format = LocaleRegionalFormat();
  EXPECT_NE(format.decimal_separator, '\0');
  EXPECT_FALSE(format.short_date.empty());
  EXPECT_EQ(format.short_time.find("%S"), std::string::npos);
}

}  // namespace
}  // namespace ve::editor
