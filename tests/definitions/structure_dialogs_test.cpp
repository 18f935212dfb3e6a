// The structure dialogs T0, T2, T4, T1 and T5: each definition read and written back in every
// object format, new structures through the chooser, the required fields, the readers'
// defaults, the multiplex structure's address tabs, the change flag, help topics and tab order.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "definition_golden.h"
#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/dialogs/structure_dialogs.h"
#include "dialog_fixture.h"
#include "platform/forms/tabbed_pages.h"
#include "variable_dialog_support.h"

namespace ve::definitions::dialogs {
namespace {

using platform::ComboBox;
using platform::ControlRef;
using platform::FormDriver;
using platform::OptionButton;
using platform::TextBox;

using dialog_tests::Clear;
using dialog_tests::DialogOf;
using dialog_tests::HasFocus;
using dialog_tests::Join;
using dialog_tests::OrderCase;
using dialog_tests::RoundTripName;
using dialog_tests::RoundTripParam;
using dialog_tests::Shown;
using dialog_tests::ShownIn;
using dialog_tests::VariableCase;
using dialog_tests::VariableDialogTableTest;
using dialog_tests::WithFrameControls;

// Drives the structure dialogs as a user would and compares the document text, the boxes, the
// focus and the messages with expected values. A typical test sets the document and the editor's
// settings, registers with OnModal what to do in each form that will open, and then calls EditAt,
// during which those callbacks run. The registration has to come first, because EditAt returns
// only when the dialogs are closed; the text is compared after that. The table-driven suites
// repeat this path for several dialogs, while the checks of control properties and of the type
// table read the forms without showing them.
const ControlRef kTabs{kAddressTabs, platform::kNoIndex};

// Leaves every third address empty: 0 gives "DB0.DBW0", 1 gives "DB1.DBW0" and 2 gives "". Filled
// and empty addresses thus alternate in a known pattern, and an address that slips into a
// neighbouring box shows up.
std::string Address(int k) {
  return k % 3 == 2 ? "" : "DB" + std::to_string(k) + ".DBW0";
}

// Each empty address keeps its blank behind it, so the next field can be appended directly without
// a separator.
std::string NoAddresses() {
  std::string text;
  for (int k = 0; k < kMultiplexAddresses; ++k)
    text += "\"\" ";
  return text;
}

// A multiplex structure's fields after head B: data source, the sixteen addresses, count,
// access mode, scan cycle and trigger.
std::vector<GoldenField> MultiplexFields(std::vector<GoldenField> head, const std::string& source,
                                         const std::vector<std::string>& addresses,
                                         const std::string& trigger) {
  std::vector<GoldenField> fields = std::move(head);
  fields.push_back(Plain(source, 32));
  // The break stands before each address, so the data source ends the first line, and the numbers
  // and the trigger follow the last address on its line. Sixteen addresses therefore make
  // seventeen lines.
  for (const std::string& address : addresses) {
    fields.push_back(Break());
    fields.push_back(InQuotes(address, 98));
  }
  // The elements of a braced list are const, so the loop takes each one as a copy, which can then
  // be moved into the vector.
  for (GoldenField field : {Plain("3", 5), Plain("3", 1), Plain("250", 3), Plain(trigger, 32)})
    fields.push_back(std::move(field));
  return fields;
}

// Builds one case for each structure type: a test name, the form, the opening of the definition,
// its fields as written and the values the controls must show. For combos the expected value is
// the list position, not the stored code: interface code 3 is shown as position 1, 4 as 2 and 7 as
// 5. For the access mode, position and code are the same number.
std::vector<VariableCase> StructureCases() {
  std::vector<std::string> addresses;
  Shown multiplexShown{{{"txtDO", 1}, "Mux1"},    {{"txtDO", 2}, "Mehrfach"}, {{"cboDO", 3}, "2"},
                       {{"txtDO", 4}, "Quelle1"}, {{"txtDO", 5}, "3"},        {{"cboDO", 6}, "3"},
                       {{"txtDO", 7}, "250"},     {{"txtDO", 8}, "Trig1"}};
  // The same value goes into the written fields and into the expected box with the same index, so
  // address k has to arrive in box k of the separate txtDO16 array.
  for (int k = 0; k < kMultiplexAddresses; ++k) {
    addresses.push_back(Address(k));
    multiplexShown.push_back({{"txtDO16", k}, Address(k)});
  }
  // The recipe case opens with ";" instead of "$", so a switched-off definition goes through the
  // round trip as well. Its sixth field is a quoted text in a text box, where the other types have
  // the access mode combo.
  return {
      {"Standard",
       "FDOTrbStandard",
       "$T0 ",
       Join(HeadB("Kessel1", "Kesselhaus", "3"),
            {InQuotes("A100", 98), Break(), Plain("20", 5), Plain("1", 1), Plain("5", 3)}),
       {{{"txtDO", 1}, "Kessel1"},
        {{"txtDO", 2}, "Kesselhaus"},
        {{"cboDO", 3}, "1"},
        {{"txtDO", 4}, "A100"},
        {{"txtDO", 5}, "20"},
        {{"cboDO", 6}, "1"},
        {{"txtDO", 7}, "5"}}},
      {"Screen",
       "FDOTrbBild",
       "$T2 ",
       Join(HeadB("Bild1", "", "7"), {InQuotes("DB10.DBW0", 98), Break(), Plain("8", 5),
                                      Plain("0", 1), Plain("10", 3), Plain("Anlage_1*", 40)}),
       {{{"txtDO", 1}, "Bild1"},
        {{"cboDO", 3}, "5"},
        {{"txtDO", 4}, "DB10.DBW0"},
        {{"txtDO", 5}, "8"},
        {{"cboDO", 6}, "0"},
        {{"txtDO", 7}, "10"},
        {{"txtDO", 8}, "Anlage_1*"}}},
      {"Scan",
       "FDOTrbAbtast",
       "$T4 ",
       Join(HeadB("Abtast1", "", "0"),
            {InQuotes("DB20", 98), Break(), Plain("4", 5), Plain("2", 1), Plain("Takt1", 32)}),
       {{{"txtDO", 1}, "Abtast1"},
        {{"cboDO", 3}, "0"},
        {{"txtDO", 4}, "DB20"},
        {{"txtDO", 5}, "4"},
        {{"cboDO", 6}, "2"},
        {{"txtDO", 7}, "Takt1"}}},
      {"RecipeInactive",
       "FDOTrbRezept",
       ";T1 ",
       Join(HeadB("Rezept1", "", "0"),
            {InQuotes("DB30", 98), Break(), Plain("16", 5), InQuotes("Kopie1", 32)}),
       {{{"txtDO", 1}, "Rezept1"},
        {{"txtDO", 4}, "DB30"},
        {{"txtDO", 5}, "16"},
        {{"txtDO", 6}, "Kopie1"}}},
      {"Multiplex", "FDOTrbMultiplex", "$T5 ",
       MultiplexFields(HeadB("Mux1", "Mehrfach", "4"), "Quelle1", addresses, "Trig1"),
       multiplexShown},
  };
}

using StructureRoundTrip = VariableDialogTableTest<RoundTripParam>;

// The tuple holds the structure case and two object format numbers, which are passed on unchanged
// to the shared round-trip check.
TEST_P(StructureRoundTrip, LoadsEveryFieldAndWritesItBack) {
  ExpectRoundTrip(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()));
}

// Five structures with three values for each of the two formats give 5 x 3 x 3 = 45 tests, so each
// format is also paired with the other two and not only with itself.
INSTANTIATE_TEST_SUITE_P(Structures, StructureRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(StructureCases()),
                                            ::testing::Values(0, 1, 2), ::testing::Values(0, 1, 2)),
                         RoundTripName);

