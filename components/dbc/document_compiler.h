#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "components/dbc/object_fields.h"
#include "platform/com/database_compiler.h"

namespace ve::components {

// A field's value as the database takes it: nothing, a text (Windows-1252), a whole number or
// a decimal number.
using StoredValue = std::variant<std::monostate, std::string, std::int32_t, double>;

// A structure or variable that goes into the database.
struct CompiledObject {
  const ObjectSpec* spec = nullptr;
  std::int32_t row = 0;             // 0-based line of the header
  std::vector<StoredValue> values;  // one per field of spec, defaults filled in
};

struct CompileCounts {
  std::int32_t objects = 0;
  std::int32_t structures = 0;
  std::int32_t variables = 0;
  std::int32_t alarms = 0;
  std::int32_t formulas = 0;
  std::int32_t trends = 0;
};

struct CompileOutcome {
  CompileCounts counts;
  std::int32_t errors = 0;
  std::int32_t warnings = 0;
  // Only while nothing is in error: once an error is found no database is written, so the
  // objects are no longer kept.
  std::vector<CompiledObject> objects;
};

// Compiles the active definitions of a document (Windows-1252 bytes), reporting every problem
// through events.Error and the share of the text read through events.Progress. Lines that do
// not start a definition are passed over; inactive definitions are skipped whole. A definition
// ends at its first "#"; an empty line, a new header line or the end of the text before it
// makes the definition malformed.
CompileOutcome CompileDocument(std::string_view document,
                               const platform::DatabaseCompiler::Events& events);

// True when the whole text is a number as definitions write it: optional sign, digits with an
// optional "." and fraction, an optional exponent (E or D); or "&H" hexadecimal, "&O" octal.
bool IsNumberText(std::string_view text);

}  // namespace ve::components
