#include "shell/settings_session.h"

#include "platform/error.h"

namespace ve::shell {

namespace {
constexpr std::int32_t kObjectNotSet = 91;
}

platform::SettingsStore& SettingsSession::Require(platform::SettingsStore* store) {
  if (store == nullptr) {
    throw platform::PlatformError(kObjectNotSet, "Object variable or With block variable not set");
  }
  return *store;
}

SettingsSession::SettingsSession(platform::SettingsStore* store, std::string_view project_name)
    : store_(Require(store)), handle_(store_.Open(project_name)) {}

SettingsSession::~SettingsSession() {
  if (open_) {
    try {
      store_.Close(handle_);
    } catch (const std::exception&) {
      // Already on an error path or ending; the first error is the one reported.
    }
  }
}

void SettingsSession::Close() {
  open_ = false;
  store_.Close(handle_);
}

}  // namespace ve::shell
