// The dialogs of the direct variables (E0, E1/E8, E3/E9, E2, E5, E6): every definition read and
// written back in each object format, the reserved field, the readers' defaults, the unsigned
// check box, the interface preset, Insert counting the Name and the bit number up, the chooser,
// tab order, containers, captions and help topics.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "definitions/dialogs/direct_variable_dialogs.h"
#include "definitions/dialogs/variable_dialog_parts.h"
#include "variable_dialog_support.h"

namespace ve::definitions::dialogs {
namespace {

using namespace dialog_tests;  // NOLINT(google-build-using-namespace)
using platform::CheckBox;
using platform::ComboBox;
using platform::OptionButton;
using platform::TextBox;

// The check box has no index, unlike the numbered fields such as txtDO 5. A name without an index
// is not the same reference as index 0: a test further down expects that looking up index 0 of
// this name finds nothing.
const ControlRef kCountBit{"chkEinfügen"};

// One entry per code, E0 to E9 as far as the direct variables use them. The numbers beside the
// values are column widths of the fixed-column format, so a value here may not be longer than its
// width. A leading "$" marks an active definition and ";" an inactive one. The fields after the
// address differ by type: E0 and E6 have one number before the reserved or attribute fields, the
// others a five-column and an eight-column one.
std::vector<VariableCase> VariableCases() {
  // Combo boxes are expected by list index, not by stored code, and for the interface the two
  // differ: stored 3 shows index 1, 4 shows 2 and 7 shows 5, while 0 stays 0. For the attribute in
  // cboDO 6 index and code are equal. The reserved 0 has no control, so it appears in the stored
  // text but in no list of expected controls. E1 and E8 use that position for cboDO 8, E5 for
  // cboDO 11.
  return {
      {"Digital",
       "FDOExtDigital",
       "$E0 ",
       Join(HeadB("Ventil07", "Zuluft", "0"),
            {InQuotes("E 4.0", 98), Plain("3", 2), Plain("0", 1), Plain("2", 1), Plain("1", 3)}),
       {{{"txtDO", 1}, "Ventil07"},
        {{"txtDO", 2}, "Zuluft"},
        {{"cboDO", 3}, "0"},
        {{"txtDO", 4}, "E 4.0"},
        {{"txtDO", 5}, "3"},
        {{"cboDO", 6}, "2"},
        {{"txtDO", 7}, "1"},
        {kCountBit, "1"}}},
      {"Word",
       "FDOExtWort",
       "$E1 ",
       Join(HeadB("Drehzahl", "", "4"), {InQuotes("DB1.DBW2", 98), Plain("2", 5), Plain("0.1", 8),
                                         Plain("3", 1), Plain("1", 1), Plain("10", 3)}),
       {{{"cboDO", 3}, "2"},
        {{"txtDO", 4}, "DB1.DBW2"},
        {{"txtDO", 9}, "2"},
        {{"txtDO", 10}, "0.1"},
        {{"cboDO", 8}, "3"},
        {{"cboDO", 6}, "1"},
        {{"txtDO", 7}, "10"},
        {kUnsignedBox, "0"}}},
      {"UnsignedWord",
       "FDOExtWort",
       "$E8 ",
       Join(HeadB("Drehzahl", "", "3"), {InQuotes("A100", 98), Plain("1", 5), Plain("10", 8),
                                         Plain("0", 1), Plain("0", 1), Plain("5", 3)}),
       {{{"cboDO", 3}, "1"}, {{"cboDO", 8}, "0"}, {{"cboDO", 6}, "0"}, {kUnsignedBox, "1"}}},
      {"LongWord",
       "FDOExtLangwort",
       "$E3 ",
       Join(HeadB("Zaehler", "Stueck", "7"), {InQuotes("MD10", 98), Plain("1", 5), Plain("1", 8),
                                              Plain("0", 1), Plain("3", 1), Plain("999", 3)}),
       {{{"cboDO", 3}, "5"}, {{"cboDO", 6}, "3"}, {{"txtDO", 7}, "999"}, {kUnsignedBox, "0"}}},
      {"UnsignedLongWordInactive",
       "FDOExtLangwort",
       ";E9 ",
       Join(HeadB("Menge", "", "0"), {InQuotes("MD14", 98), Plain("4", 5), Plain("-2.5", 8),
                                      Plain("0", 1), Plain("2", 1), Plain("1", 3)}),
       {{{"txtDO", 9}, "4"}, {{"txtDO", 10}, "-2.5"}, {kUnsignedBox, "1"}}},
      {"Float",
       "FDOExtGleitkomma",
       "$E2 ",
       Join(HeadB("Temp", "Vorlauf", "5"),
            {InQuotes("DB3.DBD0", 98), Plain("32767", 5), Plain("0.001", 8), Plain("0", 1),
             Plain("0", 1), Plain("0", 3)}),
       {{{"txtDO", 9}, "32767"}, {{"txtDO", 10}, "0.001"}, {{"txtDO", 7}, "0"}}},
      {"BcdInactive",
       "FDOExtBCD",
       ";E5 ",
       Join(HeadB("Laufzeit", "Timer 1", "0"), {InQuotes("B20", 98), Plain("1", 5), Plain("1", 8),
                                                Plain("1", 1), Plain("2", 1), Plain("1", 3)}),
       {{{"txtDO", 2}, "Timer 1"}, {{"cboDO", 11}, "1"}, {{"cboDO", 6}, "2"}}},
      {"Text",
       "FDOExtText",
       "$E6 ",
       Join(HeadB("Meldung1", "", "0"),
            {InQuotes("C5", 98), Plain("10", 2), Plain("0", 1), Plain("2", 1), Plain("5", 3)}),
       {{{"txtDO", 12}, "10"}, {{"cboDO", 6}, "2"}, {{"txtDO", 7}, "5"}}},
  };
}

using DirectVariableRoundTrip = VariableDialogTableTest<RoundTripParam>;

// The variable and the two numbers come from Combine as one tuple, so a failing test name points
// to one definition in one pairing of formats.
TEST_P(DirectVariableRoundTrip, LoadsEveryFieldAndWritesItBack) {
  ExpectRoundTrip(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()));
}

// Eight variables times three times three values give 72 tests. gtest wants parameter names to be
// unique and made of letters, digits and underscores, which is why the cases carry plain names
// such as UnsignedLongWordInactive. A new case needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Variables, DirectVariableRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(VariableCases()),
                                            ::testing::Values(0, 1, 2), ::testing::Values(0, 1, 2)),
                         RoundTripName);

