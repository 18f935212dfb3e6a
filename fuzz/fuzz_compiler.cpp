// Compiles arbitrary bytes as a definition document and checks what the compiler reports:
// kinds and codes it knows, lines inside the document, a progress that rises from 0 to 100,
// counts that add up, and no objects kept for the database once an error was reported.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "components/dbc/document_compiler.h"
#include "fuzz_check.h"

using namespace ve;
using ve::fuzzing::Check;

namespace {

bool KnownCode(std::int32_t kind, std::int32_t code) {
  using platform::CompileCode;
  // A kind other than warning is judged by the error codes below, so the caller checks the kind
  // first.
  if (kind == platform::kCompileWarning)
    return code == CompileCode::kTextCut || code == CompileCode::kValueOutOfRange;
  return code == CompileCode::kDuplicateName || code == CompileCode::kEntryTooLong ||
         code == CompileCode::kTooManyEntries || code == CompileCode::kUnknownType ||
         code == CompileCode::kMalformedDefinition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  // Counts line breaks plus one: an empty document has one line, and "a\nb\n" has three, so rows 0
  // to 2 are accepted.
  std::int32_t lines = 1;
  for (char c : document)
    lines += c == '\n' ? 1 : 0;

  std::int32_t errors = 0;
  std::int32_t warnings = 0;
  // Starts below 0 so that a first report of 0 passes the strict rise; a repeated percentage
  // fails.
  std::int32_t lastPercent = -1;
  platform::DatabaseCompiler::Events events;
  events.Error = [&](std::int32_t kind, const std::string& object, std::int32_t code,
                     std::int32_t info, std::int32_t row, std::int32_t column) {
    Check(kind == platform::kCompileError || kind == platform::kCompileWarning);
    Check(KnownCode(kind, code));
    Check(info == 0);
    Check(row >= 0 && row < lines);
    Check(column >= 0);
    Check(object.size() <= size);
    (kind == platform::kCompileError ? errors : warnings)++;
  };
  events.Progress = [&](std::int32_t percent) {
    Check(percent > lastPercent && percent <= 100);
    lastPercent = percent;
  };

  const components::CompileOutcome outcome = components::CompileDocument(document, events);
  // Also fails when no progress was reported at all, as the value is then still -1.
  Check(lastPercent == 100);
  Check(outcome.errors == errors && outcome.warnings == warnings);
  const components::CompileCounts& c = outcome.counts;
  // A lower bound, not a sum: 5 objects with 2 variables and 1 alarm pass.
  Check(c.objects >= c.structures + c.variables + c.alarms + c.formulas + c.trends);
  // Alarms, formulas and trends do not raise this limit; the list may be shorter, and the next
  // check wants it empty after an error.
  Check(static_cast<std::int32_t>(outcome.objects.size()) <= c.structures + c.variables);
  Check(errors == 0 || outcome.objects.empty());
  for (const components::CompiledObject& object : outcome.objects) {
    // The null test comes first because the size comparison reads through spec; each object
    // carries exactly one value per field.
    Check(object.spec != nullptr && object.values.size() == object.spec->fields.size());
    Check(object.row >= 0 && object.row < lines);
  }
  return 0;
}
