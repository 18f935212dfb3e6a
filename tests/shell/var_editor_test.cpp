/*
 * Checks the editor settings that CVarEditor keeps in the registry: single properties, the font,
 * the page setup and the search and replace histories. The registry lies in a temporary folder, so
 * each test begins without stored values. Properties are written as soon as they are assigned,
 * whereas the histories are edited as lists and written by StoreHistories. Tests therefore seed
 * the registry before they build a CVarEditor, and afterwards look at the raw values or read them
 * through a second object.
 */
#include "shell/var_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/file_registry.h"
#include "platform/host/linux_tools.h"
#include "platform_host/temp_folder.h"

namespace ve::shell {
namespace {

using platform::kHkeyCurrentUser;
using platform::Variant;

class VarEditorTest : public ::testing::Test {
 protected:
  // folder_ must be declared before tools_, because its path is used here to build them and it has
  // to outlive them.
  VarEditorTest()
      : tools_(std::make_unique<platform::FileRegistry>(folder_ / "registry"), folder_ / "temp") {}

  // The registry the settings objects work on too, so tests can seed and inspect it directly.
  platform::Registry& Registry() { return tools_.Registry(); }
  std::string Key(std::string_view subkey = {}) {
    return std::string(kAddInKey) + std::string(subkey);
  }
  // Names the values "1", "2", "3" and so on in list order, the same naming that StoreHistories is
  // expected to produce.
  void WriteHistory(std::string_view subkey, const std::vector<std::string>& texts) {
    int name = 1;
    for (const std::string& text : texts) {
      Registry().WriteValue(kHkeyCurrentUser, Key(subkey), Variant(name++), Variant(text),
                            platform::kRegSz);
    }
  }
  // The stored history as (value name, text) pairs in stored order.
  std::vector<std::pair<std::string, std::string>> StoredHistory(std::string_view subkey) {
    std::vector<std::pair<std::string, std::string>> stored;
    for (const platform::RegistryValue& value :
         Registry().ReadAllValues(kHkeyCurrentUser, Key(subkey))) {
      stored.emplace_back(value.name, value.data.ToText());
    }
    return stored;
  }

