#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ve::platform {

// The host's tree of the open project, in which the add-in owns the nodes it creates.
class ProjectTree {
 public:
  virtual ~ProjectTree() = default;

  // The host's main window, into which the editor window is placed.
  virtual std::int32_t GetWindowHandle() = 0;
  // Takes the picture now on the clipboard into the tree's images under `image_key`.
  virtual void AddClipboardImage(std::string_view image_key) = 0;
  // Adds a node below the node keyed `relative_key` (at the top level when it is empty), showing
  // the image of `image_key`. The four flags are the host's to interpret.
  virtual void AddNode(std::string_view relative_key, std::string_view text, std::string_view key,
                       std::string_view tag, std::string_view image_key, std::int32_t flag1,
                       std::int32_t flag2, std::int32_t flag3, std::int32_t flag4) = 0;
  // Removes the node with that key and the nodes below it.
  virtual void RemoveNode(std::string_view key) = 0;
  // Text, key and tag of the selected node; three empty texts when none is selected.
  virtual void GetSelectedNode(std::string& text, std::string& key, std::string& tag) = 0;
  // The number of direct children of the node keyed `key` (of the top level when it is empty).
  virtual void GetChildCount(std::string_view key, std::int32_t& count) = 0;
};

}  // namespace ve::platform
