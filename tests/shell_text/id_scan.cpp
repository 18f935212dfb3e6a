/*
 * Scans C++ source as plain text, without parsing it, for string-table ids and for the constants
 * that name them. The three public functions first blank the comments in a private copy, which
 * keeps offsets and line numbers equal to those of the input. FindTextIds and FindNamedTextIds
 * then walk the identifiers outside literals and, at a known name, read the arguments or the value
 * behind it; FindIntegerConstants runs a regular expression over the copy instead. The
 * string_views passed between the helpers point into that copy, so results are stored as strings
 * and numbers before it goes away.
 */
#include "id_scan.h"

#include <algorithm>
#include <optional>
#include <regex>

namespace ve::test {

namespace {

bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Index just behind the string or character literal that starts at i.
std::size_t SkipLiteral(std::string_view s, std::size_t i) {
  const char quote = s[i];
  // Raw string: R"delim( ... )delim"
  if (quote == '"' && i > 0 && s[i - 1] == 'R') {
    // The delimiter between the quote and the parenthesis is part of the end mark: after R"src(
    // the search is for )src", so a plain )" inside the text does not end it.
    const std::size_t open = s.find('(', i);
    if (open != std::string_view::npos) {
      const std::string close = ")" + std::string(s.substr(i + 1, open - i - 1)) + "\"";
      const std::size_t end = s.find(close, open);
      return end == std::string_view::npos ? s.size() : end + close.size();
    }
  }
  for (++i; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == quote || s[i] == '\n') {
      // A line break ends an ordinary literal too, so an unpaired quote such as the one in 1'000
      // does not swallow the lines below it.
      return i + 1;
    }
  }
  return s.size();
}

// The source with comments blanked out; lines and literals stay where they were.
std::string WithoutComments(std::string_view s) {
  std::string out(s);
  std::size_t i = 0;
  while (i < s.size()) {
    // Literals are tested before comments, so a // inside a string is not taken for the start of a
    // comment.
    if (s[i] == '"' || s[i] == '\'') {
      // A digit separator (1'000) is no literal, but no id is written that way.
      i = SkipLiteral(s, i);
    } else if (s.substr(i, 2) == "//") {
      for (; i < s.size() && s[i] != '\n'; ++i) {
        out[i] = ' ';
      }
    } else if (s.substr(i, 2) == "/*") {
      // Without a closing mark find returns npos, min picks size() - 2, and adding 2 gives the end
      // of the source. The opening mark guarantees size() >= 2, so the subtraction cannot wrap.
      const std::size_t end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
      for (; i < end && i < s.size(); ++i) {
        // Line breaks survive the blanking because LineOf counts them.
        if (s[i] != '\n') {
          out[i] = ' ';
        }
      }
    } else {
      ++i;
    }
  }
  return out;
}

std::size_t SkipSpaces(std::string_view s, std::size_t i) {
  while (i < s.size() && IsSpace(s[i])) {
    ++i;
  }
  return i;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && IsSpace(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

std::optional<int> DecimalLiteral(std::string_view s) {
  s = Trim(s);
  // Nine digits at most: 999999999 still fits a 32-bit int, so the sum below cannot overflow. A
  // sign, a suffix or an operator makes the whole text no literal, as in 3500 + 10 * g.
  if (s.empty() || s.size() > 9) {
    return std::nullopt;
  }
  int value = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  return value;
}

// The top-level arguments of the call whose "(" is the next non-blank character at i.
std::optional<std::vector<std::string_view>> CallArguments(std::string_view s, std::size_t i) {
  i = SkipSpaces(s, i);
  if (i >= s.size() || s[i] != '(') {
    return std::nullopt;
  }
  std::vector<std::string_view> args;
  int depth = 0;
  std::size_t start = i + 1;
  // Commas separate only at depth 0: (lcid, f(1, 2), x) gives lcid, f(1, 2) and x. Source that
  // ends before the closing parenthesis gives nothing.
  for (++i; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      // One less, since the loop's own ++i follows.
      i = SkipLiteral(s, i) - 1;
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) {
        // The bracket that closes the call also ends the last argument, so an empty pair gives one
        // empty argument, not none.
        args.push_back(Trim(s.substr(start, i - start)));
        return args;
      }
      --depth;
    } else if (c == ',' && depth == 0) {
      args.push_back(Trim(s.substr(start, i - start)));
      start = i + 1;
    }
  }
  return std::nullopt;
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool IsTagName(std::string_view ident) {
  return ident == "tag" || ident == "tag_" || EndsWith(ident, "Tag") || EndsWith(ident, "Tag_") ||
         EndsWith(ident, "_tag");
}

// Key-class tags of text boxes ("9", "999", ...) are digit classes, not text ids.
bool IsKeyClassPattern(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '9'; });
}

