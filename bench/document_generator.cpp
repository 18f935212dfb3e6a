/*
 * Builds a pseudo-random definition document as one string and counts what it put in. A table
 * lists the fields of each object type; one seeded random source draws type, layout, state and
 * field values, and AppendField writes each value padded or trimmed as the layout asks. All draws
 * come from the same stream, so adding, removing or reordering a draw, or changing the number of
 * table rows, changes the text that a given seed produces.
 */
#include "document_generator.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

namespace ve::bench {

namespace {

enum Kind { kOptional = 0, kRequired = 1, kQuoted = 2, kInteger = 3, kNumber = 4 };

struct FieldSpec {
  Kind kind;
  int width;
};

// Stands for the line-break field of the writer.
constexpr FieldSpec kLineBreak{kOptional, 24};

struct TypeSpec {
  const char* code;
  const char* name_prefix;
  std::vector<FieldSpec> fields;  // after the name and the comment
};

const std::vector<TypeSpec>& Types() {
  static const std::vector<TypeSpec> types = {
      // Structures: interface, address, then quantity, attribute and scan cycle.
      {"T0",
       "Kessel",
       {{kInteger, 1}, {kQuoted, 98}, kLineBreak, {kInteger, 5}, {kInteger, 1}, {kInteger, 3}}},
      {"T2", "Pumpe", {{kInteger, 1}, {kQuoted, 98}, kLineBreak, {kInteger, 5}, {kInteger, 3}}},
      // Variables in a structure: data offset and bit or byte selection.
      {"V0", "Bit", {{kInteger, 5}, {kInteger, 2}}},
      {"V1", "Byte", {{kInteger, 5}, {kInteger, 1}}},
      {"V5", "Wort", {{kInteger, 5}, {kNumber, 12}, {kNumber, 12}}},
      {"V7", "Real", {{kInteger, 5}, {kNumber, 16}, {kNumber, 16}, {kRequired, 8}}},
      // Direct variables: interface, address and limits.
      {"E0", "Meldung", {{kInteger, 1}, {kQuoted, 40}, {kInteger, 3}}},
      {"E5", "Zaehler", {{kInteger, 1}, {kQuoted, 40}, kLineBreak, {kNumber, 12}, {kNumber, 12}}},
      // Formula, condition and jump.
      {"F0", "Formel", {{kQuoted, 98}}},
      {"I0", "Bedingung", {{kQuoted, 60}, {kRequired, 32}}},
      {"I2", "Sprung", {{kRequired, 32}}},
      // Recipe with its control file.
      {"O5", "Rezept", {{kQuoted, 8}, kLineBreak, {kInteger, 3}, {kInteger, 5}}},
  };
  return types;
}

// Appends one field in the given layout, as the field writer does.
void AppendField(std::string& out, int layout, FieldSpec field, std::string_view value) {
  std::string piece;
  // The break fills width + 1 characters like an unquoted field: width 24 gives CR LF and 23
  // blanks, 25 in all. The value passed in is ignored.
  if (field.kind == kOptional) {
    piece = "\r\n";
    piece.append(static_cast<std::size_t>(field.width - 1), ' ');
  } else if (field.kind == kQuoted) {
    // Two quotes and a separating blank make width + 3, so a field of width 8 takes 11 characters.
    // The value is cut before the closing quote is added, so that quote is never lost.
    piece = "\"";
    piece.append(value.substr(0, static_cast<std::size_t>(field.width)));
    piece += '"';
    piece.resize(static_cast<std::size_t>(field.width) + 3, ' ');
  } else {
    piece.assign(value.substr(0, static_cast<std::size_t>(field.width)));
    piece.resize(static_cast<std::size_t>(field.width) + 1, ' ');
  }
  // Layout 0 keeps all padding; layout 2 keeps only the line break with its indent. The value 42
  // in a field of width 5 becomes "42" and four blanks in layout 0, but "42" and one blank in
  // layouts 1 and 2.
  if (layout == 0 || (layout == 2 && field.kind == kOptional)) {
    out += piece;
    return;
  }
  std::size_t first = piece.find_first_not_of(' ');
  std::size_t last = piece.find_last_not_of(' ');
  std::string_view trimmed = first == std::string::npos
                                 ? std::string_view()
                                 : std::string_view(piece).substr(first, last - first + 1);
  if (trimmed == "\r\n")
    return;  // layout 1 leaves the line break out
  out.append(trimmed);
  out += ' ';
}

class Values {
 public:
  explicit Values(std::uint32_t seed) : random_(seed) {}

