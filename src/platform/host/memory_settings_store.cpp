/*
 * A settings store that lives in memory but uses the file names, parser and serializer of the file
 * store. A handle leads to a file name and the file name to the data, so handles of the same
 * project see each other's changes at once, and the data outlives Close. Read and SectionKeys
 * answer an unknown handle with the default or an empty list; Write, DeleteSection and Close raise
 * an error.
 */
#include "platform/host/memory_settings_store.h"

#include <algorithm>
#include <limits>

#include "platform/error.h"
#include "platform/host/text_encoding.h"

namespace ve::platform {

// Replaces all that was held for the project, also for handles already open. Bytes that are no
// settings file leave it with no sections.
void MemorySettingsStore::Load(std::string_view project_name, std::string_view bytes) {
  files_[SettingsFileName(project_name)] = ParseSettingsFile(bytes);
}

std::string MemorySettingsStore::FileText(std::string_view project_name) const {
  auto found = files_.find(SettingsFileName(project_name));
  // An empty text means that nothing is held for the project at all.
  return found == files_.end() ? std::string() : SerializeSettingsFile(found->second);
}

std::int32_t MemorySettingsStore::Open(std::string_view project_name) {
  // Passes over numbers still in use and starts again at 1 after the largest one, so handles are
  // positive and no two open ones are equal.
  while (handles_.count(next_handle_) != 0 || next_handle_ <= 0) {
    next_handle_ = next_handle_ == std::numeric_limits<std::int32_t>::max() ? 1 : next_handle_ + 1;
  }
  std::int32_t handle = next_handle_;
  next_handle_ = handle == std::numeric_limits<std::int32_t>::max() ? 1 : handle + 1;
  handles_.emplace(handle, SettingsFileName(project_name));
  return handle;
}

void MemorySettingsStore::Close(std::int32_t handle) {
  if (handles_.erase(handle) == 0)
    throw PlatformError(errors::kBadFileNameOrNumber);
}

SettingsFileData& MemorySettingsStore::DataOf(std::int32_t handle) {
  auto found = handles_.find(handle);
  if (found == handles_.end())
    throw PlatformError(errors::kBadFileNameOrNumber);
  // Creates empty data at the first write to a project. Reading looks it up with find instead, so
  // that it adds nothing.
  return files_[found->second];
}

Variant MemorySettingsStore::Read(std::int32_t handle, std::string_view section,
                                  std::string_view key, const Variant& default_value) {
  auto open = handles_.find(handle);
  if (open == handles_.end())
    return default_value;
  // Open makes no data, so a project neither loaded nor written to has none yet.
  auto file = files_.find(open->second);
  if (file == files_.end())
    return default_value;
  const SettingsSection* stored = FindSettingsSection(file->second, section);
  if (stored == nullptr)
    return default_value;
  for (const SettingsEntry& entry : stored->entries) {
    // An entry kept in a kind the store does not know gives the default, too.
    if (EqualsIgnoreCase(entry.key, key))
      return entry.stored_kind.empty() ? entry.value.ConvertToTypeOf(default_value) : default_value;
  }
  return default_value;
}

void MemorySettingsStore::Write(std::int32_t handle, std::string_view section, std::string_view key,
                                const Variant& value) {
  SettingsFileData& data = DataOf(handle);  // an unknown handle is refused before the value
  PutSettingsEntry(data, section, key, StoredSettingsValue(value));
}

void MemorySettingsStore::DeleteSection(std::int32_t handle, std::string_view section) {
  auto open = handles_.find(handle);
  if (open == handles_.end())
    throw PlatformError(errors::kBadFileNameOrNumber);
  auto file = files_.find(open->second);
  if (file == files_.end())
    return;  // nothing stored
  // Only the section goes; the project's data stays, even without sections, so FileText still
  // serializes it.
  std::erase_if(file->second.sections,
                [&](const SettingsSection& s) { return EqualsIgnoreCase(s.name, section); });
}

std::vector<std::string> MemorySettingsStore::SectionKeys(std::int32_t handle,
                                                          std::string_view section) {
  std::vector<std::string> keys;
  auto open = handles_.find(handle);
  if (open == handles_.end())
    return keys;
  auto file = files_.find(open->second);
  if (file == files_.end())
    return keys;
  if (const SettingsSection* stored = FindSettingsSection(file->second, section)) {
    // Keys come in stored order and spelling. Those of an unknown kind are listed too, although
    // Read gives the default for them.
    for (const SettingsEntry& entry : stored->entries)
      keys.push_back(entry.key);
  }
  return keys;
}

}  // namespace ve::platform
