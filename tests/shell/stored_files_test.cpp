// Registry hives and settings files that the add-in's start-up and shut-down meet in a state of
// another program's making: nothing in them is lost, whether the add-in can read them or not.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/registry.h"
#include "shell/studio_paths.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

namespace fs = std::filesystem;
using platform::RegistryHiveData;
using platform::RegistryKeyData;
using platform::RegistryValue;
using platform::SettingsFileData;
using platform::Variant;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << file;
}

fs::path Beside(const fs::path& file, const std::string& suffix) {
  return fs::path(file.string() + suffix);
}

enum class StoredFile { kUserHive, kMachineHive, kSettings };

const std::string kDeep = std::string(1000000, '[') + std::string(1000000, ']');

// A driver key with values of the types the registry keeps without writing them itself.
const RegistryKeyData kDriverKey{
    "Software\\Maker\\Drivers\\Sim32",
    {{"Name", platform::kRegSz, Variant("Simulation")},
     {"Path", platform::kRegExpandSz, Variant("%Drivers%\\Sim"), "\"%Drivers%\\\\Sim\""},
     {"Key", 3, Variant(), "[222,173,190,239]"},
     {"Ports", 7, Variant(), "[\"COM1\",\"COM2\"]"},
     {"Serial", platform::kRegQword, Variant(4294967296.0), "4294967296"}}};

struct StoredFileCase {
  const char* name;
  StoredFile file;
  // The file's content; with `extend`, these are the sections or keys added to what the host
  // wrote there itself.
  std::string bytes;
  bool extend = false;
  // Set aside as a copy (its bytes kept exactly) rather than read and kept in place.
  bool set_aside = false;
  // The bytes of a copy that an earlier start set aside.
  std::optional<std::string> earlier_copy{};
};

class StoredFilesTest : public testing::TestWithParam<StoredFileCase> {
 protected:
  fs::path File() {
    switch (GetParam().file) {
      case StoredFile::kUserHive:
        return host_.Registry().HiveFile(platform::kHkeyCurrentUser);
      case StoredFile::kMachineHive:
        return host_.Registry().HiveFile(platform::kHkeyLocalMachine);
      case StoredFile::kSettings:
        return host_.SettingsStore().ProjectFile("Demo");
    }
    return {};
  }

  // What the host wrote there, with the case's additions.
  std::string Extended(const fs::path& file) {
    const std::string current = ReadBytes(file);
    if (GetParam().file == StoredFile::kSettings) {
      SettingsFileData data = platform::ParseSettingsFile(current);
      SettingsFileData more = platform::ParseSettingsFile(GetParam().bytes);
      data.sections.insert(data.sections.end(), more.sections.begin(), more.sections.end());
      return platform::SerializeSettingsFile(data);
    }
    RegistryHiveData hive = platform::ParseRegistryFile(current);
    hive.keys.push_back(kDriverKey);
    return platform::SerializeRegistryFile(hive);
  }

  test::HeadlessHost host_;
};

TEST_P(StoredFilesTest, StartAndShutDownKeepEveryByte) {
  const StoredFileCase& c = GetParam();
  host_.RegisterProject("Demo");
  host_.ConfigureChannel("Demo", 1, "Sim.Server.1", true);
  std::ofstream(host_.ProjectFolder("Demo") / "Demo.dxt", std::ios::binary)
      << "$S0 K1 \"\" 0 \"\" 1 #\r\n";
  const fs::path file = File();
  const std::string bytes = c.extend ? Extended(file) : c.bytes;
  WriteBytes(file, bytes);
  if (c.earlier_copy)
    WriteBytes(Beside(file, ".corrupt"), *c.earlier_copy);
  // The studio itself writes to its machine hive before it starts the add-in.
  host_.SetLanguage(1031);

  // A machine hive read as empty names no installation folder: the add-in says so and goes on.
  host_.Runtime().SetLenient(true);
  host_.Start("Demo");
  host_.DblClick("VAREditor");
  host_.Terminate();
  host_.Release();

  if (c.set_aside) {
    const fs::path copy = Beside(file, c.earlier_copy ? ".corrupt.2" : ".corrupt");
    ASSERT_TRUE(fs::exists(copy)) << copy;
    EXPECT_TRUE(ReadBytes(copy) == bytes) << "the copy's bytes differ from the file's";
    if (c.earlier_copy) {
      EXPECT_EQ(ReadBytes(Beside(file, ".corrupt")), *c.earlier_copy);
    }
    EXPECT_FALSE(fs::exists(Beside(file, c.earlier_copy ? ".corrupt.3" : ".corrupt.2")));
    // What was written since reads as the file of a known layout.
    bool corrupt = true;
    if (c.file == StoredFile::kSettings)
      platform::ParseSettingsFile(ReadBytes(file), &corrupt);
    else
      platform::ParseRegistryFile(ReadBytes(file), &corrupt);
    EXPECT_FALSE(corrupt);
    return;
  }

  EXPECT_FALSE(fs::exists(Beside(file, ".corrupt")));
  const std::string after = ReadBytes(file);
  bool corrupt = true;
  if (c.file == StoredFile::kSettings) {
    SettingsFileData kept = platform::ParseSettingsFile(after, &corrupt);
    ASSERT_FALSE(corrupt);
    for (const platform::SettingsSection& section : platform::ParseSettingsFile(c.bytes).sections) {
      auto found = std::find_if(kept.sections.begin(), kept.sections.end(),
                                [&](const auto& s) { return s.name == section.name; });
      ASSERT_NE(found, kept.sections.end()) << section.name;
      EXPECT_EQ(found->entries, section.entries) << section.name;
    }
    // The add-in wrote its own key beside them.
    auto global = std::find_if(kept.sections.begin(), kept.sections.end(),
                               [](const auto& s) { return s.name == "Global"; });
    EXPECT_NE(global, kept.sections.end());
  } else {
    RegistryHiveData kept = platform::ParseRegistryFile(after, &corrupt);
    ASSERT_FALSE(corrupt);
    auto found = std::find_if(kept.keys.begin(), kept.keys.end(),
                              [](const auto& k) { return k.path == kDriverKey.path; });
    ASSERT_NE(found, kept.keys.end());
    EXPECT_EQ(found->values, kDriverKey.values);
  }
}

