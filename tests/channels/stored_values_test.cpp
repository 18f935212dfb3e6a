// Whole numbers of the settings store as the channel and runtime dialogs show them.

#include "channels/stored_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/host/variant.h"

namespace ve::channels {
namespace {

using platform::Variant;

// The 30-digit case fits no built-in integer, so such text must not pass through one. Signs and
// zeros are tidied: " +007 " gives 7 and "-0" gives 0, as does -0.4.
TEST(WholeNumberText, KeepsTheNumberStoredWhateverItsSize) {
  struct Case {
    Variant stored;
    const char* shown;
  };
  // Text may have blanks around it and an exponent, but one stray character, as in 12x, makes it
  // no number.
  const Case cases[] = {
      {Variant("60000"), "60000"},
      {Variant("123456789012345678901234567890"), "123456789012345678901234567890"},
      {Variant(" +007 "), "7"},
      {Variant("-0"), "0"},
      {Variant("-40000"), "-40000"},
      {Variant(std::int16_t{-12}), "-12"},
      {Variant(std::int32_t{100000}), "100000"},
      {Variant(1e20), "100000000000000000000"},
      {Variant(2.5), "2"},
      {Variant(-0.4), "0"},
      {Variant("1e5"), "100000"},
      {Variant(true), "1"},
      // No number: the default.
      {Variant(), "1000"},
      {Variant(""), "1000"},
      {Variant("12x"), "1000"},
      {Variant("--1"), "1000"},
      {Variant(platform::DateTime{2024, 5, 1, 0, 0, 0}), "1000"},
  };
  for (const Case& c : cases) {
    // The stored value is printed on failure, because all cases share one test.
    EXPECT_EQ(WholeNumberText(c.stored, 1000), c.shown) << c.stored.ToText();
  }
}

}  // namespace
}  // namespace ve::channels
