#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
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
  // it; an empty default gives the value in the kind it is stored in); the default for a missing
  // section or key, for a value that does not convert and for a handle that is not open. Never
  // fails.
  virtual Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
                       const Variant& default_value) = 0;
  // Stores a text, integer, truth value or date-time, creating the section and key when missing.
  // Raises a PlatformError for a handle that is not open or a store that cannot be written.
  virtual void Write(std::int32_t handle, std::string_view section, std::string_view key,
                     const Variant& value) = 0;
  // Removes the section with all its keys; a missing section is no error.
  virtual void DeleteSection(std::int32_t handle, std::string_view section) = 0;
  // The names of the section's keys in their stored order (read a value as it is stored with an
  // empty default); none for a missing section or a handle that is not open. A store that keeps
  // no such list raises a PlatformError, so that no caller takes it for an empty section.
  virtual std::vector<std::string> SectionKeys(std::int32_t /*handle*/,
                                               std::string_view /*section*/) {
    throw PlatformError(errors::kObjectDoesntSupport);
  }
};

}  // namespace ve::platform
