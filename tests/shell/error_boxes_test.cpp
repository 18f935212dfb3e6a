// The three procedures of the shell that catch their errors show them in a box titled with
// their own name and go on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/error.h"
#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/linux_tools.h"
#include "platform/host/memory_project_tree.h"
#include "shell/connect.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

namespace fs = std::filesystem;
using platform::Variant;

// A registry whose reads of the registered projects fail.
class BrokenProjectsRegistry final : public platform::Registry {
 public:
  explicit BrokenProjectsRegistry(fs::path folder) : registry_(std::move(folder)) {}
  // Fails only for keys that hold a whole `\Projects\` step. A key such as `A\Projects\Demo`
  // throws, while one that merely ends in `\Projects` is read from the wrapped registry like the
  // rest. The match is case-sensitive.
  Variant ReadValue(std::uint32_t hive, std::string_view key, std::string_view value_name,
                    const Variant& default_value) override {
    if (key.find("\\Projects\\") != std::string_view::npos) {
      throw platform::PlatformError(platform::errors::kPermissionDenied);
    }
    return registry_.ReadValue(hive, key, value_name, default_value);
  }
  void WriteValue(std::uint32_t hive, std::string_view key, const Variant& value_name,
                  const Variant& value, std::int32_t type) override {
    registry_.WriteValue(hive, key, value_name, value, type);
  }
  // Listing values is forwarded even below the projects key, so the failure stays confined to
  // reads of single values.
  std::vector<platform::RegistryValue> ReadAllValues(std::uint32_t hive,
                                                     std::string_view key) override {
    return registry_.ReadAllValues(hive, key);
  }
  void DeleteKey(std::uint32_t hive, std::string_view key) override {
    registry_.DeleteKey(hive, key);
  }

 private:
  platform::FileRegistry registry_;
};

// A host tree that cannot tell its main window.
class WindowlessTree final : public platform::ProjectTree {
 public:
  // Keeps a reference only, so the wrapped tree must outlive this object.
  explicit WindowlessTree(platform::MemoryProjectTree& tree) : tree_(tree) {}
  // The error carries its own text, which the test expects in the box word for word and without a
  // number in front.
  std::int32_t GetWindowHandle() override {
    throw platform::PlatformError(platform::errors::kInvalidArgument, "No main window");
  }
  void AddClipboardImage(std::string_view image_key) override {
    tree_.AddClipboardImage(image_key);
  }
  // Nodes land in the wrapped tree, which is why a test can count them there after starting the
  // add-in with this one.
  void AddNode(std::string_view relative_key, std::string_view text, std::string_view key,
               std::string_view tag, std::string_view image_key, std::int32_t flag1,
               std::int32_t flag2, std::int32_t flag3, std::int32_t flag4) override {
    tree_.AddNode(relative_key, text, key, tag, image_key, flag1, flag2, flag3, flag4);
  }
  void RemoveNode(std::string_view key) override { tree_.RemoveNode(key); }
  void GetSelectedNode(std::string& text, std::string& key, std::string& tag) override {
    tree_.GetSelectedNode(text, key, tag);
  }
  void GetChildCount(std::string_view key, std::int32_t& count) override {
    tree_.GetChildCount(key, count);
  }

 private:
  platform::MemoryProjectTree& tree_;
};

// The tests build their own Connect from Services() instead of using the host's, so that they can
// swap in a failing registry or tree. The host still supplies the runtime that records the message
// boxes.
class ErrorBoxesTest : public ::testing::Test {
 protected:
  ErrorBoxesTest() { host_.RegisterProject("Demo"); }

  // Builds the services around the host's runtime and storage folders. With `broken_projects` the
  // tools get the failing registry over the same folder, so both variants see the project
  // registered in the constructor.
  AddInServices Services(bool broken_projects) {
    AddInServices services;
    services.runtime = &host_.Runtime();
    const fs::path registry = host_.Registry().folder();
    // The folder and the flag are captured by value because the factory outlives this call. The
    // store is held as the base type since the two branches create different classes.
    services.create_tools = [registry, broken_projects]() -> std::unique_ptr<platform::Tools> {
      std::unique_ptr<platform::Registry> store;
      if (broken_projects) {
        store = std::make_unique<BrokenProjectsRegistry>(registry);
      } else {
        store = std::make_unique<platform::FileRegistry>(registry);
      }
      return std::make_unique<platform::LinuxTools>(std::move(store));
    };
    const fs::path settings = host_.SettingsStore().folder();
    services.create_settings_store = [settings] {
      return std::make_unique<platform::FileSettingsStore>(settings);
    };
    services.documents_folder = [] { return std::string(); };
    return services;
  }

  test::HeadlessHost host_;
};

TEST_F(ErrorBoxesTest, ReadCurrentProjectShowsNumberAndDescriptionAndInitializeGoesOn) {
  Connect connect(Services(/*broken_projects=*/true));
  // A marker value: finding it unchanged at the end shows that the failed read did not overwrite
  // the name.
  connect.Context().gsProjektName = "Before";
  // The answer has to be queued first, because the box comes up inside Initialize.
  host_.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  EXPECT_EQ(connect.Initialize("Demo", "", &host_.Tree(), {}), 0);
  // An ASSERT, since indexing an empty list below would be undefined.
  ASSERT_EQ(host_.Runtime().MessageBoxes().size(), 1u);
  const auto& box = host_.Runtime().MessageBoxes()[0];
  EXPECT_EQ(box.title, "Connect: ReadCurrentProject");
  // The error was thrown with a code and no text, and the box is expected to show the number, a
  // colon and a description.
  EXPECT_EQ(box.request.text, "70: Permission denied");
  EXPECT_EQ(box.request.buttons, platform::MsgButtons::kOk);
  EXPECT_EQ(connect.Context().gsProjektName, "Before");
  // These two are set although the project could not be read, which shows that Initialize did not
  // stop at the error.
  EXPECT_EQ(connect.ProjectFile(), "Demo");
  EXPECT_EQ(connect.AddIn(), &host_.Tree());
  connect.Terminate();
  host_.Runtime().Verify();
}

TEST_F(ErrorBoxesTest, SetParentFromMeShowsTheErrorAndLeavesTheDesktopAsFormerParent) {
  // Declared before `connect`, so it is destroyed after the object that uses it.
  WindowlessTree tree(host_.Tree());
  Connect connect(Services(/*broken_projects=*/false));
  host_.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  connect.Initialize("Demo", "", &tree, {});
  EXPECT_EQ(connect.StartupComplete(), 0);
  ASSERT_EQ(host_.Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(host_.Runtime().MessageBoxes()[0].title, "SetParentFromMe");
  EXPECT_EQ(host_.Runtime().MessageBoxes()[0].request.text, "No main window");
  // The handle was never obtained, so the former parent is 0.
  EXPECT_EQ(connect.FormerParent(), 0);
  EXPECT_EQ(host_.Tree().Nodes().size(), 1u);  // the start-up went on
  connect.Terminate();
  host_.Runtime().Verify();
}

}  // namespace
}  // namespace ve::shell
