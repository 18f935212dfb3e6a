/*
 * Sets up a studio on disk and in memory for one test and plays the host to the add-in. The
 * constructor makes a temporary root and fills registry, components and tree. Create hands these
 * to the add-in's entry point as services, and Start passes it the project and the tree. From then
 * on node events go straight to the add-in, with text and tag looked up in the tree. The add-in
 * holds plain pointers to the runtime, the components and the tree, so every path that ends it
 * releases it before replacing or destroying those.
 */
#include "support/headless_host.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>

#include "components/stand_in_components.h"
#include "platform/host/linux_tools.h"
#include "platform/host/native_path.h"
#include "platform/host/registry.h"
#include "shell/addin_entry.h"
#include "shell/connect.h"
#include "shell/studio_paths.h"

namespace ve::test {

namespace fs = std::filesystem;
using platform::kHkeyLocalMachine;
using platform::Variant;

namespace {

// The studio window's handle as the tree reports it.
constexpr std::int32_t kStudioWindowHandle = 4711;

// mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer;
// afterwards pattern holds the name of the folder it made.
fs::path MakeRoot() {
  std::string pattern = (fs::path(testing::TempDir()) / "ve-studio-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make the studio's temporary folder");
  }
  return pattern;
}

std::string Text(const fs::path& path) {
  return platform::FromNativePath(path);
}

}  // namespace

// Members are initialised in the order the header declares them: root_ must come before the stores
// placed under it, and runtime_ before the tree, which takes its clipboard.
HeadlessHost::HeadlessHost()
    : root_(MakeRoot()),
      runtime_(std::make_unique<platform::HeadlessRuntime>()),
      registry_(root_ / "registry"),
      settings_(root_ / "settings"),
      tree_(std::make_unique<platform::MemoryProjectTree>(runtime_->Clipboard(),
                                                          kStudioWindowHandle)),
      documents_folder_(Text(root_ / "documents")) {
  notifications_ = components::RegisterCompileComponents(components_);
  components::RegisterHostUtilityComponents(components_);
  fs::create_directories(InstallFolder());
  fs::create_directories(DocumentsFolder());
  fs::create_directories(root_ / "temp");
  SetInstallFolder(Text(InstallFolder()));
  // Only the registry values are written for main and common; these two folders are not created on
  // disk.
  registry_.WriteValue(kHkeyLocalMachine, shell::kMakerKey, Variant("MainDir"),
                       Variant(Text(root_ / "main")), platform::kRegSz);
  registry_.WriteValue(kHkeyLocalMachine, shell::kMakerKey, Variant("Common"),
                       Variant(Text(root_ / "common")), platform::kRegSz);
}

