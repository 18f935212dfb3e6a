/*
 * Reads a definition document in one pass, turning each active definition into typed field values
 * and reporting problems on the way. Run walks the lines; at a header, Definition splits the text
 * into tokens up to the "#", and Fields matches them by position with the type's field list and
 * converts each through Value. Position and line number are shared by these steps and must advance
 * together, since reported rows come from them. Any error empties the list of compiled objects for
 * good, while warnings leave it intact.
 */
#include "components/dbc/document_compiler.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "definitions/definition_syntax.h"
#include "definitions/type_table.h"
#include "platform/host/text_encoding.h"

namespace ve::components {
namespace {

using definitions::FieldKind;
using definitions::IsSeparator;
using definitions::StartsDefinition;
using platform::CompileCode;

// A plain range test also works for Windows-1252 bytes above 0x7F, which may be negative as char
// and are not valid arguments for std::isdigit.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsKnownTypeCode(std::string_view code) {
  for (const definitions::TypeEntry& entry : definitions::TypeEntries()) {
    if (platform::EqualsIgnoreCase(entry.code, code))
      return true;
  }
  return false;
}

// Removes blanks only; tabs and line ends stay.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// One entry of a definition after its header.
struct Token {
  std::size_t start = 0;
  std::size_t end = 0;
  std::int32_t row = 0;
  bool quoted = false;  // read as a quoted field
  bool closed = true;   // a quoted field found its closing quote
};

// Serves one document: Run moves the outcome out at the end. The document and the events are not
// copied, so both must outlive the run.
class Compiler {
 public:
  Compiler(std::string_view document, const platform::DatabaseCompiler::Events& events)
      : doc_(document), events_(events) {}

  CompileOutcome Run() {
    ReportProgress(0);
    while (p_ < doc_.size()) {
      const std::size_t end = LineEnd(p_);
      const std::string_view text = LineText(p_, end);
      if (StartsDefinition(text)) {
        Definition();
      } else {
        // A "$" line that is no valid header is an error, while other lines that start no
        // definition are passed over silently. Entry 0 means the problem concerns no single entry.
        if (!text.empty() && text.front() == '$')
          Report(platform::kCompileError, {}, CompileCode::kMalformedDefinition, line_, 0);
        NextLine(end);
      }
      ReportProgress(doc_.empty() ? 100 : static_cast<int>(p_ * 100 / doc_.size()));
    }
    // Needed for an empty document, where the loop never runs; otherwise 100 has already been
    // reported and the call does nothing.
    ReportProgress(100);
    return std::move(outcome_);
  }

 private:
  std::size_t LineEnd(std::size_t from) const {
    const std::size_t lf = doc_.find('\n', from);
    return lf == std::string_view::npos ? doc_.size() : lf;
  }
  std::string_view LineText(std::size_t from, std::size_t end) const {
    std::string_view text = doc_.substr(from, end - from);
    if (!text.empty() && text.back() == '\r')
      text.remove_suffix(1);
    return text;
  }
  void NextLine(std::size_t end) {
    p_ = end < doc_.size() ? end + 1 : doc_.size();
    ++line_;
  }
  // A definition that has not ended by the start of this line never ends: the line is empty
  // or starts the next definition.
  bool EndsBlock(std::size_t lineStart) const {
    // At the end of the text there is no next line to look at. The callers' loops then stop
    // because q reaches the end of the document.
    if (lineStart >= doc_.size())
      return false;
    // Only a line without any character counts as empty; one holding blanks does not end the
    // definition.
    const std::string_view text = LineText(lineStart, LineEnd(lineStart));
    return text.empty() || StartsDefinition(text);
  }

  void ReportProgress(int percent) {
    // Passes on rising values only, so short definitions in a long text do not repeat a percentage
    // and the handler is called at most 101 times.
    if (percent <= lastPercent_)
      return;
    lastPercent_ = percent;
    if (events_.Progress)
      events_.Progress(percent);
  }

  void Report(std::int32_t kind, std::string_view object, std::int32_t code, std::int32_t row,
              std::int32_t entry) {
    if (kind == platform::kCompileError) {
      ++outcome_.errors;
      // Drops what was collected so far; Fields adds nothing more once the error count is above 0.
      outcome_.objects.clear();
    } else {
      ++outcome_.warnings;
    }
    if (events_.Error)
      events_.Error(kind, std::string(object), code, 0, row, entry);
  }

