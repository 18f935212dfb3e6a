/*
 * Checks how a definition is found around the caret of an in-memory text document and how it is
 * written back over that selection. The first suite sets a caret, runs MarkiereDefinition and
 * compares the outcome left in the exchange with the text the document reports as selected. The
 * second suite starts from the same selection, writes the definition over it and then adds another
 * one. There the calls build on each other: the selection must exist before WriteOverDefinition,
 * its result decides about CaretToNextLine, and EndLineIfPending comes before the next write. Both
 * suites are tables, so a new rule usually needs only a new row.
 */
#include <gtest/gtest.h>

#include <string>

#include "definitions/type_table.h"
#include "platform/clipboard.h"
#include "platform/text/buffer_text_control.h"

namespace ve::definitions {
namespace {

struct SelectionCase {
  // Becomes the last part of the test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  const char* document;
  int caretColumn;
  int caretLine;
  int auswahl;
  const char* selected;  // the selected text when a definition is selected
  int column;            // caret afterwards
  int line;
};

class Selection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, SelectsTheDefinitionAroundTheCaret) {
  const SelectionCase& c = GetParam();
  platform::MemoryClipboard clipboard;
  platform::BufferTextControl document(clipboard);
  document.SetText(c.document);
  document.SetCaretPos(c.caretColumn, c.caretLine);

  DefinitionExchange exchange;
  // A start value that no row expects, so a call that leaves the field untouched fails the
  // comparison.
  exchange.giAuswahl = -1;
  MarkiereDefinition(exchange, document);

  EXPECT_EQ(exchange.giAuswahl, c.auswahl);
  std::string selected;
  document.GetSelectedText(selected);
  EXPECT_EQ(selected, c.selected);
  // The caret is compared only when nothing was selected, where it must stay put. Rows with
  // kDefinition carry 0, 0 as filler, and a change to those two numbers has no effect.
  if (c.auswahl != Auswahl::kDefinition) {
    int column = -1;
    std::int32_t line = -1;
    document.GetCaretPos(column, line);
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(line, c.line);
  }
}

constexpr const char* kThreeLines =
    "Kopfzeile\r\n"
    "\r\n"
    "$T5 Multi \"\" 0 Quelle\r\n"
    "                       \"A1\"\r\n"
    "                       \"A2\" 1 2 1 Takt #\r\n"
    "$V0 Bit \"\" Multi 0 0 1 #\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, Selection,
    ::testing::Values(
        SelectionCase{"EmptyLine", kThreeLines, 0, 1, Auswahl::kEmptyLine, "", 0, 1},
        SelectionCase{"HeaderLine", kThreeLines, 7, 2, Auswahl::kDefinition,
                      "$T5 Multi \"\" 0 Quelle\r\n"
                      "                       \"A1\"\r\n"
                      "                       \"A2\" 1 2 1 Takt #\r\n",
                      0, 0},
        SelectionCase{"LastLineOfThree", kThreeLines, 30, 4, Auswahl::kDefinition,
                      "$T5 Multi \"\" 0 Quelle\r\n"
                      "                       \"A1\"\r\n"
                      "                       \"A2\" 1 2 1 Takt #\r\n",
                      0, 0},
        SelectionCase{"NextDefinitionOfTheBlock", kThreeLines, 3, 5, Auswahl::kDefinition,
                      "$V0 Bit \"\" Multi 0 0 1 #\r\n", 0, 0},
        SelectionCase{"CommentBelowTheEnd",
                      "$F0 F \"\" \"a+b\" #\r\n"
                      "Bemerkung\r\n",
                      4, 1, Auswahl::kDefinition, "$F0 F \"\" \"a+b\" #\r\n", 0, 0},
        SelectionCase{"TopOfTheDocument", kThreeLines, 5, 0, Auswahl::kNone, "", 5, 0},
        SelectionCase{"RemarkLineStopsTheWalk",
                      "$F0 F \"\" \"a\" #\r\n"
                      ";Bemerkung\r\n"
                      "Text\r\n",
                      2, 2, Auswahl::kNone, "", 2, 2},
        SelectionCase{"HeaderWithoutEndAtTheEnd", "\r\n$I2 Sprung \"\" Trig 1\r\n", 3, 1,
                      Auswahl::kDefinition, "$I2 Sprung \"\" Trig 1\r\n", 0, 0},
        // Without its own "#" a definition never takes the lines of the next one with it.
        SelectionCase{"HeaderWithoutEndBeforeAnotherDefinition",
                      "$I2 Sprung \"\" Trig 1\r\n"
                      "$F0 F \"\" \"a\" #\r\n",
                      0, 0, Auswahl::kDefinition, "$I2 Sprung \"\" Trig 1\r\n", 0, 0},
        SelectionCase{"HeaderWithoutEndBeforeAnEmptyLine",
                      "$I2 Sprung \"\"\r\n"
                      "Trig 1\r\n"
                      "\r\n"
                      "$F0 F \"\" \"a\" #\r\n",
                      2, 1, Auswahl::kDefinition, "$I2 Sprung \"\"\r\n", 0, 0},
        SelectionCase{"LowerCaseHeader", "$t0 K \"\" 0 \"\" 1 2 1 #\r\n", 2, 0,
                      Auswahl::kDefinition, "$t0 K \"\" 0 \"\" 1 2 1 #\r\n", 0, 0},
        SelectionCase{"LastLineWithoutLineBreak", "$F0 F \"\" \"a\" #", 3, 0, Auswahl::kDefinition,
                      "$F0 F \"\" \"a\" #", 0, 0},
        // Text behind the "#" and line ends other than CR LF are not part of the definition.
        SelectionCase{"TextBehindTheHash", "$F0 Formel1 \"\" \"x+1\" # Rest der Zeile\r\nB\r\n", 6,
                      0, Auswahl::kDefinition, "$F0 Formel1 \"\" \"x+1\" #", 0, 0},
        SelectionCase{"TextBehindTheHashOfTheLastLine",
                      "$T0 K \"\" 0 \"A\"\r\n"
                      "                       1 2 1 #  x\r\n",
                      2, 1, Auswahl::kDefinition,
                      "$T0 K \"\" 0 \"A\"\r\n"
                      "                       1 2 1 #",
                      0, 0},
        SelectionCase{"LoneCarriageReturns", "$F0 A \"\" \"x\" #\r$F0 B \"\" \"y\" #\rText\r", 2, 0,
                      Auswahl::kDefinition, "$F0 A \"\" \"x\" #", 0, 0},
        SelectionCase{"LineFeedOnly", "$F0 A \"\" \"x\" #\n$F0 B \"\" \"y\" #\n", 2, 0,
                      Auswahl::kDefinition, "$F0 A \"\" \"x\" #", 0, 0}),
    [](const ::testing::TestParamInfo<SelectionCase>& param) { return param.param.name; });