// The record lengths of the fixed-column format, counted on the written text.
TEST_F(DialogFixture, FixedColumnsOfAMultiplexStructure) {
  // One filled address in the last place is enough to show that the empty ones before it keep
  // their full width and their own lines.
  std::vector<std::string> addresses(kMultiplexAddresses, "");
  addresses[15] = "A15";
  // The text is laid out in format 1 while the editor is set to format 0, so the unchanged OK has
  // to rewrite the definition in fixed columns.
  document.SetText(Golden(1, "$T5 ", MultiplexFields(HeadB("M1", "", "0"), "Q", addresses, "T")));
  objectFormat = 0;
  OnModal("FDOTrbMultiplex", [](FormDriver& d) { d.Click("cmdOk"); });
  EditAt(0, 0);
  std::vector<std::string> lines;
  const std::string text = Text();
  // Steps over the two characters of each line break. The text ends with a break, so the last step
  // puts start at the text's size and ends the loop.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 17u);
  // The data source begins at column 70: 4 for the opening, 33 for the name with its blank, 31 for
  // the comment with quotes and blank, and 2 for the interface code. Its own 32 characters and a
  // blank bring the line to 103.
  EXPECT_EQ(lines[0].size(), 103u);
  EXPECT_EQ(lines[0].substr(70, 2), "Q ");
  for (int k = 1; k < 16; ++k)
    EXPECT_EQ(lines[static_cast<std::size_t>(k)], Blanks(23) + Padded("\"\"", 101)) << k;
  EXPECT_EQ(lines[16],
            Blanks(23) + Padded("\"A15\"", 101) + "3     3 250 " + Padded("T", 33) + "#");
  // 23 blanks of indent and 101 for the address (98, two quotes, a blank) make 124. The numbers
  // add 6 + 2 + 4 = 12, the trigger with its blank 33 and the "#" one more, which gives 170.
  EXPECT_EQ(lines[16].size(), 170u);
}

