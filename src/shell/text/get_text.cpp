#include "shell/text/get_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "resources/string_table.h"

namespace ve::shell {

namespace {

template <typename T>
std::string NumberText(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Up to 15 significant digits, "." whatever the user's locale, exponent as "E+20".
std::optional<std::string> RealText(double value) {
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  if (result.ec != std::errc()) {
    return std::nullopt;
  }
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') {
      c = 'E';
    }
  }
  return text;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number a text begins with, read like a decimal number: blanks are passed over wherever
// they stand, reading stops at the first character that cannot continue the number, and a text
// without digits reads as 0.
double LeadingNumber(std::string_view s) {
  std::size_t i = 0;
  const auto skip_blanks = [&] {
    while (i < s.size() && IsBlank(s[i])) {
      ++i;
    }
  };
  const auto take_digits = [&](std::string& into) {
    bool any = false;
    for (skip_blanks(); i < s.size() && IsDigit(s[i]); skip_blanks()) {
      into += s[i++];
      any = true;
    }
    return any;
  };

  std::string number;
  skip_blanks();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') {
      number += '-';
    }
    ++i;
  }
  bool digits = take_digits(number);
  skip_blanks();
  if (i < s.size() && s[i] == '.') {
    ++i;
    std::string fraction;
    if (take_digits(fraction)) {
      number += '.';
      number += fraction;
      digits = true;
    }
  }
  if (!digits) {
    return 0.0;
  }
  skip_blanks();
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    ++i;
    skip_blanks();
    std::string exponent = "e";
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      exponent += s[i++];
    }
    if (take_digits(exponent)) {
      number += exponent;
    }
  }
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc()) {
    // Too large or too small for a double: no argument has such a number either way.
    return 0.0;
  }
  return value;
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// What a backslash followed by c stands for; empty for an unknown character or none at all.
std::string EscapeResult(std::optional<char> c) {
  if (!c) {
    return {};
  }
  switch (Lower(*c)) {
    case '\\':
      return "\\";
    case '@':
      return "@";
    case 'n':
      return "\n";
    case 't':
      return "\t";
    default:
      return {};
  }
}

std::optional<std::string_view> StoredText(std::int64_t id) {
  if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  const std::optional<std::string_view> text = resources::LookupResourceText(static_cast<int>(id));
  if (!text || text->empty()) {
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::optional<std::string> TextArg::ToText() const {
  switch (kind_) {
    case Kind::kText:
      return text_;
    case Kind::kSigned:
      return NumberText(signed_);
    case Kind::kUnsigned:
      return NumberText(unsigned_);
    case Kind::kReal:
      return RealText(real_);
  }
  return std::nullopt;
}

std::int32_t LanguageOffset(std::int32_t lcid) {
  switch (lcid) {
    case kLcidEnglish:
      return 10000;
    case kLcidSpanish:
      return 20000;
    default:
      return 0;
  }
}

std::string BaseText(std::int32_t lcid, std::int32_t id) {
  if (const auto own = StoredText(static_cast<std::int64_t>(id) + LanguageOffset(lcid))) {
    return std::string(*own);
  }
  if (const auto german = StoredText(id)) {
    return std::string(*german);
  }
  return "\\@" + std::to_string(id);
}

std::string ExpandText(std::string_view source, std::span<const TextArg> args) {
  std::string text(source);
  // The text put in by the last placeholder or escape; a placeholder without an argument of
  // its own repeats it.
  std::string memory;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t at = text.find('@', pos);
    const std::size_t backslash = text.find('\\', pos);
    if (at == std::string::npos && backslash == std::string::npos) {
      break;
    }
    if (backslash != std::string::npos && (at == std::string::npos || backslash < at)) {
      const std::optional<char> next =
          backslash + 1 < text.size() ? std::optional<char>(text[backslash + 1]) : std::nullopt;
      memory = EscapeResult(next);
      if (memory.empty()) {
        // Only the backslash goes; the character after it stays as plain text.
        text.erase(backslash, 1);
        pos = backslash;
      } else {
        text.replace(backslash, 2, memory);
        pos = backslash + memory.size();
      }
      continue;
    }
    const std::size_t close = text.find('@', at + 1);
    if (close == std::string::npos) {
      text.erase(at, 1);
      pos = at;
      continue;
    }
    const double n = std::nearbyint(LeadingNumber(std::string_view(text).substr(at + 1)));
    if (n >= 1.0 && n <= static_cast<double>(args.size())) {
      if (std::optional<std::string> value = args[static_cast<std::size_t>(n) - 1].ToText()) {
        memory = std::move(*value);
      }
    }
    text.replace(at, close - at + 1, memory);
    pos = at + memory.size();
    if (text.size() > kMaxTextLength) {
      break;
    }
  }
  if (text.size() > kMaxTextLength) {
    text.resize(kMaxTextLength);
  }
  return text;
}

std::string GetTextFromList(std::int32_t lcid, std::int32_t id, std::span<const TextArg> args) {
  try {
    return ExpandText(BaseText(lcid, id), args);
  } catch (...) {
    // Only an exhausted memory gets here; the caller still gets a text, an empty one.
    return {};
  }
}

}  // namespace ve::shell
