// Listing the keys of a settings store section.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/host/file_settings_store.h"
#include "platform_host/temp_folder.h"

namespace ve::platform {
namespace {

using Keys = std::vector<std::string>;

TEST(SettingsSectionKeys, AreTheStoredNamesInTheirOrderAndValuesReadAsStored) {
  test::TempFolder folder;
  FileSettingsStore store(folder.path());
  const std::int32_t handle = store.Open("Demo");
  EXPECT_EQ(store.SectionKeys(handle, "Device1"), Keys{});  // no file yet
  store.Write(handle, "Device1", "ProgID", Variant("SIMU"));
  store.Write(handle, "Device1", "Baud", Variant(std::int32_t{70000}));
  store.Write(handle, "Device2", "ProgID", Variant("Other"));
  // Section and key names match without regard to case, so this replaces 70000 by 9600 and adds no
  // second key. The list below keeps the first spelling, Baud, and its place after ProgID.
  store.Write(handle, "device1", "baud", Variant(std::int32_t{9600}));
  EXPECT_EQ(store.SectionKeys(handle, "DEVICE1"), (Keys{"ProgID", "Baud"}));
  EXPECT_EQ(store.Read(handle, "Device1", "Baud", Variant()), Variant(std::int32_t{9600}));
  EXPECT_EQ(store.SectionKeys(handle, "Device3"), Keys{});
  store.DeleteSection(handle, "Device1");
  EXPECT_EQ(store.SectionKeys(handle, "Device1"), Keys{});
  store.Close(handle);
  // Device2 still holds ProgID, since only Device1 was deleted. The empty list comes from the
  // closed handle, which raises no error.
  EXPECT_EQ(store.SectionKeys(handle, "Device2"), Keys{});  // closed handle
}

TEST(SettingsSectionKeys, OfAFileThatIsNoSettingsFileAreNone) {
  test::TempFolder folder;
  FileSettingsStore store(folder.path());
  // The broken file is in place before the store opens the project. Opening still gives a handle,
  // and the unreadable content counts as having no keys.
  test::WriteBytes(store.ProjectFile("Demo"), "{ not json");
  const std::int32_t handle = store.Open("Demo");
  EXPECT_EQ(store.SectionKeys(handle, "Device1"), Keys{});
  store.Close(handle);
}

// A store that keeps no list of its keys says so rather than reporting an empty section.
TEST(SettingsSectionKeys, AStoreWithoutAListRaises) {
  // Overrides the other calls but not SectionKeys, so the call below runs the version in the
  // SettingsStore base class, which raises.
  class NoList final : public SettingsStore {
   public:
    std::int32_t Open(std::string_view) override { return 1; }
    void Close(std::int32_t) override {}
    Variant Read(std::int32_t, std::string_view, std::string_view,
                 const Variant& default_value) override {
      return default_value;
    }
    void Write(std::int32_t, std::string_view, std::string_view, const Variant&) override {}
    void DeleteSection(std::int32_t, std::string_view) override {}
  } store;
  // Catching the error by hand lets the test check its number; EXPECT_THROW would check only the
  // type.
  try {
    store.SectionKeys(1, "Device1");
    ADD_FAILURE() << "no error raised";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), errors::kObjectDoesntSupport);
  }
}

}  // namespace
}  // namespace ve::platform
