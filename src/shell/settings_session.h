#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/settings_store.h"

namespace ve::shell {

// One Open of the project settings store, closed on every path: by Close, which reports a
// failing close, or else when the session ends, errors included.
class SettingsSession {
 public:
  // Opens the project's store; a missing store (nullptr) raises a PlatformError, as a call on
  // an object that was never made does.
  SettingsSession(platform::SettingsStore* store, std::string_view project_name);
  ~SettingsSession();
  SettingsSession(const SettingsSession&) = delete;
  SettingsSession& operator=(const SettingsSession&) = delete;

  platform::SettingsStore& Store() const { return store_; }
  std::int32_t Handle() const { return handle_; }

  platform::Variant Read(std::string_view section, std::string_view key,
                         const platform::Variant& default_value) const {
    return store_.Read(handle_, section, key, default_value);
  }
  void Write(std::string_view section, std::string_view key, const platform::Variant& value) const {
    store_.Write(handle_, section, key, value);
  }
  void DeleteSection(std::string_view section) const { store_.DeleteSection(handle_, section); }
  std::vector<std::string> SectionKeys(std::string_view section) const {
    return store_.SectionKeys(handle_, section);
  }

  void Close();

 private:
  static platform::SettingsStore& Require(platform::SettingsStore* store);

  platform::SettingsStore& store_;
  std::int32_t handle_;
  bool open_ = true;
};

}  // namespace ve::shell
