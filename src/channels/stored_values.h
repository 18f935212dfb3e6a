#pragma once

// Values of the project settings store as the channel and runtime dialogs show them.

#include <cstdint>
#include <string>
#include <string_view>

namespace ve::platform {
class Variant;
}  // namespace ve::platform

namespace ve::shell {
class SettingsSession;
}  // namespace ve::shell

namespace ve::channels {

// The decimal text of the whole number a stored value holds, as text or as a number, whatever
// its size: "0060000" and the 32-bit 60000 give "60000"; a fraction rounds to the nearest whole
// number, halves to the even neighbour. A value that is no number (or none) gives the default.
std::string WholeNumberText(const platform::Variant& stored, std::int32_t default_value);

// WholeNumberText of the value stored under `key` of `section`.
std::string ReadWholeNumberText(const shell::SettingsSession& store, std::string_view section,
                                std::string_view key, std::int32_t default_value);

// The identifier the channel section of slot n holds: ProgID, else ProgID_Inactive; empty when
// the section holds no channel.
std::string ReadChannelIdentifier(const shell::SettingsSession& store, int n);

}  // namespace ve::channels
