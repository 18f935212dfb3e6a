// The recipe editor's scan of the document for active definitions and the structure and
// variable lists it builds from them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/recipe/object_scan.h"
#include "definitions/type_table.h"
#include "platform/clipboard.h"
#include "platform/forms/form.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text/buffer_text_control.h"

namespace ve::definitions::recipe {
namespace {

// Runs the scan over a document held in memory and checks the records it collects and the two list
// boxes filled from them. The structure list is built from the records and a type filter; the
// variable list is built from the records, a second filter and the structure selected in the first
// list. A variable test therefore has to scan, fill the structures and set the selection in that
// order. Names are held blank-padded to a fixed width, so expected names pass through this helper,
// which would also cut a longer text to the width.
std::string Pad(const std::string& text, std::size_t width) {
  std::string padded = text;
  padded.resize(width, ' ');
  return padded;
}

// A recipe structure Rez1 with its variables, a standard structure, a direct variable and
// what the scan passes over: a switched-off variable, a "$" inside a line, a definition
// without "#".
constexpr const char* kDocument =
    "Kopf $ ohne Bedeutung\r\n"
    "$T1 Rez1 \"Rezepte\" #\r\n"
    "$V1 Level \"F\xFCllstand\" Rez1 0 #\r\n"
    "\r\n"
    "$V2 Temp1 \"\"\r\n"
    "                       Rez1 1 #\r\n"
    ";V1 Old \"\" Rez1 #\r\n"
    "  $V1 Eingerueckt \"\" Rez1 #\r\n"
    "$T0 Anl \"\" 3 #\r\n"
    "$V1 Druck \"\" anl #\r\n"
    "$E0 Pump \"Pumpe\" 0 #\r\n"
    "$0T Falsch \"\" x #\r\n"
    "$V5 Offen \"\" Rez1";

class ObjectScan : public ::testing::Test {
 protected:
  // The type table is set up with an empty dialog registry, as no test here opens a dialog. The
  // sorted structure list matters to the tests that expect a fixed item order and selected
  // position.
  void SetUp() override {
    InitTypTabelle(types, DialogRegistry{});
    document.SetText(kDocument);
    structures.SetSorted(true);
    variables.SetMultiSelect(platform::MultiSelect::kExtended);
  }

  // Keeps the list's own order, so comparing the result checks sorting as well as content.
  std::vector<std::string> Items(const platform::ListBox& list) const {
    std::vector<std::string> items;
    for (const auto& item : list.Items().Items())
      items.push_back(item.text);
    return items;
  }

  // Members are built in the order written here: the runtime must exist before the form, the
  // clipboard before the document, and the form before the two list boxes added to it.
  platform::HeadlessRuntime runtime;
  platform::MemoryClipboard clipboard;
  platform::BufferTextControl document{clipboard};
  TypeTable types;
  platform::Form form{runtime, "FTest"};
  platform::ListBox& structures = form.Add<platform::ListBox>("lstTreiber");
  platform::ListBox& variables = form.Add<platform::ListBox>("lstVariablen");
  std::vector<ObjektEintrag> records;
};

// Temp1 shows that a definition may run on over a line break: its reference and "#" stand on the
// next line. Offen has no closing "#" before the text ends and gives no record, which leaves
// seven.
TEST_F(ObjectScan, FindsTheActiveDefinitionsAtLineStarts) {
  LeseObjektDefinitionen(records, document);
  ASSERT_EQ(records.size(), 7u);
  const std::vector<std::vector<std::string>> expected = {
      {"T1", "Rez1", "Rezepte", ""}, {"V1", "Level", "F\xFCllstand", "Rez1"},
      {"V2", "Temp1", "", "Rez1"},   {"T0", "Anl", "", "3"},
      {"V1", "Druck", "", "anl"},    {"E0", "Pump", "Pumpe", "0"},
      {"0T", "Falsch", "", "x"},
  };
  // The type code is compared as it stands, while the other three fields are filled with blanks to
  // their full width even when empty.
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(records[k].Typ, expected[k][0]) << k;
    EXPECT_EQ(records[k].Name, Pad(expected[k][1], kNameLength)) << k;
    EXPECT_EQ(records[k].Kommentar, Pad(expected[k][2], kKommentarLength)) << k;
    EXPECT_EQ(records[k].Bezug, Pad(expected[k][3], kBezugLength)) << k;
  }
}

TEST_F(ObjectScan, PutsCaretAndSelectionBack) {
  document.SetCaretPos(2, 1);
  document.SelectLines(3, 1);
  LeseObjektDefinitionen(records, document);
  int column = 0;
  std::int32_t line = 0;
  document.GetSelAnchor(column, line);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(line, 1);
  document.GetCaretPos(column, line);
  EXPECT_EQ(column, 5);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(document.GetText(), kDocument);
}

struct ScanCase {
  const char* text;
  std::vector<std::string> names;
};

class ObjectScanCases : public ObjectScan, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ObjectScanCases, ReadsEachDefinitionOnce) {
  document.SetText(GetParam().text);
  LeseObjektDefinitionen(records, document);
  std::vector<std::string> names;
  // Trailing blanks are cut off for the comparison. For a name of blanks only, find_last_not_of
  // gives npos, and npos + 1 wraps to 0, so the result is the empty string.
  for (const ObjektEintrag& record : records)
    names.push_back(record.Name.substr(0, record.Name.find_last_not_of(' ') + 1));
  EXPECT_EQ(names, GetParam().names);
}