  // Gives 0 to bound - 1. The bound must be at least 1, or the distribution's range is invalid;
  // this holds for options.max_block_size too.
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  // Line breaks come through here as well and use up one draw, although AppendField ignores their
  // text.
  std::string For(FieldSpec field) {
    switch (field.kind) {
      case kInteger: {
        // The limit is ten to the power of the width, capped at 32768: width 1 gives 0 to 9, width
        // 3 gives 0 to 999, width 5 gives 0 to 32767. Stopping at five digits keeps the product
        // from overflowing for wide fields.
        int limit = 1;
        for (int i = 0; i < std::min(field.width, 5); ++i)
          limit *= 10;
        return std::to_string(Below(std::min(limit, 32768)));
      }
      case kNumber: {
        // The whole part runs from -10000 to 9999. The fraction has no leading zero, so a draw of
        // 5 adds ".5", not ".05".
        std::string text = std::to_string(Below(20000) - 10000);
        if (Below(2) == 0)
          text += "." + std::to_string(Below(100));
        return text;
      }
      case kQuoted: {
        static const char* const kWords[] = {"DB", "MW", "Halle", "A", "E", "Zone", "Linie"};
        // Word and number take at most eight characters, as in "Halle999", so they fit even the
        // quoted field of width 8.
        std::string text = kWords[Below(7)];
        text += std::to_string(Below(1000));
        if (field.width > 20 && Below(3) == 0)
          text += " + " + std::to_string(Below(100));
        return text;
      }
      default:
        return "Einh" + std::to_string(Below(100));
    }
  }

 private:
  std::mt19937 random_;
};

}  // namespace

GeneratedDocument GenerateDefinitionDocument(const DocumentOptions& options) {
  GeneratedDocument doc;
  // The text passes the target by at most a block separator and one definition, which the spare
  // 4096 bytes cover without a reallocation.
  doc.text.reserve(options.target_bytes + 4096);
  Values values(options.seed);
  const std::vector<TypeSpec>& types = Types();
  // "Gr\xF6\xDF\x65" is "Gr\u00f6\u00dfe": a plain "e" would continue the hex escape before it.
  static const char* const kPlaces[] = {"Kesselhaus", "Halle 3", "Pumpwerk", "Gr\xF6\xDF\x65",
                                        "K\xFChlung"};

  while (doc.text.size() < options.target_bytes) {
    if (doc.blocks > 0)
      doc.text += "\r\n";  // the empty line between blocks
    ++doc.blocks;
    const int block_size = 1 + values.Below(options.max_block_size);
    for (int i = 0; i < block_size && doc.text.size() < options.target_bytes; ++i) {
      const TypeSpec& type =
          types[static_cast<std::size_t>(values.Below(static_cast<int>(types.size())))];
      // Half formatted, a quarter each single line and unformatted.
      const int kLayouts[] = {0, 0, 1, 2};
      const int layout = kLayouts[values.Below(4)];
      const bool inactive = values.Below(100) < options.inactive_percent;
      doc.text += inactive ? ';' : '$';
      doc.text += type.code;
      doc.text += ' ';
      // The running number counts over all types, so no two definitions share a name.
      AppendField(doc.text, layout, {kRequired, 32},
                  type.name_prefix + std::to_string(doc.definitions + 1));
      AppendField(doc.text, layout, {kQuoted, 28},
                  std::string(kCommonWord) + " " + kPlaces[values.Below(5)]);
      for (const FieldSpec& field : type.fields) {
        AppendField(doc.text, layout, field, values.For(field));
      }
      doc.text += "#\r\n";
      ++doc.definitions;
      ++doc.per_layout[layout];
      if (inactive)
        ++doc.inactive;
    }
  }
  return doc;
}

}  // namespace ve::bench