  std::string_view TextOf(const Token& token) const {
    return doc_.substr(token.start, token.end - token.start);
  }

  // Reads the definition whose header starts at p_ and leaves p_ at the line after it.
  void Definition() {
    const std::size_t header = p_;
    const std::int32_t headerRow = line_;
    const bool active = doc_[header] == '$';
    const std::string_view code = doc_.substr(header + 1, 2);
    // A null spec covers both a code missing from the type table and a known code without a field
    // list. The definition is still split into tokens, to find where it ends.
    const ObjectSpec* spec = IsKnownTypeCode(code) ? FindObjectSpec(code) : nullptr;

    std::vector<Token> tokens;
    bool terminated = false;
    std::size_t q = header + 3;
    while (true) {
      // The "#" is tested by itself so that it is never skipped as a separator. When the next line
      // ends the block, q stays on the line feed, which the test after this loop recognizes; line_
      // already counts the next line by then.
      while (q < doc_.size() && doc_[q] != '#' && IsSeparator(doc_[q])) {
        if (doc_[q] == '\n') {
          ++line_;
          if (EndsBlock(q + 1))
            break;
        }
        ++q;
      }
      if (q >= doc_.size() || doc_[q] == '\n')
        break;  // the end of the text or of the block
      if (doc_[q] == '#') {
        terminated = true;
        break;
      }
      Token token{q, q, line_, false, true};
      const std::size_t field = tokens.size();
      // The field list decides whether a quote opens a quoted field. Elsewhere a quote is an
      // ordinary character and the token ends at the next separator.
      const bool quotedField = spec != nullptr && field < spec->fields.size() &&
                               spec->fields[field].kind == FieldKind::kQuoted;
      if (quotedField && doc_[q] == '"') {
        token.quoted = true;
        token.closed = false;
        ++q;
        while (q < doc_.size()) {
          const char c = doc_[q];
          if (c == '"') {
            ++q;
            token.closed = true;
            break;
          }
          // A "#" ends the definition even inside quotes, so a forgotten closing quote cannot
          // swallow the definitions that follow. The token stays unclosed and Value reports it.
          if (c == '#')
            break;
          // Quoted text may run over several lines, as long as none of them is empty or starts a
          // definition.
          if (c == '\n') {
            ++line_;
            if (EndsBlock(q + 1))
              break;
          }
          ++q;
        }
      } else {
        while (q < doc_.size() && !IsSeparator(doc_[q]))
          ++q;
      }
      token.end = q;
      tokens.push_back(token);
      if (q < doc_.size() && doc_[q] == '\n')
        break;  // an unclosed quote ran into the end of the block
    }

    const std::int32_t endRow = line_;
    if (terminated) {
      NextLine(LineEnd(q));  // the rest of the "#" line belongs to no definition
    } else {
      // Here q is at the end of the text or on a line feed that line_ has already counted.
      // NextLine would count that line twice.
      p_ = q < doc_.size() ? q + 1 : doc_.size();
    }
    // An inactive definition is split like an active one because only that finds its end. It is
    // left before its name is registered, so it may share a name with an active definition.
    if (!active)
      return;

    const std::string_view name = tokens.empty() ? std::string_view{} : TextOf(tokens.front());
    if (spec == nullptr) {
      Report(platform::kCompileError, name, CompileCode::kUnknownType, headerRow, 0);
      if (!terminated) {
        // The entry number counts from 1 and points just past the last token: with two tokens
        // read, entry 3 is reported.
        Report(platform::kCompileError, name, CompileCode::kMalformedDefinition, headerRow,
               static_cast<std::int32_t>(tokens.size() + 1));
      }
      return;
    }
    if (!terminated) {
      Report(platform::kCompileError, name, CompileCode::kMalformedDefinition, headerRow,
             static_cast<std::int32_t>(tokens.size() + 1));
      return;
    }
    // The length runs from the "$" through the "#", line ends included: a header at 100 and a "#"
    // at 149 make 50 bytes.
    if (q - header + 1 > definitions::kMaxDefinitionLength) {
      Report(platform::kCompileError, name, CompileCode::kEntryTooLong, headerRow, 0);
      return;
    }
    // Counted before the fields are checked, so a definition with faulty entries still appears in
    // the counts.
    Count(*spec);
    Fields(*spec, tokens, name, headerRow, endRow);
  }

