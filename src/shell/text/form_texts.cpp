#include "shell/text/form_texts.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "platform/forms/form.h"
#include "shell/text/get_text.h"

namespace ve::shell {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A decimal number, nothing else: sign, digits, an optional fraction and exponent.
std::optional<double> WholeNumber(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && IsBlank(s.back())) {
    s.remove_suffix(1);
  }
  std::string number;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') {
      number += '-';
    }
    ++i;
  }
  bool digits = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    number += s[i];
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      number += s[i];
      digits = true;
    }
  }
  if (!digits) {
    return std::nullopt;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    number += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      number += s[i++];
    }
    bool exponent_digits = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      number += s[i];
      exponent_digits = true;
    }
    if (!exponent_digits) {
      return std::nullopt;
    }
  }
  if (i != s.size()) {
    return std::nullopt;
  }
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> TextIdOfTag(std::string_view tag) {
  const std::optional<double> value = WholeNumber(tag);
  if (!value) {
    return std::nullopt;
  }
  const double id = std::nearbyint(*value);
  if (id < static_cast<double>(INT32_MIN) || id > static_cast<double>(INT32_MAX)) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(id);
}

void SetzeFormTexte(std::int32_t lcid, platform::Form& frm) noexcept {
  try {
    if (const auto id = TextIdOfTag(frm.Tag())) {
      frm.SetCaption(GetText(lcid, *id));
    }
  } catch (...) {
    // The form keeps its caption; its controls are still translated.
  }
  try {
    for (platform::Control* control : frm.Controls()) {
      try {
        if (control == nullptr || !control->HasCaption()) {
          continue;
        }
        if (const auto id = TextIdOfTag(control->Tag())) {
          control->SetCaption(GetText(lcid, *id));
        }
      } catch (...) {
        // This control keeps its caption; the next one is taken.
      }
    }
  } catch (...) {
    // The collection itself could not be walked; what was done stays done.
  }
}

}  // namespace ve::shell
