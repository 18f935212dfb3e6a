#pragma once

// The studio without a screen, for end-to-end tests: registry, project settings store, project
// tree and forms runtime kept in a temporary folder, and the add-in created through its entry
// point and driven through the host's add-in interface, as the studio drives it.
//
//   HeadlessHost host;                      // studio installed, no project yet
//   host.RegisterProject("Demo");           // <root>/projects/Demo, registered
//   host.ConfigureChannel(2, "<PC7>Vendor.Server.3", /*opc=*/true);
//   host.Start("Demo");                     // creation, Initialize, StartupComplete
//   host.DblClick("VAREditor");             // opens the editor
//   host.RightClick("VARChannel2");         // popup menu after the 100 ms timer
//   host.Terminate();

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "components/notifier/compile_notifier_stand_in.h"
#include "platform/com/component_registry.h"
#include "platform/headless/headless_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/memory_project_tree.h"
#include "platform/text/text_control.h"
#include "shell/extensibility.h"

namespace ve::shell {
class Connect;
struct AddInContext;
}  // namespace ve::shell

namespace ve::test {

class HeadlessHost {
 public:
  // A fresh studio in a temporary folder: the installation folder <root>/studio exists and is
  // registered with main and common folders; no language id, no default projects folder, the
  // user's documents folder is <root>/documents.
  HeadlessHost();
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // Folders.
  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path InstallFolder() const { return root_ / "studio"; }
  std::filesystem::path DocumentsFolder() const { return root_ / "documents"; }
  std::filesystem::path ProjectFolder(std::string_view project) const;

  // The studio's components, shared with the add-in.
  platform::FileRegistry& Registry() { return registry_; }
  platform::FileSettingsStore& SettingsStore() { return settings_; }
  platform::MemoryProjectTree& Tree() { return *tree_; }
  platform::HeadlessRuntime& Runtime() { return *runtime_; }
  // The outside components the add-in may create (the compiler stand-ins are registered) and
  // what the compile notifiers were told.
  platform::ComponentRegistry& Components() { return components_; }
  const components::NotificationJournal& Notifications() const { return *notifications_; }

  // Studio set-up; takes effect when the add-in is created.
  void SetLanguage(std::int32_t lcid);
  // The registered installation folder; nullopt empties the value, which then reads as not
  // registered.
  void SetInstallFolder(std::optional<std::string> folder);
  // The user's documents folder as the add-in sees it; an empty text: unknown.
  void SetDocumentsFolder(std::string folder) { documents_folder_ = std::move(folder); }
  // The host's text control factory (none: the add-in's own buffer control).
  void SetTextControlFactory(
      std::function<std::unique_ptr<platform::TextControl>(platform::Clipboard&)> factory) {
    text_controls_ = std::move(factory);
  }
  // Makes <root>/projects/<name> and registers it as the project's folder.
  void RegisterProject(const std::string& name);
  // Writes the section Device<n> of the project's store: the identifier under ProgID (or
  // ProgID_Inactive for a switched-off channel) and the OPCServer flag.
  void ConfigureChannel(const std::string& project, int n, const std::string& identifier,
                        bool opc_server, bool inactive = false);

  // Creates the add-in through its entry point (once); the creation's failure is thrown.
  shell::CZT4Extensibility& Create();
  // Creation when needed, Initialize with the project and the tree, StartupComplete.
  void Start(const std::string& project);
  void Terminate();
  // Releases the add-in as the host does after Terminate.
  void Release();
  // The studio opened again on the same registry and store: the add-in released, a fresh tree,
  // then Start. References to the former tree are no longer valid.
  void Restart(const std::string& project);
  // The user closes the studio: Terminate and Release, as the studio window does; refused
  // (false, nothing happens) while a command of the add-in waits with window events let through.
  bool ShutDown();
  bool Created() const { return addin_ != nullptr; }

  shell::CZT4Extensibility& AddIn();
  shell::Connect& Connect();
  shell::AddInContext& Context();
  // The settings store instance the add-in made, nullptr before its creation.
  platform::FileSettingsStore* AddInSettingsStore() const { return addin_store_; }

  // A node of another add-in, at the top level.
  void AddForeignNode(const std::string& key, const std::string& text = "Other");

  // Node events as the studio raises them for the node keyed `key` (its text and tag from the
  // tree; empty for a key the tree does not hold). Clicks select the node first.
  void Click(const std::string& key);
  void DblClick(const std::string& key);
  // Mouse down and up with the button; the right button starts the popup timer.
  void MouseClick(const std::string& key, std::int16_t button, std::int16_t shift = 0);
  void RightClick(const std::string& key) { MouseClick(key, shell::kRightButton); }
  // The key code after the add-in saw it (0 when it swallowed the key).
  std::int16_t KeyDown(const std::string& key, std::int16_t key_code, std::int16_t shift = 0);
  std::int16_t KeyPress(const std::string& key, std::int16_t key_ascii);
  // Lets the clock run, e.g. past the popup timer.
  void Wait(long long ms) { runtime_->AdvanceClock(ms); }

 private:
  struct NodeInfo {
    std::string text;
    std::string tag;
  };
  NodeInfo Node(const std::string& key) const;
  void SelectIfPresent(const std::string& key);

  std::filesystem::path root_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  platform::FileRegistry registry_;
  platform::FileSettingsStore settings_;
  platform::ComponentRegistry components_;
  std::shared_ptr<components::NotificationJournal> notifications_;
  std::unique_ptr<platform::MemoryProjectTree> tree_;
  std::string documents_folder_;
  std::function<std::unique_ptr<platform::TextControl>(platform::Clipboard&)> text_controls_;
  platform::FileSettingsStore* addin_store_ = nullptr;
  std::unique_ptr<shell::CZT4Extensibility> addin_;
  bool started_ = false;
};

}  // namespace ve::test