// The id given to a tag right after its name: tag = "1125", SetTag(1125), .tag{"1125"}, ...
std::optional<int> TagValue(std::string_view s, std::size_t i) {
  i = SkipSpaces(s, i);
  if (i >= s.size()) {
    return std::nullopt;
  }
  // A comparison is no assignment: tag == "96" falls through to the nullopt below.
  if (s[i] == '=' && s.substr(i, 2) != "==") {
    ++i;
  } else if (s[i] == '(' || s[i] == '{' || s[i] == ':') {
    ++i;
  } else {
    return std::nullopt;
  }
  i = SkipSpaces(s, i);
  if (i < s.size() && s[i] == '"') {
    const std::size_t end = SkipLiteral(s, i);
    // end is one behind the closing quote, so end - i - 2 characters lie between the quotes.
    const std::string_view content = Trim(s.substr(i + 1, end - i - 2));
    const std::optional<int> id = DecimalLiteral(content);
    if (!id || IsKeyClassPattern(content)) {
      return std::nullopt;
    }
    return id;
  }
  // Letters are taken along so that 301u or 0x1F reaches DecimalLiteral whole and is refused,
  // instead of yielding 301 or 0.
  std::size_t end = i;
  while (end < s.size() && IsIdentChar(s[end])) {
    ++end;
  }
  const std::optional<int> id = DecimalLiteral(s.substr(i, end - i));
  if (!id || *id == 0) {
    return std::nullopt;
  }
  return id;
}

// A constant's name as the code spells it (kRootNodeText, texts::kSearchTextNotFound), without
// its namespace; nothing for anything else (a local variable, an expression).
std::optional<std::string> ConstantName(std::string_view arg) {
  const std::size_t colons = arg.rfind("::");
  const std::string_view name = colons == std::string_view::npos ? arg : arg.substr(colons + 2);
  if (name.size() < 2 || name[0] != 'k' || name[1] < 'A' || name[1] > 'Z' ||
      !std::all_of(name.begin(), name.end(), IsIdentChar)) {
    return std::nullopt;
  }
  // What stands before the last :: must be a plain qualifier: texts::kTitle gives kTitle, while x
  // + texts::kTitle is refused for its blanks and plus sign.
  const std::string_view scope = colons == std::string_view::npos ? "" : arg.substr(0, colons);
  if (!std::all_of(scope.begin(), scope.end(), [](char c) { return IsIdentChar(c) || c == ':'; })) {
    return std::nullopt;
  }
  return std::string(name);
}

int LineOf(std::string_view s, std::size_t pos) {
  return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<long>(pos), '\n'));
}
// Calls visit(ident, after) for every identifier of s outside literals, where after is the
// index behind it; numbers are passed over with their letters (0x1Fu).
template <typename Visit>
void ForEachIdentifier(std::string_view s, Visit visit) {
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      i = SkipLiteral(s, i);
      continue;
    }
    if (!IsIdentStart(c)) {
      if (c >= '0' && c <= '9') {
        while (i < s.size() && IsIdentChar(s[i])) {
          ++i;
        }
      } else {
        ++i;
      }
      continue;
    }
    const std::size_t start = i;
    while (i < s.size() && IsIdentChar(s[i])) {
      ++i;
    }
    visit(s.substr(start, i - start), i);
  }
}

bool IsGetText(std::string_view ident) {
  return ident == "GetText" || ident == "GetTextFromList";
}

}  // namespace

std::vector<NamedIdUse> FindNamedTextIds(std::string_view original) {
  const std::string text = WithoutComments(original);
  const std::string_view s = text;
  std::vector<NamedIdUse> uses;
  ForEachIdentifier(s, [&](std::string_view ident, std::size_t after) {
    if (!IsGetText(ident)) {
      return;
    }
    // after stands behind the name, where CallArguments expects the parenthesis; a mention without
    // a call gives no arguments and is dropped.
    if (const auto args = CallArguments(s, after); args && args->size() >= 2) {
      if (auto name = ConstantName((*args)[1])) {
        uses.push_back({LineOf(s, after), std::move(*name), std::string(ident)});
      }
    }
  });
  return uses;
}

std::vector<IntegerConstant> FindIntegerConstants(std::string_view original) {
  const std::string text = WithoutComments(original);
  // The semicolon must follow the digits, so kSum = 3500 + 10; does not match. The limit of nine
  // digits keeps std::stoi within range.
  static const std::regex kDefinition(
      R"(constexpr\s+[A-Za-z_:][A-Za-z_0-9:]*\s+(k[A-Z][A-Za-z_0-9]*)\s*=\s*([0-9]{1,9})\s*;)");
  std::vector<IntegerConstant> constants;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kDefinition);
       it != std::sregex_iterator(); ++it) {
    constants.push_back({(*it)[1].str(), std::stoi((*it)[2].str())});
  }
  return constants;
}

std::vector<TextIdUse> FindTextIds(std::string_view original) {
  const std::string text = WithoutComments(original);
  const std::string_view s = text;
  std::vector<TextIdUse> uses;
  ForEachIdentifier(s, [&](std::string_view ident, std::size_t after) {
    const int line = LineOf(s, after);
    if (IsGetText(ident)) {
      if (const auto args = CallArguments(s, after); args && args->size() >= 2) {
        if (const auto id = DecimalLiteral((*args)[1])) {
          uses.push_back({line, *id, std::string(ident)});
        }
      }
    } else if (ident == "FuelleCombo") {
      if (const auto args = CallArguments(s, after); args && args->size() >= 3) {
        const auto first = DecimalLiteral((*args)[1]);
        const auto count = DecimalLiteral((*args)[2]);
        if (first) {
          // FuelleCombo(list, 3430, 4) stands for 3430 to 3433. A count that is no literal leaves
          // just the first id.
          const int n = count ? *count : 1;
          for (int k = 0; k < n; ++k) {
            uses.push_back({line, *first + k, "FuelleCombo"});
          }
        }
      }
    } else if (IsTagName(ident)) {
      if (const auto id = TagValue(s, after)) {
        uses.push_back({line, *id, std::string(ident)});
      }
    }
  });
  return uses;
}

}  // namespace ve::test