const char* const kOtherKindsSettings = R"({"sections": [
    {"name": "Vendor", "entries": [
      {"key": "Colour", "type": "colour", "value": {"r": 12, "g": 34, "b": 56}},
      {"key": "Window", "type": "rectangle", "value": [0, 0, 640, 480]},
      {"key": "Cycle", "type": "int16", "value": 250}]}]})";

INSTANTIATE_TEST_SUITE_P(
    Table, StoredFilesTest,
    testing::Values(
        StoredFileCase{"MachineHiveOfOtherValueTypes", StoredFile::kMachineHive, "", true},
        StoredFileCase{"UserHiveOfOtherValueTypes", StoredFile::kUserHive, "", true},
        StoredFileCase{"SettingsOfOtherKinds", StoredFile::kSettings, kOtherKindsSettings, true},
        StoredFileCase{"MachineHiveKeysUnderAnotherMember", StoredFile::kMachineHive,
                       R"({"format": "ve-registry", "version": 1, "hive": {"keys": [
                           {"path": "Software\\Maker\\Drivers\\Sim32", "values": [
                             {"name": "Name", "type": 1, "data": "Simulation"}]}]}})",
                       false, true},
        StoredFileCase{"UserHiveOfALaterVersion", StoredFile::kUserHive,
                       R"({"format": "ve-registry", "version": 2, "keys": []})", false, true},
        StoredFileCase{"SettingsUnderAnotherMember", StoredFile::kSettings,
                       R"({"projects": {"Demo": {"sections": [{"name": "Device1"}]}}})", false,
                       true},
        StoredFileCase{"SettingsWithANonsenseEntry", StoredFile::kSettings,
                       R"({"sections": [{"name": "Device1", "entries": [
                           {"key": "ProgID", "type": "text", "value": "Sim.Server.1"},
                           {"key": "OPCServer", "type": "bool", "value": "yes"}]}]})",
                       false, true},
        StoredFileCase{"UserHiveCorruptTwice", StoredFile::kUserHive, "{ second", false, true,
                       "{ first"},
        StoredFileCase{"SettingsCorruptTwice", StoredFile::kSettings, "second\x01", false, true,
                       "first\x02"},
        StoredFileCase{"SettingsNestedDeeply", StoredFile::kSettings,
                       R"({"sections": [{"name": "Device1", "entries": [
                           {"key": "Deep", "type": "other", "value": )" +
                           kDeep + "}]}]}",
                       false, true},
        StoredFileCase{"UserHiveNestedDeeply", StoredFile::kUserHive,
                       R"({"keys": [{"path": "K", "values": [{"name": "n", "type": 3, "data": )" +
                           kDeep + "}]}]}",
                       false, true}),
    [](const testing::TestParamInfo<StoredFileCase>& param) { return param.param.name; });

// A settings file nested too deeply gives the defaults: no channel node. The same file with a
// shallow value shows the channel.
TEST(StoredFilesDefaultsTest, ASettingsFileNestedDeeplyReadsAsNoChannels) {
  for (const std::string& value : {std::string("[[1]]"), kDeep}) {
    test::HeadlessHost host;
    host.RegisterProject("Demo");
    WriteBytes(host.SettingsStore().ProjectFile("Demo"),
               R"({"sections": [{"name": "Device1", "entries": [
                   {"key": "ProgID", "type": "text", "value": "Sim.Server.1"},
                   {"key": "OPCServer", "type": "bool", "value": true},
                   {"key": "Layout", "type": "other", "value": )" +
                   value + "}]}]}");
    host.Start("Demo");
    EXPECT_EQ(host.Tree().FindNode("VARChannel1") != nullptr, value.size() < 10);
    EXPECT_NE(host.Tree().FindNode("VAREditor"), nullptr);
    host.Terminate();
  }
}

}  // namespace
}  // namespace ve::shell
