#include <cstdint>
#include <string>

#include "definitions/definition_syntax.h"
#include "definitions/type_table.h"
#include "platform/text/text_control.h"

namespace ve::definitions {
namespace {

// Request code of GetLineText for the caret's line.
constexpr int kCaretLineRequest = 1128;

// The first `count` bytes of `line` (the caret goes to the line's start).
std::string LineStart(platform::TextControl& document, std::int32_t line, int count) {
  document.SetCaretPos(0, line);
  std::string text;
  if (count > 0)
    document.GetLineText(kCaretLineRequest, count, text);
  return text;
}

// The line holding the "#" that ends the definition whose header is on line `header`: looked
// for behind the header and in the following lines of the block, which ends before the next
// empty line or header line. `header` itself when there is none. Only the block is read, so
// the cost does not grow with the document.
std::int32_t DefinitionEnd(platform::TextControl& document, std::int32_t header) {
  const std::int32_t lines = document.GetLineCount();
  for (std::int32_t line = header; line < lines; ++line) {
    const int length = document.GetLineLength(line);
    if (length == 0)
      break;
    const std::string text = LineStart(document, line, length);
    if (line != header && StartsDefinition(text))
      break;
    if (text.find('#', line == header ? 4 : 0) != std::string::npos)
      return line;
  }
  return header;
}

}  // namespace

void MarkiereDefinition(DefinitionExchange& exchange, platform::TextControl& document) {
  document.SetRedraw(false, false, false);
  int column = 0;
  std::int32_t caretLine = 0;
  document.GetCaretPos(column, caretLine);
  document.SetCaretPos(0, caretLine);

  if (document.GetLineLength(caretLine) == 0) {
    exchange.giAuswahl = Auswahl::kEmptyLine;
    document.SetRedraw(true, true, true);
    return;
  }

  exchange.giAuswahl = Auswahl::kNone;
  for (std::int32_t line = caretLine; line >= 0; --line) {
    if (document.GetLineLength(line) == 0)
      break;
    const std::string start = LineStart(document, line, 5);
    if (start.empty() || (start[0] != '$' && start[0] != ';'))
      continue;
    if (!StartsDefinition(start))
      break;
    const std::int32_t end = DefinitionEnd(document, line);
    document.SetCaretPos(0, line);
    document.SelectLines(0, end - line + 1);
    exchange.giAuswahl = Auswahl::kDefinition;
    document.SetRedraw(true, true, true);
    return;
  }
  document.SetCaretPos(column, caretLine);
  document.SetRedraw(true, true, true);
}

}  // namespace ve::definitions
