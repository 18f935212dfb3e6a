/*
 * Maps the runtime section of the settings store to a RuntimeSettings record and back. The caller
 * opens and closes the session; both directions must use the same key names, or a written value
 * would not be found again.
 */
#include "channels/runtime_config_settings.h"

#include "channels/stored_values.h"
#include "platform/host/variant.h"
#include "shell/settings_session.h"

namespace ve::channels {

namespace {

using platform::Variant;

// Text "0250" and the number 250 both give "250"; a missing key gives the default as text.
std::string ReadNumberText(const shell::SettingsSession& store, std::string_view key,
                           std::int32_t default_value) {
  return ReadWholeNumberText(store, kRuntimeSection, key, default_value);
}

}  // namespace

RuntimeSettings ReadRuntimeSettings(const shell::SettingsSession& store) {
  RuntimeSettings settings;
  settings.cycle = ReadNumberText(store, "cycle", 100);
  settings.idle = ReadNumberText(store, "idle", 10);
  settings.maxWriteEntries = ReadNumberText(store, "MaxWriteEntries", 500);
  settings.waitForDeviceEvent = ReadNumberText(store, "WaitForDeviceEvent", 0);
  // Any value but 0 counts as set, so a stored -1 does too, though writing turns it into 1.
  settings.readPictureDrivers =
      store.Read(kRuntimeSection, "ReadPictureDrivers", Variant(std::int16_t{0})).ToInt16() != 0;
  // A 32-bit default, so that a value beyond 16 bits keeps its low bits rather than reading as 0.
  settings.zidoVaruvo =
      store.Read(kRuntimeSection, "ZIDOvaruvo", Variant(std::int32_t{0})).ToInt32();
  return settings;
}

// A Write that throws ends the function, leaving the keys after it unwritten.
void WriteRuntimeSettings(const shell::SettingsSession& store, const RuntimeSettings& settings) {
  store.Write(kRuntimeSection, "cycle", Variant(settings.cycle));
  store.Write(kRuntimeSection, "idle", Variant(settings.idle));
  store.Write(kRuntimeSection, "MaxWriteEntries", Variant(settings.maxWriteEntries));
  store.Write(kRuntimeSection, "WaitForDeviceEvent", Variant(settings.waitForDeviceEvent));
  store.Write(kRuntimeSection, "ReadPictureDrivers",
              Variant(static_cast<std::int16_t>(settings.readPictureDrivers ? 1 : 0)));
  // The mask drops foreign bits: 13 & 7 stores 5.
  store.Write(kRuntimeSection, "ZIDOvaruvo",
              Variant(static_cast<std::int32_t>(settings.zidoVaruvo & kRuntimeManagerBits)));
}

}  // namespace ve::channels
