#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/settings_store.h"

namespace ve::platform {

// The content of one project's settings file: sections and their keys in the order in which they
// were first written.
struct SettingsEntry {
  std::string key;
  Variant value;
  bool operator==(const SettingsEntry&) const = default;
};

struct SettingsSection {
  std::string name;
  std::vector<SettingsEntry> entries;
  bool operator==(const SettingsSection&) const = default;
};

struct SettingsFileData {
  std::vector<SettingsSection> sections;
  bool operator==(const SettingsFileData&) const = default;
};

// Reads the bytes of a settings file (JSON, UTF-8; each value carries its kind: "text", "int16",
// "int32", "double", "bool" or "datetime", the last as ISO 8601 text "YYYY-MM-DDTHH:MM:SS").
// Never fails: bytes that are no settings file read as no sections and set `*corrupt`; entries
// that make no sense are skipped; names given twice (letter case ignored) are merged, the later
// value winning.
SettingsFileData ParseSettingsFile(std::string_view bytes, bool* corrupt = nullptr);
std::string SerializeSettingsFile(const SettingsFileData& data);

// The file name of a project's store: the name in lower case, every byte other than a letter,
// digit, "-", "_", "." or blank written as "%XX", a leading "." as "%2E", and ".json" appended; so
// no name reaches outside the folder and names differing only in letter case share a store.
std::string SettingsFileName(std::string_view project_name);

// The settings store kept as one file per project in one folder. Every call reads the file
// afresh and every change replaces it in one step, so nothing is lost when a caller never gets to
// Close. A corrupt file reads as empty and is kept beside as "<file>.corrupt" by the next change.
class FileSettingsStore final : public SettingsStore {
 public:
  // The folder of DefaultSettingsFolder() ($VE_SETTINGS_DIR or the user's configuration folder).
  FileSettingsStore();
  explicit FileSettingsStore(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path ProjectFile(std::string_view project_name) const;
  // Handles opened and not yet closed.
  std::size_t OpenHandleCount() const { return handles_.size(); }

  std::int32_t Open(std::string_view project_name) override;
  void Close(std::int32_t handle) override;
  Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
               const Variant& default_value) override;
  void Write(std::int32_t handle, std::string_view section, std::string_view key,
             const Variant& value) override;
  void DeleteSection(std::int32_t handle, std::string_view section) override;

 private:
  const std::filesystem::path& FileOf(std::int32_t handle) const;

  std::filesystem::path folder_;
  std::map<std::int32_t, std::filesystem::path> handles_;
  std::int32_t next_handle_ = 1;
};

}  // namespace ve::platform
