/*
 * Pins the text rules for channel identifiers, node keys and numeric texts, mostly through tables
 * of inputs and expected results. An identifier loses its prefix and a numeric last part to give
 * the channel's name, and a node key gives back its channel number, or 0 where it holds none.
 */
#include "channels/channel_name.h"

#include <gtest/gtest.h>

#include <string>

namespace ve::channels {
namespace {

struct NameCase {
  const char* identifier;
  const char* name;
};

class ChannelNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(ChannelNameRule, DropsComputerPrefixAndNumericVersion) {
  EXPECT_EQ(GetChannelName(GetParam().identifier), GetParam().name);
}

// The prefix ends at the first '>': "<A>B>C.1" becomes "B>C.1" and then, without its version,
// "B>C". The opening '<' is not required, as "PC.7>Srv" shows, and a trailing point with nothing
// behind it stays.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, ChannelNameRule,
    ::testing::Values(NameCase{"<PC7>Vendor.Server.3", "Vendor.Server"},
                      NameCase{"Vendor.Server.10", "Vendor.Server"},
                      NameCase{"Vendor.Server.", "Vendor.Server."},
                      NameCase{"Vendor.Server.Beta", "Vendor.Server.Beta"},
                      NameCase{"SIMU.2", "SIMU"}, NameCase{"SIMU", "SIMU"},
                      NameCase{"<PC7>SIMU", "SIMU"}, NameCase{"Vendor.Server.-1", "Vendor.Server"},
                      NameCase{"<A>B>C.1", "B>C"}, NameCase{"", ""}, NameCase{"<PC7>", ""},
                      // A version point before the end of the prefix leaves nothing.
                      NameCase{"PC.7>Srv", "Srv"}, NameCase{"<PC.7>", ""}));

struct KeyCase {
  const char* key;
  int number;
};

class ChannelNumber : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ChannelNumber, ReadsTheLeadingNumberAfterThePrefix) {
  EXPECT_EQ(ChannelNumberOfKey(GetParam().key), GetParam().number);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Reading stops at the first
// character that does not fit, and a number too large for the result gives 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(Keys, ChannelNumber,
                         ::testing::Values(KeyCase{"VARChannel3", 3}, KeyCase{"VARChannel5", 5},
                                           KeyCase{"VAREditor", 0}, KeyCase{"VARChannel", 0},
                                           KeyCase{"VARChannel2x", 2}, KeyCase{"VARChannelx", 0},
                                           KeyCase{"VARChannel2.5", 2}, KeyCase{"VARChannel3.5", 4},
                                           KeyCase{"", 0}, KeyCase{"VARChannel99999999999999", 0}));

TEST(ChannelNodeRule, KeyTextTagAndSection) {
  EXPECT_EQ(ChannelNodeKey(2), "VARChannel2");
  EXPECT_EQ(ChannelNodeText(2, "Simulation"), "U2: Simulation");
  EXPECT_EQ(ChannelNodeText(5, "SIMU"), "U5: SIMU");
  EXPECT_EQ(ChannelNodeTag(true), "1");
  EXPECT_EQ(ChannelNodeTag(false), "0");
  EXPECT_EQ(ChannelSectionName(3), "Device3");
  // Building and reading a key must stay inverse to each other.
  EXPECT_EQ(ChannelNumberOfKey(ChannelNodeKey(4)), 4);
}

TEST(ChannelNodeRule, NumericTexts) {
  for (const char* numeric : {"3", "10", "-1", "+2.5", "0.5", " 7 "}) {
    EXPECT_TRUE(IsNumericText(numeric)) << numeric;
  }
  // C's strtod would take "inf" and "nan", but here they are not numeric, nor is "1e999", which
  // exceeds a double.
  for (const char* other : {"", "Beta", "3a", "-", ".", "inf", "nan", "1e999"}) {
    EXPECT_FALSE(IsNumericText(other)) << other;
  }
}

}  // namespace
}  // namespace ve::channels
