#pragma once

// The shell's calls into the other subsystems of the add-in, gathered in one place: the type
// table with the object dialogs, the editor window and the windows it owns, the channel
// commands and the runtime configuration dialog. The context holds them as a table of
// functions, set to the subsystems' own by default, so that a test can watch a call.

#include <cstdint>
#include <functional>

namespace ve::platform {
class Form;
}

namespace ve::shell {

class Connect;
struct AddInContext;

// The interface preset of ShowEditor that presets nothing.
inline constexpr std::int16_t kNoInterfacePreset = -1;

// The subsystems' functions that the shell calls.
namespace calls {
// Builds the type table and creates one instance of every object dialog.
void BuildTypeTable(AddInContext& ctx);
// Takes the editor window's single instance (gfrmEditor), gives it the Connect and loads it
// hidden; returns it, or nullptr when the add-in has no editor window.
platform::Form* LoadEditorWindow(AddInContext& ctx, Connect& connect);
// The editor window when it is set, else nullptr.
platform::Form* EditorWindow(AddInContext& ctx);
// Fits the editor's channel menu entries to the node clicked: true for a channel node.
void SetEditorMenu(AddInContext& ctx, bool channel);
// Opens the editor window on the project's document.
void ShowEditorWindow(AddInContext& ctx, std::int16_t interface_preset);
// Clears the editor window's Connect, unloads it (it saves its document) and releases it.
void ReleaseEditorWindow(AddInContext& ctx);
// Unloads and releases the compile window when it is set.
void ReleaseCompileWindow(AddInContext& ctx);
// Unloads and releases, each when set, the search and replace dialogs, the compile window and
// the editor window: the windows that go with the settings object.
void ReleaseEditorDialogs(AddInContext& ctx);
// Channel commands on the node selected in the host tree.
void AddOPCChannel(Connect& connect);
void AddDriverChannel(Connect& connect);
void EditChannelProperties(Connect& connect);
void ConfigureChannel(Connect& connect);
void RemoveChannel(Connect& connect);
// Shows the runtime configuration dialog modally.
void ShowRuntimeConfiguration(AddInContext& ctx);
}  // namespace calls

struct SubsystemCalls {
  std::function<void(AddInContext&)> build_type_table = calls::BuildTypeTable;
  std::function<platform::Form*(AddInContext&, Connect&)> load_editor_window =
      calls::LoadEditorWindow;
  std::function<platform::Form*(AddInContext&)> editor_window = calls::EditorWindow;
  std::function<void(AddInContext&, bool)> set_editor_menu = calls::SetEditorMenu;
  std::function<void(AddInContext&, std::int16_t)> show_editor_window = calls::ShowEditorWindow;
  std::function<void(AddInContext&)> release_editor_window = calls::ReleaseEditorWindow;
  std::function<void(AddInContext&)> release_compile_window = calls::ReleaseCompileWindow;
  std::function<void(AddInContext&)> release_editor_dialogs = calls::ReleaseEditorDialogs;
  std::function<void(Connect&)> add_opc_channel = calls::AddOPCChannel;
  std::function<void(Connect&)> add_driver_channel = calls::AddDriverChannel;
  std::function<void(Connect&)> edit_channel_properties = calls::EditChannelProperties;
  std::function<void(Connect&)> configure_channel = calls::ConfigureChannel;
  std::function<void(Connect&)> remove_channel = calls::RemoveChannel;
  std::function<void(AddInContext&)> show_runtime_configuration = calls::ShowRuntimeConfiguration;
};

}  // namespace ve::shell