// A new standard structure through the chooser: defaults, the written text, then the edit
// command on it again, and Insert counting up the Name only.
TEST_F(DialogFixture, NewStandardStructureThroughTheChooser) {
  document.SetText("Kopf\r\n\r\nEnde\r\n");
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Struktur");
    d.PickText({"lstDOTyp", 0}, "Standard");
    d.Click("cmdOk");
  });
  // A new structure starts with count 1, the combined access mode and cycle 1. No interface is
  // selected, hence position -1, and yet 0 is written for it below. Filling in these defaults must
  // not set the change flag.
  OnModal("FDOTrbStandard", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Standardstruktur");
    for (int index : {1, 2, 4})
      EXPECT_EQ(ShownIn(d, {"txtDO", index}), "") << index;
    EXPECT_EQ(ShownIn(d, {"txtDO", 5}), "1");
    EXPECT_EQ(d.Get<ComboBox>({"cboDO", 6}).Text(), "Kombiniert");
    EXPECT_EQ(ShownIn(d, {"txtDO", 7}), "1");
    EXPECT_EQ(ShownIn(d, {"cboDO", 3}), "-1");
    EXPECT_TRUE(d.Get<OptionButton>({"optDOStatus", 1}).Value());
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Type({"txtDO", 1}, "Kessel1").Click("cmdOk");
  });
  // The caret is on the empty line between "Kopf" and "Ende", where there is no definition to
  // edit, so the chooser opens first. The new line goes in before the empty one, which stays.
  EditAt(0, 1);
  EXPECT_EQ(Text(), "Kopf\r\n$T0 Kessel1 \"\" 0 \"\" 1 2 1 #\r\n\r\nEnde\r\n");

  // The first Insert replaces the definition under the caret with the edited values and counts
  // Kessel1 up to Kessel2. The second writes Kessel2 as a new line below it. Cancel then adds
  // nothing, and it doesn't take back what Insert has written.
  OnModal("FDOTrbStandard", [](FormDriver& d) {
    EXPECT_EQ(ShownIn(d, {"txtDO", 1}), "Kessel1");
    d.Type({"txtDO", 4}, "A100").Type({"txtDO", 5}, "20").Pick({"cboDO", 3}, 1);
    d.Click("cmdEinfügen");
    EXPECT_EQ(ShownIn(d, {"txtDO", 1}), "Kessel2");
    EXPECT_EQ(ShownIn(d, {"txtDO", 4}), "A100");
    EXPECT_EQ(ShownIn(d, {"txtDO", 5}), "20");
    EXPECT_TRUE(HasFocus(d, {"txtDO", 1}));
    d.Click("cmdEinfügen").Click("cmdAbbrechen");
  });
  // Column 3 lies inside the definition written before, so its own dialog opens directly and no
  // chooser callback is needed.
  EditAt(3, 1);
  EXPECT_EQ(Text(),
            "Kopf\r\n"
            "$T0 Kessel1 \"\" 3 \"A100\" 20 2 1 #\r\n"
            "$T0 Kessel2 \"\" 3 \"A100\" 20 2 1 #\r\n"
            "\r\nEnde\r\n");
}

TEST_F(DialogFixture, NewRecipeStructureWithOnlyAName) {
  document.SetText("\r\n");
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Struktur");
    d.PickText({"lstDOTyp", 0}, "Rezept").Click("cmdOk");
  });
  OnModal("FDOTrbRezept", [](FormDriver& d) {
    // A recipe structure has no access mode, so the combo with index 6 must be missing altogether,
    // not just hidden.
    EXPECT_EQ(d.form().Find({"cboDO", 6}), nullptr);
    d.Type({"txtDO", 1}, "Rezept1").Click("cmdOk");
  });
  EditAt(0, 0);
  // The name is the only field a recipe structure requires. The empty address and the empty sixth
  // field are both written as two quotation marks, which keeps the fields countable when the
  // definition is read again.
  EXPECT_EQ(Text(), "$T1 Rezept1 \"\" 0 \"\" 1 \"\" #\r\n\r\n");
}

// The multiplex structure reports its data source before its trigger and writes all sixteen
// addresses, empty ones as two quotation marks.
TEST_F(DialogFixture, NewMultiplexStructureAsksForDataSourceThenTrigger) {
  document.SetText("\r\n");
  // One answer is queued for each of the two refused OKs. The third OK succeeds and must not ask
  // anything, which the count of two message boxes confirms at the end.
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Struktur");
    d.PickText({"lstDOTyp", 0}, "Multiplex").Click("cmdOk");
  });
  OnModal("FDOTrbMultiplex", [this](FormDriver& d) {
    // Both the data source and the trigger are empty here, but one OK reports just the first of
    // them and moves the focus to its box. The trigger is reported only by the next OK, once the
    // data source is filled.
    d.Type({"txtDO", 1}, "M1").Click("cmdOk");
    EXPECT_TRUE(HasFocus(d, {"txtDO", 4}));
    d.Type({"txtDO", 4}, "Quelle").Click("cmdOk");
    EXPECT_TRUE(HasFocus(d, {"txtDO", 8}));
    // A refused OK must leave the document alone, so the text is checked while the dialog is still
    // open.
    EXPECT_EQ(Text(), "\r\n");
    d.Type({"txtDO", 8}, "Trig").Click("cmdOk");
  });
  EditAt(0, 0);
  std::string addresses;
  for (int k = 0; k < kMultiplexAddresses; ++k)
    addresses += "\"\" ";
  EXPECT_EQ(Text(), "$T5 M1 \"\" 0 Quelle " + addresses + "1 2 1 Trig #\r\n\r\n");
  ASSERT_EQ(runtime.MessageBoxes().size(), 2u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            "Eingabe f\xFCr Parameter 'Datenquelle' fehlt!");
  EXPECT_EQ(runtime.MessageBoxes()[1].request.text, "Eingabe f\xFCr Parameter 'Trigger' fehlt!");
}

