/*
 * Fills in missing factories for the tools, settings store and documents folder, so callers can
 * invoke those three without a check. Factories already set are kept; create_text_control may stay
 * empty.
 */
#include "shell/addin_services.h"

#include "platform/host/file_settings_store.h"
#include "platform/host/linux_tools.h"
#include "shell/documents_folder.h"

namespace ve::shell {

AddInServices WithDefaults(AddInServices services) {
  if (!services.create_tools) {
    services.create_tools = [] { return std::make_unique<platform::LinuxTools>(); };
  }
  if (!services.create_settings_store) {
    services.create_settings_store = [] { return std::make_unique<platform::FileSettingsStore>(); };
  }
  if (!services.documents_folder) {
    services.documents_folder = [] { return UserDocumentsFolder(); };
  }
  return services;
}

}  // namespace ve::shell
