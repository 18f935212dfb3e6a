/*
 * Checks the conversion between Windows-1252 and UTF-8 in both directions and the case folding of
 * the code page's letters. One table holds pairs that must convert either way without loss; a
 * second holds UTF-8 that is malformed or has no Windows-1252 form, where question marks take its
 * place.
 */
#include "platform/host/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace ve::platform {
namespace {

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte)
    all.push_back(static_cast<char>(byte));
  const std::string utf8 = Windows1252ToUtf8(all);
  EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

struct ConversionCase {
  const char* name;
  std::string windows1252;
  std::string utf8;
};

class TextEncodingBothWays : public testing::TestWithParam<ConversionCase> {};

TEST_P(TextEncodingBothWays, ConvertsToUtf8AndBack) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(Windows1252ToUtf8(c.windows1252), c.utf8);
  EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252);
}

// The euro sign is the single byte 0x80 but three bytes in UTF-8. Bytes without a character map to
// the code point of the same number, 0x81 to U+0081, which keeps the round trip complete. The NUL
// case gives its length, since a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Characters, TextEncodingBothWays,
    testing::Values(ConversionCase{"Ascii", "Pumpe 1\r\n", "Pumpe 1\r\n"},
                    ConversionCase{"Umlauts", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF",
                                   "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
                    ConversionCase{"EuroAndQuotes", "\x80\x84\x93",
                                   "\xE2\x82\xAC\xE2\x80\x9E\xE2\x80\x9C"},
                    ConversionCase{"TradeMarkAndCaron", "\x99\x8A", "\xE2\x84\xA2\xC5\xA0"},
                    ConversionCase{"UndefinedBytesAsC1Controls", "\x81\x8D\x8F\x90\x9D",
                                   "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
                    ConversionCase{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const testing::TestParamInfo<ConversionCase>& param) { return param.param.name; });

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::string expected;
};

class TextEncodingFromUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(TextEncodingFromUtf8, ReplacesWhatDoesNotFit) {
  EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Input, TextEncodingFromUtf8,
    testing::Values(Utf8Case{"CharacterOutsideTheCodePage", "a\xE2\x86\x92z", "a?z"},
                    Utf8Case{"CharacterBeyondTheBasicPlane", "\xF0\x9F\x98\x80!", "?!"},
                    Utf8Case{"StrayContinuationByte", "a\x80z", "a?z"},
                    Utf8Case{"LeadWithoutContinuation", "\xC3z", "?z"},
                    Utf8Case{"CutShortAtTheEnd", "ok\xE2\x82", "ok??"},
                    Utf8Case{"OverlongForm", "\xC0\xAF", "??"},
                    Utf8Case{"OverlongThreeByteForm", "\xE0\x80\xAF", "???"},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", "???"},
                    Utf8Case{"C1ControlOfADefinedByte", "\xC2\x85", "?"}),
    [](const testing::TestParamInfo<Utf8Case>& param) { return param.param.name; });

TEST(TextEncoding, FoldsTheLettersOfTheCodePage) {
  // The distance between the cases varies: 0xC4 moves by 0x20, 0x8A by 0x10 and 0x9F by 0x60, so
  // no single offset would do.
  EXPECT_EQ(FoldCase("SOFTWARE\\\xC4\x8A\x9F"), "software\\\xE4\x9A\xFF");
  EXPECT_EQ(FoldCase("\xD7"), "\xD7");  // the multiplication sign is no letter
  EXPECT_TRUE(EqualsIgnoreCase("Software\\K\xFChler", "SOFTWARE\\K\xDCHLER"));
  EXPECT_FALSE(EqualsIgnoreCase("abc", "abd"));
  EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
}

}  // namespace
}  // namespace ve::platform
