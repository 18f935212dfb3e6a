// Reads arbitrary bytes as a definition with a sequence of field kinds taken from the input,
// checks the reader's position and range guarantees, writes the values back in every layout
// and checks that they read back unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "definitions/definition_syntax.h"
#include "fuzz_check.h"

using namespace ve::definitions;
using ve::fuzzing::Check;

namespace {

struct Field {
  int kind;
  int maxLen;
  const char* defaultValue;
  double min;
  double max;
};

Field FieldOf(std::uint8_t b) {
  const int kind = b % 6;  // 0 to 4, and 5 for a kind the reader does not know
  const int maxLen = (b >> 3) * 9;
  switch (kind) {
    case FieldKind::kRequired:
      return {kind, maxLen, "d", 0, 0};
    case FieldKind::kQuoted:
      return {kind, maxLen, "", 0, 0};
    case FieldKind::kInteger:
      return (b & 8) ? Field{kind, 5, "1", 0, 32767}
                     : Field{kind, 10, "-7", -2147483648.0, 2147483647.0};
    case FieldKind::kNumber:
      return (b & 8) ? Field{kind, 12, "0", -9999999999.99999, 9999999999.99999}
                     : Field{kind, 6, "2.5", -1000, 1000};
    default:
      return {kind, maxLen, "x", 0, 0};
  }
}

std::vector<FieldValue> ReadAll(DefinitionExchange& ex, const std::vector<Field>& fields,
                                bool checkPosition) {
  std::vector<FieldValue> values;
  const int length = static_cast<int>(ex.gsDefinition.size());
  for (const Field& f : fields) {
    const int before = ex.giPosition;
    FieldValue v = HoleParameter(ex, f.kind, f.maxLen, f.defaultValue, f.min, f.max);
    if (checkPosition && length <= static_cast<int>(kMaxDefinitionLength)) {
      // Moves forward and only within the text (a start behind the text stays where it is).
      Check(ex.giPosition >= before && ex.giPosition >= 1);
      Check(ex.giPosition == before || ex.giPosition <= length + 1);
    }
    switch (f.kind) {
      case FieldKind::kRequired:
      case FieldKind::kQuoted:
        Check(v.IsText() && static_cast<int>(v.Text().size()) <=
                                std::max<int>(f.maxLen, std::string(f.defaultValue).size()));
        break;
      case FieldKind::kInteger:
        Check(v.IsInteger());
        Check((v.Integer() >= f.min && v.Integer() <= f.max) ||
              v.Integer() == FieldValue(f.defaultValue).Integer());
        break;
      case FieldKind::kNumber: {
        Check(v.IsText());
        const std::optional<double> d = NumericValue(v.Text());
        Check(d.has_value());
        Check(NumberText(*d) == v.Text());
        break;
      }
      default:
        Check(v.IsEmpty());
        break;
    }
    values.push_back(std::move(v));
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2)
    return 0;
  const std::size_t count = data[0] % 40;
  if (size < 2 + count)
    return 0;
  std::vector<Field> fields;
  for (std::size_t k = 0; k < count; ++k)
    fields.push_back(FieldOf(data[1 + k]));
  const int start = data[1 + count] % 8;

  DefinitionExchange ex;
  ex.gsDefinition.assign(reinterpret_cast<const char*>(data + 2 + count), size - 2 - count);
  ex.giPosition = start;
  const std::vector<FieldValue> values = ReadAll(ex, fields, start >= 1);

  // Free-standing conversions on the raw text.
  if (const std::optional<double> d = NumericValue(ex.gsDefinition)) {
    (void)RoundToInt32(*d);
    (void)NumberText(*d);
  }

  // Write back what was read (kinds 1 to 4) in each layout and read it again.
  std::vector<Field> known;
  std::vector<FieldValue> knownValues;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const int kind = fields[k].kind;
    if (kind < FieldKind::kRequired || kind > FieldKind::kNumber)
      continue;
    // A hand-edited token holding a double quote cannot be written as a quoted field.
    if (kind == FieldKind::kQuoted && values[k].Text().find('"') != std::string::npos)
      return 0;
    known.push_back(fields[k]);
    knownValues.push_back(values[k]);
  }
  // What reads back: the values, a quoted text as the writer writes its line breaks (cut to the
  // width, blanks around it trimmed).
  std::vector<FieldValue> written = knownValues;
  for (std::size_t k = 0; k < known.size(); ++k) {
    if (known[k].kind != FieldKind::kQuoted)
      continue;
    std::string text = QuotedFieldText(knownValues[k].Text())
                           .substr(0, static_cast<std::size_t>(std::max(known[k].maxLen, 0)));
    if (text.empty()) {
      written[k] = FieldValue(known[k].defaultValue);
      continue;
    }
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    written[k] = FieldValue(text);
  }
  for (int format = 0; format < 3; ++format) {
    DefinitionExchange out;
    out.gsDefinition = "$T0 ";
    for (std::size_t k = 0; k < known.size(); ++k) {
      const int width = known[k].kind >= FieldKind::kInteger ? 1 : known[k].maxLen;
      const AddResult r = AddParameter(out, knownValues[k], width, known[k].kind,
                                       known[k].defaultValue, static_cast<int>(k), format);
      Check(r.error == 0);
      if (k % 3 == 2) {
        Check(
            AddParameter(out, kLineBreakText, kLineBreakWidth, FieldKind::kOptional, "", 0, format)
                .error == 0);
      }
    }
    out.gsDefinition += "#\r\n";
    out.giPosition = 4;
    Check(ReadAll(out, known, true) == written);
  }
  return 0;
}