using DirectVariableReader = VariableDialogTableTest<ReadCase>;

// A stored value the reader does not accept shows the field's default; OK writes what is shown.
// Whatever stands in the reserved field is written as 0.
TEST_P(DirectVariableReader, ShowsTheDefaultAndWritesIt) {
  // Two things are checked per case: the control named in it shows the expected value, and the
  // text after OK equals the last string. The second check also catches a default that is shown
  // but not stored.
  ExpectReadAndWritten(GetParam());
}

// The limits differ by type, so a case for one dialog does not stand for another. A 0 in txtDO 9
// becomes 1 for E5 but is kept for E1 and E3. Bit 16 falls back to 0, as 15 is the highest one
// read. A last field of 1000 falls back to 1, while 999 is accepted in the round trip. For E6 a
// length of 50 becomes 1, and a definition that ends after the address gets every missing field: 1
// 0 2 1.
INSTANTIATE_TEST_SUITE_P(Cases, DirectVariableReader,
                         ::testing::Values(ReadCase{"FDOExtGleitkomma",
                                                    "$E2 X \"\" 0 \"A\" 1 1 7 2 1 #",
                                                    {"cboDO", 6},
                                                    "2",
                                                    "$E2 X \"\" 0 \"A\" 1 1 0 2 1 #"},
                                           ReadCase{"FDOExtGleitkomma",
                                                    "$E2 X \"\" 0 \"A\" 1 1 0 7 1 #",
                                                    {"cboDO", 6},
                                                    "2",
                                                    "$E2 X \"\" 0 \"A\" 1 1 0 2 1 #"},
                                           ReadCase{"FDOExtDigital",
                                                    "$E0 X \"\" 0 \"A\" 3 abc 1 1 #",
                                                    {"cboDO", 6},
                                                    "1",
                                                    "$E0 X \"\" 0 \"A\" 3 0 1 1 #"},
                                           ReadCase{"FDOExtDigital",
                                                    "$E0 X \"\" 0 \"A\" 16 0 1 1 #",
                                                    {"txtDO", 5},
                                                    "0",
                                                    "$E0 X \"\" 0 \"A\" 0 0 1 1 #"},
                                           ReadCase{"FDOExtBCD",
                                                    "$E5 X \"\" 0 \"A\" 0 1 0 2 1 #",
                                                    {"txtDO", 9},
                                                    "1",
                                                    "$E5 X \"\" 0 \"A\" 1 1 0 2 1 #"},
                                           ReadCase{"FDOExtBCD",
                                                    "$E5 X \"\" 0 \"A\" 1 1 5 2 1 #",
                                                    {"cboDO", 11},
                                                    "0",
                                                    "$E5 X \"\" 0 \"A\" 1 1 0 2 1 #"},
                                           ReadCase{"FDOExtWort",
                                                    "$E1 X \"\" 0 \"A\" 0 1 0 2 1 #",
                                                    {"txtDO", 9},
                                                    "0",
                                                    "$E1 X \"\" 0 \"A\" 0 1 0 2 1 #"},
                                           ReadCase{"FDOExtWort",
                                                    "$E8 X \"\" 9 \"A\" 1 1 0 2 1 #",
                                                    {"cboDO", 3},
                                                    "0",
                                                    "$E8 X \"\" 0 \"A\" 1 1 0 2 1 #"},
                                           ReadCase{"FDOExtLangwort",
                                                    "$E3 X \"\" 0 \"A\" 0 1 0 2 1 #",
                                                    {"txtDO", 9},
                                                    "0",
                                                    "$E3 X \"\" 0 \"A\" 0 1 0 2 1 #"},
                                           ReadCase{"FDOExtLangwort",
                                                    "$E9 X \"\" 0 \"A\" 1 1 0 2 1000 #",
                                                    {"txtDO", 7},
                                                    "1",
                                                    "$E9 X \"\" 0 \"A\" 1 1 0 2 1 #"},
                                           ReadCase{"FDOExtText",
                                                    "$E6 X \"\" 0 \"A\" 50 0 2 1 #",
                                                    {"txtDO", 12},
                                                    "1",
                                                    "$E6 X \"\" 0 \"A\" 1 0 2 1 #"},
                                           ReadCase{"FDOExtText",
                                                    "$E6 X \"\" 0 \"A\" #",
                                                    {"cboDO", 6},
                                                    "2",
                                                    "$E6 X \"\" 0 \"A\" 1 0 2 1 #"}));

