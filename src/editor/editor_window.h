#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "editor/document/printable_window.h"
#include "platform/forms/form.h"

namespace ve::platform {
class TextControl;
class ToolBar;
class Tool;
}  // namespace ve::platform

namespace ve::shell {
class Connect;
struct AddInContext;
}  // namespace ve::shell

namespace ve::editor {

// Names of the editor's toolbar and its tools.
inline constexpr const char* kToolBarName = "ActiveBar1";
inline constexpr const char* kStandardBand = "cbrStandard";
inline constexpr const char* kSearchCombo = "cboSearch";

// The editor window: the project's definition document in a text control, the menu bar and
// the toolbar from which every command of the definition editor starts. One instance per
// add-in (gfrmEditor); modeless; hidden by its close box, unloaded by "Beenden" and at
// shut-down. It keeps no record of changes: it saves the document whenever it is opened again,
// closed, unloaded or saved by command.
class FDOEditor : public platform::Form, public PrintableWindow {
 public:
  explicit FDOEditor(shell::AddInContext& ctx);
  ~FDOEditor() override;

  platform::TextControl& txtDokument() override { return *document_; }

  // Interface preset for the object dialogs: >= 0 presets and locks their interface field,
  // -1 none.
  std::int16_t mnInterface = -1;
  // The add-in's Connect object, passed to the channel commands; not owned.
  shell::Connect* mConnect = nullptr;

  // Saves an open document, loads <project folder>/<project>.dxt and shows the window.
  void ShowEditor(std::int16_t Interface);
  // Applies the editor font of the settings to the whole document.
  void SetzeFont();
  // Fits the channel menu entries to the selected tree node: the new-channel entries for the
  // root node (Channel false), the channel entries for a channel node.
  void SetMenu(bool& Channel);

  // Whether the document has been loaded and is to be saved before it is loaded again or the
  // window closes.
  bool DokumentOffen() const { return mbDokumentOffen; }
  platform::ToolBar& ActiveBar1() const;
  // The toolbar's search combo.
  platform::Tool& SearchCombo() const;
  shell::AddInContext& Context() const { return ctx_; }

 private:
  void BuildMenus();
  void BuildToolBar();
  void Loaded();
  void QueryUnload(bool& cancel, platform::UnloadMode mode);
  void Unloaded();
  void Resized(platform::WindowState state, int width, int height);
  void ToolClicked(platform::Tool& tool);
  void MenuDatei(int index);
  void MenuBearbeiten(int index);
  void MenuObjekt(int index);
  void EditObject();
  void OpenSearchDialog(bool replace);
  void Compile();
  void SendHelpKey();

  shell::AddInContext& ctx_;
  std::unique_ptr<platform::TextControl> document_;
  bool mbDokumentOffen = false;
};

}  // namespace ve::editor
