/*
 * Checks the table that assigns type codes and dialogs to the chooser's groups and slots, and the
 * lookup that finds a slot from a definition's header. Each test fills a fresh TypeTable through
 * InitTypTabelle. An empty registry is enough where only the codes matter; RegistryOf supplies
 * factories that build RecordingDialog objects and can count them, which shows when slots share
 * one dialog.
 */
#include "definitions/type_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ve::definitions {
namespace {

// Records what the type table and ZeigeObjektDialog do with a dialog.
class RecordingDialog : public ObjectDialog {
 public:
  explicit RecordingDialog(const DialogForm& form) : form_(form) {}
  std::string_view FormName() const override { return form_.name; }
  std::vector<std::string_view> TypeCodes() const override { return form_.typeCodes; }
  void ShowModal(DefinitionExchange& exchange) override {
    // Both lists grow by one entry per call, so equal indexes describe the same call.
    shown.push_back(exchange.gsDefinition);
    positions.push_back(exchange.giPosition);
  }
  std::vector<std::string> shown;
  std::vector<int> positions;

 private:
  DialogForm form_;
};

// Each factory call increments created, which must outlive the factories; null switches the
// counting off.
DialogRegistry RegistryOf(const std::vector<std::string>& forms, int* created = nullptr) {
  DialogRegistry registry;
  for (const std::string& name : forms) {
    registry.Register(name, [created](const DialogForm& form) {
      if (created != nullptr)
        ++*created;
      return std::make_unique<RecordingDialog>(form);
    });
  }
  return registry;
}

TEST(TypeTable, HoldsTheTwentySevenTypesInChooserOrder) {
  TypeTable table;
  InitTypTabelle(table, DialogRegistry());
  // Rows are groups and positions are slots, so the order matters: T5 stands before T4.
  const std::vector<std::vector<std::string>> expected = {
      {"T0", "T2", "T5", "T4", "T1"},
      {"V0", "V1", "V3", "V2", "V5", "V6", "V8", "V9"},
      {"E0", "E1", "E3", "E2", "E5", "E6", "E8", "E9"},
      {"F0", "I0", "I2", "T3", "V7"},
      {"O5"}};
  int count = 0;
  for (int g = 0; g < kTypeGroups; ++g) {
    // giMaxTyp is the last used index, not a count: group 0 with five codes gives 4, group 4 with
    // O5 alone gives 0.
    EXPECT_EQ(table.giMaxTyp[g] + 1, static_cast<int>(expected[g].size())) << g;
    for (int i = 0; i < kTypesPerGroup; ++i) {
      const std::string code(table.gsTypCode[g][i]);
      EXPECT_EQ(code, i < static_cast<int>(expected[g].size()) ? expected[g][i] : "");
      EXPECT_EQ(table.gfrmDialog[g][i], nullptr);
      if (!code.empty())
        ++count;
    }
  }
  EXPECT_EQ(count, 27);
  EXPECT_EQ(TypeEntries().size(), 27u);
  EXPECT_EQ(TypeNameId(3, 4), 3534);
  EXPECT_EQ(GroupNameId(4), 34);
}

TEST(TypeTable, CreatesOneInstancePerFormAndSharesItBetweenCodes) {
  // The set folds repeated names: 27 entries, four of whose forms serve two codes, leave 23 forms.
  std::set<std::string> forms;
  for (const TypeEntry& e : TypeEntries())
    forms.insert(std::string(e.formName));
  ASSERT_EQ(forms.size(), 23u);

  int created = 0;
  TypeTable table;
  InitTypTabelle(table, RegistryOf({forms.begin(), forms.end()}, &created));
  EXPECT_EQ(created, 23);
  EXPECT_EQ(table.dialogs.size(), 23u);

  // Pairs of group and slot: V1 with V8, V3 with V9, E1 with E8, E3 with E9.
  const std::pair<std::pair<int, int>, std::pair<int, int>> shared[] = {
      {{1, 1}, {1, 6}}, {{1, 2}, {1, 7}}, {{2, 1}, {2, 6}}, {{2, 2}, {2, 7}}};
  for (const auto& [a, b] : shared) {
    // Two null pointers would compare equal, so a dialog must exist before the comparison means
    // anything.
    ASSERT_NE(table.gfrmDialog[a.first][a.second], nullptr);
    EXPECT_EQ(table.gfrmDialog[a.first][a.second], table.gfrmDialog[b.first][b.second]);
  }
  ObjectDialog* wort = table.gfrmDialog[1][1];
  EXPECT_EQ(wort->FormName(), "FDOVarWort");
  EXPECT_EQ(wort->TypeCodes(), (std::vector<std::string_view>{"V1", "V8"}));
  EXPECT_NE(table.gfrmDialog[0][0], table.gfrmDialog[0][1]);
}

TEST(TypeTable, FormsWithoutAFactoryHaveNoDialog) {
  TypeTable table;
  InitTypTabelle(table, RegistryOf({"FDOTrbStandard"}));
  EXPECT_NE(table.gfrmDialog[0][0], nullptr);
  EXPECT_EQ(table.gfrmDialog[0][1], nullptr);
  // Forms without a factory leave no empty entry behind.
  EXPECT_EQ(table.dialogs.size(), 1u);
}

struct CodeCase {
  const char* definition;
  bool found;
  // Compared only when found is true; the zeros of the failing cases are fillers.
  int group;
  int index;
};

class TypeCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TypeCode, IsFoundIgnoringLetterCase) {
  TypeTable table;
  InitTypTabelle(table, DialogRegistry());
  const CodeCase& c = GetParam();
  DefinitionExchange ex;
  ex.gsDefinition = c.definition;
  // No case expects -1, so a lookup that reports success without setting the slot fails.
  int g = -1;
  int i = -1;
  EXPECT_EQ(SucheTypCode(table, ex, g, i), c.found) << c.definition;
  if (c.found) {
    EXPECT_EQ(g, c.group);
    EXPECT_EQ(i, c.index);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypeCode,
    ::testing::Values(CodeCase{"$T0 Kessel1", true, 0, 0}, CodeCase{"$t0 ", true, 0, 0},
                      CodeCase{";v8 x", true, 1, 6}, CodeCase{"$E9 ", true, 2, 7},
                      CodeCase{"$i2 ", true, 3, 2}, CodeCase{"$T3 ", true, 3, 3},
                      CodeCase{"$o5", true, 4, 0}, CodeCase{"$X1 ", false, 0, 0},
                      CodeCase{"$V4 ", false, 0, 0}, CodeCase{"$T", false, 0, 0},
                      CodeCase{"", false, 0, 0}));

}  // namespace
}  // namespace ve::definitions
