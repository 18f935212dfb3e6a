// The dialogs of the variables in a structure (V0, V1/V8, V3/V9, V2, V5, V6): every definition
// read and written back in each object format, the readers' defaults, the invisible fields, the
// unsigned check box, Insert moving the data offset, bit number and byte selection on, the
// required fields, the chooser, tab order, containers, captions and help topics.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "definitions/dialogs/structure_variable_dialogs.h"
#include "definitions/dialogs/variable_dialog_parts.h"
#include "variable_dialog_support.h"

namespace ve::definitions::dialogs {
namespace {

using namespace dialog_tests;  // NOLINT(google-build-using-namespace)
using platform::CheckBox;
using platform::ComboBox;
using platform::OptionButton;
using platform::TextBox;

// Drives the dialogs of the structure variables through scripted user actions and compares the
// definition text they leave behind. A test that edits text puts a definition or an empty line
// into the document, registers one script for each form expected to open, and then calls EditAt,
// which runs the scripts while the forms are modal. Settings, message box answers and scripts must
// therefore be in place before EditAt, and the text is compared after it. Tables of cases feed
// shared checks for reading, writing, captions, tab order and help, while the last groups inspect
// the forms and the type table without opening a dialog.
const ControlRef kCountOffset{"chkEinfügen", 0};
// Of the two counting check boxes on the digital form this one starts ticked and the offset box
// starts unticked. Neither state is part of the definition text, so both come from the form.
const ControlRef kCountBit{"chkEinfügen", 1};

// A row pairs the stored fields, given with their column widths, with the controls that must show
// them. The control index does not follow the order in the text: a word stores offset, size, scan
// cycle, conversion and representation, which appear in txtDO 4, 7, 6, 5 and cboDO 8. Swapping two
// indexes here would test the wrong box.
std::vector<VariableCase> VariableCases() {
  // Rows for a second code of the same form list just the controls that matter for it, such as the
  // ticked unsigned box for V8 and V9. Rows starting with ';' instead of '$' make sure that this
  // mark survives the round trip too.
  return {
      {"Digital",
       "FDOVarDigital",
       "$V0 ",
       Join(HeadA("Pumpe1Ein", "Pumpe 1 ein"),
            {Plain("Kessel1", 32), Plain("3", 5), Plain("5", 2), Plain("1", 3)}),
       {{{"txtDO", 1}, "Pumpe1Ein"},
        {{"txtDO", 2}, "Pumpe 1 ein"},
        {{"txtDO", 3}, "Kessel1"},
        {{"txtDO", 4}, "3"},
        {{"txtDO", 5}, "5"},
        {{"txtDO", 6}, "1"},
        {kCountOffset, "0"},
        {kCountBit, "1"}}},
      {"Word",
       "FDOVarWort",
       "$V1 ",
       Join(HeadA("Drehzahl", ""), {Plain("Kessel1", 32), Plain("4", 5), Plain("1", 5),
                                    Plain("1", 3), Plain("10", 8), Plain("0", 1)}),
       {{{"txtDO", 3}, "Kessel1"},
        {{"txtDO", 4}, "4"},
        {{"txtDO", 7}, "1"},
        {{"txtDO", 6}, "1"},
        {{"txtDO", 5}, "10"},
        {{"cboDO", 8}, "0"},
        {kUnsignedBox, "0"}}},
      {"UnsignedWord",
       "FDOVarWort",
       "$V8 ",
       Join(HeadA("Stufe", ""), {Plain("Kessel1", 32), Plain("7", 5), Plain("1", 5), Plain("1", 3),
                                 Plain("1", 8), Plain("4", 1)}),
       {{{"txtDO", 4}, "7"}, {{"cboDO", 8}, "4"}, {kUnsignedBox, "1"}}},
      {"LongWord",
       "FDOVarLangwort",
       "$V3 ",
       Join(HeadA("Zaehler", "Stueck"), {Plain("Kessel2", 32), Plain("10", 5), Plain("2", 5),
                                         Plain("250", 3), Plain("0.5", 8)}),
       {{{"txtDO", 2}, "Stueck"},
        {{"txtDO", 4}, "10"},
        {{"txtDO", 7}, "2"},
        {{"txtDO", 6}, "250"},
        {{"txtDO", 5}, "0.5"},
        {kUnsignedBox, "0"}}},
      {"UnsignedLongWordInactive",
       "FDOVarLangwort",
       ";V9 ",
       Join(HeadA("Menge", ""), {Plain("Kessel2", 32), Plain("12", 5), Plain("1", 5), Plain("1", 3),
                                 Plain("-12.25", 8)}),
       {{{"txtDO", 5}, "-12.25"}, {kUnsignedBox, "1"}}},
      {"Float",
       "FDOVarGleitkomma",
       "$V2 ",
       Join(HeadA("Temp", "Vorlauf"), {Plain("Kessel1", 32), Plain("32767", 5), Plain("0", 5),
                                       Plain("999", 3), Plain("0.001", 8)}),
       {{{"txtDO", 4}, "32767"},
        {{"txtDO", 7}, "0"},
        {{"txtDO", 6}, "999"},
        {{"txtDO", 5}, "0.001"}}},
      {"BcdInactive",
       "FDOVarBCD",
       ";V5 ",
       Join(HeadA("Laufzeit", ""),
            {Plain("Kessel1", 32), Plain("12", 5), Plain("1", 4), Plain("1", 3), Plain("2", 1)}),
       {{{"txtDO", 4}, "12"}, {{"txtDO", 7}, "1"}, {{"txtDO", 6}, "1"}, {{"cboDO", 5}, "2"}}},
      {"Text",
       "FDOVarText",
       "$V6 ",
       Join(HeadA("Meldung1", ""),
            {Plain("Kessel1", 32), Plain("20", 5), Plain("10", 2), Plain("1", 3)}),
       {{{"txtDO", 4}, "20"}, {{"txtDO", 5}, "10"}, {{"txtDO", 6}, "1"}}},
  };
}

using StructureVariableRoundTrip = VariableDialogTableTest<RoundTripParam>;

TEST_P(StructureVariableRoundTrip, LoadsEveryFieldAndWritesItBack) {
  ExpectRoundTrip(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()));
}

// Eight definitions times three times three format numbers give 72 tests. Both numbers vary
// independently, so pairs with two different formats run as well as the equal ones.
INSTANTIATE_TEST_SUITE_P(Variables, StructureVariableRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(VariableCases()),
                                            ::testing::Values(0, 1, 2), ::testing::Values(0, 1, 2)),
                         RoundTripName);

