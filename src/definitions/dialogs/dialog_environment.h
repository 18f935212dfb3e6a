#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ve::platform {
class FormsRuntime;
}

namespace ve::definitions::dialogs {

// What the object dialogs and the new-object chooser take from the rest of the add-in. The
// functions are asked each time a dialog loads or writes, so they always see the current
// settings; an empty function gives the value named beside it.
struct DialogEnvironment {
  // Where the dialogs are shown and their messages appear; required.
  platform::FormsRuntime* runtime = nullptr;
  // The studio's language id (gLCID). Empty: German (1031).
  std::function<std::int32_t()> language;
  // The editor setting ObjectFormat: 0 multi-line formatted, 1 single line, 2 multi-line
  // unformatted. Empty: 1.
  std::function<int()> objectFormat;
  // The editor window's interface preset mnInterface: an interface item index (0 to 5) that the
  // dialogs with an interface field show and do not let the user change, or -1 for none.
  // Empty: -1.
  std::function<int()> editorInterface;
  // The project's folder (gsProjektPfad), where the recipe control files are kept. Empty: no
  // folder is known.
  std::function<std::string()> projectFolder = {};

  std::int32_t Language() const { return language ? language() : 1031; }
  int ObjectFormat() const { return objectFormat ? objectFormat() : 1; }
  int EditorInterface() const { return editorInterface ? editorInterface() : -1; }
  std::string ProjectFolder() const { return projectFolder ? projectFolder() : std::string(); }
};

}  // namespace ve::definitions::dialogs
