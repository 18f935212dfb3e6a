#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "channels/channel_name.h"
#include "channels/device_dialog.h"
#include "components/device_browser/device_browser_stand_in.h"
#include "platform/headless/form_driver.h"
#include "platform/host/atomic_file.h"
#include "platform/host/file_settings_store.h"
#include "support/headless_host.h"

namespace ve::channels {

using platform::Variant;
using Entries = std::vector<platform::SettingsEntry>;

// The studio with the project "Demo" and the device browser stand-in, whose catalogue a test
// fills. Every modal form and message box a test causes must be scripted.
class ChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.RegisterProject("Demo");
    components::RegisterDeviceBrowser(host.Components(), host.Runtime(), catalogue);
  }
  void TearDown() override { host.Runtime().Verify(); }

  platform::HeadlessRuntime& Runtime() { return host.Runtime(); }

  // Writes one key of a channel section, as another tool might have.
  void Write(int n, const std::string& key, const Variant& value) {
    platform::FileSettingsStore& store = host.SettingsStore();
    const std::int32_t handle = store.Open("Demo");
    store.Write(handle, ChannelSectionName(n), key, value);
    store.Close(handle);
  }

  // The keys of a channel section in their order, with the kinds of their values; empty when
  // the section does not exist.
  Entries Section(int n) {
    const platform::FileContent file =
        platform::ReadWholeFile(host.SettingsStore().ProjectFile("Demo"));
    for (const platform::SettingsSection& section :
         platform::ParseSettingsFile(file.bytes).sections) {
      if (section.name == ChannelSectionName(n)) {
        return section.entries;
      }
    }
    return {};
  }

  std::string StoreBytes() {
    return platform::ReadWholeFile(host.SettingsStore().ProjectFile("Demo")).bytes;
  }

  // ShowConfig on a started add-in, with the script for the dialog.
  std::int16_t ShowConfig(std::int16_t universal, bool opc, std::string& prog_id,
                          platform::HeadlessRuntime::Script script) {
    if (!host.Created()) {
      host.Start("Demo");
    }
    Runtime().OnModal("FDevice", std::move(script));
    return ShowChannelProperties(host.Context(), "Demo", universal, opc, prog_id);
  }

  test::HeadlessHost host;
  std::shared_ptr<components::DeviceCatalogue> catalogue =
      std::make_shared<components::DeviceCatalogue>();
};

// The items of a combo box.
inline std::vector<std::string> Items(const platform::ComboBox& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.ListCount(); ++i) {
    items.push_back(combo.List(i));
  }
  return items;
}

inline platform::SettingsEntry Entry(const char* key, Variant value) {
  return platform::SettingsEntry{key, std::move(value)};
}

inline Variant Int16(int value) {
  return Variant(static_cast<std::int16_t>(value));
}

}  // namespace ve::channels
