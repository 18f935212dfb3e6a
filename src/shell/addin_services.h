#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ve::platform {
class Clipboard;
class ComponentRegistry;
class FormsRuntime;
class SettingsStore;
class TextControl;
class Tools;
}  // namespace ve::platform

namespace ve::shell {

// What the host program hands the add-in when it creates it: the screen the add-in's windows
// live on and the factories of the outside components the add-in creates itself (our stand-in
// for creating COM components by name). An empty factory takes the Linux implementation.
struct AddInServices {
  // The forms runtime of the host's screen; required, not owned.
  platform::FormsRuntime* runtime = nullptr;
  // The tools component with its registry functions (default: LinuxTools on the user's
  // registry files).
  std::function<std::unique_ptr<platform::Tools>()> create_tools;
  // The project settings store (default: FileSettingsStore in the user's settings folder). A
  // factory that gives nothing is reported to the user; one that throws fails the start.
  std::function<std::unique_ptr<platform::SettingsStore>()> create_settings_store;
  // The outside components by programmatic id (the database compiler, the compile
  // notifier); not owned. nullptr: the host offers none.
  platform::ComponentRegistry* components = nullptr;
  // The user's documents folder (default: UserDocumentsFolder()); empty when unknown.
  std::function<std::string()> documents_folder;
  // The text control of the editor's document and of the logs, on the given clipboard
  // (default, or when it gives nothing: the portable buffer control).
  std::function<std::unique_ptr<platform::TextControl>(platform::Clipboard&)> create_text_control;
};

// The services with every empty factory replaced by the Linux implementation.
AddInServices WithDefaults(AddInServices services);

}  // namespace ve::shell
