#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clipboard.h"
#include "platform/host/project_tree.h"

namespace ve::platform {

struct TreeNode {
  std::string relative_key;  // the parent's key; empty at the top level
  std::string text;
  std::string key;
  std::string tag;
  std::string image_key;
  std::array<std::int32_t, 4> flags{};
  bool operator==(const TreeNode&) const = default;
};

// Told about every change of a MemoryProjectTree after it was made, so that a view can mirror
// the tree.
class ProjectTreeObserver {
 public:
  virtual ~ProjectTreeObserver() = default;
  virtual void NodeAdded(const TreeNode& /*node*/) {}
  // Once for each node removed, the nodes below before the node above them.
  virtual void NodeRemoved(const TreeNode& /*node*/) {}
  virtual void ImageAdded(const std::string& /*image_key*/, const Picture& /*picture*/) {}
  // The key of the node now selected; empty when none is.
  virtual void SelectionChanged(const std::string& /*key*/) {}
};

// The project tree kept in memory: the headless host's tree and the model behind the desktop
// program's tree view. Node keys compare exactly; non-empty keys are unique.
// Errors raised (PlatformError): a key given twice (kKeyNotUnique), a relative, node or image key
// that is not there (kElementNotFound), an empty image key (kInvalidKey) and a clipboard without
// a picture (kInvalidPicture).
class MemoryProjectTree final : public ProjectTree {
 public:
  explicit MemoryProjectTree(Clipboard& clipboard, std::int32_t window_handle = 0);

  std::int32_t GetWindowHandle() override { return window_handle_; }
  void AddClipboardImage(std::string_view image_key) override;
  void AddNode(std::string_view relative_key, std::string_view text, std::string_view key,
               std::string_view tag, std::string_view image_key, std::int32_t flag1,
               std::int32_t flag2, std::int32_t flag3, std::int32_t flag4) override;
  void RemoveNode(std::string_view key) override;
  void GetSelectedNode(std::string& text, std::string& key, std::string& tag) override;
  void GetChildCount(std::string_view key, std::int32_t& count) override;

  // The host's side.
  void SetWindowHandle(std::int32_t handle) { window_handle_ = handle; }
  // Selects the node keyed `key`; raises kElementNotFound when there is none.
  void Select(std::string_view key);
  void ClearSelection();
  const std::string& SelectedKey() const { return selected_key_; }

  // Nodes in the order in which they were added.
  const std::vector<TreeNode>& Nodes() const { return nodes_; }
  const TreeNode* FindNode(std::string_view key) const;
  std::vector<const TreeNode*> ChildrenOf(std::string_view key) const;
  // Images in the order in which they were added.
  const std::vector<std::pair<std::string, Picture>>& Images() const { return images_; }
  const Picture* FindImage(std::string_view image_key) const;

  // The observer must stay alive until it is removed or the tree is gone.
  void AddObserver(ProjectTreeObserver* observer);
  void RemoveObserver(ProjectTreeObserver* observer);

 private:
  std::size_t IndexOf(std::string_view key) const;  // raises when the key is not there
  void CollectBelow(const std::string& key, std::vector<std::size_t>& found) const;

  Clipboard& clipboard_;
  std::int32_t window_handle_;
  std::vector<TreeNode> nodes_;
  std::vector<std::pair<std::string, Picture>> images_;
  std::string selected_key_;
  std::vector<ProjectTreeObserver*> observers_;
};

}  // namespace ve::platform