  test::TempFolder folder_;
  platform::LinuxTools tools_;
};

TEST_F(VarEditorTest, DefaultsWithoutRegistryData) {
  CVarEditor settings(tools_);
  EXPECT_EQ(settings.ObjectFormat(), 1);
  EXPECT_TRUE(settings.BackUp());
  const platform::Font font = settings.Font();
  EXPECT_EQ(font.name, "Courier New");
  EXPECT_EQ(font.size, 10.0);
  EXPECT_FALSE(font.bold);
  // The whole record is compared, so the fields not set here, such as the headline, must also
  // equal those of a newly made CPageSetup.
  CPageSetup expected;
  expected.TopMargin = 2000;
  expected.LeftMargin = 2500;
  expected.RightMargin = 2000;
  expected.BottomMargin = 2000;
  expected.HeadLineCount = 3;
  expected.FootlineCount = 3;
  EXPECT_EQ(settings.PageSetup(), expected);
  EXPECT_EQ(settings.SearchMRU().Count(), 0);
  EXPECT_EQ(settings.ReplaceMRU().Count(), 0);
}

TEST_F(VarEditorTest, PropertiesGoStraightToTheRegistry) {
  CVarEditor settings(tools_);
  // Built before the changes are made, so it can see them only if reads go to the registry and not
  // to a copy taken at construction.
  CVarEditor other(tools_);
  settings.NewObjectFormat(2);
  settings.NewBackUp(false);
  EXPECT_EQ(other.ObjectFormat(), 2);
  EXPECT_FALSE(other.BackUp());
  EXPECT_EQ(Registry().ReadValue(kHkeyCurrentUser, Key(), "ObjectFormat", Variant()),
            Variant(std::int32_t{2}));
  // The flag is stored as the number 0, not as a Boolean value.
  EXPECT_EQ(Registry().ReadValue(kHkeyCurrentUser, Key(), "BackUp", Variant()),
            Variant(std::int32_t{0}));
}

TEST_F(VarEditorTest, AssignedFontIsReadBackAsNewObject) {
  CVarEditor settings(tools_);
  // Italic is switched on so that its loss on reading back can be seen.
  platform::Font font{"Lucida Console", 12.0, true, true};
  settings.NewFont(font);
  // The size goes in as the real number 12.0 and is stored as a whole number.
  EXPECT_EQ(Registry().ReadValue(kHkeyCurrentUser, Key(), "FontSize", Variant()),
            Variant(std::int32_t{12}));
  // The default is false, so a value that was never written fails the check.
  EXPECT_TRUE(Registry().ReadValue(kHkeyCurrentUser, Key(), "FontBold", Variant(false)).ToBool());
  const platform::Font read = settings.Font();
  EXPECT_EQ(read.name, "Lucida Console");
  EXPECT_EQ(read.size, 12.0);
  EXPECT_TRUE(read.bold);
  EXPECT_FALSE(read.italic);  // only name, size and bold are stored
}

TEST_F(VarEditorTest, PageSetupReadsAreSeparateRecords) {
  CVarEditor settings(tools_);
  CPageSetup first = settings.PageSetup();
  CPageSetup second = settings.PageSetup();
  // Changes a local record; neither the other record nor the stored setup may follow until
  // NewPageSetup is called.
  first.LeftMargin = 1000;
  first.Headline = "&N";
  EXPECT_EQ(second.LeftMargin, 2500);
  EXPECT_EQ(settings.PageSetup().LeftMargin, 2500);

  first.HeadLineCount = 5;
  // Both counters get values other than 0, so that the zeros read back show they were left out of
  // the registry.
  first.TotalPages = 9;
  first.ActualPage = 4;
  settings.NewPageSetup(first);
  const CPageSetup stored = settings.PageSetup();
  EXPECT_EQ(stored.LeftMargin, 1000);
  EXPECT_EQ(stored.Headline, "&N");
  EXPECT_EQ(stored.HeadLineCount, 5);
  EXPECT_EQ(stored.TotalPages, 0);  // the counters are never stored
  EXPECT_EQ(stored.ActualPage, 0);
}

TEST_F(VarEditorTest, PageSetupValuesAreWrittenInTheirOrderUnderTheirNames) {
  CVarEditor settings(tools_);
  // Writing back the defaults just read is enough to make all eight values appear, as the key was
  // empty before.
  settings.NewPageSetup(settings.PageSetup());
  std::vector<std::string> names;
  for (const platform::RegistryValue& value :
       Registry().ReadAllValues(kHkeyCurrentUser, Key(kPageSetupSubkey))) {
    names.push_back(value.name);
  }
  // The order counts as well as the names. The registry names are HeadlineCount and FootlineCount,
  // although the first field is spelled HeadLineCount in the record.
  EXPECT_EQ(names,
            (std::vector<std::string>{"TopMargin", "LeftMargin", "RightMargin", "BottomMargin",
                                      "Headline", "HeadlineCount", "Footline", "FootlineCount"}));
}

TEST_F(VarEditorTest, LoadingDropsEntriesThatDifferOnlyInLetterCase) {
  // The first spelling wins: "wert" equals "Wert" apart from case and is dropped, while "Max"
  // moves up to second place.
  WriteHistory(kSearchMruSubkey, {"Wert", "wert", "Max"});
  // Windows-1252 umlauts: "\xC4" is Ä, "\xE4" is ä.
  WriteHistory(kReplaceMruSubkey, {"\xC4"
                                   "1",
                                   "\xE4"
                                   "1",
                                   "b"});
  CVarEditor settings(tools_);
  EXPECT_EQ(settings.SearchMRU().Items(), (std::vector<std::string>{"Wert", "Max"}));
  EXPECT_EQ(settings.ReplaceMRU().Items(), (std::vector<std::string>{"\xC4"
                                                                     "1",
                                                                     "b"}));
}

TEST_F(VarEditorTest, LoadingKeepsTheWriteOrderNotTheNames) {
  // The names run against the write order, so a load sorted by name would put "second" in front.
  Registry().WriteValue(kHkeyCurrentUser, Key(kSearchMruSubkey), Variant("9"), Variant("first"),
                        platform::kRegSz);
  Registry().WriteValue(kHkeyCurrentUser, Key(kSearchMruSubkey), Variant("1"), Variant("second"),
                        platform::kRegSz);
  CVarEditor settings(tools_);
  EXPECT_EQ(settings.SearchMRU().Items(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(VarEditorTest, LoadingTakesEveryValueAndStoringKeepsTheFirstTen) {
  std::vector<std::string> texts;
  for (int i = 1; i <= 12; ++i) {
    texts.push_back("Wert" + std::to_string(i));
  }
  WriteHistory(kSearchMruSubkey, texts);
  CVarEditor settings(tools_);
  // Loading does not apply the limit of ten: all 12 texts are in the list until it is stored.
  EXPECT_EQ(settings.SearchMRU().Items(), texts);

  settings.StoreHistories();
  std::vector<std::pair<std::string, std::string>> expected;
  for (int i = 1; i <= 10; ++i) {
    // Names count from 1 and the vector from 0, so value "10" holds "Wert10"; "Wert11" and
    // "Wert12" are gone after storing.
    expected.emplace_back(std::to_string(i), texts[static_cast<std::size_t>(i - 1)]);
  }
  EXPECT_EQ(StoredHistory(kSearchMruSubkey), expected);
}

// entries is the number of texts added to the list, stored the number expected in the registry,
// which is entries but never more than 10.
struct StoreCase {
  int entries;
  int stored;
};

class HistoryStore : public VarEditorTest, public ::testing::WithParamInterface<StoreCase> {};

// Ten old values make leftovers visible. With 3 new entries, a store that merely overwrote would
// leave "4" to "10" holding "o4" to "o10"; with 0 entries the key must end up without values.
TEST_P(HistoryStore, RewritesTheKeyWithAtMostTenEntries) {
  // Older values that must not survive the rewrite.
  WriteHistory(kSearchMruSubkey, {"o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9", "o10"});
  CVarEditor settings(tools_);
  settings.SearchMRU().Clear();
  std::vector<std::pair<std::string, std::string>> expected;
  for (int i = 1; i <= GetParam().entries; ++i) {
    // Appending keeps the list in step with i, so "text1" is expected under "1". Adding at the
    // front would turn the order round.
    settings.SearchMRU().Add("text" + std::to_string(i), /*as_first=*/false);
    if (i <= GetParam().stored) {
      expected.emplace_back(std::to_string(i), "text" + std::to_string(i));
    }
  }
  // One entry in the other list shows that each history goes to its own subkey.
  settings.ReplaceMRU().Add("r", false);
  settings.StoreHistories();
  EXPECT_EQ(StoredHistory(kSearchMruSubkey), expected);
  EXPECT_EQ(StoredHistory(kReplaceMruSubkey),
            (std::vector<std::pair<std::string, std::string>>{{"1", "r"}}));

  // And they come back in the same order.
  CVarEditor reloaded(tools_);
  EXPECT_EQ(reloaded.SearchMRU().Count(), GetParam().stored);
  // An empty history has no first entry to ask for. Item counts from 1.
  if (GetParam().stored > 0) {
    EXPECT_EQ(reloaded.SearchMRU().Item(1), "text1");
  }
}

// 10 fills the limit exactly, 11 passes it by one, and 0 checks that clearing a history also
// clears the key.
INSTANTIATE_TEST_SUITE_P(Lengths, HistoryStore,
                         ::testing::Values(StoreCase{0, 0}, StoreCase{3, 3}, StoreCase{10, 10},
                                           StoreCase{11, 10}, StoreCase{14, 10}));

}  // namespace
}  // namespace ve::shell
