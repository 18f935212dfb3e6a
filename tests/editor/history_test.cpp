/*
 * Checks how a history list changes when a text is applied to it, and how the collection treats
 * keys. The table cases each build a list, apply one text through the rule and compare the whole
 * resulting order, newest first.
 */
#include "editor/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ve::editor {
namespace {

// Items keep the given order. The result of Add is ignored, so entries differing only in case
// would silently shorten the list.
HistoryCollection Make(const std::vector<std::string>& items) {
  HistoryCollection history;
  for (const std::string& item : items)
    history.Add(item, false);
  return history;
}

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i)
    items.push_back("t" + std::to_string(i));
  return items;
}

struct RuleCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::vector<std::string> before;
  std::string text;
  std::vector<std::string> after;
};

class HistoryRule : public testing::TestWithParam<RuleCase> {};

TEST_P(HistoryRule, Applies) {
  const RuleCase& c = GetParam();
  HistoryCollection history = Make(c.before);
  ApplyHistoryRule(history, c.text);
  EXPECT_EQ(history.Items(), c.after);
}

std::vector<std::string> TenThenNew() {
  std::vector<std::string> items = Numbered(9);
  items.insert(items.begin(), "neu");
  return items;
}

// Only the tenth entry goes: t1..t14 becomes neu, t1..t9, t11..t14, again 14 long.
std::vector<std::string> FourteenThenNew() {
  std::vector<std::string> items = Numbered(14);
  items.erase(items.begin() + 9);
  items.insert(items.begin(), "neu");
  return items;
}

// A known text frees its own place, so t10 stays; the new spelling T5 replaces t5.
std::vector<std::string> TenWithFifthMoved() {
  std::vector<std::string> items = Numbered(10);
  items.erase(items.begin() + 4);
  items.insert(items.begin(), "T5");
  return items;
}

// The umlaut case uses single-byte characters, not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, HistoryRule,
    testing::Values(RuleCase{"IntoEmpty", {}, "abc", {"abc"}},
                    RuleCase{"NewOnTop", {"x", "y"}, "abc", {"abc", "x", "y"}},
                    RuleCase{"OtherCaseReplaces", {"x", "ABC", "y"}, "abc", {"abc", "x", "y"}},
                    RuleCase{"TenDropTheTenth", Numbered(10), "neu", TenThenNew()},
                    RuleCase{"KnownTextOnlyMoves", Numbered(10), "T5", TenWithFifthMoved()},
                    RuleCase{"LongHistoryKeepsItsLength", Numbered(14), "neu", FourteenThenNew()},
                    RuleCase{"EmptyTextChangesNothing", Numbered(10), "", Numbered(10)},
                    RuleCase{"UmlautCaseIgnored", {"\xC4nderung"}, "\xE4nderung", {"\xE4nderung"}}),
    [](const testing::TestParamInfo<RuleCase>& param_info) { return param_info.param.name; });

// Positions count from 1, so with two entries Item(3) is the first past the end.
TEST(HistoryCollection, RefusesAKeyThatDiffersOnlyInCase) {
  HistoryCollection history;
  EXPECT_TRUE(history.Add("Wert", false));
  EXPECT_FALSE(history.Add("wert", false));
  EXPECT_TRUE(history.Add("Max", false));
  EXPECT_EQ(history.Items(), (std::vector<std::string>{"Wert", "Max"}));
  EXPECT_EQ(history.Find("MAX"), 2);
  EXPECT_EQ(history.Item(1), "Wert");
  EXPECT_THROW(history.Item(3), std::out_of_range);
}

}  // namespace
}  // namespace ve::editor
