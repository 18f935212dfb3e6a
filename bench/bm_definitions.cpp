// The definition reader over every definition of a large document, and the selection of the
// definition around the caret deep inside a large document compared with a small one.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/definition_syntax.h"
#include "definitions/type_table.h"
#include "document_generator.h"
#include "platform/clipboard.h"
#include "platform/text/buffer_text_control.h"

namespace {

using ve::definitions::DefinitionExchange;
using ve::definitions::FieldKind;
using ve::definitions::HoleParameter;

const ve::bench::GeneratedDocument& LargeDocument() {
  static const ve::bench::GeneratedDocument document = ve::bench::GenerateDefinitionDocument();
  return document;
}

const ve::bench::GeneratedDocument& SmallDocument() {
  static const ve::bench::GeneratedDocument document =
      ve::bench::GenerateDefinitionDocument({.target_bytes = 4096});
  return document;
}

// Every definition of the text, from its header to its "#", as the selection hands it over.
std::vector<std::string_view> Definitions(std::string_view text) {
  std::vector<std::string_view> definitions;
  std::size_t line = 0;
  while (line < text.size()) {
    const std::size_t next = text.find('\n', line);
    const std::size_t end = next == std::string_view::npos ? text.size() : next + 1;
    if (ve::definitions::StartsDefinition(text.substr(line, end - line))) {
      const std::size_t hash = text.find('#', line + 4);
      const std::size_t stop = hash == std::string_view::npos ? text.size() : hash + 1;
      definitions.push_back(text.substr(line, stop - line));
    }
    line = end;
  }
  return definitions;
}

// Where the next field starts (0-based), or npos when the definition has ended.
std::size_t NextField(const DefinitionExchange& exchange) {
  const std::string& text = exchange.gsDefinition;
  for (std::size_t k = static_cast<std::size_t>(exchange.giPosition) - 1; k < text.size(); ++k) {
    if (text[k] == '#')
      return std::string::npos;
    if (!ve::definitions::IsSeparator(text[k]))
      return k;
  }
  return std::string::npos;
}

bool HasDecimalPoint(const std::string& text, std::size_t start) {
  for (std::size_t k = start; k < text.size() && !ve::definitions::IsSeparator(text[k]); ++k) {
    if (text[k] == '.')
      return true;
  }
  return false;
}

// Reads the head and then each further field with the kind its first character suggests, as a
// dialog's table would: quoted texts, whole numbers, decimal numbers and names.
std::size_t ReadEveryField(DefinitionExchange& exchange) {
  std::size_t fields = 2;
  benchmark::DoNotOptimize(HoleParameter(exchange, FieldKind::kRequired, 32, "", 0, 0));
  benchmark::DoNotOptimize(HoleParameter(exchange, FieldKind::kQuoted, 28, "", 0, 0));
  for (std::size_t at = NextField(exchange); at != std::string::npos;
       at = NextField(exchange), ++fields) {
    const char c = exchange.gsDefinition[at];
    if (c == '"') {
      benchmark::DoNotOptimize(HoleParameter(exchange, FieldKind::kQuoted, 98, "", 0, 0));
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      if (HasDecimalPoint(exchange.gsDefinition, at)) {
        benchmark::DoNotOptimize(HoleParameter(exchange, FieldKind::kNumber, 16, "0",
                                               -9999999999.99999, 9999999999.99999));
      } else {
        benchmark::DoNotOptimize(HoleParameter(exchange, FieldKind::kInteger, 5, "0", 0, 32767));
      }
    } else {
      benchmark::DoNotOptimize(HoleParameter(exchange, FieldKind::kRequired, 32, "", 0, 0));
    }
  }
  return fields;
}

void BM_ReadAllDefinitions(benchmark::State& state) {
  const std::vector<std::string_view> definitions = Definitions(LargeDocument().text);
  DefinitionExchange exchange;
  std::size_t fields = 0;
  for (auto _ : state) {
    fields = 0;
    for (std::string_view definition : definitions) {
      exchange.gsDefinition.assign(definition);
      exchange.giPosition = 4;
      fields += ReadEveryField(exchange);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(LargeDocument().text.size()));
  state.counters["definitions"] = static_cast<double>(definitions.size());
  state.counters["fields"] = static_cast<double>(fields);
}
BENCHMARK(BM_ReadAllDefinitions)->Unit(benchmark::kMillisecond);

// The line of a definition's continuation line (23 blanks after a line break) behind the middle
// of the text, and that line's number.
std::int32_t LineInsideADefinition(const std::string& text) {
  const std::string continuation = "\r\n" + std::string(23, ' ');
  const std::size_t found = text.find(continuation, text.size() / 2);
  const std::size_t at = found == std::string::npos ? text.size() / 2 : found + 2;
  std::int32_t line = 0;
  for (std::size_t k = 0; k < at; ++k)
    line += text[k] == '\n' ? 1 : 0;
  return line;
}

// Argument 0: a 4 KB document; 1: the 10 MB document. Both select the definition around a caret
// on a continuation line in the middle of the document.
void BM_MarkiereDefinition(benchmark::State& state) {
  const ve::bench::GeneratedDocument& document =
      state.range(0) == 0 ? SmallDocument() : LargeDocument();
  ve::platform::MemoryClipboard clipboard;
  ve::platform::BufferTextControl control(clipboard);
  control.SetText(document.text);
  const std::int32_t line = LineInsideADefinition(document.text);
  DefinitionExchange exchange;
  for (auto _ : state) {
    control.SetCaretPos(30, line);
    ve::definitions::MarkiereDefinition(exchange, control);
    benchmark::DoNotOptimize(exchange.giAuswahl);
  }
  if (exchange.giAuswahl != ve::definitions::Auswahl::kDefinition)
    state.SkipWithError("the caret was not inside a definition");
  state.counters["document_bytes"] = static_cast<double>(document.text.size());
}
BENCHMARK(BM_MarkiereDefinition)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
