#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/variant.h"

namespace ve::platform {

// The host's project settings store: named values in named sections, one store per project.
// Section and key names compare without regard to letter case.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // A handle that addresses the project's store until Close.
  virtual std::int32_t Open(std::string_view project_name) = 0;
  // Releases the handle; raises a PlatformError for a handle that is not open.
  virtual void Close(std::int32_t handle) = 0;
  // The value in the type of `default_value` (a text or a 16-bit integer as the add-in passes
  // it); the default for a missing section or key, for a value that does not convert and for a
  // handle that is not open. Never fails.
  virtual Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
                       const Variant& default_value) = 0;
  // Stores a text, integer, truth value or date-time, creating the section and key when missing.
  // Raises a PlatformError for a handle that is not open or a store that cannot be written.
  virtual void Write(std::int32_t handle, std::string_view section, std::string_view key,
                     const Variant& value) = 0;
  // Removes the section with all its keys; a missing section is no error.
  virtual void DeleteSection(std::int32_t handle, std::string_view section) = 0;
};

}  // namespace ve::platform
