#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/registry.h"

namespace ve::platform {

// The content of one hive file: its keys (full paths without the root) with their values, both
// in the order in which they were first written.
struct RegistryKeyData {
  std::string path;
  std::vector<RegistryValue> values;
  bool operator==(const RegistryKeyData&) const = default;
};

struct RegistryHiveData {
  std::vector<RegistryKeyData> keys;
  bool operator==(const RegistryHiveData&) const = default;
};

// "A\\\\B\\" and "\\A\\B" are the key "A\\B": empty parts are dropped.
std::string CanonicalKeyPath(std::string_view key);

// Reads the bytes of a hive file (JSON, UTF-8). Never fails: bytes that are no hive file, or hold
// anything the reader does not know (another layout, an entry that makes no sense), read as an
// empty hive and set `*corrupt`. Values of any type are kept: those of types other than kRegSz
// and kRegDword as stored (RegistryValue::stored), written back unchanged. Keys and values named
// twice (letter case ignored) are merged, the later data winning.
RegistryHiveData ParseRegistryFile(std::string_view bytes, bool* corrupt = nullptr);
std::string SerializeRegistryFile(const RegistryHiveData& hive);

// The registry kept in two files, HKEY_CURRENT_USER.json and HKEY_LOCAL_MACHINE.json, of one
// folder. Every call reads the file afresh, so several instances and programs see each other's
// writes; a write replaces the file in one step. A corrupt file reads as empty and is kept beside
// as "<file>.corrupt" (".corrupt.2", ... when there is one already) when the next write replaces
// it.
class FileRegistry final : public Registry {
 public:
  // The folder of DefaultRegistryFolder() ($VE_REGISTRY_DIR or the user's configuration folder).
  FileRegistry();
  explicit FileRegistry(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  // The file of a hive; empty for a hive number that is not one of the two.
  std::filesystem::path HiveFile(std::uint32_t hive) const;

  Variant ReadValue(std::uint32_t hive, std::string_view key, std::string_view value_name,
                    const Variant& default_value) override;
  void WriteValue(std::uint32_t hive, std::string_view key, const Variant& value_name,
                  const Variant& value, std::int32_t type) override;
  std::vector<RegistryValue> ReadAllValues(std::uint32_t hive, std::string_view key) override;
  void DeleteKey(std::uint32_t hive, std::string_view key) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace ve::platform
