#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "definitions/definition_exchange.h"
#include "definitions/type_table.h"
#include "editor/editor_state.h"
#include "platform/host/settings_store.h"
#include "platform/host/tools.h"
#include "shell/addin_calls.h"
#include "shell/addin_services.h"

namespace ve::platform {
class FormsRuntime;
}  // namespace ve::platform

namespace ve::shell {

class CVarEditor;

// Everything one add-in instance shares between its subsystems: the add-in's globals, as
// members. Connect owns it and hands it by reference to the code it calls, so that several
// add-ins can live side by side (tests). The host's tree object is reached through
// Connect::AddIn().
struct AddInContext {
  AddInContext();
  ~AddInContext();
  AddInContext(const AddInContext&) = delete;
  AddInContext& operator=(const AddInContext&) = delete;

  AddInServices services;
  // The calls into the other subsystems; a test may replace single ones to watch them.
  SubsystemCalls calls;

  // The screen, not owned.
  platform::FormsRuntime* runtime = nullptr;
  // The tools component (registry, folders, files) and the project settings store, for use;
  // they point to goTools and goSettingsStore. settings is nullptr when no store was obtained
  // (the user was told at start-up).
  platform::Tools* tools = nullptr;
  platform::SettingsStore* settings = nullptr;
  // Their owners: made by the constructor of Connect (CreateSettingsStore), kept to the end.
  std::unique_ptr<platform::Tools> goTools;
  std::unique_ptr<platform::SettingsStore> goSettingsStore;

  // Studio paths, read once at start-up by InitStudioPaths.
  std::int32_t gLCID = 1031;
  std::string gsInstallPath;
  std::string gsMainDir;
  std::string gsCommonDir;

  // Project identity, set by Connect::Initialize: the name without folder and extension and
  // the project's folder.
  std::string gsProjektName;
  std::string gsProjektPfad;

  // The editor settings object, from the creation of Connect to Terminate; the editor sees it
  // as editor.gVarEditor.
  std::unique_ptr<CVarEditor> gVarEditor;

  definitions::DefinitionExchange exchange;
  definitions::TypeTable types;
  editor::EditorState editor;
};

}  // namespace ve::shell
