#include "channels/stored_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "channels/channel_name.h"
#include "channels/channel_settings.h"
#include "platform/host/variant.h"
#include "shell/settings_session.h"

namespace ve::channels {

namespace {

using platform::Variant;
using platform::VariantType;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits with an optional sign, blanks around, give their number digit for digit: a double
// would lose the last digits of a long one.
std::optional<std::string> ExactWholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
    return std::nullopt;
  }
  const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
  std::string digits(text.substr(first));
  if (negative && digits != "0") {
    digits.insert(digits.begin(), '-');
  }
  return digits;
}

}  // namespace

std::string WholeNumberText(const Variant& stored, std::int32_t default_value) {
  if (stored.type() == VariantType::kText) {
    if (std::optional<std::string> exact = ExactWholeNumber(stored.ToText())) {
      return *exact;
    }
  }
  // Nothing stored reads as missing, not as the 0 an empty value converts to.
  const std::optional<Variant> number =
      stored.IsEmpty() ? std::nullopt : stored.TryConvert(VariantType::kDouble);
  if (number && std::isfinite(number->ToDouble())) {
    // "+ 0.0" makes a negative zero a plain 0.
    const double whole = std::nearbyint(number->ToDouble()) + 0.0;
    char digits[400];  // the largest double has 309 digits
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    return digits;
  }
  return std::to_string(default_value);
}

std::string ReadWholeNumberText(const shell::SettingsSession& store, std::string_view section,
                                std::string_view key, std::int32_t default_value) {
  // An empty default takes the value in the kind it is stored in, of any size.
  return WholeNumberText(store.Read(section, key, Variant()), default_value);
}

std::string ReadChannelIdentifier(const shell::SettingsSession& store, int n) {
  const std::string section = ChannelSectionName(n);
  std::string identifier = store.Read(section, channel_keys::kProgID, Variant("")).ToText();
  if (identifier.empty()) {
    identifier = store.Read(section, channel_keys::kProgIDInactive, Variant("")).ToText();
  }
  return identifier;
}

}  // namespace ve::channels
