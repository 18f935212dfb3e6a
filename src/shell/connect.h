#pragma once

// Connect: the add-in's one creatable class. The host creates it for the project it has open
// and talks to it through the add-in interface: Initialize, StartupComplete, the node events,
// Terminate.

#include <memory>
#include <string>

#include "shell/addin_context.h"
#include "shell/extensibility.h"

namespace ve::platform {
class Form;
class ProjectTree;
}  // namespace ve::platform

namespace ve::shell {

class FResource;

// The machine's key of registered projects; the project's name follows it.
inline constexpr std::string_view kProjectsKey = "SOFTWARE\\Kalmera GmbH\\Zentaro\\4.0\\Projects\\";
// The add-in's own node keys begin with this (compared with letter case).
inline constexpr std::string_view kAddInKeyPrefix = "VAR";
// The text id of the root node's text.
inline constexpr int kRootNodeText = 100;
// The title of the add-in's message boxes that give none of their own.
inline constexpr const char* kApplicationTitle = "Variableneditor";

// Style bits the editor window gets when it is placed into the host window: a pop-up window
// with a border and a system menu (WS_POPUP | WS_BORDER | WS_SYSMENU).
inline constexpr long kHostedWindowStyle = 0x80880000L;

// Key codes of the node events.
inline constexpr std::int16_t kKeyF6 = 117;

class Connect final : public CZT4Extensibility {
 public:
  // Reads the studio's registry entries, creates the project settings store, sets the help
  // file, creates the settings object and builds the type table. A failing step throws.
  explicit Connect(AddInServices services);
  ~Connect() override;
  Connect(const Connect&) = delete;
  Connect& operator=(const Connect&) = delete;

  std::int32_t Initialize(std::string_view zt4_project_name, std::string_view vb_project_name,
                          platform::ProjectTree* zt4_add_in, const std::any& zt4_any) override;
  std::int32_t StartupComplete() override;
  std::int32_t Terminate() override;
  std::int32_t Deactivate() override { return 0; }

  std::int32_t NodeClick(std::string_view text, std::string_view key,
                         std::string_view tag) override;
  std::int32_t NodeDblClick(std::string_view text, std::string_view key,
                            std::string_view tag) override;
  std::int32_t NodeExpand(std::string_view /*text*/, std::string_view /*key*/,
                          std::string_view /*tag*/) override {
    return 0;
  }
  std::int32_t NodeMouseDown(std::string_view /*text*/, std::string_view /*key*/,
                             std::string_view /*tag*/, std::int16_t /*button*/,
                             std::int16_t /*shift*/, float /*x*/, float /*y*/) override {
    return 0;
  }
  std::int32_t NodeMouseMove(std::string_view /*text*/, std::string_view /*key*/,
                             std::string_view /*tag*/, std::int16_t /*button*/,
                             std::int16_t /*shift*/, float /*x*/, float /*y*/) override {
    return 0;
  }
  std::int32_t NodeMouseUp(std::string_view text, std::string_view key, std::string_view tag,
                           std::int16_t button, std::int16_t shift, float x, float y) override;
  std::int32_t NodeKeyDown(std::string_view text, std::string_view key, std::string_view tag,
                           std::int16_t& key_code, std::int16_t& shift) override;
  std::int32_t NodeKeyPress(std::string_view text, std::string_view key, std::string_view tag,
                            std::int16_t& key_ascii) override;
  std::int32_t NodeKeyUp(std::string_view /*text*/, std::string_view /*key*/,
                         std::string_view /*tag*/, std::int16_t& /*key_code*/,
                         std::int16_t& /*shift*/) override {
    return 0;
  }
  platform::Variant GetMessage(std::string_view /*sender*/, std::string_view /*message*/,
                               const platform::Variant& /*params*/) override {
    return {};
  }

  // The host's tree object kept by Initialize; nullptr before it and after Terminate.
  platform::ProjectTree* AddIn() const { return tree_; }
  AddInContext& Context() { return ctx_; }
  const AddInContext& Context() const { return ctx_; }
  // The popup form while the add-in is started, else nullptr.
  FResource* Resource() const { return mResource.get(); }
  // The project file text: the name as the host passed it, then the project file's full path.
  const std::string& ProjectFile() const { return project_file_; }
  // The editor window's parent before it was placed into the host window.
  long FormerParent() const { return former_parent_; }

 private:
  // The project file "<folder>/<name>.zts" of a registered project; True with sProject
  // unchanged (the bare name) for a project without a registered folder and for a name that
  // cannot be a file name; False, sProject unchanged, for an empty name or an error (shown).
  bool ReadCurrentProject(std::string& sProject);
  void AddTreeImages();
  void AddChannelNodes();

  AddInContext ctx_;
  std::unique_ptr<FResource> mResource;
  platform::ProjectTree* tree_ = nullptr;
  std::string project_file_;
  long former_parent_ = 0;
};

// Node keys of the add-in: those beginning with "VAR" (letter case counts).
bool IsAddInKey(std::string_view key);

// Adds kHostedWindowStyle to frm's window style, moves frm into the host's main window and
// returns its former parent; on an error the error is shown in a box titled "SetParentFromMe"
// and the result is 0.
long SetParentFromMe(platform::Form& frm, platform::ProjectTree& host);
// Makes hParent the parent of frm again; on an error the error is shown in a box titled
// "GetParentFromMe" and the result is False.
bool GetParentFromMe(platform::Form& frm, long hParent);

}  // namespace ve::shell
