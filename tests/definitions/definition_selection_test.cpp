#include <gtest/gtest.h>

#include <string>

#include "definitions/type_table.h"
#include "platform/clipboard.h"
#include "platform/text/buffer_text_control.h"

namespace ve::definitions {
namespace {

struct SelectionCase {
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
  exchange.giAuswahl = -1;
  MarkiereDefinition(exchange, document);

  EXPECT_EQ(exchange.giAuswahl, c.auswahl);
  std::string selected;
  document.GetSelectedText(selected);
  EXPECT_EQ(selected, c.selected);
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
                      "$F0 F \"\" \"a\" #", 0, 0}),
    [](const ::testing::TestParamInfo<SelectionCase>& param) { return param.param.name; });

}  // namespace
}  // namespace ve::definitions