// An exception leaving a destructor would end the whole test program, so a failing Terminate is
// reported as a test failure and clean-up goes on.
HeadlessHost::~HeadlessHost() {
  try {
    if (started_) {
      Terminate();
    }
  } catch (const std::exception& error) {
    ADD_FAILURE() << "Terminate at the end of the test failed: " << error.what();
  }
  addin_.reset();
  tree_.reset();
  runtime_.reset();
  // With an error code remove_all does not throw; a folder that cannot be deleted is left behind
  // silently.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

fs::path HeadlessHost::ProjectFolder(std::string_view project) const {
  return root_ / "projects" / std::string(project);
}

void HeadlessHost::SetLanguage(std::int32_t lcid) {
  registry_.WriteValue(kHkeyLocalMachine, shell::kStudioKey, Variant("LCID"), Variant(lcid),
                       platform::kRegDword);
}

void HeadlessHost::SetInstallFolder(std::optional<std::string> folder) {
  if (folder) {
    registry_.WriteValue(kHkeyLocalMachine, shell::kStudioKey, Variant("Path"), Variant(*folder),
                         platform::kRegSz);
  } else {
    registry_.WriteValue(kHkeyLocalMachine, shell::kStudioKey, Variant("Path"), Variant(""),
                         platform::kRegSz);
  }
}

void HeadlessHost::RegisterProject(const std::string& name) {
  fs::create_directories(ProjectFolder(name));
  registry_.WriteValue(kHkeyLocalMachine, std::string(shell::kProjectsKey) + name, Variant("Path"),
                       Variant(Text(ProjectFolder(name))), platform::kRegSz);
}

// For n = 2 the section is Device2. Just one of the two identifier names is written, and a value
// stored earlier under the other is not removed.
void HeadlessHost::ConfigureChannel(const std::string& project, int n,
                                    const std::string& identifier, bool opc_server, bool inactive) {
  const std::int32_t handle = settings_.Open(project);
  const std::string section = "Device" + std::to_string(n);
  settings_.Write(handle, section, inactive ? "ProgID_Inactive" : "ProgID", Variant(identifier));
  settings_.Write(handle, section, "OPCServer", Variant(opc_server));
  settings_.Close(handle);
}

shell::CZT4Extensibility& HeadlessHost::Create() {
  if (addin_ != nullptr) {
    return *addin_;
  }
  shell::AddInServices services;
  services.runtime = runtime_.get();
  services.components = &components_;
  const fs::path registry_folder = registry_.folder();
  const fs::path temp_folder = root_ / "temp";
  // The folders are captured by value, and each call opens a separate registry object on the same
  // folder, so add-in and test share data through the files.
  services.create_tools = [registry_folder, temp_folder] {
    return std::make_unique<platform::LinuxTools>(
        std::make_unique<platform::FileRegistry>(registry_folder), temp_folder);
  };
  const fs::path settings_folder = settings_.folder();
  services.create_settings_store = [this, settings_folder] {
    auto store = std::make_unique<platform::FileSettingsStore>(settings_folder);
    // The caller owns the store; this pointer only observes it, and a further call would make it
    // point to the newer one.
    addin_store_ = store.get();
    return store;
  };
  // Read at each call, so a later SetDocumentsFolder still takes effect, whereas the text control
  // factory below is copied at creation.
  services.documents_folder = [this] { return documents_folder_; };
  services.create_text_control = text_controls_;
  addin_.reset(VeCreateConnect(&services));
  return *addin_;
}

void HeadlessHost::Start(const std::string& project) {
  Create();
  // Set before Initialize so that a start which throws halfway is still followed by Terminate on
  // release or destruction.
  started_ = true;
  addin_->Initialize(project, "", tree_.get(), {});
  addin_->StartupComplete();
}

void HeadlessHost::Terminate() {
  // Cleared first, so that a Terminate that throws is not repeated by Release or the destructor.
  started_ = false;
  AddIn().Terminate();
}

void HeadlessHost::Release() {
  if (started_) {
    Terminate();
  }
  addin_.reset();
  // The store belonged to the add-in, so the pointer must not outlive it.
  addin_store_ = nullptr;
}

void HeadlessHost::Restart(const std::string& project) {
  // The old add-in goes first because it was given a pointer to the tree replaced next.
  Release();
  tree_ = std::make_unique<platform::MemoryProjectTree>(runtime_->Clipboard(), kStudioWindowHandle);
  Start(project);
}

bool HeadlessHost::ShutDown() {
  // Releasing now would destroy the add-in while one of its commands is still on the call stack.
  if (runtime_->Waiting())
    return false;
  Release();
  return true;
}

shell::CZT4Extensibility& HeadlessHost::AddIn() {
  if (addin_ == nullptr) {
    throw std::logic_error("the add-in has not been created");
  }
  return *addin_;
}

shell::Connect& HeadlessHost::Connect() {
  // Throws std::bad_cast if the entry point returned some other implementation.
  return dynamic_cast<shell::Connect&>(AddIn());
}

shell::AddInContext& HeadlessHost::Context() {
  return Connect().Context();
}

void HeadlessHost::AddForeignNode(const std::string& key, const std::string& text) {
  tree_->AddNode("", text, key, "", "", 0, 0, 0, 0);
}

// Returns copies, so the texts stay valid when a handler changes or removes the node during the
// event.
HeadlessHost::NodeInfo HeadlessHost::Node(const std::string& key) const {
  if (const platform::TreeNode* node = tree_->FindNode(key)) {
    return {node->text, node->tag};
  }
  return {};
}

void HeadlessHost::SelectIfPresent(const std::string& key) {
  if (tree_->FindNode(key) != nullptr) {
    tree_->Select(key);
  }
}

void HeadlessHost::Click(const std::string& key) {
  SelectIfPresent(key);
  const NodeInfo node = Node(key);
  AddIn().NodeClick(node.text, key, node.tag);
}

void HeadlessHost::DblClick(const std::string& key) {
  SelectIfPresent(key);
  const NodeInfo node = Node(key);
  AddIn().NodeDblClick(node.text, key, node.tag);
}

void HeadlessHost::MouseClick(const std::string& key, std::int16_t button, std::int16_t shift) {
  SelectIfPresent(key);
  // Read once for both events: the mouse up carries the same text and tag even if the mouse down
  // changed the node.
  const NodeInfo node = Node(key);
  AddIn().NodeMouseDown(node.text, key, node.tag, button, shift, 10.0f, 5.0f);
  AddIn().NodeMouseUp(node.text, key, node.tag, button, shift, 10.0f, 5.0f);
}

// The add-in can change key_code through the call, so the parameter itself is returned: 0 if it
// was swallowed, otherwise what the add-in left in it. Unlike the clicks, key events do not select
// the node.
std::int16_t HeadlessHost::KeyDown(const std::string& key, std::int16_t key_code,
                                   std::int16_t shift) {
  const NodeInfo node = Node(key);
  AddIn().NodeKeyDown(node.text, key, node.tag, key_code, shift);
  return key_code;
}

std::int16_t HeadlessHost::KeyPress(const std::string& key, std::int16_t key_ascii) {
  const NodeInfo node = Node(key);
  AddIn().NodeKeyPress(node.text, key, node.tag, key_ascii);
  return key_ascii;
}

}  // namespace ve::test