// Single-line definitions as users write them; formats 1 and 2 write them unchanged.
using DirectVariableExample = VariableDialogTableTest<ExampleParam>;

// These lines carry no column padding, so they show that reading does not depend on columns and
// that writing adds no blanks in these formats.
TEST_P(DirectVariableExample, IsWrittenBackUnchanged) {
  // The first tuple element is the pair of dialog name and definition, the second the object
  // format. The binding copies the pair, which holds only pointers to string literals.
  const auto [form, definition] = std::get<0>(GetParam());
  ExpectWrittenBackUnchanged(form, definition, std::get<1>(GetParam()));
}

// Four definitions in two formats give eight tests. Format 0 is left out because it pads every
// field to its column width, so these short lines would come back longer. The third example starts
// with ";" and so covers an inactive definition as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectVariableExample,
    ::testing::Combine(
        ::testing::Values(
            std::pair{"FDOExtDigital", "$E0 Ventil07 \"Zuluft\" 0 \"E 4.0\" 3 0 2 1 #\r\n"},
            std::pair{"FDOExtWort", "$E8 Drehzahl \"\" 3 \"A100\" 1 10 0 0 5 #\r\n"},
            std::pair{"FDOExtBCD", ";E5 Laufzeit \"Timer 1\" 0 \"B20\" 1 1 1 2 1 #\r\n"},
            std::pair{"FDOExtText", "$E6 Meldung1 \"\" 0 \"C5\" 10 0 2 5 #\r\n"}),
        ::testing::Values(1, 2)));

// A new U-Wort from the chooser: every default, no interface chosen, and the text written;
// unticked before OK the same object is an E1.
TEST_F(DialogFixture, NewUnsignedDirectWordThroughTheChooser) {
  // The text is one empty line, which makes the edit command open the chooser instead of a type's
  // dialog.
  document.SetText("\r\n");
  for (bool untick : {false, true}) {
    // Both scripts are registered before EditAt, because the chooser and then the dialog run
    // modally inside that call. A script registered afterwards would come too late.
    OnModal("FDOneu", PickNewObject("Variable direkt", 2, "U-Wort"));
    OnModal("FDOExtWort", [untick](FormDriver& d) {
      EXPECT_EQ(d.form().Caption(), "Wortvariable direkt");
      // -1 in the interface combo means that nothing is selected; OK then writes 0 for it, as the
      // final text shows. The other values are the same defaults the reader falls back on, such as
      // attribute 2 and a last field of 1.
      ExpectShown(d, {{{"txtDO", 1}, ""},
                      {{"txtDO", 2}, ""},
                      {{"cboDO", 3}, "-1"},
                      {{"txtDO", 4}, ""},
                      {{"txtDO", 9}, "1"},
                      {{"txtDO", 10}, "1"},
                      {{"cboDO", 8}, "0"},
                      {{"cboDO", 6}, "2"},
                      {{"txtDO", 7}, "1"},
                      {kUnsignedBox, "1"}});
      EXPECT_EQ(d.Get<ComboBox>({"cboDO", 6}).Text(), "Kombiniert");
      // Loading has to enable the box: in the form as it stands in the type table it is hidden and
      // disabled.
      EXPECT_TRUE(d.Get<CheckBox>(kUnsignedBox).Enabled());
      d.Type({"txtDO", 1}, "W1");
      if (untick)
        d.Tick(kUnsignedBox, false);
      d.Click("cmdOk");
    });
    EditAt(0, untick ? 1 : 0);
  }
  // The two lines differ only in the code, so the check box alone chooses between E8 and E1 and no
  // other field depends on it. The empty line the chooser was opened on is still there at the end.
  EXPECT_EQ(Text(), "$E8 W1 \"\" 0 \"\" 1 1 0 2 1 #\r\n$E1 W1 \"\" 0 \"\" 1 1 0 2 1 #\r\n\r\n");
}

