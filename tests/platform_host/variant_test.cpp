/*
 * Pins down how a Variant changes type. ConvertToTypeOf is lenient: it takes the target type from
 * a default and gives that default back when the value does not fit. ToInt16 is strict and raises
 * a PlatformError instead. The remaining tests cover the types that literals pick and the text
 * forms of dates and numbers.
 */
#include "platform/host/variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/error.h"

namespace ve::platform {
namespace {

struct ConversionCase {
  const char* name;
  Variant value;
  Variant default_value;
  Variant expected;
};

class ConvertToTypeOfTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertToTypeOfTest, GivesTheDefaultsTypeOrTheDefault) {
  const ConversionCase& c = GetParam();
  Variant result = c.value.ConvertToTypeOf(c.default_value);
  EXPECT_EQ(result.type(), c.expected.type());
  EXPECT_EQ(result, c.expected);
}

// A leap day, so the cases that use it need the leap-year rule; 2023-02-29 in the table is the
// counterpart that does not exist.
const DateTime kNoon{2024, 2, 29, 12, 30, 5};

// "40000" exceeds the int16 limit of 32767, so the 7 in that row can come only from the default.
// Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. As a bool the text "-1" gives
// true, while "yes" is not understood and leaves the default. An empty default names no type, so
// the value stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertToTypeOfTest,
    testing::Values(
        ConversionCase{"TextDigitsToInt16", Variant("250"), Variant(std::int16_t{100}),
                       Variant(std::int16_t{250})},
        ConversionCase{"TextTooLargeForInt16", Variant("40000"), Variant(std::int16_t{7}),
                       Variant(std::int16_t{7})},
        ConversionCase{"LettersToInt16", Variant("abc"), Variant(std::int16_t{7}),
                       Variant(std::int16_t{7})},
        ConversionCase{"EmptyTextToInt16", Variant(""), Variant(std::int16_t{10}),
                       Variant(std::int16_t{10})},
        ConversionCase{"BlanksAroundDigits", Variant(" -12 "), Variant(std::int16_t{0}),
                       Variant(std::int16_t{-12})},
        ConversionCase{"HalfRoundsToEven", Variant("2.5"), Variant(std::int16_t{0}),
                       Variant(std::int16_t{2})},
        ConversionCase{"OtherHalfRoundsToEven", Variant("3.5"), Variant(std::int16_t{0}),
                       Variant(std::int16_t{4})},
        ConversionCase{"InfinityTextIsNoNumber", Variant("inf"), Variant(std::int32_t{3}),
                       Variant(std::int32_t{3})},
        ConversionCase{"Int32OutOfInt16Range", Variant(std::int32_t{40000}),
                       Variant(std::int16_t{1}), Variant(std::int16_t{1})},
        ConversionCase{"Int32ToInt16InRange", Variant(std::int32_t{7}), Variant(std::int16_t{1}),
                       Variant(std::int16_t{7})},
        ConversionCase{"TrueToInt16IsNonZero", Variant(true), Variant(std::int16_t{0}),
                       Variant(std::int16_t{1})},
        ConversionCase{"FalseToInt16", Variant(false), Variant(std::int16_t{5}),
                       Variant(std::int16_t{0})},
        ConversionCase{"Int16ToText", Variant(std::int16_t{-3}), Variant(""), Variant("-3")},
        ConversionCase{"TrueToText", Variant(true), Variant(""), Variant("True")},
        ConversionCase{"DoubleToText", Variant(10.5), Variant(""), Variant("10.5")},
        ConversionCase{"TextWordToBool", Variant("fALse"), Variant(true), Variant(false)},
        ConversionCase{"TextNumberToBool", Variant("-1"), Variant(false), Variant(true)},
        ConversionCase{"LettersToBool", Variant("yes"), Variant(true), Variant(true)},
        ConversionCase{"DateToText", Variant(kNoon), Variant(""), Variant("2024-02-29T12:30:05")},
        ConversionCase{"TextToDate", Variant("2024-02-29T12:30:05"), Variant(DateTime{}),
                       Variant(kNoon)},
        ConversionCase{"DateToNumberIsDefault", Variant(kNoon), Variant(std::int16_t{9}),
                       Variant(std::int16_t{9})},
        ConversionCase{"ImpossibleDateIsDefault", Variant("2023-02-29T00:00:00"), Variant(kNoon),
                       Variant(kNoon)},
        ConversionCase{"EmptyDefaultKeepsValue", Variant(std::int32_t{5}), Variant(),
                       Variant(std::int32_t{5})}),
    [](const testing::TestParamInfo<ConversionCase>& case_info) { return case_info.param.name; });

TEST(VariantTest, StrictConversionsRaiseMismatchOrOverflow) {
  try {
    // A conversion that raises skips FAIL; one that returns reaches it and ends the test as
    // failed.
    Variant("abc").ToInt16();
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), errors::kTypeMismatch);
  }
  try {
    // The text is a number, so range decides here and not type: 40000 is above 32767, yet fits
    // ToInt32 below.
    Variant("40000").ToInt16();
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), errors::kOverflow);
    EXPECT_EQ(error.NumberAndDescription(), "6: Overflow");
  }
  EXPECT_EQ(Variant("40000").ToInt32(), 40000);
  // An empty Variant converts without an error, to empty text and to 0.
  EXPECT_EQ(Variant().ToText(), "");
  EXPECT_EQ(Variant().ToInt32(), 0);
}

TEST(VariantTest, LiteralsPickTheirKinds) {
  // A literal decays to a char pointer, which C++ would sooner turn into a bool than into a string
  // class; it must still become text.
  EXPECT_EQ(Variant("x").type(), VariantType::kText);
  EXPECT_EQ(Variant(3).type(), VariantType::kInt32);
  EXPECT_EQ(Variant(std::int16_t{3}).type(), VariantType::kInt16);
  EXPECT_EQ(Variant(true).type(), VariantType::kBool);
  EXPECT_EQ(Variant(1.5).type(), VariantType::kDouble);
}

TEST(DateTimeTest, ParsesOnlyRealDatesInIsoForm) {
  // The parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(DateTime::Parse("2000-01-02"), (DateTime{2000, 1, 2, 0, 0, 0}));
  EXPECT_EQ(DateTime::Parse("2000-01-02 03:04:05"), (DateTime{2000, 1, 2, 3, 4, 5}));
  // In order: month 13, a leap day in 1900 (divisible by 100 but not by 400), hour 24, a one-digit
  // month, day-first order with dots, a time without seconds, and empty text.
  for (const char* bad : {"2000-13-01", "1900-02-29T00:00:00", "2000-01-02T24:00:00", "2000-1-02",
                          "02.01.2000", "2000-01-02T03:04", ""}) {
    EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
  }
  DateTime now = DateTime::Now();
  EXPECT_TRUE(now.IsValid());
  EXPECT_EQ(DateTime::Parse(now.ToIso()), now);
}

TEST(NumberTextTest, ReadsAndWritesWithPoint) {
  EXPECT_EQ(ParseNumber("1e3"), 1000.0);
  EXPECT_EQ(ParseNumber("+.5"), 0.5);
  EXPECT_FALSE(ParseNumber("1,5").has_value());
  EXPECT_FALSE(ParseNumber("--1").has_value());
  EXPECT_FALSE(ParseNumber("nan").has_value());
  // 0.1 has no exact double; the text must be the short form and not its long expansion.
  EXPECT_EQ(FormatNumber(0.1), "0.1");
  EXPECT_EQ(FormatNumber(10), "10");
}

}  // namespace
}  // namespace ve::platform
