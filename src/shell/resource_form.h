#pragma once

#include "shell/project_identity.h"

// FResource: the hidden form that carries what the add-in's tree nodes need: the tree images,
// the two popup menus of a right-click and the 100 ms timer that shows the menu after the node
// event has returned to the host.

#include <string_view>

#include "platform/forms/form.h"
#include "platform/toolbar/tool_bar.h"

namespace ve::shell {

class Connect;
struct AddInContext;

inline constexpr std::string_view kToolCategory = "VariableEditor";
inline constexpr std::string_view kRootPopup = "popVariableEditor";
inline constexpr std::string_view kChannelPopup = "popChannel";
inline constexpr int kPopupDelayMs = 100;

class FResource final : public platform::Form {
 public:
  explicit FResource(AddInContext& ctx);

  // The add-in's Connect, set before the form is loaded and cleared at shut-down.
  Connect* mConnect = nullptr;

  // Switches the popup timer on; the menu for the selected node follows with its tick.
  void StartTimer();
  // Opens the editor without an interface preset; a project whose document may not be opened
  // (ProjectDocumentRefusal) gets the message that says why instead.
  void ShowEditor();

  platform::Timer& Timer1() const { return timer_; }
  platform::ToolBar& ActiveBar1() const { return bar_; }
  platform::ImageList& imlTreeView() const { return images_; }

 private:
  void SetToolCaptions();
  void ShowPopupForSelection();
  void ToolClicked(platform::Tool& tool);

  AddInContext& ctx_;
  platform::Timer& timer_;
  platform::ToolBar& bar_;
  platform::ImageList& images_;
};

}  // namespace ve::shell
