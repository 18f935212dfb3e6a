#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/file_settings_store.h"
#include "platform/host/settings_store.h"

namespace ve::platform {

// The settings store kept in memory: what FileSettingsStore keeps in one folder's files, held as
// the files' contents instead. Projects share a store when their file names would be the same.
// It reads and writes as the file store does on a folder that no other program writes, without
// touching the disk, for runs where files would only cost time (fuzz targets).
class MemorySettingsStore final : public SettingsStore {
 public:
  // Gives the project's store what the bytes of its settings file hold, read as the file store
  // reads a file: a corrupt file holds nothing.
  void Load(std::string_view project_name, std::string_view bytes);
  // The project's store as its settings file would hold it; empty when nothing was stored.
  std::string FileText(std::string_view project_name) const;
  // Forgets every project's store; open handles stay open.
  void Clear() { files_.clear(); }
  // Handles opened and not yet closed.
  std::size_t OpenHandleCount() const { return handles_.size(); }

  std::int32_t Open(std::string_view project_name) override;
  void Close(std::int32_t handle) override;
  Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
               const Variant& default_value) override;
  void Write(std::int32_t handle, std::string_view section, std::string_view key,
             const Variant& value) override;
  void DeleteSection(std::int32_t handle, std::string_view section) override;
  std::vector<std::string> SectionKeys(std::int32_t handle, std::string_view section) override;

 private:
  SettingsFileData& DataOf(std::int32_t handle);

  // By file name, as the file store finds a project's file.
  std::map<std::string, SettingsFileData> files_;
  std::map<std::int32_t, std::string> handles_;
  std::int32_t next_handle_ = 1;
};

}  // namespace ve::platform
