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

// Where the definition whose header is on line `header` ends: the line and column of its "#",
// looked for behind the header and in the following lines of the block, which ends before the
// next empty line or header line. No column when there is none. Only the block is read, so the
// cost does not grow with the document.
struct DefinitionEndAt {
  std::int32_t line = 0;
  int column = -1;
};

DefinitionEndAt DefinitionEnd(platform::TextControl& document, std::int32_t header) {
  const std::int32_t lines = document.GetLineCount();
  for (std::int32_t line = header; line < lines; ++line) {
    const int length = document.GetLineLength(line);
    if (length == 0)
      break;
    const std::string text = LineStart(document, line, length);
    if (line != header && StartsDefinition(text))
      break;
    const std::size_t hash = text.find('#', line == header ? 4 : 0);
    if (hash != std::string::npos)
      return {line, static_cast<int>(hash)};
  }
  return {header, -1};
}

// True when the "#" at (column, line) is followed directly by CR LF: the line break then belongs
// to the definition's selection. Any other line end (a lone LF, a CR the control does not
// break at, text behind the "#") stays outside it.
bool EndsWithLineBreak(platform::TextControl& document, std::int32_t line, int column) {
  if (column + 1 != document.GetLineLength(line) || line + 1 >= document.GetLineCount())
    return false;
  document.SetCaretPos(column + 1, line);
  document.SelectLines(-(column + 1), 1);
  std::string lineBreak;
  document.GetSelectedText(lineBreak);
  return lineBreak == "\r\n";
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
    // From the header through its "#", with the line break when the "#" ends its line: text
    // behind the "#" is not part of the definition. Without a "#" the header line.
    const DefinitionEndAt end = DefinitionEnd(document, line);
    const bool wholeLines = end.column < 0 || EndsWithLineBreak(document, end.line, end.column);
    document.SetCaretPos(0, line);
    if (wholeLines) {
      document.SelectLines(0, end.line - line + 1);
    } else {
      document.SelectLines(end.column + 1, end.line - line);
    }
    exchange.giAuswahl = Auswahl::kDefinition;
    document.SetRedraw(true, true, true);
    return;
  }
  document.SetCaretPos(column, caretLine);
  document.SetRedraw(true, true, true);
}

bool WriteOverDefinition(platform::TextControl& document, const std::string& definition,
                         bool replace) {
  bool dropBreak = false;
  if (replace && definition.ends_with("\r\n")) {
    std::string selected;
    dropBreak = document.GetSelectedText(selected) && !selected.ends_with("\r\n");
  }
  const std::size_t length = dropBreak ? definition.size() - 2 : definition.size();
  document.ReplaceSel(definition, static_cast<int>(length));
  return dropBreak;
}

void CaretToNextLine(DefinitionExchange& exchange, platform::TextControl& document) {
  int column = 0;
  std::int32_t line = 0;
  document.GetCaretPos(column, line);
  document.SetCaretPos(0, line + 1);
  std::int32_t reached = 0;
  document.GetCaretPos(column, reached);
  exchange.endLineFirst = reached != line + 1 && column > 0;
}

}  // namespace ve::definitions