// In the fourth document B starts behind A's "#" on the same line and is passed over, so only A
// and C are read. In the fifth the "#" comes two line breaks after A and still closes it.
INSTANTIATE_TEST_SUITE_P(
    Documents, ObjectScanCases,
    ::testing::Values(
        ScanCase{"", {}}, ScanCase{"$", {}}, ScanCase{"#\r\n$", {}},
        ScanCase{"$V1 A \"\" S #$V1 B \"\" S #\r\n$V1 C \"\" S #", {"A", "C"}},
        ScanCase{"$V1 A \"\" S\r\n\r\n#\r\n$V1 B \"\" S #", {"A", "B"}},
        ScanCase{"x$\r\n$V1 Q \"\" S #", {"Q"}}, ScanCase{"$V1 A #", {"A"}},
        // Names and structures longer than 32 characters, comments longer than 28, read empty.
        ScanCase{"$V1 ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456 \"\" S #", {""}},
        ScanCase{"$V1 A \"\" S #\r\n$V2 B \"\" S #\r\n", {"A", "B"}}));

TEST_F(ObjectScan, LongFieldsReadEmpty) {
  document.SetText("$V1 Name \"" + std::string(29, 'k') + "\" " + std::string(33, 's') + " #");
  LeseObjektDefinitionen(records, document);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Kommentar, Pad("", kKommentarLength));
  EXPECT_EQ(records[0].Bezug, Pad("", kBezugLength));
}

struct StructureCase {
  int filter;
  std::vector<std::string> items;
  int selected;
};

class StructureList : public ObjectScan, public ::testing::WithParamInterface<StructureCase> {};

TEST_P(StructureList, FollowsTheStructureTypeFilter) {
  LeseObjektDefinitionen(records, document);
  // A leftover item that must be gone afterwards, which proves that filling replaces the list's
  // content.
  structures.AddItem("alt");
  FuelleStrukturListe(GetParam().filter, records, structures, types);
  std::vector<std::string> expected;
  // "@-VAR-@" stands for the direct variables and is the one item listed without padding.
  for (const std::string& item : GetParam().items)
    expected.push_back(item == "@-VAR-@" ? item : Pad(item, kNameLength));
  EXPECT_EQ(Items(structures), expected);
  EXPECT_EQ(structures.ListIndex(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Filters, StructureList,
                         ::testing::Values(StructureCase{4, {"Rez1"}, 0},
                                           StructureCase{0, {"Anl"}, 0}, StructureCase{1, {}, -1},
                                           StructureCase{5, {"@-VAR-@"}, 0},
                                           // Sorted: "@-VAR-@" first, the selection stays.
                                           StructureCase{6, {"@-VAR-@", "Anl", "Rez1"}, 1},
                                           StructureCase{7, {}, -1}, StructureCase{-1, {}, -1}));

struct VariableCase {
  int structureFilter;
  const char* structure;  // nullptr: none selected
  int variableFilter;
  std::vector<std::string> items;
};

class VariableList : public ObjectScan, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(VariableList, FollowsTheStructureAndTheVariableTypeFilter) {
  LeseObjektDefinitionen(records, document);
  FuelleStrukturListe(GetParam().structureFilter, records, structures, types);
  if (GetParam().structure == nullptr) {
    // Filling the structures can leave an item selected, so the case without a structure has to
    // clear the selection explicitly.
    structures.SetListIndex(-1);
  } else {
    std::string wanted = GetParam().structure;
    if (wanted != "@-VAR-@")
      wanted = Pad(wanted, kNameLength);
    structures.SetListIndex(structures.FindExact(wanted));
  }
  variables.AddItem("alt");
  FuelleVariablenListe(GetParam().variableFilter, records, variables, structures, types);
  std::vector<std::string> expected;
  for (const std::string& item : GetParam().items)
    expected.push_back(Pad(item, kNameLength));
  EXPECT_EQ(Items(variables), expected);
}

// For Rez1, filter 8 lets both variable types through, 1 only the V1 and 3 only the V2. Filter 0
// finds nothing there but finds Pump under "@-VAR-@"; 9 and -1 give an empty list.
INSTANTIATE_TEST_SUITE_P(
    Filters, VariableList,
    ::testing::Values(VariableCase{4, "Rez1", 8, {"Level", "Temp1"}},
                      VariableCase{4, "Rez1", 1, {"Level"}}, VariableCase{4, "Rez1", 3, {"Temp1"}},
                      VariableCase{4, "Rez1", 0, {}}, VariableCase{4, nullptr, 8, {}},
                      // Structure names compare without regard to letter case.
                      VariableCase{0, "Anl", 8, {"Druck"}}, VariableCase{5, "@-VAR-@", 8, {"Pump"}},
                      VariableCase{5, "@-VAR-@", 0, {"Pump"}}, VariableCase{5, "@-VAR-@", 1, {}},
                      VariableCase{6, "@-VAR-@", 8, {"Pump"}}, VariableCase{4, "Rez1", 9, {}},
                      VariableCase{4, "Rez1", -1, {}}));

}  // namespace
}  // namespace ve::definitions::recipe
