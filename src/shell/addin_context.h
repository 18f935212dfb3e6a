#pragma once

#include <cstdint>
#include <string>

#include "definitions/definition_exchange.h"
#include "definitions/type_table.h"
#include "editor/editor_state.h"

namespace ve::platform {
class FormsRuntime;
class ProjectTree;
class Registry;
class SettingsStore;
class Tools;
}  // namespace ve::platform

namespace ve::shell {

// Everything one add-in instance shares between its subsystems. Connect owns it and hands it
// by reference to the code it calls, so that several add-ins can live side by side (tests).
struct AddInContext {
  // Host components and the screen, not owned.
  platform::Registry* registry = nullptr;
  platform::SettingsStore* settings = nullptr;
  platform::Tools* tools = nullptr;
  platform::ProjectTree* tree = nullptr;
  platform::FormsRuntime* runtime = nullptr;

  // Studio paths, read once at start-up.
  std::int32_t gLCID = 1031;
  std::string gsInstallPath;
  std::string gsMainDir;
  std::string gsCommonDir;

  std::string gsProjektName;
  std::string gsProjektPfad;

  definitions::DefinitionExchange exchange;
  definitions::TypeTable types;
  editor::EditorState editor;
};

}  // namespace ve::shell
