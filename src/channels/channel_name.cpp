#include "channels/channel_name.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/host/variant.h"

namespace ve::channels {

std::string ChannelNodeKey(int n) {
  return std::string(kChannelKeyPrefix) + std::to_string(n);
}

std::string ChannelNodeText(int n, std::string_view name) {
  std::string text = "U" + std::to_string(n) + ": ";
  text += name;
  return text;
}

std::string_view ChannelNodeTag(bool opc_server) {
  return opc_server ? kTagOfOpcChannel : kTagOfDriverChannel;
}

std::string ChannelSectionName(int n) {
  return "Device" + std::to_string(n);
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of the longest leading decimal number of text (blanks skipped, optional sign, digits,
// optional "." and digits); 0 when it does not begin with one.
double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  double sign = 1.0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    sign = text[i] == '-' ? -1.0 : 1.0;
    ++i;
  }
  double value = 0.0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10.0 + (text[i] - '0');
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      value += (text[i] - '0') * scale;
      scale /= 10.0;
    }
  }
  return sign * value;
}

}  // namespace

int ChannelNumberOfKey(std::string_view key) {
  if (key.size() <= kChannelKeyPrefix.size()) {
    return 0;
  }
  // Halves go to the even neighbour, as whole-number conversions do everywhere in the add-in.
  const double rounded = std::nearbyint(LeadingNumber(key.substr(kChannelKeyPrefix.size())));
  if (!(std::fabs(rounded) <= static_cast<double>(std::numeric_limits<int>::max()))) {
    return 0;
  }
  return static_cast<int>(rounded);
}

bool IsNumericText(std::string_view text) {
  const std::optional<double> number = platform::ParseNumber(text);
  return number.has_value() && std::isfinite(*number);
}

std::string GetChannelName(std::string_view identifier) {
  const std::size_t gt = identifier.find('>');
  const std::size_t start = gt == std::string_view::npos ? 0 : gt + 1;
  std::size_t end = identifier.size();
  const std::size_t dot = identifier.rfind('.');
  if (dot != std::string_view::npos && IsNumericText(identifier.substr(dot + 1))) {
    end = dot;
  }
  // A version point before the computer prefix's end leaves nothing between them.
  if (end <= start) {
    return {};
  }
  return std::string(identifier.substr(start, end - start));
}

}  // namespace ve::channels