// Single-line definitions as users write them; formats 1 and 2 write them unchanged.
using StructureVariableExample = VariableDialogTableTest<ExampleParam>;

TEST_P(StructureVariableExample, IsWrittenBackUnchanged) {
  // The inner pair is taken apart first because Combine nests it inside the outer tuple, whose
  // second element is the object format.
  const auto [form, definition] = std::get<0>(GetParam());
  ExpectWrittenBackUnchanged(form, definition, std::get<1>(GetParam()));
}

// Format 0 is left out because it pads the fields to fixed columns, so these lines with single
// blanks could not come back unchanged. Five definitions in two formats give ten tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureVariableExample,
    ::testing::Combine(
        ::testing::Values(std::pair{"FDOVarDigital",
                                    "$V0 Pumpe1Ein \"Pumpe 1 ein\" Kessel1 3 5 1 #\r\n"},
                          std::pair{"FDOVarWort", "$V1 Drehzahl \"\" Kessel1 4 1 1 10 0 #\r\n"},
                          std::pair{"FDOVarWort", "$V8 Stufe \"\" Kessel1 7 1 1 1 4 #\r\n"},
                          std::pair{"FDOVarBCD", ";V5 Laufzeit \"\" Kessel1 12 1 1 2 #\r\n"},
                          std::pair{"FDOVarText", "$V6 Meldung1 \"\" Kessel1 20 10 1 #\r\n"}),
        ::testing::Values(1, 2)));

using StructureVariableReader = VariableDialogTableTest<ReadCase>;

// A stored value the reader does not accept shows the field's default; OK writes what is shown.
TEST_P(StructureVariableReader, ShowsTheDefaultAndWritesIt) {
  // A case names the form, the stored text, the control to look at, what it must show, and the
  // text after OK. Since the shown default is what gets written, opening such a definition and
  // pressing OK changes the document even if the user typed nothing.
  ExpectReadAndWritten(GetParam());
}

// The rows sit on both sides of what the readers accept. Bit 16 falls back to 0, a scan cycle of
// 1000 becomes 1 while 250 is kept, and a data offset of 32769 becomes 0. Fields absent before the
// '#' get their defaults as well, so "K #" is written back as "K 0 0 1 #". The lower-case code in
// the last row is recognised as unsigned and written in upper case.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureVariableReader,
    ::testing::Values(
        ReadCase{
            "FDOVarDigital", "$V0 B \"\" K 3 16 1 #", {"txtDO", 5}, "0", "$V0 B \"\" K 3 0 1 #"},
        ReadCase{
            "FDOVarDigital", "$V0 B \"\" K 3 5 1000 #", {"txtDO", 6}, "1", "$V0 B \"\" K 3 5 1 #"},
        ReadCase{"FDOVarDigital",
                 "$V0 B \"\" K 3 5 250 #",
                 {"txtDO", 6},
                 "250",
                 "$V0 B \"\" K 3 5 250 #"},
        ReadCase{"FDOVarDigital", "$V0 B \"\" K #", {"txtDO", 6}, "1", "$V0 B \"\" K 0 0 1 #"},
        ReadCase{
            "FDOVarText", "$V6 M \"\" K 20 50 1 #", {"txtDO", 5}, "1", "$V6 M \"\" K 20 1 1 #"},
        ReadCase{"FDOVarWort",
                 "$V1 W \"\" K 4 1 1 1 7 #",
                 {"cboDO", 8},
                 "0",
                 "$V1 W \"\" K 4 1 1 1 0 #"},
        ReadCase{"FDOVarWort",
                 "$V1 W \"\" K 4 -1 1 1 0 #",
                 {"txtDO", 7},
                 "1",
                 "$V1 W \"\" K 4 1 1 1 0 #"},
        ReadCase{"FDOVarWort",
                 "$V1 W \"\" K 4 1 1 20000000000 0 #",
                 {"txtDO", 5},
                 "1",
                 "$V1 W \"\" K 4 1 1 1 0 #"},
        ReadCase{
            "FDOVarBCD", "$V5 L \"\" K 12 3 1 2 #", {"txtDO", 7}, "1", "$V5 L \"\" K 12 1 1 2 #"},
        ReadCase{"FDOVarBCD",
                 "$V5 L \"\" K 12 0 250 2 #",
                 {"txtDO", 6},
                 "250",
                 "$V5 L \"\" K 12 1 250 2 #"},
        ReadCase{
            "FDOVarBCD", "$V5 L \"\" K 12 1 1 3 #", {"cboDO", 5}, "0", "$V5 L \"\" K 12 1 1 0 #"},
        ReadCase{"FDOVarGleitkomma",
                 "$V2 G \"\" K 32769 1 1 1 #",
                 {"txtDO", 4},
                 "0",
                 "$V2 G \"\" K 0 1 1 1 #"},
        ReadCase{
            "FDOVarLangwort", "$v9 L \"\" K 2 1 1 1 #", {"chkDO"}, "1", "$V9 L \"\" K 2 1 1 1 #"}));

// A Struktur longer than 32 characters reads as empty; the fields behind it stay in step.
TEST_F(DialogFixture, OverlongStructureReadsEmptyAndIsRequired) {
  // 33 characters is one more than the reader takes, so this is the shortest name that is dropped.
  const std::string stored = "$V0 B \"\" " + std::string(33, 'S') + " 3 5 1 #\r\n";
  document.SetText(stored);
  // The refused OK raises one message box, and its answer has to be queued before the dialog runs.
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOVarDigital", [](FormDriver& d) {
    ExpectShown(d, {{{"txtDO", 3}, ""}, {{"txtDO", 4}, "3"}, {{"txtDO", 5}, "5"}});
    // OK finds Struktur empty, reports it, puts the focus there and leaves the dialog open. The
    // script must therefore close the form itself with cmdAbbrechen.
    d.Click("cmdOk");
    EXPECT_TRUE(HasFocus(d, {"txtDO", 3}));
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  // A refused OK followed by cancelling leaves the overlong name in the document, although the
  // dialog showed it as empty.
  EXPECT_EQ(Text(), stored);
  // The umlaut is spelled as the single byte FC because the message texts use a one-byte encoding.
  // The following 'r' is not a hex digit, so the escape ends where it should; a letter from a to f
  // behind it would be swallowed.
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text,
            "Eingabe f\xFCr Parameter 'Struktur' fehlt!");
}

