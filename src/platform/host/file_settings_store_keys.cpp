/*
 * Lists the keys of one section by reading and parsing the project's file on each call. An unknown
 * handle, an unreadable file or a missing section gives an empty list, and so does a
 * std::exception raised on the way.
 */
#include <exception>

#include "platform/host/atomic_file.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/text_encoding.h"

namespace ve::platform {

std::vector<std::string> FileSettingsStore::SectionKeys(std::int32_t handle,
                                                        std::string_view section) {
  std::vector<std::string> keys;
  try {
    const auto found = handles_.find(handle);
    if (found == handles_.end() || found->second.empty())
      return keys;
    const FileContent content = ReadWholeFile(found->second);
    if (!content.readable)
      return keys;
    // Like a read, a file that is no settings file holds no keys.
    for (const SettingsSection& stored : ParseSettingsFile(content.bytes).sections) {
      if (EqualsIgnoreCase(stored.name, section)) {
        for (const SettingsEntry& entry : stored.entries)
          keys.push_back(entry.key);
      }
    }
  } catch (const std::exception&) {
    // A throw inside the loop can leave some keys gathered; the caller gets no list cut short.
    keys.clear();
  }
  return keys;
}

}  // namespace ve::platform
