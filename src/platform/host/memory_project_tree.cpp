/*
 * Keeps the tree as a flat list of nodes in the order of adding, where a node names its parent by
 * key; children are found by searching the list. Methods check their arguments first, then change
 * the data and tell the observers last, so an observer sees the finished change. The selection is
 * held as a key, not as a position, and survives the removal of other nodes. The notification
 * loops run over the observer list itself, so observers must not be added or removed during a
 * call.
 */
#include "platform/host/memory_project_tree.h"

#include <algorithm>

#include "platform/error.h"

namespace ve::platform {

MemoryProjectTree::MemoryProjectTree(Clipboard& clipboard, std::int32_t window_handle)
    : clipboard_(clipboard), window_handle_(window_handle) {}

void MemoryProjectTree::AddClipboardImage(std::string_view image_key) {
  if (image_key.empty())
    throw PlatformError(errors::kInvalidKey);
  if (FindImage(image_key) != nullptr)
    throw PlatformError(errors::kKeyNotUnique);
  // Asked for only after the key was accepted. No image is stored unless there is a picture.
  std::optional<Picture> picture = clipboard_.GetPicture();
  if (!picture)
    throw PlatformError(errors::kInvalidPicture);
  images_.emplace_back(std::string(image_key), std::move(*picture));
  for (ProjectTreeObserver* observer : observers_) {
    observer->ImageAdded(images_.back().first, images_.back().second);
  }
}

void MemoryProjectTree::AddNode(std::string_view relative_key, std::string_view text,
                                std::string_view key, std::string_view tag,
                                std::string_view image_key, std::int32_t flag1, std::int32_t flag2,
                                std::int32_t flag3, std::int32_t flag4) {
  // Called only for its error when the parent is missing. As the parent must exist before its
  // child, no node can end up below itself.
  if (!relative_key.empty())
    IndexOf(relative_key);
  // Several nodes may have an empty key; they cannot be looked up or selected, and go only
  // together with a node above them.
  if (!key.empty() && FindNode(key) != nullptr)
    throw PlatformError(errors::kKeyNotUnique);
  if (!image_key.empty() && FindImage(image_key) == nullptr) {
    throw PlatformError(errors::kElementNotFound);
  }
  nodes_.push_back(TreeNode{std::string(relative_key),
                            std::string(text),
                            std::string(key),
                            std::string(tag),
                            std::string(image_key),
                            {flag1, flag2, flag3, flag4}});
  // A copy, because an observer that adds a node may make nodes_ move its elements.
  TreeNode added = nodes_.back();
  for (ProjectTreeObserver* observer : observers_)
    observer->NodeAdded(added);
}

void MemoryProjectTree::RemoveNode(std::string_view key) {
  std::size_t index = IndexOf(key);
  std::vector<std::size_t> doomed;
  // With A at 0, B below A at 1 and C below B at 2, removing A collects 2, 1 and then 0, so
  // observers hear of C, B and A in that order.
  CollectBelow(nodes_[index].key, doomed);
  doomed.push_back(index);
  // Copies, since the observers are told after the nodes have left the list.
  std::vector<TreeNode> removed;
  for (std::size_t at : doomed)
    removed.push_back(nodes_[at]);
  std::sort(doomed.begin(), doomed.end());
  // Erasing from the highest index down keeps the lower indexes valid.
  for (auto at = doomed.rbegin(); at != doomed.rend(); ++at) {
    nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(*at));
  }
  // The test for an empty selection matters: without it, a removed node with an empty key would
  // count as the selected one.
  bool selection_gone = !selected_key_.empty() &&
                        std::any_of(removed.begin(), removed.end(), [&](const TreeNode& node) {
                          return node.key == selected_key_;
                        });
  // Cleared before any observer is called, so that none finds a selected key whose node is gone.
  if (selection_gone)
    selected_key_.clear();
  for (const TreeNode& node : removed) {
    for (ProjectTreeObserver* observer : observers_)
      observer->NodeRemoved(node);
  }
  if (selection_gone) {
    for (ProjectTreeObserver* observer : observers_)
      observer->SelectionChanged(selected_key_);
  }
}

void MemoryProjectTree::GetSelectedNode(std::string& text, std::string& key, std::string& tag) {
  // Without a selection all three results are set to empty texts, so nothing of the caller's old
  // values remains.
  const TreeNode* node = selected_key_.empty() ? nullptr : FindNode(selected_key_);
  text = node ? node->text : std::string();
  key = node ? node->key : std::string();
  tag = node ? node->tag : std::string();
}

void MemoryProjectTree::GetChildCount(std::string_view key, std::int32_t& count) {
  // An empty key is allowed and counts the nodes at the top level; only direct children count, not
  // those further below.
  if (!key.empty())
    IndexOf(key);
  count = static_cast<std::int32_t>(ChildrenOf(key).size());
}

void MemoryProjectTree::Select(std::string_view key) {
  if (key.empty())
    throw PlatformError(errors::kElementNotFound);
  // Raises for an unknown key before the old selection is touched.
  IndexOf(key);
  selected_key_ = std::string(key);
  // Observers are told even when the same node is selected again.
  for (ProjectTreeObserver* observer : observers_)
    observer->SelectionChanged(selected_key_);
}

void MemoryProjectTree::ClearSelection() {
  if (selected_key_.empty())
    return;
  selected_key_.clear();
  for (ProjectTreeObserver* observer : observers_)
    observer->SelectionChanged(selected_key_);
}

// The pointer is good only until nodes are next added or removed.
const TreeNode* MemoryProjectTree::FindNode(std::string_view key) const {
  if (key.empty())
    return nullptr;
  for (const TreeNode& node : nodes_) {
    if (node.key == key)
      return &node;
  }
  return nullptr;
}

std::vector<const TreeNode*> MemoryProjectTree::ChildrenOf(std::string_view key) const {
  std::vector<const TreeNode*> children;
  for (const TreeNode& node : nodes_) {
    if (node.relative_key == key)
      children.push_back(&node);
  }
  return children;
}

const Picture* MemoryProjectTree::FindImage(std::string_view image_key) const {
  for (const auto& [key, picture] : images_) {
    if (key == image_key)
      return &picture;
  }
  return nullptr;
}

void MemoryProjectTree::AddObserver(ProjectTreeObserver* observer) {
  // Null is ignored, and an observer added twice is still told only once.
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
    observers_.push_back(observer);
  }
}

void MemoryProjectTree::RemoveObserver(ProjectTreeObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

std::size_t MemoryProjectTree::IndexOf(std::string_view key) const {
  if (!key.empty()) {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i].key == key)
        return i;
    }
  }
  throw PlatformError(errors::kElementNotFound);
}

// Depth first, so that deeper nodes come before the nodes above them.
void MemoryProjectTree::CollectBelow(const std::string& key,
                                     std::vector<std::size_t>& found) const {
  // Top-level nodes have an empty relative key, so going on with an empty key would collect the
  // whole tree.
  if (key.empty())
    return;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].relative_key == key) {
      CollectBelow(nodes_[i].key, found);
      found.push_back(i);
    }
  }
}

}  // namespace ve::platform
