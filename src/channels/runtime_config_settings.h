#pragma once

// The runtime settings of a project: the section "config" of the project settings store, with
// the timing and limits of the runtime's kernel and the runtime manager's features that are
// switched off.

#include <cstdint>
#include <string>
#include <string_view>

namespace ve::shell {
class SettingsSession;
}  // namespace ve::shell

namespace ve::channels {

inline constexpr std::string_view kRuntimeSection = "config";

// Bits of ZIDOvaruvo: the runtime manager's features that are switched off.
inline constexpr std::int32_t kVarDialogOff = 1;
inline constexpr std::int32_t kStartStopExitOff = 2;
inline constexpr std::int32_t kConfigurationOff = 4;
inline constexpr std::int32_t kRuntimeManagerBits =
    kVarDialogOff | kStartStopExitOff | kConfigurationOff;

// The record of the section. The four timing values are texts: they are shown and written as
// typed.
struct RuntimeSettings {
  std::string cycle = "100";
  std::string idle = "10";
  std::string maxWriteEntries = "500";
  std::string waitForDeviceEvent = "0";
  bool readPictureDrivers = false;
  std::int32_t zidoVaruvo = 0;
  bool operator==(const RuntimeSettings&) const = default;
};

// The section as stored, each missing or unreadable key at its default. The timing values are
// the whole numbers stored, as text or as numbers, of any size, shown in decimal; a
// ReadPictureDrivers other than 0 counts as set; the runtime manager bits are read from the
// whole 32-bit value.
RuntimeSettings ReadRuntimeSettings(const shell::SettingsSession& store);

// Writes cycle, idle, MaxWriteEntries and WaitForDeviceEvent as texts, ReadPictureDrivers as a
// 16-bit 0 or 1 and ZIDOvaruvo as a 32-bit number holding only the runtime manager bits, in
// this order.
void WriteRuntimeSettings(const shell::SettingsSession& store, const RuntimeSettings& settings);

}  // namespace ve::channels