// An inactive E9 opens inactive and ticked and is written back as it was; clicking the check
// box writes E3 and leaves the change flag alone.
TEST_F(DialogFixture, InactiveUnsignedLongWordKeepsStatusAndCode) {
  // The stored text is in the form that object format 1, the fixture's default, writes. That
  // allows a plain comparison of the whole text after OK.
  const std::string stored = ";E9 L1 \"\" 0 \"MD4\" 1 1 0 2 1 #\r\n";
  document.SetText(stored);
  OnModal("FDOExtLangwort", [](FormDriver& d) {
    EXPECT_TRUE(d.Get<OptionButton>({"optDOStatus", 2}).Value());
    EXPECT_EQ(d.Get<CheckBox>(kUnsignedBox).Value(), CheckBox::kChecked);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), stored);
  // The second run starts from the text the first one wrote, which equals the stored line, so it
  // again opens as an inactive and ticked E9.
  OnModal("FDOExtLangwort", [](FormDriver& d) {
    d.Click(kUnsignedBox);
    // The flag stays false although the click changes the code, and OK still writes E3. Whether OK
    // writes the definition thus does not hang on this flag.
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  // Only the code changes from E9 to E3. The leading ";" stays, so status and signedness are kept
  // apart.
  EXPECT_EQ(Text(), ";E3 L1 \"\" 0 \"MD4\" 1 1 0 2 1 #\r\n");
}

// bit is the text typed, counted the state of the check box, next what the field shows after
// Insert, and written what stands in the document. The last two are separate because Insert writes
// first and counts afterwards.
struct BitCase {
  const char* bit;
  bool counted;
  const char* next;
  const char* written;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time beside the one DialogFixture already derives from.
class DirectBitCountUp : public DialogFixture, public ::testing::WithParamInterface<BitCase> {};

// Insert writes the bit number as it stands and counts it up when chkEinfügen is ticked; 15
// wraps to 0. Nothing else of the variable changes.
TEST_P(DirectBitCountUp, CountsTheBitNumberUp) {
  const BitCase& c = GetParam();
  // The stored interface code 2 is not one the reader accepts, so the dialog shows index 0 and
  // Insert writes 0. This is why the expected text differs from the stored one in that field too,
  // whatever bit number is typed.
  document.SetText("$E0 Ventil07 \"\" 2 \"E 4.0\" 0 0 1 5 #\r\n\r\n");
  OnModal("FDOExtDigital", [&c](FormDriver& d) {
    // In the case with an empty bit number typing adds nothing, so the stored 0 has to be removed
    // first or the field would not be empty at Insert.
    Clear(d, {"txtDO", 5});
    // The check box is set in both directions, since a loaded digital variable shows it ticked;
    // the uncounted cases have to untick it.
    d.Type({"txtDO", 5}, c.bit).Tick(kCountBit, c.counted);
    d.Click("cmdEinfügen");
    // The dialog stays open after Insert and already shows the next variable: the Name goes from
    // Ventil07 to Ventil08 with its leading zero kept, and the bit number is the counted one.
    // Interface, address, attribute and last field stay.
    ExpectShown(d, {{{"txtDO", 1}, "Ventil08"},
                    {{"txtDO", 5}, c.next},
                    {{"cboDO", 3}, "0"},
                    {{"txtDO", 4}, "E 4.0"},
                    {{"cboDO", 6}, "1"},
                    {{"txtDO", 7}, "5"}});
    // The focus returns to the Name, ready for the next variable to be entered.
    EXPECT_TRUE(HasFocus(d, {"txtDO", 1}));
    // Cancel closes the dialog but does not take back what Insert has written.
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  // The first Insert replaces the definition being edited, so the text has one definition and not
  // two. It carries the old Name, because the counted one exists only in the dialog.
  EXPECT_EQ(Text(), "$E0 Ventil07 \"\" 0 \"E 4.0\" " + std::string(c.written) + " 0 1 5 #\r\n\r\n");
}

// Only 15 wraps to 0; 99 is also above the range but simply becomes 100. "09" is written as typed,
// with its zero, and counts to 10. An empty field stays empty when counted, yet 0 is written for
// it. The unticked cases show that 15 and 7 stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectBitCountUp,
    ::testing::Values(BitCase{"15", true, "0", "15"}, BitCase{"7", true, "8", "7"},
                      BitCase{"09", true, "10", "09"}, BitCase{"99", true, "100", "99"},
                      BitCase{"", true, "", "0"}, BitCase{"15", false, "15", "15"},
                      BitCase{"7", false, "7", "7"}));

// A bit number counted up beyond its width is written whole; read again it is out of range.
TEST_F(DialogFixture, DirectBitAboveItsWidthIsWrittenWhole) {
  document.SetText("$E0 B1 \"\" 0 \"E\" 9 0 2 1 #\r\n");
  // The first Insert writes B1 with 99 and counts to B2 and 100, the second writes those. The Name
  // and bit number left in the dialog after that are dropped by Cancel.
  OnModal("FDOExtDigital", [](FormDriver& d) {
    d.Type({"txtDO", 5}, "99").Click("cmdEinfügen");
    EXPECT_EQ(ShownIn(d, {"txtDO", 5}), "100");
    d.Click("cmdEinfügen").Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$E0 B1 \"\" 0 \"E\" 99 0 2 1 #\r\n$E0 B2 \"\" 0 \"E\" 100 0 2 1 #\r\n");
  OnModal("FDOExtDigital", [](FormDriver& d) {
    EXPECT_EQ(ShownIn(d, {"txtDO", 5}), "0");
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 1);
}

// Insert on the other direct variables counts only the Name: no address or count moves on.
TEST_F(DialogFixture, DirectWordInsertCountsOnlyTheName) {
  // W09 is chosen so that counting carries into the next digit: the result is W10, as long as the
  // old name.
  document.SetText("$E1 W09 \"\" 3 \"DB1.DBW2\" 2 1 2 2 1 #\r\n");
  // The first Insert replaces the edited line with W09 again and the second adds W10 below it. The
  // next Name is only shown and disappears with Cancel. Both lines keep DB1.DBW2, so the user has
  // to change the address by hand.
  OnModal("FDOExtWort",
          [](FormDriver& d) { d.Click("cmdEinfügen").Click("cmdEinfügen").Click("cmdAbbrechen"); });
  EditAt(0, 0);
  EXPECT_EQ(Text(),
            "$E1 W09 \"\" 3 \"DB1.DBW2\" 2 1 2 2 1 #\r\n"
            "$E1 W10 \"\" 3 \"DB1.DBW2\" 2 1 2 2 1 #\r\n");
}

// With the editor's interface preset the combo shows it, cannot be changed and its code is
// written.
TEST_F(DialogFixture, DirectVariableWithInterfacePreset) {
  // The preset is a list index, not the code that is written: index 2 is stored as 4, the same
  // pairing as in the Word round trip. The environment reads this member through a lambda when
  // asked, so it has to be set before the dialog opens. The fixture's -1 stands for no preset.
  editorInterface = 2;
  document.SetText("\r\n");
  OnModal("FDOneu", PickNewObject("Variable direkt", 2, "Text"));
  OnModal("FDOExtText", [](FormDriver& d) {
    const auto& combo = d.Get<ComboBox>({"cboDO", 3});
    // The caption has two blanks before its number, and the comparison depends on both.
    EXPECT_EQ(combo.Text(), "Universal  2");
    EXPECT_FALSE(combo.Enabled());
    d.Type({"txtDO", 1}, "T1").Type({"txtDO", 12}, "100").Click("cmdOk");
  });
  EditAt(0, 0);
  // The 4 is the code of the preset interface. Of the 100 typed as the length only 10 arrives in
  // the text, which fits the two columns this field has.
  EXPECT_EQ(Text(), "$E6 T1 \"\" 4 \"\" 10 0 2 1 #\r\n\r\n");
}

class DirectVariableChooser : public DialogFixture,
                              public ::testing::WithParamInterface<ChooserCase> {};

// Every type of the group through the chooser and its dialog: the code written is the one
// chosen, and in the fixed-column format the "#" stands in the type's column.
TEST_P(DirectVariableChooser, WritesTheChosenCodeInItsColumns) {
  // The script below captures this reference; it stays valid because the parameter lives for the
  // whole test and the script runs inside EditAt.
  const ChooserCase& c = GetParam();
  objectFormat = 0;
  document.SetText("\r\n");
  OnModal("FDOneu", PickNewObject("Variable direkt", 2, c.typeName));
  OnModal(c.form, [&c](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), c.caption);
    d.Type({"txtDO", 1}, "N1").Click("cmdOk");
  });
  EditAt(0, 0);
  const std::string text = Text();
  // The seven characters are "$", the two of the code, a blank, "N1" and a blank. Only the code
  // can vary here, so this is where a wrong choice between E1 and E8 would show.
  EXPECT_EQ(text.substr(0, 7), "$" + std::string(c.code) + " N1 ");
  // The address ends at offset 171 for every type. E0 and E6 follow with fields of 2, 1, 1 and 3
  // columns plus a blank after each, 11 in all, so "#" stands at offset 182 and the line ends at
  // 183. The others have 5, 8, 1, 1 and 3 columns, 23 with blanks, which gives 195.
  const std::size_t end = c.code[1] == '0' || c.code[1] == '6' ? 183 : 195;
  EXPECT_EQ(EndColumn(text), end);
  // The line break follows "#" directly, so no blanks trail behind it.
  EXPECT_EQ(text.find("\r\n"), end);
}

// U-Wort and U-Langwort open the same dialogs with the same captions as Wort and Langwort. For
// these pairs the code in the text is the only difference the test can see.
INSTANTIATE_TEST_SUITE_P(
    Types, DirectVariableChooser,
    ::testing::Values(
        ChooserCase{"Digital", "FDOExtDigital", "Digitalvariable direkt", "E0"},
        ChooserCase{"Wort", "FDOExtWort", "Wortvariable direkt", "E1"},
        ChooserCase{"Langwort", "FDOExtLangwort", "Langwortvariable direkt", "E3"},
        ChooserCase{"Gleitkomma", "FDOExtGleitkomma", "Gleitkommavariable direkt", "E2"},
        ChooserCase{"BCD", "FDOExtBCD", "BCD Variable direkt", "E5"},
        ChooserCase{"Text", "FDOExtText", "Textvariable direkt", "E6"},
        ChooserCase{"U-Wort", "FDOExtWort", "Wortvariable direkt", "E8"},
        ChooserCase{"U-Langwort", "FDOExtLangwort", "Langwortvariable direkt", "E9"}));

// The columns of a fully filled definition in the fixed-column format.
TEST_F(DialogFixture, FixedColumnsOfAFullDirectWord) {
  // Every field is filled to its full width, so a field one column too narrow or too wide would
  // shift what follows it.
  objectFormat = 0;
  const std::string name(32, 'N');
  const std::string comment(28, 'k');
  const std::string address(98, 'a');
  // The input is written with single blanks; as no value is shorter than its column, it already
  // has the layout that OK must produce.
  document.SetText("$E8 " + name + " \"" + comment + "\" 7 \"" + address +
                   "\" 32767 -12345.5 4 3 999 #\r\n");
  OnModal("FDOExtWort", [](FormDriver& d) { d.Click("cmdOk"); });
  EditAt(0, 0);
  const std::string text = Text();
  // Offset 68 comes from the four characters of "$E8 ", the 32 of the Name and a blank, and the 28
  // of the comment with two quotes and a blank: 4 + 33 + 31.
  EXPECT_EQ(text.substr(68, 2), "7 ");
  // 101 is the 98 characters of the address, its two quotes and the blank after them.
  EXPECT_EQ(text.substr(70, 101), "\"" + address + "\" ");
  // 32767 fills five columns and -12345.5 eight, sign and point included. With 1, 1 and 3 for the
  // rest and five blanks this makes 23, so "#" stands at offset 194.
  EXPECT_EQ(text.substr(171, 23), "32767 -12345.5 4 3 999 ");
  EXPECT_EQ(EndColumn(text), 195u);
}

using DirectVariableTabOrder = VariableDialogTableTest<OrderCase>;

// The definition in each case serves to open the dialog; the expected order does not follow the
// order of the fields in it.
TEST_P(DirectVariableTabOrder, FollowsTheScreenOrder) {
  ExpectTabOrder(GetParam());
}

// The indexes are no guide to the order: the comment, txtDO 2, comes last among the fields
// although it is second in the text. For E1, cboDO 8 stands before cboDO 6, and txtDO 7 comes
// between txtDO 9 and txtDO 10. The second list names the check box, which E2, E5 and E6 do not
// have.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectVariableTabOrder,
    ::testing::Values(OrderCase{"FDOExtDigital", "$E0 B \"\" 0 \"A\" 0 0 2 1 #",
                                WithFrameControls({{"txtDO", 1},
                                                   {"cboDO", 3},
                                                   {"txtDO", 4},
                                                   {"txtDO", 5},
                                                   {"cboDO", 6},
                                                   {"txtDO", 7},
                                                   {"txtDO", 2}},
                                                  {kCountBit})},
                      OrderCase{"FDOExtWort", "$E1 W \"\" 0 \"A\" 1 1 0 2 1 #",
                                WithFrameControls({{"txtDO", 1},
                                                   {"cboDO", 3},
                                                   {"txtDO", 4},
                                                   {"cboDO", 8},
                                                   {"cboDO", 6},
                                                   {"txtDO", 9},
                                                   {"txtDO", 7},
                                                   {"txtDO", 10},
                                                   {"txtDO", 2}},
                                                  {kUnsignedBox})},
                      OrderCase{"FDOExtLangwort", "$E3 L \"\" 0 \"A\" 1 1 0 2 1 #",
                                WithFrameControls({{"txtDO", 1},
                                                   {"cboDO", 3},
                                                   {"txtDO", 4},
                                                   {"cboDO", 6},
                                                   {"txtDO", 9},
                                                   {"txtDO", 7},
                                                   {"txtDO", 10},
                                                   {"txtDO", 2}},
                                                  {kUnsignedBox})},
                      OrderCase{"FDOExtGleitkomma", "$E2 G \"\" 0 \"A\" 1 1 0 2 1 #",
                                WithFrameControls({{"txtDO", 1},
                                                   {"cboDO", 3},
                                                   {"txtDO", 4},
                                                   {"cboDO", 6},
                                                   {"txtDO", 9},
                                                   {"txtDO", 7},
                                                   {"txtDO", 10},
                                                   {"txtDO", 2}})},
                      OrderCase{"FDOExtBCD", "$E5 B \"\" 0 \"A\" 1 1 0 2 1 #",
                                WithFrameControls({{"txtDO", 1},
                                                   {"cboDO", 3},
                                                   {"txtDO", 4},
                                                   {"cboDO", 6},
                                                   {"txtDO", 9},
                                                   {"txtDO", 7},
                                                   {"cboDO", 11},
                                                   {"txtDO", 10},
                                                   {"txtDO", 2}})},
                      OrderCase{"FDOExtText", "$E6 T \"\" 0 \"A\" 1 0 2 1 #",
                                WithFrameControls({{"txtDO", 1},
                                                   {"cboDO", 3},
                                                   {"txtDO", 4},
                                                   {"cboDO", 6},
                                                   {"txtDO", 12},
                                                   {"txtDO", 7},
                                                   {"txtDO", 2}})}));

// Each check box stands in the frame that holds it; the unsigned one is hidden and unusable
// until the dialog loads.
TEST_F(DialogFixture, DirectVariableCheckBoxesStandInTheirFrames) {
  // The forms are taken from the type table without being opened, so this test sees their state
  // before any definition is loaded. The table keeps ownership; the pointers are only borrowed. A
  // missing name makes at() throw, and a form of another class gives null, which the assertion
  // stops at.
  auto* digital = dynamic_cast<ObjectDialogForm*>(table.dialogs.at("FDOExtDigital").get());
  ASSERT_NE(digital, nullptr);
  const platform::Control* countFrame = digital->Find(kCountUpFrame);
  ASSERT_NE(countFrame, nullptr);
  // The frames are nested: the count-up frame lies in fraDO 1, and the check box and its label lie
  // in the count-up frame, not directly in fraDO 1.
  EXPECT_EQ(countFrame->Container(), digital->Find({"fraDO", 1}));
  for (const ControlRef& ref : {kCountBit, kCountUpLabel})
    EXPECT_EQ(digital->Get<platform::Control>(ref).Container(), countFrame) << ref.ToString();
  EXPECT_EQ(digital->Find({"chkEinfügen", 0}), nullptr);
  for (const char* form : {"FDOExtWort", "FDOExtLangwort"}) {
    auto* dialog = dynamic_cast<ObjectDialogForm*>(table.dialogs.at(form).get());
    ASSERT_NE(dialog, nullptr) << form;
    const auto& check = dialog->Get<CheckBox>(kUnsignedBox);
    EXPECT_EQ(check.Container(), dialog->Find({"fraDO", 1})) << form;
    // Hidden and disabled are checked apart, since one does not imply the other. The test of the
    // new U-Wort shows the box enabled once its dialog is loaded.
    EXPECT_FALSE(check.Visible()) << form;
    EXPECT_FALSE(check.Enabled()) << form;
    EXPECT_EQ(dialog->Get<platform::Label>(kUnsignedNote).Container(), dialog->Find({"fraDO", 1}));
  }
  auto* text = dynamic_cast<ObjectDialogForm*>(table.dialogs.at("FDOExtText").get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Get<TextBox>({"txtDO", 12}).MaxLength(), 3);
  EXPECT_TRUE(text->Get<TextBox>({"txtDO", 4}).MultiLine());
}

using DirectVariableCaption = VariableDialogTableTest<CaptionCase>;

TEST_P(DirectVariableCaption, InTheStudiosLanguage) {
  ExpectCaption(GetParam(), "$E0 ");
}

// 1031 gives the German captions and 1033 the English ones. An empty control reference means the
// caption of the form itself. "&" marks the access key and belongs to the compared text. The
// umlaut is given as the single byte E4; the escape ends there only because the "n" after it is no
// hex digit, so a caption with a letter from a to f in that place would need the literal split.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectVariableCaption,
    ::testing::Values(CaptionCase{1031, "FDOExtDigital", {"lblDO", 4}, "Adresse"},
                      CaptionCase{1031, "FDOExtDigital", {"lblDO", 6}, "Attribut"},
                      CaptionCase{1031, "FDOExtDigital", {"lblDO", 3}, "&Schnittstelle"},
                      CaptionCase{1033, "FDOExtDigital", {"lblDO", 3}, "&Interface"},
                      CaptionCase{1033, "FDOExtDigital", kCountBit, "Bit N&ummer"},
                      CaptionCase{1033, "FDOExtDigital", kCountUpLabel,
                                  "... increment on 'Insert'"},
                      CaptionCase{1033, "FDOExtDigital", {}, "Digital Variable direct"},
                      CaptionCase{1031, "FDOExtWort", kUnsignedBox, "&vorzeichenlos"},
                      CaptionCase{1033, "FDOExtWort", kUnsignedNote, "(U-Word)"},
                      CaptionCase{1031, "FDOExtLangwort", kUnsignedNote, "(U-Langwort)"},
                      CaptionCase{1033, "FDOExtLangwort", {}, "Long Word Variable direct"},
                      CaptionCase{1033, "FDOExtBCD", {"lblDO", 11}, "&Mode"},
                      CaptionCase{1031, "FDOExtText", {"lblDO", 12}, "&L\xE4nge in Worten"}));

// The language is set before the dialog opens, and the list is then filled in English; under the
// default 1031 item 2 reads "Kombiniert" instead.
TEST_F(DialogFixture, DirectVariableAttributeItems) {
  lcid = 1033;
  document.SetText("$E2 G \"\" 0 \"A\" 1 1 0 2 1 #\r\n");
  std::vector<std::string> items;
  OnModal("FDOExtGleitkomma", [&items](FormDriver& d) {
    const auto& combo = d.Get<ComboBox>({"cboDO", 6});
    for (int k = 0; k < combo.ListCount(); ++k)
      items.push_back(combo.List(k));
    // Item 0 replaces the stored attribute 2. As with the unsigned check box, the change flag
    // stays false and OK writes the new value all the same.
    d.Pick({"cboDO", 6}, 0);
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  // The order matters as much as the wording, since the index of an item is the number written in
  // the definition. A reordered list would change the meaning of stored definitions.
  EXPECT_EQ(items, (std::vector<std::string>{"Read Only", "Write Only", "Combined",
                                             "1 x read, then write"}));
  // The last three numbers are the reserved 0, the attribute picked as item 0 and the unchanged 1.
  EXPECT_EQ(Text(), "$E2 G \"\" 0 \"A\" 1 1 0 0 1 #\r\n");
}

using DirectVariableHelp = VariableDialogTableTest<HelpCase>;

TEST_P(DirectVariableHelp, OpensTheTopics) {
  ExpectHelpTopics(GetParam());
}

// The Digital case lists the fields it shares with the other dialogs, and the later cases add only
// controls that have not been covered yet, such as cboDO 8 or cboDO 11. An empty list leaves just
// the number that belongs to the dialog as a whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectVariableHelp,
    ::testing::Values(
        HelpCase{"FDOExtDigital",
                 "$E0 B \"\" 0 \"A\" 0 0 2 1 #",
                 {{{"txtDO", 1}, 3022},
                  {{"txtDO", 2}, 3018},
                  {{"cboDO", 3}, 3033},
                  {{"txtDO", 4}, 3002},
                  {{"txtDO", 5}, 3009},
                  {{"cboDO", 6}, 3007},
                  {{"txtDO", 7}, 3001}},
                 1710},
        HelpCase{"FDOExtWort",
                 "$E8 W \"\" 0 \"A\" 1 1 0 2 1 #",
                 {{{"txtDO", 9}, 3006}, {{"txtDO", 10}, 3034}, {{"cboDO", 8}, 3043}},
                 1720},
        HelpCase{"FDOExtLangwort", "$E9 L \"\" 0 \"A\" 1 1 0 2 1 #", {}, 1730},
        HelpCase{"FDOExtGleitkomma", "$E2 G \"\" 0 \"A\" 1 1 0 2 1 #", {}, 1740},
        HelpCase{"FDOExtBCD", "$E5 B \"\" 0 \"A\" 1 1 0 2 1 #", {{{"cboDO", 11}, 3021}}, 1750},
        HelpCase{"FDOExtText", "$E6 T \"\" 0 \"A\" 1 0 2 1 #", {{{"txtDO", 12}, 3020}}, 1760}));

TEST_F(VariableDialogTest, TheTypeTableHoldsTheDirectVariableDialogs) {
  // The slots follow the order of the types in the chooser test, with U-Wort and U-Langwort last.
  // FDOExtWort and FDOExtLangwort therefore appear twice, and both of their slots name both codes,
  // signed first. A new type needs an entry at its place in this order.
  ExpectTypeSlots(2, {{"FDOExtDigital", {"E0"}},
                      {"FDOExtWort", {"E1", "E8"}},
                      {"FDOExtLangwort", {"E3", "E9"}},
                      {"FDOExtGleitkomma", {"E2"}},
                      {"FDOExtBCD", {"E5"}},
                      {"FDOExtText", {"E6"}},
                      {"FDOExtWort", {"E1", "E8"}},
                      {"FDOExtLangwort", {"E3", "E9"}}});
}

}  // namespace
}  // namespace ve::definitions::dialogs