struct RewriteCase {
  const char* name;
  // The definition in it must read the same as the field below up to the "#", because the test
  // expects the document unchanged after the write.
  std::string document;
  int caretLine;
  std::string definition;  // what a dialog writes for it, with its CR LF
};

class Rewrite : public ::testing::TestWithParam<RewriteCase> {};

// Writing a definition back over its selection leaves every byte outside it as it was; the
// next write goes onto a line of its own.
TEST_P(Rewrite, LeavesWhatStandsOutsideTheDefinition) {
  const RewriteCase& c = GetParam();
  platform::MemoryClipboard clipboard;
  platform::BufferTextControl document(clipboard);
  document.SetText(c.document);
  document.SetCaretPos(0, c.caretLine);
  DefinitionExchange exchange;
  MarkiereDefinition(exchange, document);
  // Stops here if nothing was selected, since the write below needs the selection to go over.
  ASSERT_EQ(exchange.giAuswahl, Auswahl::kDefinition);
  // The text passed in ends with CR LF, yet the document may have a rest of a line, a lone CR or a
  // lone LF behind the "#". None of these may be replaced or doubled, which the comparison with
  // the original text proves.
  const bool cut = WriteOverDefinition(document, c.definition, true);
  EXPECT_EQ(document.GetText(), c.document);
  if (cut)
    CaretToNextLine(exchange, document);
  // A line break that the next write needs goes in with it, not before.
  EXPECT_EQ(document.GetText(), c.document);
  // Needed where the document offers no fresh line: in TextBehindTheHashAtTheEnd the text stops
  // after " Rest", so a line break has to come before the second definition.
  EndLineIfPending(exchange, document);
  WriteOverDefinition(document, "$I2 J \"\" T 1 #\r\n", false);
  const std::string text = document.GetText();
  // The leading "\n" in the search proves that the new definition begins a line, and the trailing
  // CR LF that nothing is joined to its end.
  EXPECT_NE(text.find("\n$I2 J \"\" T 1 #\r\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rewrite,
    ::testing::Values(
        RewriteCase{"CrLf", "x\r\n$F0 A \"\" \"x\" #\r\nEnde\r\n", 1, "$F0 A \"\" \"x\" #\r\n"},
        RewriteCase{"TextBehindTheHash", "x\r\n$F0 A \"\" \"x\" # Rest der Zeile\r\nEnde\r\n", 1,
                    "$F0 A \"\" \"x\" #\r\n"},
        RewriteCase{"TextBehindTheHashAtTheEnd", "x\r\n$F0 A \"\" \"x\" # Rest", 1,
                    "$F0 A \"\" \"x\" #\r\n"},
        RewriteCase{"LoneCarriageReturns", "x\r\n$F0 A \"\" \"x\" #\r$F0 B \"\" \"y\" #\rText\r", 1,
                    "$F0 A \"\" \"x\" #\r\n"},
        RewriteCase{"LineFeed", "x\r\n$F0 A \"\" \"x\" #\nEnde", 1, "$F0 A \"\" \"x\" #\r\n"}),
    [](const ::testing::TestParamInfo<RewriteCase>& param) { return param.param.name; });

}  // namespace
}  // namespace ve::definitions