  void Count(const ObjectSpec& spec) {
    CompileCounts& counts = outcome_.counts;
    ++counts.objects;
    switch (spec.category) {
      case ObjectCategory::kStructure:
        ++counts.structures;
        break;
      case ObjectCategory::kVariable:
        ++counts.variables;
        break;
      case ObjectCategory::kFormula:
        ++counts.formulas;
        break;
      case ObjectCategory::kOther:
        break;
    }
  }

  // Gives the alternative of StoredValue that suits the field kind. A numeric default that cannot
  // be read, or does not fit an integer field, becomes 0.
  static StoredValue DefaultOf(const FieldSpec& field) {
    switch (field.kind) {
      case FieldKind::kInteger:
        return definitions::RoundToInt32(definitions::NumericValue(field.defaultValue).value_or(0))
            .value_or(0);
      case FieldKind::kNumber:
        return definitions::NumericValue(field.defaultValue).value_or(0);
      default:
        return std::string(field.defaultValue);
    }
  }

  void Fields(const ObjectSpec& spec, const std::vector<Token>& tokens, std::string_view name,
              std::int32_t headerRow, std::int32_t endRow) {
    const int errorsBefore = outcome_.errors;
    CompiledObject object{&spec, headerRow, {}};
    object.values.reserve(spec.fields.size());
    for (std::size_t k = 0; k < spec.fields.size(); ++k) {
      const FieldSpec& field = spec.fields[k];
      const auto entry = static_cast<std::int32_t>(k + 1);
      if (k >= tokens.size()) {
        // Entries can be left out only at the end, since tokens are matched by position. With
        // three tokens for five fields, fields 4 and 5 take their defaults, unless one is
        // required: that is an error on the row where the definition ended.
        if (field.kind == FieldKind::kRequired) {
          Report(platform::kCompileError, name, CompileCode::kMalformedDefinition, endRow, entry);
          return;
        }
        object.values.push_back(DefaultOf(field));
        continue;
      }
      object.values.push_back(Value(field, tokens[k], name, entry));
      if (k == 0)
        CheckName(name, tokens[k].row);
    }
    // Surplus entries give one error, placed at the first of them: eight tokens for five fields
    // report entry 6 on the row of the sixth token.
    if (tokens.size() > spec.fields.size()) {
      const Token& extra = tokens[spec.fields.size()];
      Report(platform::kCompileError, name, CompileCode::kTooManyEntries, extra.row,
             static_cast<std::int32_t>(spec.fields.size() + 1));
    }
    // Errors anywhere earlier in the document keep the object out, not just its own. Formulas and
    // other types are checked and counted but never stored.
    if (outcome_.errors == 0 && errorsBefore == 0 &&
        (spec.category == ObjectCategory::kStructure ||
         spec.category == ObjectCategory::kVariable)) {
      outcome_.objects.push_back(std::move(object));
    }
  }

  void CheckName(std::string_view name, std::int32_t row) {
    if (name.empty())
      return;
    // Names are compared across all types and without regard to case. The first definition keeps
    // the name, and each later one is reported on its own row.
    const auto [it, added] = names_.try_emplace(platform::FoldCase(name), row);
    if (!added)
      Report(platform::kCompileError, name, CompileCode::kDuplicateName, row, 1);
  }

