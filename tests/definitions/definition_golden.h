#pragma once

#include <string>
#include <vector>

#include "dialog_fixture.h"

namespace ve::definitions::dialogs {

// One field of a definition as the document holds it, for building the expected text of a
// definition in each object format.
struct GoldenField {
  enum Kind { kPlain, kQuoted, kBreak };
  Kind kind = kPlain;
  std::string text;
  int width = 0;
};

inline GoldenField Plain(std::string text, int width) {
  return {GoldenField::kPlain, std::move(text), width};
}
inline GoldenField InQuotes(std::string text, int width) {
  return {GoldenField::kQuoted, std::move(text), width};
}
inline GoldenField Break() {
  return {GoldenField::kBreak, "", 0};
}

// The definition as it stands in the document: in format 0 every field fills its column (its
// width and one blank, quotes included), in formats 1 and 2 one blank follows each field; a
// line break starts a new line with 23 blanks in formats 0 and 2 and vanishes in format 1.
inline std::string Golden(int format, const std::string& header,
                          const std::vector<GoldenField>& fields) {
  std::string text = header;
  for (const GoldenField& field : fields) {
    switch (field.kind) {
      case GoldenField::kBreak:
        if (format != 1)
          text += "\r\n" + Blanks(23);
        break;
      case GoldenField::kPlain:
        text += format == 0 ? Padded(field.text, field.width + 1) : field.text + " ";
        break;
      case GoldenField::kQuoted: {
        const std::string quoted = "\"" + field.text + "\"";
        text += format == 0 ? Padded(quoted, field.width + 3) : quoted + " ";
        break;
      }
    }
  }
  return text + "#\r\n";
}

// Head B: Name, Kommentar and the interface code.
inline std::vector<GoldenField> HeadB(std::string name, std::string comment, std::string code) {
  return {Plain(std::move(name), 32), InQuotes(std::move(comment), 28), Plain(std::move(code), 1)};
}

}  // namespace ve::definitions::dialogs
