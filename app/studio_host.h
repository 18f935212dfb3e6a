#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/com/component_registry.h"
#include "platform/host/memory_project_tree.h"
#include "shell/extensibility.h"

namespace ve::gui {
class QtRuntime;
}
namespace ve::app {

// The studio's side of the add-in: it loads the add-in's library, creates Connect through its
// entry point with the Qt screen, the Qt text control and the outside components, hands it the
// project and the project tree, and raises the node events exactly as the host interface
// defines them. A failed call is reported
// to the user (as the studio reports a failing add-in) and ends only that call.
class StudioHost {
 public:
  StudioHost(gui::QtRuntime& runtime, std::int32_t window_handle);
  ~StudioHost();
  StudioHost(const StudioHost&) = delete;
  StudioHost& operator=(const StudioHost&) = delete;

  platform::MemoryProjectTree& Tree() { return tree_; }
  gui::QtRuntime& Runtime() { return runtime_; }
  // The add-in; nullptr before Start and after Release.
  shell::CZT4Extensibility* AddIn() const { return addin_.get(); }
  bool Started() const { return started_; }

  // Creates the add-in (its start-up reads run now) and starts it for the project. False when
  // the creation or a start-up call failed (already reported).
  bool Start(const std::string& project_name);
  // Terminate and release, once.
  void Shutdown();

  // Node events for the node keyed `key` (text and tag from the tree).
  void Click(const std::string& key);
  void DblClick(const std::string& key);
  void Expand(const std::string& key);
  void MouseDown(const std::string& key, std::int16_t button, std::int16_t shift, float x, float y);
  void MouseUp(const std::string& key, std::int16_t button, std::int16_t shift, float x, float y);
  // The key code as the add-in left it (0: swallowed).
  std::int16_t KeyDown(const std::string& key, std::int16_t key_code, std::int16_t shift);
  std::int16_t KeyPress(const std::string& key, std::int16_t key_ascii);
  void KeyUp(const std::string& key, std::int16_t key_code, std::int16_t shift);

  // Where failures go (default: a message box).
  void SetFailureReporter(std::function<void(const std::string&)> reporter) {
    report_ = std::move(reporter);
  }

 private:
  struct Node {
    std::string text;
    std::string tag;
  };
  Node NodeOf(const std::string& key) const;
  bool Call(const char* what, const std::function<void()>& call);

  gui::QtRuntime& runtime_;
  platform::MemoryProjectTree tree_;
  platform::ComponentRegistry components_;
  std::shared_ptr<void> component_state_;
  std::unique_ptr<shell::CZT4Extensibility> addin_;
  bool started_ = false;
  std::function<void(const std::string&)> report_;
};

}  // namespace ve::app
