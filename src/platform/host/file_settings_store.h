#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/settings_store.h"

namespace ve::platform {

// The content of one project's settings file: sections and their keys in the order in which they
// were first written.
// An entry of a kind the store does not know keeps its kind and value as stored (`stored_kind`
// is then not empty, `stored_value` is its JSON text) and is written back unchanged; its `value`
// is empty and reads give the default.
struct SettingsEntry {
  std::string key;
  Variant value;
  std::string stored_kind{};
  std::string stored_value{};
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
// Never fails: bytes that are no settings file, or hold anything the reader does not know
// (another layout, an entry that makes no sense), read as no sections and set `*corrupt`; an
// entry of an unknown kind is kept as stored; names given twice (letter case ignored) are merged,
// the later value winning.
SettingsFileData ParseSettingsFile(std::string_view bytes, bool* corrupt = nullptr);
std::string SerializeSettingsFile(const SettingsFileData& data);

// The section of that name (letter case ignored), or nullptr.
SettingsSection* FindSettingsSection(SettingsFileData& data, std::string_view name);
// Writes a value as a store keeps it: a key written again keeps its place and its first spelling
// (and is no longer of an unknown kind); a new section or key goes last.
void PutSettingsEntry(SettingsFileData& data, std::string_view section, std::string_view key,
                      Variant stored);
// What a store keeps of a written value: the empty value as the empty text; a number that no file
// can hold is refused.
Variant StoredSettingsValue(const Variant& value);

// The file name of a project's store: the name in lower case, every byte other than a letter,
// digit, "-", "_", "." or blank written as "%XX", a leading "." as "%2E", and ".json" appended; so
// no name reaches outside the folder and names differing only in letter case share a store.
std::string SettingsFileName(std::string_view project_name);

// The settings store kept as one file per project in one folder. A handle reads its file once,
// at its first use, and serves reads from memory; handles of the same file in one store share
// what was read. A change takes the folder's lock, reads the file again only when another program
// has replaced it since, and replaces it in one step, so nothing is lost when a caller never gets
// to Close. A corrupt file reads as empty and is kept beside as "<file>.corrupt" (".corrupt.2",
// ... when there is one already) by the next change.
class FileSettingsStore final : public SettingsStore {
 public:
  // The folder of DefaultSettingsFolder() ($VE_SETTINGS_DIR or the user's configuration folder).
  FileSettingsStore();
  explicit FileSettingsStore(std::filesystem::path folder);
  ~FileSettingsStore() override;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path ProjectFile(std::string_view project_name) const;
  // Handles opened and not yet closed.
  std::size_t OpenHandleCount() const { return handles_.size(); }
  // How often a file was read and parsed since the store was made.
  std::size_t ParseCount() const { return parse_count_; }

  std::int32_t Open(std::string_view project_name) override;
  void Close(std::int32_t handle) override;
  Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
               const Variant& default_value) override;
  void Write(std::int32_t handle, std::string_view section, std::string_view key,
             const Variant& value) override;
  void DeleteSection(std::int32_t handle, std::string_view section) override;
  std::vector<std::string> SectionKeys(std::int32_t handle, std::string_view section) override;

 private:
  struct Contents;
  struct Handle {
    std::filesystem::path file;
    bool used = false;  // the file was looked at for this handle
  };

  Handle& HandleOf(std::int32_t handle);
  // What the handle's file holds, read at the handle's first use unless another handle of the
  // file read it and the file is unchanged since.
  Contents& Loaded(Handle& handle);
  // The same, read again when another program replaced the file, for a change under the
  // folder's lock; raises a PlatformError for a file that exists but cannot be read.
  Contents& ForChange(Handle& handle);
  void Load(Contents& contents, const std::filesystem::path& file);
  void Replace(Contents& contents, const std::filesystem::path& file, SettingsFileData data);

  std::filesystem::path folder_;
  std::map<std::int32_t, Handle> handles_;
  // What each file with open handles holds.
  std::map<std::filesystem::path, std::unique_ptr<Contents>> files_;
  std::int32_t next_handle_ = 1;
  std::size_t parse_count_ = 0;
};

}  // namespace ve::platform