TEST_F(DialogFixture, AddressOnTabSevenIsTheEighthAndTheTabStaysAfterInsert) {
  std::vector<std::string> addresses(kMultiplexAddresses, "");
  const std::string before =
      Golden(1, "$T5 ", MultiplexFields(HeadB("M1", "", "0"), "Q", addresses, "T"));
  document.SetText(before + "\r\n");
  OnModal("FDOTrbMultiplex", [](FormDriver& d) {
    // The tab captions count from "0" to "15" in two rows of eight, so the tab captioned "7"
    // belongs to box index 7, the eighth address.
    const auto& tabs = d.Get<platform::TabbedPages>(kTabs);
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_EQ(tabs.Tabs(), 16);
    EXPECT_EQ(tabs.TabsPerRow(), 8);
    for (int k = 0; k < kMultiplexAddresses; ++k)
      EXPECT_EQ(tabs.TabCaption(k), std::to_string(k));
    d.SelectTab(kTabs, 7).Type({"txtDO16", 7}, "DB7");
    EXPECT_TRUE(DialogOf(d).mbGeaendert);
    // Insert writes the definition and keeps the dialog open for the next one. The shown tab and
    // the typed address must survive that, though the name is counted up.
    d.Click("cmdEinfügen");
    EXPECT_EQ(tabs.Tab(), 7);
    EXPECT_EQ(ShownIn(d, {"txtDO16", 7}), "DB7");
    // Changing the tab before Cancel leaves the dialog on a tab other than the first, which gives
    // the second opening below something to reset.
    d.SelectTab(kTabs, 3).Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  // Only this one address may differ from the text before, so the expected definition is built
  // again from the same fields with the single change.
  addresses[7] = "DB7";
  EXPECT_EQ(Text(),
            Golden(1, "$T5 ", MultiplexFields(HeadB("M1", "", "0"), "Q", addresses, "T")) + "\r\n");

  // Loaded again: tab "0" is shown.
  int shownTab = -1;
  OnModal("FDOTrbMultiplex", [&shownTab](FormDriver& d) {
    shownTab = d.Get<platform::TabbedPages>(kTabs).Tab();
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(shownTab, 0);
}

// typed lists the boxes to fill before OK, and written is the definition expected in the document
// without the empty line that was there before.
struct PresetCase {
  const char* typeName;
  const char* form;
  Shown typed;
  std::string written;
};

class StructurePreset : public DialogFixture, public ::testing::WithParamInterface<PresetCase> {};

// With the editor's interface preset a new structure shows that interface, which cannot be
// changed, and writes its code.
TEST_P(StructurePreset, NewStructureTakesTheEditorsInterface) {
  const PresetCase& c = GetParam();
  // The preset is the list position of the interface and not its code: position 2 shows as
  // "Universal  2" and is written as 4 in each expected text. It has to be set before EditAt opens
  // the dialog.
  editorInterface = 2;
  document.SetText("\r\n");
  OnModal("FDOneu", [&c](FormDriver& d) {
    d.PickText("lstDOGruppe", "Struktur");
    d.PickText({"lstDOTyp", 0}, c.typeName).Click("cmdOk");
  });
  OnModal(c.form, [&c](FormDriver& d) {
    const auto& combo = d.Get<ComboBox>({"cboDO", 3});
    EXPECT_EQ(combo.Text(), "Universal  2");
    EXPECT_FALSE(combo.Enabled());
    for (const auto& [ref, text] : c.typed)
      d.Type(ref, text);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), c.written + "\r\n");
}

// Each case types the name and the fields its dialog insists on, such as the screen name, the
// trigger or the data source; the recipe's K1 is an optional extra. The remaining values are the
// defaults 1, 2 and 1 as far as the type has those fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructurePreset,
    ::testing::Values(PresetCase{"Standard",
                                 "FDOTrbStandard",
                                 {{{"txtDO", 1}, "S1"}},
                                 "$T0 S1 \"\" 4 \"\" 1 2 1 #\r\n"},
                      PresetCase{"Bild",
                                 "FDOTrbBild",
                                 {{{"txtDO", 1}, "B1"}, {{"txtDO", 8}, "Bild*"}},
                                 "$T2 B1 \"\" 4 \"\" 1 2 1 Bild* #\r\n"},
                      PresetCase{"Abtast",
                                 "FDOTrbAbtast",
                                 {{{"txtDO", 1}, "A1"}, {{"txtDO", 7}, "T1"}},
                                 "$T4 A1 \"\" 4 \"\" 1 2 T1 #\r\n"},
                      PresetCase{"Rezept",
                                 "FDOTrbRezept",
                                 {{{"txtDO", 1}, "R1"}, {{"txtDO", 6}, "K1"}},
                                 "$T1 R1 \"\" 4 \"\" 1 \"K1\" #\r\n"},
                      PresetCase{"Multiplex",
                                 "FDOTrbMultiplex",
                                 {{{"txtDO", 1}, "M1"}, {{"txtDO", 4}, "Q"}, {{"txtDO", 8}, "T"}},
                                 "$T5 M1 \"\" 4 Q " + NoAddresses() + "1 2 1 T #\r\n"}),
    [](const ::testing::TestParamInfo<PresetCase>& p) { return p.param.typeName; });

// count and cycle are the texts expected in their boxes, while access is the position selected in
// the combo.
struct ReadCase {
  const char* name;
  const char* fields;  // behind the address of a standard structure
  const char* count;
  int access;
  const char* cycle;
};

class StandardNumbers : public DialogFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(StandardNumbers, OutOfRangeReadsAsTheDefault) {
  const ReadCase& c = GetParam();
  // The "#" is appended without a blank, so each non-empty fields text has to end in one. With
  // empty fields the "#" follows the address directly, and the three numbers are missing.
  document.SetText(std::string("$T0 K1 \"\" 0 \"A\" ") + c.fields + "#\r\n");
  OnModal("FDOTrbStandard", [&c](FormDriver& d) {
    EXPECT_EQ(ShownIn(d, {"txtDO", 5}), c.count);
    EXPECT_EQ(d.Get<ComboBox>({"cboDO", 6}).ListIndex(), c.access);
    EXPECT_EQ(ShownIn(d, {"txtDO", 7}), c.cycle);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
}

// Count is kept from 0 to 32767 and cycle from 0 to 999; beyond that each reads as 1. Access mode
// 7 or -1 reads as 2. Each number falls back on its own: "5 7 5" keeps both fives and replaces
// only the access mode. Zero is a valid value and not taken for a missing one.
INSTANTIATE_TEST_SUITE_P(Cases, StandardNumbers,
                         ::testing::Values(ReadCase{"CountAboveRange", "40000 1 5 ", "1", 1, "5"},
                                           ReadCase{"CountZero", "0 0 0 ", "0", 0, "0"},
                                           ReadCase{"CountTop", "32767 3 999 ", "32767", 3, "999"},
                                           ReadCase{"Negative", "-1 -1 -1 ", "1", 2, "1"},
                                           ReadCase{"AccessSeven", "5 7 5 ", "5", 2, "5"},
                                           ReadCase{"CycleAboveRange", "5 1 1000 ", "5", 1, "1"},
                                           ReadCase{"Missing", "", "1", 2, "1"}),
                         [](const ::testing::TestParamInfo<ReadCase>& p) { return p.param.name; });

// The range is applied when a definition is read, not when it is written. 40000 therefore reaches
// the document as typed and turns into 1 only when the dialog is opened again. A cleared number
// box is written as 1 straight away.
TEST_F(DialogFixture, CountIsWrittenAsTypedAndEmptyNumbersAsOne) {
  document.SetText("$T0 K1 \"\" 0 \"A\" 20 1 5 #\r\n");
  OnModal("FDOTrbStandard", [](FormDriver& d) {
    d.Type({"txtDO", 5}, "40000");
    Clear(d, {"txtDO", 7});
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$T0 K1 \"\" 0 \"A\" 40000 1 1 #\r\n");

  OnModal("FDOTrbStandard", [](FormDriver& d) {
    EXPECT_EQ(ShownIn(d, {"txtDO", 5}), "1");
    Clear(d, {"txtDO", 5});
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$T0 K1 \"\" 0 \"A\" 1 1 1 #\r\n");
}

// box is the control whose text is too long for its field, and label is the parameter name the
// message must quote.
struct OverlongCase {
  const char* name;
  const char* form;
  std::string definition;
  ControlRef box;
  const char* label;
};

class StructureOverlongField : public DialogFixture,
                               public ::testing::WithParamInterface<OverlongCase> {};

// A required name longer than its width loads as an empty box, which OK then reports.
TEST_P(StructureOverlongField, LoadsEmptyAndIsReportedMissing) {
  const OverlongCase& c = GetParam();
  document.SetText(c.definition + "\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal(c.form, [&c](FormDriver& d) {
    EXPECT_EQ(ShownIn(d, {"txtDO", 1}), "S1");
    EXPECT_EQ(ShownIn(d, c.box), "");
    // OK finds the box empty, reports it and puts the focus there. After Cancel the document must
    // still hold the overlong text, so loading it as empty loses nothing unless the user goes on
    // to fill the box and confirm.
    d.Click("cmdOk");
    EXPECT_TRUE(HasFocus(d, c.box));
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), c.definition + "\r\n");
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            std::string("Eingabe f\xFCr Parameter '") + c.label + "' fehlt!");
}

// Each text is one character over its limit: 41 for the screen name, whose width is 40, and 33 for
// the triggers and the data source, whose width is 32. The other fields are valid, so only one
// message can appear.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureOverlongField,
    ::testing::Values(
        OverlongCase{"ScreenName",
                     "FDOTrbBild",
                     "$T2 S1 \"\" 0 \"A\" 1 2 1 " + std::string(41, 'b') + " #",
                     {"txtDO", 8},
                     "Bildname"},
        OverlongCase{"ScanTrigger",
                     "FDOTrbAbtast",
                     "$T4 S1 \"\" 0 \"A\" 1 2 " + std::string(33, 't') + " #",
                     {"txtDO", 7},
                     "Trigger"},
        OverlongCase{"DataSource",
                     "FDOTrbMultiplex",
                     "$T5 S1 \"\" 0 " + std::string(33, 'q') + " " + NoAddresses() + "1 2 1 T #",
                     {"txtDO", 4},
                     "Datenquelle"},
        OverlongCase{"MultiplexTrigger",
                     "FDOTrbMultiplex",
                     "$T5 S1 \"\" 0 Q " + NoAddresses() + "1 2 1 " + std::string(33, 't') + " #",
                     {"txtDO", 8},
                     "Trigger"}),
    [](const ::testing::TestParamInfo<OverlongCase>& p) { return p.param.name; });

// The other side of the limit: exactly 40 characters load in full and come back unchanged after
// OK.
TEST_F(DialogFixture, ScreenNameOfFortyCharactersIsKept) {
  const std::string definition = "$T2 S1 \"\" 0 \"A\" 1 2 1 " + std::string(40, 'b') + " #\r\n";
  document.SetText(definition);
  OnModal("FDOTrbBild", [](FormDriver& d) {
    EXPECT_EQ(ShownIn(d, {"txtDO", 8}), std::string(40, 'b'));
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), definition);
}

struct ComboCase {
  const char* name;
  const char* form;
  const char* definition;
  ControlRef combo;
  bool setsChanged;
};

class StructureComboChoice : public DialogFixture,
                             public ::testing::WithParamInterface<ComboCase> {};

// The flag is checked before the choice as well, so that loading the definition cannot be mistaken
// for the effect of the combo.
TEST_P(StructureComboChoice, SetsTheChangeFlagOnlyInTheStandardStructure) {
  const ComboCase& c = GetParam();
  document.SetText(std::string(c.definition) + "\r\n");
  OnModal(c.form, [&c](FormDriver& d) {
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Pick(c.combo, 0);
    EXPECT_EQ(DialogOf(d).mbGeaendert, c.setsChanged);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
}

// The interface cases start from code 3, which is list position 1, and the access cases from 2, so
// picking position 0 changes the selection in each of them. The multiplex definition here leaves
// out the addresses.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureComboChoice,
    ::testing::Values(
        ComboCase{"StandardInterface",
                  "FDOTrbStandard",
                  "$T0 S1 \"\" 3 \"A\" 1 2 1 #",
                  {"cboDO", 3},
                  true},
        ComboCase{
            "StandardAccess", "FDOTrbStandard", "$T0 S1 \"\" 0 \"A\" 1 2 1 #", {"cboDO", 6}, true},
        ComboCase{
            "ScreenAccess", "FDOTrbBild", "$T2 S1 \"\" 0 \"A\" 1 2 1 B #", {"cboDO", 6}, false},
        ComboCase{
            "ScreenInterface", "FDOTrbBild", "$T2 S1 \"\" 3 \"A\" 1 2 1 B #", {"cboDO", 3}, false},
        ComboCase{"ScanAccess", "FDOTrbAbtast", "$T4 S1 \"\" 0 \"A\" 1 2 T #", {"cboDO", 6}, false},
        ComboCase{
            "RecipeInterface", "FDOTrbRezept", "$T1 S1 \"\" 3 \"A\" 1 \"\" #", {"cboDO", 3}, false},
        ComboCase{"MultiplexAccess",
                  "FDOTrbMultiplex",
                  "$T5 S1 \"\" 0 Q 1 2 1 T #",
                  {"cboDO", 6},
                  false}),
    [](const ::testing::TestParamInfo<ComboCase>& p) { return p.param.name; });

// The controls of each dialog as the field tables give them: help topic, what a box takes, and
// whether it has several lines.
struct ControlSpec {
  ControlRef ref;
  int help;
  int maxLength;  // -1: a combo
  bool multiLine;
};

// help is the topic of the form itself; each control in the list carries a topic of its own.
struct FormSpec {
  const char* form;
  int help;
  std::vector<ControlSpec> controls;
};

// Name, comment and interface, which head all five structure dialogs with the same limits and help
// topics.
std::vector<ControlSpec> HeadBControls() {
  return {{{"txtDO", 1}, 3022, 32, false},
          {{"txtDO", 2}, 3018, 28, false},
          {{"cboDO", 3}, 3033, -1, false}};
}

std::vector<ControlSpec> With(std::vector<ControlSpec> rest) {
  std::vector<ControlSpec> all = HeadBControls();
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

// The address shares topic 3002 in all dialogs, and each of the sixteen multiplex boxes repeats
// it. The count takes five characters and the cycle three. The scan structure has its trigger in
// box 7, where the others with a seventh box have the cycle, so that box takes 32 characters
// there.
std::vector<FormSpec> FormSpecs() {
  std::vector<ControlSpec> multiplex = With({{{"txtDO", 4}, 3011, 32, false},
                                             {{"txtDO", 5}, 3005, 5, false},
                                             {{"cboDO", 6}, 3007, -1, false},
                                             {{"txtDO", 7}, 3001, 3, false},
                                             {{"txtDO", 8}, 3032, 32, false}});
  for (int k = 0; k < kMultiplexAddresses; ++k)
    multiplex.push_back({{"txtDO16", k}, 3002, 98, true});
  return {
      {"FDOTrbStandard", 1110,
       With({{{"txtDO", 4}, 3002, 98, true},
             {{"txtDO", 5}, 3005, 5, false},
             {{"cboDO", 6}, 3007, -1, false},
             {{"txtDO", 7}, 3001, 3, false}})},
      {"FDOTrbBild", 1120,
       With({{{"txtDO", 4}, 3002, 98, true},
             {{"txtDO", 5}, 3005, 5, false},
             {{"cboDO", 6}, 3007, -1, false},
             {{"txtDO", 7}, 3001, 3, false},
             {{"txtDO", 8}, 3008, 40, true}})},
      {"FDOTrbAbtast", 1150,
       With({{{"txtDO", 4}, 3002, 98, true},
             {{"txtDO", 5}, 3005, 5, false},
             {{"cboDO", 6}, 3007, -1, false},
             {{"txtDO", 7}, 3032, 32, false}})},
      {"FDOTrbRezept", 1130,
       With({{{"txtDO", 4}, 3002, 98, true},
             {{"txtDO", 5}, 3005, 5, false},
             {{"txtDO", 6}, 3019, 32, false}})},
      {"FDOTrbMultiplex", 1140, multiplex},
  };
}

TEST_F(DialogFixture, StructureControlsFollowTheFieldTables) {
  for (const FormSpec& spec : FormSpecs()) {
    // The forms come straight from the type table and are not opened, so this checks how they were
    // built rather than what loading a definition does to them.
    auto* form = dynamic_cast<ObjectDialogForm*>(table.dialogs.at(spec.form).get());
    ASSERT_NE(form, nullptr) << spec.form;
    EXPECT_EQ(form->HelpContextId(), spec.help) << spec.form;
    for (const ControlSpec& c : spec.controls) {
      const platform::Control* control = form->Find(c.ref);
      ASSERT_NE(control, nullptr) << spec.form << " " << c.ref.ToString();
      EXPECT_EQ(control->HelpContextId(), c.help) << spec.form << " " << c.ref.ToString();
      // A combo has no text limit to compare. It must be a pure drop-down list, so that nothing
      // outside the list can be typed, and the text box checks below are skipped for it.
      if (c.maxLength < 0) {
        const auto* combo = dynamic_cast<const ComboBox*>(control);
        ASSERT_NE(combo, nullptr) << spec.form << " " << c.ref.ToString();
        EXPECT_EQ(combo->Style(), platform::ComboStyle::kDropDownList);
        continue;
      }
      const auto* box = dynamic_cast<const TextBox*>(control);
      ASSERT_NE(box, nullptr) << spec.form << " " << c.ref.ToString();
      EXPECT_EQ(box->MaxLength(), c.maxLength) << spec.form << " " << c.ref.ToString();
      EXPECT_EQ(box->MultiLine(), c.multiLine) << spec.form << " " << c.ref.ToString();
    }
  }
}

// The position in the group is part of the check and doesn't follow the type codes: the order is
// T0, T2, T5, T4, T1, with the recipe structure at position 4. Each dialog must serve exactly one
// type code.
TEST_F(DialogFixture, StructureDialogsInTheTypeTable) {
  const std::vector<std::pair<const char*, const char*>> forms = {{"FDOTrbStandard", "T0"},
                                                                  {"FDOTrbBild", "T2"},
                                                                  {"FDOTrbMultiplex", "T5"},
                                                                  {"FDOTrbAbtast", "T4"},
                                                                  {"FDOTrbRezept", "T1"}};
  for (std::size_t k = 0; k < forms.size(); ++k) {
    const ObjectDialog* dialog = table.gfrmDialog[0][k];
    ASSERT_NE(dialog, nullptr) << k;
    EXPECT_EQ(dialog->FormName(), forms[k].first);
    EXPECT_EQ(dialog->TypeCodes(), std::vector<std::string_view>{forms[k].second});
  }
}

using StructureTabOrder = VariableDialogTableTest<OrderCase>;

TEST_P(StructureTabOrder, FollowsTheScreenOrder) {
  ExpectTabOrder(GetParam());
}

// The comment box, index 2, comes after the other fields in each dialog although its number is
// low. For the multiplex structure the tab control follows and then address box 0 alone, the box
// of the tab shown at first.
INSTANTIATE_TEST_SUITE_P(Cases, StructureTabOrder,
                         ::testing::Values(OrderCase{"FDOTrbStandard",
                                                     "$T0 S1 \"\" 0 \"A\" 1 2 1 #",
                                                     WithFrameControls({{"txtDO", 1},
                                                                        {"cboDO", 3},
                                                                        {"txtDO", 4},
                                                                        {"txtDO", 5},
                                                                        {"cboDO", 6},
                                                                        {"txtDO", 7},
                                                                        {"txtDO", 2}})},
                                           OrderCase{"FDOTrbBild", "$T2 S1 \"\" 0 \"A\" 1 2 1 B #",
                                                     WithFrameControls({{"txtDO", 1},
                                                                        {"cboDO", 3},
                                                                        {"txtDO", 4},
                                                                        {"txtDO", 5},
                                                                        {"cboDO", 6},
                                                                        {"txtDO", 7},
                                                                        {"txtDO", 8},
                                                                        {"txtDO", 2}})},
                                           OrderCase{"FDOTrbAbtast", "$T4 S1 \"\" 0 \"A\" 1 2 T #",
                                                     WithFrameControls({{"txtDO", 1},
                                                                        {"cboDO", 3},
                                                                        {"txtDO", 4},
                                                                        {"txtDO", 5},
                                                                        {"cboDO", 6},
                                                                        {"txtDO", 7},
                                                                        {"txtDO", 2}})},
                                           OrderCase{"FDOTrbRezept", "$T1 S1 \"\" 0 \"A\" 1 \"\" #",
                                                     WithFrameControls({{"txtDO", 1},
                                                                        {"cboDO", 3},
                                                                        {"txtDO", 4},
                                                                        {"txtDO", 5},
                                                                        {"txtDO", 6},
                                                                        {"txtDO", 2}})},
                                           OrderCase{"FDOTrbMultiplex", "$T5 S1 \"\" 0 Q 1 2 1 T #",
                                                     WithFrameControls({{"txtDO", 1},
                                                                        {"cboDO", 3},
                                                                        {"txtDO", 4},
                                                                        {"txtDO", 5},
                                                                        {"cboDO", 6},
                                                                        {"txtDO", 7},
                                                                        {"txtDO", 8},
                                                                        {"txtDO", 2}},
                                                                       {kTabs, {"txtDO16", 0}})}),
                         [](const ::testing::TestParamInfo<OrderCase>& p) {
                           // Cuts off the six characters "FDOTrb", so "FDOTrbBild" runs as the
                           // test "Bild".
                           return std::string(p.param.form).substr(6);
                         });

TEST_F(DialogFixture, MultiplexStructureInEnglish) {
  // 1033 is the Windows language identifier for US English. It is set before the dialog opens, and
  // captions, list entries and the message for a missing field must all follow it.
  lcid = 1033;
  document.SetText("$T5 M1 \"\" 0 Q 1 2 1 T #\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOTrbMultiplex", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Multiplex Structure");
    EXPECT_EQ(d.Get<platform::Label>({"lblDO", 0}).Caption(), "Addr&ess ...");
    EXPECT_EQ(d.Get<platform::Label>({"lblDO", 4}).Caption(), "Data Source");
    EXPECT_EQ(d.Get<ComboBox>({"cboDO", 6}).List(3), "1 x read, then write");
    EXPECT_EQ(d.Get<ComboBox>({"cboDO", 3}).List(0), "Internal");
    // Emptying a required field makes OK show its message, which must quote the English label;
    // Cancel then closes the dialog.
    Clear(d, {"txtDO", 4});
    d.Click("cmdOk").Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text, "Input parameter 'Data Source' is missing!");
}

TEST_F(DialogFixture, HelpOfAStructureDialogAndOfItsFields) {
  document.SetText("$T5 M1 \"\" 0 Q 1 2 1 T #\r\n");
  OnModal("FDOTrbMultiplex", [](FormDriver& d) {
    d.Click("cmdHilfe");
    d.Focus({"txtDO", 4}).F1();
    // The tab is selected first, because box 5 lies on the page of tab 5 and has to be visible to
    // take the focus.
    d.SelectTab(kTabs, 5).Focus({"txtDO16", 5}).F1();
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  using Request = platform::RecordingHelp::Request;
  // The help button asks for the topic of the whole dialog and F1 for the topic of the focused
  // field. The requests are compared in order, so a surplus or missing call fails too.
  EXPECT_EQ(runtime.HelpRecord().Requests(),
            (std::vector<Request>{
                {"vareditor.hlp", 1140}, {"vareditor.hlp", 3011}, {"vareditor.hlp", 3002}}));
}

}  // namespace
}  // namespace ve::definitions::dialogs