// A new digital variable through the chooser: defaults, both required fields, and the text.
TEST_F(DialogFixture, NewDigitalVariableNeedsNameAndStructure) {
  // The cursor line is empty, which is what makes EditAt open the chooser rather than the dialog
  // of an existing definition.
  document.SetText("\r\nEnde\r\n");
  // One answer is queued for each of the two OK clicks that will be refused, the first for the
  // name and the second for the structure.
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  // The chooser and the variable's dialog are two modal forms opened one after the other, so each
  // gets its own script under its form name.
  OnModal("FDOneu", PickNewObject("Variable in Struktur", 1, "Digital"));
  OnModal("FDOVarDigital", [this](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Digitalvariable in Struktur");
    ExpectShown(d, {{{"txtDO", 1}, ""},
                    {{"txtDO", 2}, ""},
                    {{"txtDO", 3}, ""},
                    {{"txtDO", 4}, "0"},
                    {{"txtDO", 5}, "0"},
                    {{"txtDO", 6}, "1"},
                    {kCountOffset, "0"},
                    {kCountBit, "1"}});
    EXPECT_TRUE(d.Get<OptionButton>({"optDOStatus", 1}).Value());
    // Filling in the defaults must not count as a change by the user.
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    // The required fields are checked in order and the first empty one stops OK. With both empty
    // the name is reported, and the structure is reported only once a name is there.
    d.Click("cmdOk");
    EXPECT_TRUE(HasFocus(d, {"txtDO", 1}));
    d.Type({"txtDO", 1}, "B1").Click("cmdOk");
    EXPECT_TRUE(HasFocus(d, {"txtDO", 3}));
    // After two refused attempts the document is still as it was; the text arrives with the third
    // OK.
    EXPECT_EQ(Text(), "\r\nEnde\r\n");
    d.Type({"txtDO", 3}, "K1").Click("cmdOk");
  });
  EditAt(0, 0);
  // The new definition goes in front of the empty line it was started from, so that line is still
  // there between it and "Ende".
  EXPECT_EQ(Text(), "$V0 B1 \"\" K1 0 0 1 #\r\n\r\nEnde\r\n");
  // The count is asserted, not just expected, because the two lines below index into the list and
  // would read past its end if a message were absent.
  ASSERT_EQ(runtime.MessageBoxes().size(), 2u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text, "Eingabe f\xFCr Parameter 'Name' fehlt!");
  EXPECT_EQ(runtime.MessageBoxes()[1].request.text, "Eingabe f\xFCr Parameter 'Struktur' fehlt!");
}

// An empty Struktur on Insert: the message in English, nothing written, nothing counted up.
TEST_F(DialogFixture, InsertWithoutStructureCountsNothingUp) {
  // The language has to be set before the dialog opens. 1033 is the Windows identifier for US
  // English.
  lcid = 1033;
  document.SetText("$V0 Bit07 \"\" K1 3 7 1 #\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOVarDigital", [](FormDriver& d) {
    // With this box ticked as well as the bit box, a count that wrongly ran before the check would
    // show up in all three fields: Bit08, offset 4 and bit 8 instead of Bit07, 3 and 7.
    d.Tick(kCountOffset);
    Clear(d, {"txtDO", 3});
    d.Click("cmdEinfügen");
    ExpectShown(d, {{{"txtDO", 1}, "Bit07"}, {{"txtDO", 4}, "3"}, {{"txtDO", 5}, "7"}});
    EXPECT_TRUE(HasFocus(d, {"txtDO", 3}));
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$V0 Bit07 \"\" K1 3 7 1 #\r\n");
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text, "Input parameter 'Structure' is missing!");
}

// One Insert on the digital form: what is typed into the offset and bit boxes, which of them are
// to be counted, and what both boxes show afterwards. An empty string stands for an emptied box.
struct DigitalCountCase {
  const char* offset;
  const char* bit;
  bool countOffset;
  bool countBit;
  const char* nextOffset;
  const char* nextBit;
};

class DigitalCountUp : public DialogFixture,
                       public ::testing::WithParamInterface<DigitalCountCase> {};

