/*
 * Owns the add-in and carries the studio's calls to it. Start loads the library, fills in the
 * services, creates the add-in and runs its two start-up calls. From then on a node event looks up
 * the node's text and tag in tree_ and calls the add-in through Call, which turns an exception
 * into a report. Shutdown terminates and releases the add-in; events that come before Start or
 * after Shutdown are dropped.
 */
#include "app/studio_host.h"

#include <exception>

#include "app/addin_library.h"
#include "gui/forms/qt_runtime.h"
#include "gui/text/qt_text_control.h"
#ifdef VE_HAVE_COMPONENTS
#include "components/configurator/opc_configurator_stand_in.h"
#include "components/device_browser/device_browser_stand_in.h"
#include "components/stand_in_components.h"
#endif

namespace ve::app {

// The host keeps a reference to the runtime and passes it on to components and add-in, so the
// runtime must outlive the host.
StudioHost::StudioHost(gui::QtRuntime& runtime, std::int32_t window_handle)
    : runtime_(runtime), tree_(runtime.GetClipboard(), window_handle) {
#ifdef VE_HAVE_COMPONENTS
  component_state_ = components::RegisterCompileComponents(components_);
  components::RegisterHostUtilityComponents(components_);
  components::RegisterDeviceBrowser(
      components_, runtime_,
      std::make_shared<components::DeviceCatalogue>(components::DemoDeviceCatalogue()));
  components::RegisterOpcConfigurator(components_, &runtime_);
#endif
  // Capturing this is sound because the host can be neither copied nor moved.
  report_ = [this](const std::string& message) {
    runtime_.MsgBox(message, platform::MsgButtons::kOk, platform::MsgIcon::kCritical,
                    std::string("Zentaro Studio"));
  };
}

// Destroying the members alone would delete the add-in without Terminate. Called here, Terminate
// still finds the tree, the components and the reporter alive.
StudioHost::~StudioHost() {
  Shutdown();
}

// The name in what goes into the report: a throwing NodeClick gives "The add-in's NodeClick
// failed:" followed by the exception's text on the next line.
bool StudioHost::Call(const char* what, const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    report_(std::string("The add-in's ") + what + " failed:\r\n" + error.what());
  }
  return false;
}

// A second call while the add-in exists creates nothing and returns started_. After Shutdown
// addin_ is null again, so a new Start is possible.
bool StudioHost::Start(const std::string& project_name) {
  if (addin_ != nullptr)
    return started_;
  // One library per process, loaded when the first add-in starts.
  static const AddInLibrary library(DefaultAddInLibraryPath());
  // The static library remembers a failed load too: a later Start reports the same error without
  // another attempt.
  if (library.CreateConnect() == nullptr) {
    report_("The add-in could not be loaded:\r\n" + library.Error());
    return false;
  }
  shell::AddInServices services;
  services.runtime = &runtime_;
  services.components = &components_;
  // Documents and logs on the screen get the Qt text control.
  services.create_text_control = [](platform::Clipboard& clipboard) {
    return std::make_unique<gui::QtTextControl>(clipboard);
  };
  // The services structure is a local, so its address holds only until Start returns; the runtime
  // and components it points to live on.
  if (!Call("creation", [&] { addin_.reset(library.CreateConnect()(&services)); }))
    return false;
  // Set before Initialize, so that events raised during the start-up reach the add-in and Shutdown
  // calls Terminate even after a failed Initialize.
  started_ = true;
  // A failed Initialize skips StartupComplete. The add-in stays created and started in both cases
  // of failure, until Shutdown.
  return Call("Initialize", [&] { addin_->Initialize(project_name, "", &tree_, {}); }) &&
         Call("StartupComplete", [&] { addin_->StartupComplete(); });
}

void StudioHost::Shutdown() {
  if (addin_ == nullptr)
    return;
  if (started_) {
    // Cleared first, so that node events arriving while Terminate runs are dropped. The release
    // below follows even when Terminate fails.
    started_ = false;
    Call("Terminate", [&] { addin_->Terminate(); });
  }
  addin_.reset();
}

// Returns copies, which stay valid if the add-in removes the node during the event. An unknown key
// gives two empty texts, and the event is still raised.
StudioHost::Node StudioHost::NodeOf(const std::string& key) const {
  if (const platform::TreeNode* node = tree_.FindNode(key))
    return {node->text, node->tag};
  return {};
}

void StudioHost::Click(const std::string& key) {
  if (!started_)
    return;
  const Node node = NodeOf(key);
  Call("NodeClick", [&] { addin_->NodeClick(node.text, key, node.tag); });
}

void StudioHost::DblClick(const std::string& key) {
  if (!started_)
    return;
  const Node node = NodeOf(key);
  Call("NodeDblClick", [&] { addin_->NodeDblClick(node.text, key, node.tag); });
}

void StudioHost::Expand(const std::string& key) {
  if (!started_)
    return;
  const Node node = NodeOf(key);
  Call("NodeExpand", [&] { addin_->NodeExpand(node.text, key, node.tag); });
}

void StudioHost::MouseDown(const std::string& key, std::int16_t button, std::int16_t shift, float x,
                           float y) {
  if (!started_)
    return;
  const Node node = NodeOf(key);
  Call("NodeMouseDown",
       [&] { addin_->NodeMouseDown(node.text, key, node.tag, button, shift, x, y); });
}

void StudioHost::MouseUp(const std::string& key, std::int16_t button, std::int16_t shift, float x,
                         float y) {
  if (!started_)
    return;
  const Node node = NodeOf(key);
  Call("NodeMouseUp", [&] { addin_->NodeMouseUp(node.text, key, node.tag, button, shift, x, y); });
}

// Without a started add-in the code comes back unchanged, so the window does not take the key for
// swallowed.
std::int16_t StudioHost::KeyDown(const std::string& key, std::int16_t key_code,
                                 std::int16_t shift) {
  if (!started_)
    return key_code;
  const Node node = NodeOf(key);
  Call("NodeKeyDown", [&] { addin_->NodeKeyDown(node.text, key, node.tag, key_code, shift); });
  return key_code;
}

// Handles the character of a press as KeyDown handles its key code; the window leaves it out when
// KeyDown returned 0.
std::int16_t StudioHost::KeyPress(const std::string& key, std::int16_t key_ascii) {
  if (!started_)
    return key_ascii;
  const Node node = NodeOf(key);
  Call("NodeKeyPress", [&] { addin_->NodeKeyPress(node.text, key, node.tag, key_ascii); });
  return key_ascii;
}

void StudioHost::KeyUp(const std::string& key, std::int16_t key_code, std::int16_t shift) {
  if (!started_)
    return;
  const Node node = NodeOf(key);
  Call("NodeKeyUp", [&] { addin_->NodeKeyUp(node.text, key, node.tag, key_code, shift); });
}

}  // namespace ve::app
