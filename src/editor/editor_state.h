#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_settings.h"

namespace ve::platform {
class Clipboard;
class Form;
class HostTools2;
class ProgramStarter;
class TextControl;
}  // namespace ve::platform

namespace ve::editor {

class FDOEditor;
class FSuchen;
class FErsetzen;
class SearchDialog;

// The user's own last search of the document (toolbar or dialogs): what a continued search
// goes on with. Searches the add-in makes for itself on the control are not recorded here.
struct UserSearch {
  bool valid = false;
  std::string text;
  int options = 0;
};

// The editor subsystem's share of the add-in's state (editor window, search flags, the
// editor's settings object). One instance per add-in, held by the add-in context.
struct EditorState {
  // The add-in's settings object, not owned; while none is set the editor works on
  // fallbackSettings.
  EditorSettings* gVarEditor = nullptr;
  MemoryEditorSettings fallbackSettings;
  EditorSettings& Settings() { return gVarEditor != nullptr ? *gVarEditor : fallbackSettings; }

  // The editor window, created at start-up; empty when never created or released.
  std::shared_ptr<FDOEditor> gfrmEditor;
  // The compile window, set by the first compile run.
  std::shared_ptr<platform::Form> gfrmCompiler;
  // The newest search and replace dialog (each opening makes a new one).
  std::shared_ptr<FSuchen> gfrmSuchen;
  std::shared_ptr<FErsetzen> gfrmErsetzen;
  // Every search or replace dialog made and not yet released, open or closed; the open ones
  // show the histories.
  std::vector<std::shared_ptr<SearchDialog>> searchDialogs;

  // True when the next toolbar or dialog search starts anew, false when it continues.
  bool gbNeueSuche = true;
  UserSearch lastSearch;

  // The editor window's handle after it was placed into the host window.
  long glEditorHwnd = 0;

  // The host's second utility component, created by the about box on first use.
  std::shared_ptr<platform::HostTools2> goTools2;

  // Makes the text control of a document or log window; unset: the portable buffer control.
  std::function<std::unique_ptr<platform::TextControl>(platform::Clipboard&)> MakeTextControl;

  // Starts the programs the editor runs (the OPC item browser); unset: the system's processes.
  std::shared_ptr<platform::ProgramStarter> programStarter;
};

}  // namespace ve::editor