// Insert writes the offset and bit as they stand, then moves them on as the check boxes say.
TEST_P(DigitalCountUp, MovesOffsetAndBitOn) {
  const DigitalCountCase& c = GetParam();
  document.SetText("$V0 Bit07 \"\" K1 0 0 1 #\r\n\r\n");
  OnModal("FDOVarDigital", [&c](FormDriver& d) {
    // Both boxes are emptied before typing so that the row with two empty strings really tests
    // empty boxes and not the stored zeros.
    Clear(d, {"txtDO", 4});
    Clear(d, {"txtDO", 5});
    d.Type({"txtDO", 4}, c.offset).Type({"txtDO", 5}, c.bit);
    // Both states are set explicitly, since the form starts with just the bit box ticked and the
    // rows also need it off.
    d.Tick(kCountOffset, c.countOffset).Tick(kCountBit, c.countBit);
    d.Click("cmdEinfügen");
    // The name is counted up whatever the check boxes say, and it keeps its width: Bit07 becomes
    // Bit08. The structure stays for the next variable.
    ExpectShown(d, {{{"txtDO", 1}, "Bit08"},
                    {{"txtDO", 3}, "K1"},
                    {{"txtDO", 4}, c.nextOffset},
                    {{"txtDO", 5}, c.nextBit}});
    // The focus returns to the name so that the next variable can be typed straight away, and the
    // dialog now counts as changed.
    EXPECT_TRUE(HasFocus(d, {"txtDO", 1}));
    EXPECT_TRUE(DialogOf(d).mbGeaendert);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  // An empty box is written as 0 and also counts from 0, which is why the next values of that row
  // are 1 and 1. Other input is written exactly as typed, so "007" keeps its zeros in the text
  // while the box moves on to 8.
  const std::string offset = *c.offset == '\0' ? "0" : c.offset;
  const std::string bit = *c.bit == '\0' ? "0" : c.bit;
  // Insert replaces the definition the dialog was opened on, so one line with the typed values is
  // expected and not the old line plus a new one. Cancelling afterwards does not take it back.
  EXPECT_EQ(Text(), "$V0 Bit07 \"\" K1 " + offset + " " + bit + " 1 #\r\n\r\n");
}

// Counting the bit past 15 sets it to 0 and adds one to the offset, even when the offset box is
// unticked. With both ticked the two steps add up, so 3/15 becomes 5/0. The wrap happens at 15
// itself: a typed 20 goes on to 21 with the offset untouched. The last row shows that the carry
// may take the offset beyond 32767.
INSTANTIATE_TEST_SUITE_P(Cases, DigitalCountUp,
                         ::testing::Values(DigitalCountCase{"3", "15", true, true, "5", "0"},
                                           DigitalCountCase{"3", "15", false, true, "4", "0"},
                                           DigitalCountCase{"3", "7", false, true, "3", "8"},
                                           DigitalCountCase{"3", "7", true, true, "4", "8"},
                                           DigitalCountCase{"3", "7", true, false, "4", "7"},
                                           DigitalCountCase{"3", "7", false, false, "3", "7"},
                                           DigitalCountCase{"3", "20", false, true, "3", "21"},
                                           DigitalCountCase{"", "", true, true, "1", "1"},
                                           DigitalCountCase{"007", "09", true, true, "8", "10"},
                                           DigitalCountCase{"32767", "15", false, true, "32768",
                                                            "0"}));

// With the defaults (only the bit counted) a row of Inserts fills a word and goes on to the next.
TEST_F(DialogFixture, DigitalInsertsFillAWordThenTheNext) {
  document.SetText("\r\n");
  OnModal("FDOneu", PickNewObject("Variable in Struktur", 1, "Digital"));
  OnModal("FDOVarDigital", [](FormDriver& d) {
    // The offset is left at its default of 0, so the carry from bit 15 is what produces the 1 in
    // the third line.
    d.Type({"txtDO", 1}, "B14").Type({"txtDO", 3}, "K1").Type({"txtDO", 5}, "14");
    d.Click("cmdEinfügen").Click("cmdEinfügen").Click("cmdEinfügen").Click("cmdAbbrechen");
  });
  // The script's final cancel closes the dialog but keeps the three definitions that Insert has
  // already written.
  EditAt(0, 0);
  EXPECT_EQ(Text(),
            "$V0 B14 \"\" K1 0 14 1 #\r\n"
            "$V0 B15 \"\" K1 0 15 1 #\r\n"
            "$V0 B16 \"\" K1 1 0 1 #\r\n"
            "\r\n");
}

// The item is both the number stored as the last field of the word and the list index in cboDO 8.
// The number of entries in "after" decides how often Insert is clicked.
struct ByteCase {
  int item;
  const char* offset;
  std::vector<std::pair<int, const char*>> after;  // item and offset after each Insert
};

class WordCountUp : public DialogFixture, public ::testing::WithParamInterface<ByteCase> {};

// The byte selection moves low byte -> high byte of the same word -> low byte of the next word,
// keeping its signedness; a whole word moves on by one word.
TEST_P(WordCountUp, MovesByteSelectionAndOffsetOn) {
  const ByteCase& c = GetParam();
  document.SetText("$V1 W1 \"\" K1 " + std::string(c.offset) + " 1 1 1 " + std::to_string(c.item) +
                   " #\r\n\r\n");
  // The values are collected inside the script and compared after the dialog has closed. Access
  // through at() makes the test fail with an exception if the script never ran and the list is
  // empty.
  std::vector<std::pair<int, std::string>> seen;
  OnModal("FDOVarWort", [&c, &seen](FormDriver& d) {
    // This ties the stored number to the list index; the rest of the test relies on the two being
    // the same.
    EXPECT_EQ(d.Get<ComboBox>({"cboDO", 8}).ListIndex(), c.item);
    for (std::size_t k = 0; k < c.after.size(); ++k) {
      d.Click("cmdEinfügen");
      seen.emplace_back(d.Get<ComboBox>({"cboDO", 8}).ListIndex(),
                        d.Get<TextBox>({"txtDO", 4}).Text());
    }
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  std::string expected;
  int item = c.item;
  std::string offset = c.offset;
  // Each line is written with the values shown before its Insert, so the expected text lags one
  // step behind "after". Starting from item 4 at offset 7, the lines carry 7/4, 8/3 and 8/4; the
  // last pair, 3 at 9, is shown in the dialog but never written.
  for (std::size_t k = 0; k < c.after.size(); ++k) {
    EXPECT_EQ(seen.at(k).first, c.after[k].first) << k;
    EXPECT_EQ(seen.at(k).second, c.after[k].second) << k;
    expected += "$V1 W" + std::to_string(k + 1) + " \"\" K1 " + offset + " 1 1 1 " +
                std::to_string(item) + " #\r\n";
    item = c.after[k].first;
    offset = c.after[k].second;
  }
  EXPECT_EQ(Text(), expected + "\r\n");
}

// Items 1 and 2 are the signed low and high byte, 3 and 4 the unsigned ones, and 0 is the whole
// word. The selection alternates within its pair, and the offset grows by one only when leaving a
// high byte or a whole word: 1 at 7 goes to 2 at 7, then to 1 at 8.
INSTANTIATE_TEST_SUITE_P(Cases, WordCountUp,
                         ::testing::Values(ByteCase{4, "7", {{3, "8"}, {4, "8"}, {3, "9"}}},
                                           ByteCase{0, "7", {{0, "8"}, {0, "9"}}},
                                           ByteCase{1, "7", {{2, "7"}, {1, "8"}}},
                                           ByteCase{2, "7", {{1, "8"}, {2, "8"}}},
                                           ByteCase{3, "0", {{4, "0"}, {3, "1"}}}));

// The '@' in the stored text marks where the data offset begins, so the test can find it without
// knowing the type's fields. It is removed before the text goes into the document.
struct OffsetCase {
  const char* form;
  const char* stored;                // with Name N1 and data offset @
  std::vector<const char*> offsets;  // in the box after each Insert
};

class OffsetCountUp : public DialogFixture, public ::testing::WithParamInterface<OffsetCase> {};

// Each Insert moves the data offset on by the words the variable takes.
TEST_P(OffsetCountUp, MovesByTheVariablesSize) {
  const OffsetCase& c = GetParam();
  std::string stored = c.stored;
  const std::size_t at = stored.find('@');
  // The starting offset is the run of characters between the '@' and the next blank, for example
  // "32767". It must be taken before the next statement removes the marker from this copy.
  const std::string first = stored.substr(at + 1, stored.find(' ', at) - at - 1);
  document.SetText(stored.replace(at, 1, "") + "\r\n\r\n");
  std::vector<std::string> seen;
  OnModal(c.form, [&c, &seen](FormDriver& d) {
    for (std::size_t k = 0; k < c.offsets.size(); ++k) {
      d.Click("cmdEinfügen");
      seen.push_back(d.Get<TextBox>({"txtDO", 4}).Text());
    }
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  // The sizes are asserted because the loop below indexes the collected values without a bounds
  // check.
  ASSERT_EQ(seen.size(), c.offsets.size());
  std::string expected;
  std::string offset = first;
  for (std::size_t k = 0; k < c.offsets.size(); ++k) {
    EXPECT_EQ(seen[k], c.offsets[k]) << k;
    // Each expected line starts again from the case's own text, as the local copy has lost its
    // '@'. The replacement covers the marker and the original digits, so the offset put in may be
    // longer or shorter than the first one. For the text at @20 with length 10 this gives N1 at 20
    // and N2 at 30, while the box ends at 40.
    std::string line = c.stored;
    line.replace(line.find("N1"), 2, "N" + std::to_string(k + 1));
    line.replace(line.find('@'), first.size() + 1, offset);
    expected += line + "\r\n";
    offset = c.offsets[k];
  }
  EXPECT_EQ(Text(), expected + "\r\n");
}

// Floats and long words take two words and a BCD value one. A text takes as many words as its
// length says, so a length of 0 leaves the offset at 5. The first row starts at 32767 to show that
// counting goes on above the largest offset a stored definition was read with in these tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffsetCountUp,
    ::testing::Values(
        OffsetCase{"FDOVarGleitkomma", "$V2 N1 \"\" K @32767 1 1 1 #", {"32769", "32771"}},
        OffsetCase{"FDOVarLangwort", "$V3 N1 \"\" K @10 1 1 1 #", {"12", "14"}},
        OffsetCase{"FDOVarLangwort", "$V9 N1 \"\" K @0 1 1 1 #", {"2", "4"}},
        OffsetCase{"FDOVarBCD", "$V5 N1 \"\" K @12 1 1 2 #", {"13", "14"}},
        OffsetCase{"FDOVarText", "$V6 N1 \"\" K @20 10 1 #", {"30", "40"}},
        OffsetCase{"FDOVarText", "$V6 N1 \"\" K @5 0 1 #", {"5"}}));

// An empty length is written as 1 but moves the offset by nothing; a length typed with three
// digits is written with its first two and moves the offset by all three.
TEST_F(DialogFixture, TextLengthAsTypedOnInsert) {
  document.SetText("$V6 T1 \"\" K 20 10 1 #\r\n\r\n");
  OnModal("FDOVarText", [](FormDriver& d) {
    // Insert does not treat an empty length as an error, unlike an empty name or structure.
    Clear(d, {"txtDO", 5});
    d.Click("cmdEinfügen");
    EXPECT_EQ(ShownIn(d, {"txtDO", 4}), "20");
    // The box takes three characters, so the fourth is dropped and 100 remains. The offset then
    // moves from 20 to 120, while the length field in the text holds two digits and receives 10.
    d.Type({"txtDO", 5}, "1000");
    EXPECT_EQ(ShownIn(d, {"txtDO", 5}), "100");
    d.Click("cmdEinfügen");
    EXPECT_EQ(ShownIn(d, {"txtDO", 4}), "120");
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$V6 T1 \"\" K 20 1 1 #\r\n$V6 T2 \"\" K 20 10 1 #\r\n\r\n");
}

// The tick is the state expected right after loading. The written code is the other one of the
// pair V1/V8 or V3/V9.
struct UnsignedCase {
  const char* form;
  const char* stored;
  bool ticked;
  const char* writtenCode;  // after the check box was clicked once
};

class StructureUnsignedChoice : public DialogFixture,
                                public ::testing::WithParamInterface<UnsignedCase> {};

// The check box shows the stored code's signedness; clicking it turns the code into the other.
TEST_P(StructureUnsignedChoice, ChoosesTheCodeWritten) {
  const UnsignedCase& c = GetParam();
  document.SetText(std::string(c.stored) + "\r\n");
  OnModal(c.form, [&c](FormDriver& d) {
    const auto& check = d.Get<CheckBox>(kUnsignedBox);
    EXPECT_TRUE(check.Visible());
    EXPECT_EQ(check.Value(), c.ticked ? CheckBox::kChecked : CheckBox::kUnchecked);
    d.Click(kUnsignedBox);
    // Clicking the box does not mark the dialog as changed, yet OK still writes the new code. Do
    // not take the flag as a sign that there is nothing to write.
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  std::string expected = c.stored;
  // Position 0 holds '$' or ';' and must stay, so just the two characters of the code behind it
  // are exchanged. ";V8" thus becomes ";V1".
  expected.replace(1, 2, c.writtenCode);
  EXPECT_EQ(Text(), expected + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StructureUnsignedChoice,
    ::testing::Values(UnsignedCase{"FDOVarWort", "$V1 W \"\" K 4 1 1 1 0 #", false, "V8"},
                      UnsignedCase{"FDOVarWort", ";V8 W \"\" K 4 1 1 1 3 #", true, "V1"},
                      UnsignedCase{"FDOVarLangwort", "$V3 L \"\" K 4 1 1 1 #", false, "V9"},
                      UnsignedCase{"FDOVarLangwort", "$V9 L \"\" K 4 1 1 1 #", true, "V3"}));

// A grayed check box counts as ticked; Insert keeps the choice for the next variable.
TEST_F(DialogFixture, GrayedUnsignedBoxWritesTheUnsignedCodeOnEveryInsert) {
  document.SetText("$V3 L1 \"\" K 0 1 1 1 #\r\n");
  OnModal("FDOVarLangwort", [](FormDriver& d) {
    // The third state is set directly on the control, because this test is about how it is read
    // and not how a user gets there.
    d.Get<CheckBox>(kUnsignedBox).SetValue(CheckBox::kGrayed);
    d.Click("cmdEinfügen").Click("cmdEinfügen");
    EXPECT_EQ(d.Get<CheckBox>(kUnsignedBox).Value(), CheckBox::kGrayed);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  // The line opened as V3 is itself rewritten as V9 by the first Insert. The second line proves
  // that the box keeps its state, and its offset has moved from 0 to 2 for the two words of a long
  // value.
  EXPECT_EQ(Text(), "$V9 L1 \"\" K 0 1 1 1 #\r\n$V9 L2 \"\" K 2 1 1 1 #\r\n");
}

// A new U-Wort from the chooser opens the word dialog ticked; unticked before OK it is a V1.
TEST_F(DialogFixture, NewUnsignedWordUntickedIsWrittenAsSignedWord) {
  document.SetText("\r\n");
  OnModal("FDOneu", PickNewObject("Variable in Struktur", 1, "U-Wort"));
  OnModal("FDOVarWort", [](FormDriver& d) {
    // The word form serves both V1 and V8, so the type picked in the chooser can be recognised
    // here by the ticked box alone.
    ExpectShown(d, {{kUnsignedBox, "1"},
                    {{"txtDO", 4}, "0"},
                    {{"txtDO", 7}, "1"},
                    {{"txtDO", 6}, "1"},
                    {{"txtDO", 5}, "1"},
                    {{"cboDO", 8}, "0"}});
    d.Type({"txtDO", 1}, "W1").Type({"txtDO", 3}, "K1").Tick(kUnsignedBox, false);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  // The box decides the code at the moment of OK, overriding the type that was picked in the
  // chooser.
  EXPECT_EQ(Text(), "$V1 W1 \"\" K1 0 1 1 1 0 #\r\n\r\n");
}

class StructureVariableChooser : public DialogFixture,
                                 public ::testing::WithParamInterface<ChooserCase> {};

// Every type of the group through the chooser and its dialog: the code written is the one chosen.
TEST_P(StructureVariableChooser, WritesTheChosenCode) {
  const ChooserCase& c = GetParam();
  document.SetText("Kopf\r\n\r\n");
  OnModal("FDOneu", PickNewObject("Variable in Struktur", 1, c.typeName));
  OnModal(c.form, [&c](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), c.caption);
    d.Type({"txtDO", 1}, "N1").Type({"txtDO", 3}, "K1").Click("cmdOk");
  });
  // The second argument is the line, counted from zero: the cursor stands on the empty line below
  // "Kopf", and the new definition must appear between the two.
  EditAt(0, 1);
  const std::string text = Text();
  // Only the part that all types share is compared, up to the structure. The fields behind it
  // differ in number and default from type to type, so the end is checked separately for the
  // closing mark and the remaining empty line.
  const std::string start = "Kopf\r\n$" + std::string(c.code) + " N1 \"\" K1 ";
  EXPECT_EQ(text.substr(0, start.size()), start);
  EXPECT_TRUE(text.ends_with(" #\r\n\r\n")) << text;
}

// Wort and U-Wort open the same form with the same caption, and so do the two long types. The
// written code is therefore the only thing that tells these rows apart.
INSTANTIATE_TEST_SUITE_P(
    Types, StructureVariableChooser,
    ::testing::Values(
        ChooserCase{"Digital", "FDOVarDigital", "Digitalvariable in Struktur", "V0"},
        ChooserCase{"Wort", "FDOVarWort", "Wortvariable in Struktur", "V1"},
        ChooserCase{"Langwort", "FDOVarLangwort", "Langwortvariable in Struktur", "V3"},
        ChooserCase{"Gleitkomma", "FDOVarGleitkomma", "Gleitkommavariable in Struktur", "V2"},
        ChooserCase{"BCD", "FDOVarBCD", "BCD Variable in Struktur", "V5"},
        ChooserCase{"Text", "FDOVarText", "Textvariable in Struktur", "V6"},
        ChooserCase{"U-Wort", "FDOVarWort", "Wortvariable in Struktur", "V8"},
        ChooserCase{"U-Langwort", "FDOVarLangwort", "Langwortvariable in Struktur", "V9"}));

struct ColumnCase {
  const char* typeName;
  const char* form;
  const char* code;
  std::size_t end;  // column of "#" in the fixed-column format
};

// The flag chooses between fields filled to their full width and fields with a single character;
// both must end in the same column.
class StructureVariableColumns
    : public DialogFixture,
      public ::testing::WithParamInterface<std::tuple<ColumnCase, bool>> {};

// In the fixed-column format the "#" stands in the same column whatever the fields hold.
TEST_P(StructureVariableColumns, EndStandsInTheTypesColumn) {
  const ColumnCase& c = std::get<0>(GetParam());
  const bool full = std::get<1>(GetParam());
  // Format 0 is the one with fixed columns and has to be chosen before the dialog writes.
  objectFormat = 0;
  document.SetText("\r\n");
  OnModal("FDOneu", PickNewObject("Variable in Struktur", 1, c.typeName));
  OnModal(c.form, [full](FormDriver& d) {
    d.Type({"txtDO", 1}, full ? std::string(32, 'N') : "N");
    d.Type({"txtDO", 3}, full ? std::string(32, 'S') : "S");
    // The comment is written in quotes, so 28 characters take up 30 columns. The offset gets five
    // digits, the full width of its field.
    if (full)
      d.Type({"txtDO", 2}, std::string(28, 'k')).Type({"txtDO", 4}, "32767");
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  const std::string text = Text();
  EXPECT_EQ(text.substr(1, 2), c.code);
  // The column is counted from one, while find counts from zero, so the line break right behind
  // the '#' has the same number. For a digital variable the code takes 4 characters, name 33,
  // comment 31, structure 33, offset 6, bit 3 and scan cycle 4, each with its blank: 114 in all,
  // which puts the '#' in column 115.
  EXPECT_EQ(EndColumn(text), c.end);
  EXPECT_EQ(text.find("\r\n"), c.end);
}

// The columns follow from the field widths plus one blank each. A word ends two columns after a
// float, 129 against 127, because of its additional one-digit representation field. Whoever
// changes a width in the definitions has to change the number here as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureVariableColumns,
    ::testing::Combine(::testing::Values(ColumnCase{"Digital", "FDOVarDigital", "V0", 115},
                                         ColumnCase{"Text", "FDOVarText", "V6", 115},
                                         ColumnCase{"Wort", "FDOVarWort", "V1", 129},
                                         ColumnCase{"U-Wort", "FDOVarWort", "V8", 129},
                                         ColumnCase{"Gleitkomma", "FDOVarGleitkomma", "V2", 127},
                                         ColumnCase{"Langwort", "FDOVarLangwort", "V3", 127},
                                         ColumnCase{"U-Langwort", "FDOVarLangwort", "V9", 127},
                                         ColumnCase{"BCD", "FDOVarBCD", "V5", 119}),
                       ::testing::Bool()));

using StructureVariableTabOrder = VariableDialogTableTest<OrderCase>;

TEST_P(StructureVariableTabOrder, FollowsTheScreenOrder) {
  ExpectTabOrder(GetParam());
}

// The comment box, txtDO 2, comes after the type's own fields in spite of its low index. The scan
// cycle box txtDO 6 and the BCD count box txtDO 7 are missing from the lists because they are
// invisible and cannot be reached with Tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureVariableTabOrder,
    ::testing::Values(
        OrderCase{"FDOVarDigital", "$V0 B \"\" K 0 0 1 #",
                  WithFrameControls({{"txtDO", 1},
                                     {"txtDO", 3},
                                     {"txtDO", 4},
                                     {"txtDO", 5},
                                     {"txtDO", 2},
                                     kCountOffset,
                                     kCountBit})},
        OrderCase{"FDOVarWort", "$V1 W \"\" K 0 1 1 1 0 #",
                  WithFrameControls({{"txtDO", 1},
                                     {"txtDO", 3},
                                     {"txtDO", 4},
                                     {"cboDO", 8},
                                     {"txtDO", 7},
                                     {"txtDO", 5},
                                     {"txtDO", 2},
                                     kUnsignedBox})},
        OrderCase{"FDOVarLangwort", "$V3 L \"\" K 0 1 1 1 #",
                  WithFrameControls({{"txtDO", 1},
                                     {"txtDO", 3},
                                     {"txtDO", 4},
                                     {"txtDO", 7},
                                     {"txtDO", 5},
                                     {"txtDO", 2}},
                                    {kUnsignedBox})},
        OrderCase{"FDOVarGleitkomma", "$V2 G \"\" K 0 1 1 1 #",
                  WithFrameControls({{"txtDO", 1},
                                     {"txtDO", 3},
                                     {"txtDO", 4},
                                     {"txtDO", 7},
                                     {"txtDO", 5},
                                     {"txtDO", 2}})},
        OrderCase{"FDOVarBCD", "$V5 B \"\" K 0 1 1 0 #",
                  WithFrameControls(
                      {{"txtDO", 1}, {"txtDO", 3}, {"txtDO", 4}, {"cboDO", 5}, {"txtDO", 2}})},
        OrderCase{"FDOVarText", "$V6 T \"\" K 0 1 1 #",
                  WithFrameControls(
                      {{"txtDO", 1}, {"txtDO", 3}, {"txtDO", 4}, {"txtDO", 5}, {"txtDO", 2}})}));

// The scan cycle (and the BCD count) are kept in the definition but not shown.
TEST_F(DialogFixture, InvisibleFieldsOfTheStructureVariables) {
  for (const char* form : {"FDOVarDigital", "FDOVarWort", "FDOVarLangwort", "FDOVarGleitkomma",
                           "FDOVarBCD", "FDOVarText"}) {
    // The forms are taken from the table and examined without being opened, so the checks see them
    // as built, before any load has run. A wrong form type gives a null pointer, and the assertion
    // stops the test before it is used.
    auto* dialog = dynamic_cast<ObjectDialogForm*>(table.dialogs.at(form).get());
    ASSERT_NE(dialog, nullptr) << form;
    EXPECT_FALSE(dialog->Get<TextBox>({"txtDO", 6}).Visible()) << form;
    EXPECT_FALSE(dialog->Get<platform::Label>({"lblDO", 6}).Visible()) << form;
    EXPECT_EQ(dialog->Get<platform::Label>({"lblDO", 6}).Tag(), "1102") << form;
    EXPECT_TRUE(dialog->Get<TextBox>({"txtDO", 4}).Visible()) << form;
  }
  auto* bcd = dynamic_cast<ObjectDialogForm*>(table.dialogs.at("FDOVarBCD").get());
  ASSERT_NE(bcd, nullptr);
  EXPECT_FALSE(bcd->Get<TextBox>({"txtDO", 7}).Visible());
  EXPECT_EQ(bcd->Get<TextBox>({"txtDO", 7}).MaxLength(), 3);
  // Unlike the scan cycle, whose label exists but is hidden, the BCD count has no label at all, so
  // Find returns null.
  EXPECT_EQ(bcd->Find({"lblDO", 7}), nullptr);
  auto* text = dynamic_cast<ObjectDialogForm*>(table.dialogs.at("FDOVarText").get());
  ASSERT_NE(text, nullptr);
  // The length box takes three characters although the definition's length field is two wide; the
  // test for the typed text length depends on this limit.
  EXPECT_EQ(text->Get<TextBox>({"txtDO", 5}).MaxLength(), 3);
  EXPECT_EQ(text->Get<TextBox>({"txtDO", 4}).MaxLength(), 5);
}

// Each check box stands in the frame that holds it.
TEST_F(DialogFixture, StructureVariableCheckBoxesStandInTheirFrames) {
  auto* digital = dynamic_cast<ObjectDialogForm*>(table.dialogs.at("FDOVarDigital").get());
  ASSERT_NE(digital, nullptr);
  const platform::Control* countFrame = digital->Find(kCountUpFrame);
  ASSERT_NE(countFrame, nullptr);
  // The frames are nested: fraDO 1 holds the counting frame, which in turn holds the two check
  // boxes and their label. Containers are compared as pointers, so it must be the very same frame
  // object.
  EXPECT_EQ(countFrame->Container(), digital->Find({"fraDO", 1}));
  for (const ControlRef& ref : {kCountOffset, kCountBit, kCountUpLabel})
    EXPECT_EQ(digital->Get<platform::Control>(ref).Container(), countFrame) << ref.ToString();
  for (const char* form : {"FDOVarWort", "FDOVarLangwort"}) {
    auto* dialog = dynamic_cast<ObjectDialogForm*>(table.dialogs.at(form).get());
    ASSERT_NE(dialog, nullptr) << form;
    EXPECT_EQ(dialog->Get<CheckBox>(kUnsignedBox).Container(), dialog->Find({"fraDO", 1}));
    EXPECT_EQ(dialog->Get<platform::Label>(kUnsignedNote).Container(), dialog->Find({"fraDO", 1}));
    // Shown only by the load.
    EXPECT_FALSE(dialog->Get<CheckBox>(kUnsignedBox).Visible()) << form;
  }
}

using StructureVariableCaption = VariableDialogTableTest<CaptionCase>;

TEST_P(StructureVariableCaption, InTheStudiosLanguage) {
  ExpectCaption(GetParam(), "$V1 ");
}

// 1031 is German and 1033 English. An empty control reference stands for the caption of the form
// itself. The '&' marks the access key and is part of the comparison, because labels and check
// boxes with nearly the same wording need different keys: "&Datenoffset" uses D and "Daten&offset"
// uses O.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureVariableCaption,
    ::testing::Values(
        CaptionCase{1031, "FDOVarDigital", {"lblDO", 3}, "&Struktur"},
        CaptionCase{1033, "FDOVarDigital", {"lblDO", 3}, "&Structure"},
        CaptionCase{1031, "FDOVarDigital", {"lblDO", 4}, "&Datenoffset"},
        CaptionCase{1033, "FDOVarDigital", {"lblDO", 5}, "&Bit Number"},
        CaptionCase{1031, "FDOVarDigital", kCountOffset, "Daten&offset"},
        CaptionCase{1033, "FDOVarDigital", kCountBit, "Bit N&ummer"},
        CaptionCase{1031, "FDOVarDigital", kCountUpLabel, "... hochz\xE4hlen bei 'Einf\xFCgen'"},
        CaptionCase{1033, "FDOVarDigital", kCountUpLabel, "... increment on 'Insert'"},
        CaptionCase{1033, "FDOVarDigital", {}, "Digital Variable in Structure"},
        CaptionCase{1031, "FDOVarWort", kUnsignedBox, "&vorzeichenlos"},
        CaptionCase{1033, "FDOVarWort", kUnsignedBox, "&Unsigned"},
        CaptionCase{1031, "FDOVarWort", kUnsignedNote, "(U-Wort)"},
        CaptionCase{1033, "FDOVarLangwort", kUnsignedNote, "(U-Long Word)"},
        CaptionCase{1031, "FDOVarWort", {"lblDO", 8}, "Abb&ild"},
        CaptionCase{1033, "FDOVarWort", {"lblDO", 7}, "Si&ze"},
        CaptionCase{1033, "FDOVarWort", {"lblDO", 5}, "Con&version"},
        CaptionCase{1031, "FDOVarBCD", {"lblDO", 5}, "&Modus"},
        CaptionCase{1031, "FDOVarText", {"lblDO", 5}, "&L\xE4nge in Worten"},
        CaptionCase{1033, "FDOVarText", {"lblDO", 5}, "L&ength in words"},
        CaptionCase{1033, "FDOVarLangwort", {}, "Long Variable in Structure"}));

TEST_F(DialogFixture, StructureVariableComboItems) {
  document.SetText("$V1 W \"\" K 0 1 1 1 0 #\r\n$V5 B \"\" K 0 1 1 0 #\r\n");
  std::vector<std::string> representation;
  std::vector<std::string> mode;
  // The texts are copied into vectors outside the scripts so that they can be compared after the
  // forms have closed.
  auto items = [](const ComboBox& combo) {
    std::vector<std::string> texts;
    for (int k = 0; k < combo.ListCount(); ++k)
      texts.push_back(combo.List(k));
    return texts;
  };
  OnModal("FDOVarWort", [&](FormDriver& d) {
    representation = items(d.Get<ComboBox>({"cboDO", 8}));
    d.Pick({"cboDO", 8}, 2);
    // Picking another representation is not recorded as a change by the user, just like clicking
    // the unsigned box.
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  OnModal("FDOVarBCD", [&](FormDriver& d) {
    mode = items(d.Get<ComboBox>({"cboDO", 5}));
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 1);
  // The order matters as much as the wording, because the list index is the number stored in the
  // definition. Reordering the entries would change the meaning of existing definitions and break
  // the byte sequence that Insert follows.
  EXPECT_EQ(representation,
            (std::vector<std::string>{"ganzes Wort", "unteres Byte MIT Vorzeichen",
                                      "oberes Byte MIT Vorzeichen", "unteres Byte OHNE Vorzeichen",
                                      "oberes Byte OHNE Vorzeichen"}));
  // Three entries mean that 0 to 2 are valid modes, which is why the reader case with a stored 3
  // falls back to 0.
  EXPECT_EQ(mode, (std::vector<std::string>{"4 stellig", "Siemens KT-Format (Sekunden)",
                                            "Siemens KT-Format (1/10 Sek.)"}));
}

using StructureVariableHelp = VariableDialogTableTest<HelpCase>;

TEST_P(StructureVariableHelp, OpensTheTopics) {
  ExpectHelpTopics(GetParam());
}

// The number at the end of a row is the topic of the dialog as a whole; the list before it gives
// the topics of single controls. The digital row covers the fields common to these dialogs, so the
// other rows add only what is special to them, and an empty list checks the dialog's topic alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureVariableHelp,
    ::testing::Values(HelpCase{"FDOVarDigital",
                               "$V0 B \"\" K 0 0 1 #",
                               {{{"txtDO", 1}, 3022},
                                {{"txtDO", 2}, 3018},
                                {{"txtDO", 3}, 3031},
                                {{"txtDO", 4}, 3010},
                                {{"txtDO", 5}, 3009}},
                               1210},
                      HelpCase{"FDOVarWort",
                               "$V1 W \"\" K 0 1 1 1 0 #",
                               {{{"txtDO", 7}, 3006}, {{"txtDO", 5}, 3034}, {{"cboDO", 8}, 3043}},
                               1220},
                      HelpCase{"FDOVarLangwort", "$V3 L \"\" K 0 1 1 1 #", {}, 1230},
                      HelpCase{"FDOVarGleitkomma", "$V2 G \"\" K 0 1 1 1 #", {}, 1240},
                      HelpCase{"FDOVarBCD", "$V5 B \"\" K 0 1 1 0 #", {{{"cboDO", 5}, 3021}}, 1250},
                      HelpCase{
                          "FDOVarText", "$V6 T \"\" K 0 1 1 #", {{{"txtDO", 5}, 3020}}, 1260}));

TEST_F(VariableDialogTest, TheTypeTableHoldsTheStructureVariableDialogs) {
  // The slots stand in the order of the chooser's types, with 1 as the group number that
  // PickNewObject also receives. The word and long word forms appear twice, once for the signed
  // and once for the unsigned entry, and each time with both codes, since one form handles both.
  ExpectTypeSlots(1, {{"FDOVarDigital", {"V0"}},
                      {"FDOVarWort", {"V1", "V8"}},
                      {"FDOVarLangwort", {"V3", "V9"}},
                      {"FDOVarGleitkomma", {"V2"}},
                      {"FDOVarBCD", {"V5"}},
                      {"FDOVarText", {"V6"}},
                      {"FDOVarWort", {"V1", "V8"}},
                      {"FDOVarLangwort", {"V3", "V9"}}});
}

}  // namespace
}  // namespace ve::definitions::dialogs