  StoredValue Value(const FieldSpec& field, const Token& token, std::string_view name,
                    std::int32_t entry) {
    std::string_view text = TextOf(token);
    // The dialogs read a reserved place whatever token stands there and write 0 into it.
    if (field.reserved)
      return DefaultOf(field);
    switch (field.kind) {
      case FieldKind::kRequired:
        // A required text that is too long is an error and is not shortened, unlike a quoted text,
        // which is cut with a warning.
        if (text.size() > static_cast<std::size_t>(field.width))
          Report(platform::kCompileError, name, CompileCode::kEntryTooLong, token.row, entry);
        return std::string(text);
      case FieldKind::kQuoted: {
        if (token.quoted) {
          if (!token.closed) {
            Report(platform::kCompileError, name, CompileCode::kMalformedDefinition, token.row,
                   entry);
          }
          // The token includes its quotes. An unclosed one has no quote at its end, so removing a
          // character there would lose text.
          text.remove_prefix(1);
          if (token.closed)
            text.remove_suffix(1);
        }
        // Trimming before the width check keeps padding from counting: a ten-character text padded
        // to 40 fits a field of width 10 without a warning.
        text = TrimBlanks(text);
        if (text.size() > static_cast<std::size_t>(field.width)) {
          Report(platform::kCompileWarning, name, CompileCode::kTextCut, token.row, entry);
          text = text.substr(0, static_cast<std::size_t>(field.width));
        }
        return std::string(text);
      }
      case FieldKind::kInteger: {
        // Text that is no number is an error, but a number outside the field's range, or too large
        // to convert, is only a warning. Both take the default, so the value list keeps one entry
        // per field.
        if (!IsNumberText(text)) {
          Report(platform::kCompileError, name, CompileCode::kMalformedDefinition, token.row,
                 entry);
          return DefaultOf(field);
        }
        const std::optional<double> number = definitions::NumericValue(text);
        const std::optional<std::int32_t> value =
            number ? definitions::RoundToInt32(*number) : std::nullopt;
        if (!value || *value < field.min || *value > field.max) {
          Report(platform::kCompileWarning, name, CompileCode::kValueOutOfRange, token.row, entry);
          return DefaultOf(field);
        }
        return *value;
      }
      case FieldKind::kNumber: {
        if (!IsNumberText(text)) {
          Report(platform::kCompileError, name, CompileCode::kMalformedDefinition, token.row,
                 entry);
          return DefaultOf(field);
        }
        const std::optional<double> value = definitions::NumericValue(text);
        if (!value || *value < field.min || *value > field.max) {
          Report(platform::kCompileWarning, name, CompileCode::kValueOutOfRange, token.row, entry);
          return DefaultOf(field);
        }
        return *value;
      }
      default:
        return {};
    }
  }

  std::string_view doc_;
  const platform::DatabaseCompiler::Events& events_;
  std::size_t p_ = 0;
  std::int32_t line_ = 0;
  int lastPercent_ = -1;
  CompileOutcome outcome_;
  std::unordered_map<std::string, std::int32_t> names_;
};

// Rejects empty text, so a bare "&H" or "&O" is not a number.
bool AllOf(std::string_view text, bool (*accept)(char)) {
  if (text.empty())
    return false;
  for (char c : text) {
    if (!accept(c))
      return false;
  }
  return true;
}

}  // namespace

// Scans once from left to right, and each part moves i past what it accepts. Thus "-1.5E+3" and
// "&HFF" pass, while "&O8" fails on its digit and "-&H1" because a sign cannot precede the "&".
bool IsNumberText(std::string_view text) {
  if (text.size() >= 2 && text[0] == '&') {
    const char base = text[1];
    const std::string_view digits = text.substr(2);
    if (base == 'H' || base == 'h') {
      return AllOf(digits, [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      });
    }
    if (base == 'O' || base == 'o')
      return AllOf(digits, [](char c) { return c >= '0' && c <= '7'; });
    return false;
  }
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    ++i;
  // Counts the digits on both sides of the point together, so "5." and ".5" pass but a lone "." or
  // sign does not.
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0)
    return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      ++i;
    std::size_t exponent = 0;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++exponent;
    }
    // An exponent letter needs at least one digit after it: "1D-3" passes, "1E" and "1E+" do not.
    if (exponent == 0)
      return false;
  }
  // Anything left over makes the text invalid, as the "a" in "12a" does.
  return i == text.size();
}

CompileOutcome CompileDocument(std::string_view document,
                               const platform::DatabaseCompiler::Events& events) {
  // The outcome holds copies of the texts, so it stays usable after the document is gone.
  return Compiler(document, events).Run();
}

}  // namespace ve::components
