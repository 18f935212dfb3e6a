// The channel identifier: split into computer, name and version when the dialog opens, built
// again when it saves.

#include <gtest/gtest.h>

#include <string>

#include "channels/channel_settings.h"

namespace ve::channels {
namespace {

// The parts stand in the order prefix flag, computer, name, version flag, version. The flags tell
// an empty part from an absent one: "<>Vendor.Server" has a true prefix flag and an empty
// computer.
struct SplitCase {
  const char* identifier;
  OpcIdentifier parts;
};

class SplitIdentifier : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitIdentifier, GivesComputerNameAndVersion) {
  EXPECT_EQ(SplitOpcIdentifier(GetParam().identifier), GetParam().parts);
}

// The first ">" ends the computer and the character in front of the computer is dropped unread, so
// "PC7>Vendor.A" gives "C7", while "<A>B>C.1" keeps "B>C" as its name. Only digits behind the last
// point count as a version: "Vendor.Server.2.5" gives "Vendor.Server.2" and "5", but "Beta" or a
// point at the very end stays in the name.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, SplitIdentifier,
    ::testing::Values(SplitCase{"<PC7>Vendor.Server.3", {true, "PC7", "Vendor.Server", true, "3"}},
                      SplitCase{"Vendor.Server", {false, "", "Vendor.Server", false, ""}},
                      SplitCase{"Vendor.Server.10", {false, "", "Vendor.Server", true, "10"}},
                      SplitCase{"Vendor.Server.Beta", {false, "", "Vendor.Server.Beta", false, ""}},
                      SplitCase{"Vendor.Server.", {false, "", "Vendor.Server.", false, ""}},
                      SplitCase{"Vendor.Server.2.5", {false, "", "Vendor.Server.2", true, "5"}},
                      SplitCase{"<PC7>SIMU", {true, "PC7", "SIMU", false, ""}},
                      SplitCase{"<>Vendor.Server", {true, "", "Vendor.Server", false, ""}},
                      SplitCase{">Vendor.Server.1", {true, "", "Vendor.Server", true, "1"}},
                      SplitCase{"<PC7>", {true, "PC7", "", false, ""}},
                      SplitCase{"PC7>Vendor.A", {true, "C7", "Vendor.A", false, ""}},
                      SplitCase{"<A>B>C.1", {true, "A", "B>C", true, "1"}},
                      SplitCase{"", {false, "", "", false, ""}}));

struct BuildCase {
  const char* computer;
  const char* name;
  const char* version;
  const char* identifier;
};

class BuildIdentifier : public ::testing::TestWithParam<BuildCase> {};

// An empty computer drops the angle brackets and an empty version drops its point, so three empty
// parts give an empty identifier.
TEST_P(BuildIdentifier, JoinsTheNonEmptyParts) {
  const BuildCase& c = GetParam();
  EXPECT_EQ(BuildOpcIdentifier(c.computer, c.name, c.version), c.identifier);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, BuildIdentifier,
    ::testing::Values(BuildCase{"PC7", "Vendor.Server", "3", "<PC7>Vendor.Server.3"},
                      BuildCase{"", "Vendor.Server", "", "Vendor.Server"},
                      BuildCase{"PC7", "Vendor.Server", "", "<PC7>Vendor.Server"},
                      BuildCase{"", "Vendor.Server", "4", "Vendor.Server.4"},
                      BuildCase{"", "", "", ""},
                      // A ">" in the name needs the prefix, even an empty one.
                      BuildCase{"", "A>B", "1", "<>A>B.1"},
                      BuildCase{"PC7", "A>B", "", "<PC7>A>B"}));

TEST(BuildIdentifier, SplitsBackIntoThePartsItWasBuiltFrom) {
  for (const OpcIdentifier& parts :
       {OpcIdentifier{false, "", "A>B", true, "1"}, OpcIdentifier{true, "PC7", "A>B", false, ""},
        OpcIdentifier{false, "", "Vendor.Server", true, "3"}}) {
    const OpcIdentifier again =
        SplitOpcIdentifier(BuildOpcIdentifier(parts.computer, parts.name, parts.version));
    // The two flags are left out of the comparison because they need not survive: "A>B" without a
    // computer is built as "<>A>B.1", which splits with a true prefix flag although the parts
    // began with false.
    EXPECT_EQ(again.computer, parts.computer);
    EXPECT_EQ(again.name, parts.name);
    EXPECT_EQ(again.version, parts.version);
  }
}

TEST(SplitVersionOfProgId, CutsANumericSuffixOnly) {
  // The preset texts show that a refused split leaves both outputs untouched.
  std::string name = "kept";
  std::string version = "kept";
  EXPECT_FALSE(SplitVersion("Vendor.Server", name, version));
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(version, "kept");
  EXPECT_FALSE(SplitVersion("NoPoint", name, version));
  // All digits behind the last point are cut, so "12" is the version and not just "2".
  EXPECT_TRUE(SplitVersion("Vendor.Server.12", name, version));
  EXPECT_EQ(name, "Vendor.Server");
  EXPECT_EQ(version, "12");
}

}  // namespace
}  // namespace ve::channels
