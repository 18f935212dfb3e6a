/*
 * Drives the add-in's Connect through a headless host, from creation over Initialize and
 * StartupComplete to Terminate, and checks what each step leaves in the tree, the clipboard, the
 * settings store, the registry and the shared context. Channels are written to the settings before
 * the start, because the start turns them into tree nodes. Tests that look at a state between two
 * steps call Create and then the add-in's own operations instead of Start. Two tests build a
 * Connect of their own, with a settings store that fails or is absent.
 */
#include "shell/connect.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/text_control_factory.h"
#include "platform/error.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/linux_tools.h"
#include "platform/host/native_path.h"
#include "platform/text/buffer_text_control.h"
#include "shell/resource_form.h"
#include "shell/text/get_text.h"
#include "shell/var_editor.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

namespace fs = std::filesystem;
using platform::TreeNode;
using platform::Variant;

// Gives an expected path the same text form as the paths in the add-in's context, so that both can
// be compared as strings.
std::string Native(const fs::path& path) {
  return platform::FromNativePath(path);
}

// GoogleTest builds a new fixture for each test, so host, registry data and tree start afresh.
// "Demo" is the one project registered here; tests that need an unknown project use another name.
class ConnectTest : public ::testing::Test {
 protected:
  ConnectTest() { host_.RegisterProject("Demo"); }

  // Returns a copy, so a list taken earlier does not follow later changes of the tree.
  std::vector<TreeNode> Nodes() { return host_.Tree().Nodes(); }

  test::HeadlessHost host_;
};

TEST_F(ConnectTest, WithoutChannelsOnlyTheRootNodeIsAdded) {
  host_.Start("Demo");
  const std::vector<TreeNode> nodes = Nodes();
  ASSERT_EQ(nodes.size(), 1u);
  // The fields run parent key, text, own key, tag and image key. The root has no parent, hence the
  // empty first field.
  EXPECT_EQ(nodes[0], (TreeNode{"", "Prozessvariablen", "VAREditor", "", "VAREditor",
                                std::array<std::int32_t, 4>{-1, -1, -1, 0}}));
}

TEST_F(ConnectTest, MessageBoxesWithoutATitleShowTheAddInsTitle) {
  host_.Create();
  EXPECT_EQ(host_.Runtime().ApplicationTitle(), "Variableneditor");
  // The answers are laid in before the boxes open, one for each box, since nobody is there to
  // click.
  host_.Runtime().AnswerMessageBox(platform::MsgResult::kYes);
  host_.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  host_.Runtime().MsgBox("Frage", platform::MsgButtons::kYesNo, platform::MsgIcon::kQuestion);
  host_.Runtime().MsgBox("Eigene", platform::MsgButtons::kOk, platform::MsgIcon::kNone,
                         std::string("Eigener Titel"));
  ASSERT_EQ(host_.Runtime().MessageBoxes().size(), 2u);
  EXPECT_EQ(host_.Runtime().MessageBoxes()[0].title, "Variableneditor");
  EXPECT_EQ(host_.Runtime().MessageBoxes()[1].title, "Eigener Titel");
}

TEST_F(ConnectTest, TheEditorsTextControlsComeFromTheHostsFactory) {
  platform::TextControl* made = nullptr;
  platform::Clipboard* on = nullptr;
  // The factory notes raw pointers while ownership leaves with the returned control. Comparing
  // addresses afterwards shows that the editor got this very object, made on the runtime's own
  // clipboard.
  host_.SetTextControlFactory([&](platform::Clipboard& clipboard) {
    auto control = std::make_unique<platform::BufferTextControl>(clipboard);
    made = control.get();
    on = &clipboard;
    return control;
  });
  host_.Create();
  const std::unique_ptr<platform::TextControl> control =
      editor::MakeWindowTextControl(host_.Context());
  EXPECT_EQ(control.get(), made);
  EXPECT_EQ(on, &host_.Runtime().GetClipboard());
}

TEST_F(ConnectTest, WithoutAFactoryTheEditorUsesItsOwnTextControl) {
  host_.Create();
  const std::unique_ptr<platform::TextControl> control =
      editor::MakeWindowTextControl(host_.Context());
  // The cast gives null for any other kind of control, so this checks the concrete type and not
  // merely that a control exists.
  EXPECT_NE(dynamic_cast<platform::BufferTextControl*>(control.get()), nullptr);
}

TEST_F(ConnectTest, RootNodeTextIsEnglishForLanguage1033) {
  // Must come before the start, because the root node gets its text there.
  host_.SetLanguage(1033);
  host_.Start("Demo");
  EXPECT_EQ(Nodes().at(0).text, "Process Variables");
}

TEST_F(ConnectTest, ConfiguredChannelsGetTheirNodesInSlotOrder) {
  // Slot 4 is written before slot 2, so the expected order can come from the slot numbers alone
  // and not from the order of writing.
  host_.ConfigureChannel("Demo", 4, "SIMU", /*opc_server=*/false);
  host_.ConfigureChannel("Demo", 2, "<PC7>Vendor.Server.3", /*opc_server=*/true);
  host_.Start("Demo");
  const std::vector<TreeNode> nodes = Nodes();
  ASSERT_EQ(nodes.size(), 3u);
  // "<PC7>Vendor.Server.3" loses its prefix and its version, and the tag "1" marks the OPC server.
  EXPECT_EQ(nodes[1], (TreeNode{"VAREditor", "U2: Vendor.Server", "VARChannel2", "1", "VARChannel",
                                std::array<std::int32_t, 4>{0, -1, 0, 0}}));
  EXPECT_EQ(nodes[2], (TreeNode{"VAREditor", "U4: SIMU", "VARChannel4", "0", "VARChannel",
                                std::array<std::int32_t, 4>{0, -1, 0, 0}}));
}

TEST_F(ConnectTest, SwitchedOffChannelGetsItsNodeToo) {
  // The identifier of a switched-off channel still names its node, and "Beta" stays because it is
  // not a numeric version.
  host_.ConfigureChannel("Demo", 3, "Vendor.Server.Beta", true, /*inactive=*/true);
  host_.Start("Demo");
  ASSERT_EQ(Nodes().size(), 2u);
  EXPECT_EQ(Nodes()[1].text, "U3: Vendor.Server.Beta");
  EXPECT_EQ(Nodes()[1].key, "VARChannel3");
}

TEST_F(ConnectTest, ChannelWithoutOpcValueIsADriverChannel) {
  // Written straight to the store, because ConfigureChannel takes the OPC flag as an argument and
  // this case needs a section without that value.
  const std::int32_t handle = host_.SettingsStore().Open("Demo");
  host_.SettingsStore().Write(handle, "Device1", "ProgID", Variant("SIMU.2"));
  host_.SettingsStore().Close(handle);
  host_.Start("Demo");
  ASSERT_EQ(Nodes().size(), 2u);
  EXPECT_EQ(Nodes()[1].tag, "0");
  EXPECT_EQ(Nodes()[1].text, "U1: SIMU");
}

TEST_F(ConnectTest, SlotsOneToFiveGiveNodesInOrderWithTheActiveIdentifierFirst) {
  const std::int32_t handle = host_.SettingsStore().Open("Demo");
  auto& store = host_.SettingsStore();
  store.Write(handle, "Device1", "ProgID", Variant("<PC7>Vendor.Server.3"));
  store.Write(handle, "Device1", "OPCServer", Variant(true));
  store.Write(handle, "Device2", "OPCServer", Variant(true));  // no identifier: no node
  // An empty active identifier gives way to the inactive one, so slot 3 becomes "U3: SIMU".
  store.Write(handle, "Device3", "ProgID", Variant(""));
  store.Write(handle, "Device3", "ProgID_Inactive", Variant("SIMU.2"));
  store.Write(handle, "Device3", "OPCServer", Variant(false));
  // With both identifiers set the active one wins, so the node shows Vendor.A and Vendor.B appears
  // nowhere.
  store.Write(handle, "Device4", "ProgID", Variant("Vendor.A.1"));
  store.Write(handle, "Device4", "ProgID_Inactive", Variant("Vendor.B.2"));
  // The flag need not be a Boolean: the number 7 counts as true and gives the tag "1", while the
  // text "0" in slot 5 counts as false.
  store.Write(handle, "Device4", "OPCServer", Variant(std::int32_t{7}));
  store.Write(handle, "Device5", "ProgID", Variant("Drv"));
  store.Write(handle, "Device5", "OPCServer", Variant("0"));
  store.Write(handle, "Device6", "ProgID", Variant("Beyond"));  // only slots 1 to 5 count
  // The test gives its handle back before the start, which opens the project's settings anew.
  store.Close(handle);
  host_.Start("Demo");

  std::vector<std::array<std::string, 3>> channels;
  for (const TreeNode& node : Nodes()) {
    // The root is left out here, as its own test checks it. What remains is compared as key, text
    // and tag in tree order.
    if (node.key != "VAREditor") {
      EXPECT_EQ(node.relative_key, "VAREditor");
      channels.push_back({node.key, node.text, node.tag});
    }
  }
  // Slots 2 and 6 are missing: one has no identifier, the other lies beyond the last slot. The gap
  // does not renumber the slots after it.
  EXPECT_EQ(channels,
            (std::vector<std::array<std::string, 3>>{{"VARChannel1", "U1: Vendor.Server", "1"},
                                                     {"VARChannel3", "U3: SIMU", "0"},
                                                     {"VARChannel4", "U4: Vendor.A", "1"},
                                                     {"VARChannel5", "U5: Drv", "0"}}));
}

TEST_F(ConnectTest, TreeImagesAreHandedOverInOrder) {
  host_.Start("Demo");
  const auto& images = host_.Tree().Images();
  ASSERT_EQ(images.size(), 3u);
  // The keys match the image names the nodes carry, so a renamed image must be renamed in the
  // nodes too.
  EXPECT_EQ(images[0].first, "VAREditor");
  EXPECT_EQ(images[1].first, "VARConfig");
  EXPECT_EQ(images[2].first, "VARChannel");
  for (const auto& [key, picture] : images) {
    EXPECT_EQ(picture.width, 16) << key;
    EXPECT_EQ(picture.height, 16) << key;
    // One entry per pixel: 16 times 16 is 256.
    EXPECT_EQ(picture.pixels.size(), 256u) << key;
  }
  // The root and the channels must stay distinguishable by their pictures.
  EXPECT_NE(images[0].second, images[2].second);
}

TEST_F(ConnectTest, StartUpKeepsTheTextOnTheClipboard) {
  // The start must leave the user's text as it was and must not leave a picture of its own beside
  // it.
  host_.Runtime().Clipboard().SetText("user's text");
  host_.Start("Demo");
  EXPECT_EQ(host_.Runtime().Clipboard().GetText(), "user's text");
  EXPECT_FALSE(host_.Runtime().Clipboard().GetPicture().has_value());
}

TEST_F(ConnectTest, StartUpKeepsAPictureOnTheClipboard) {
  const platform::Picture picture{1, 1, {0xFF123456u}};
  host_.Runtime().Clipboard().SetPicture(picture);
  host_.Start("Demo");
  EXPECT_EQ(host_.Runtime().Clipboard().GetPicture(), picture);
}

TEST_F(ConnectTest, StartUpLeavesAnEmptyClipboardEmpty) {
  host_.Start("Demo");
  // Empty means no value at all, which differs from a text of length zero.
  EXPECT_FALSE(host_.Runtime().Clipboard().GetText().has_value());
  EXPECT_FALSE(host_.Runtime().Clipboard().GetPicture().has_value());
}

TEST_F(ConnectTest, RegisteredProjectGivesNameAndFolder) {
  host_.Start("Demo");
  const AddInContext& ctx = host_.Context();
  EXPECT_EQ(ctx.gsProjektName, "Demo");
  EXPECT_EQ(ctx.gsProjektPfad, Native(host_.ProjectFolder("Demo")));
  EXPECT_EQ(host_.Connect().ProjectFile(), Native(host_.ProjectFolder("Demo") / "Demo.zts"));
}

TEST_F(ConnectTest, UnregisteredProjectKeepsItsNameButGetsNoFolder) {
  // No folder is registered for "Loose": the project would lie at the root of the file system.
  host_.Create();
  // The old values are set by hand to show that Initialize overwrites them. A folder left over
  // from an earlier project would send the new project's files to the wrong place.
  host_.Context().gsProjektName = "Before";
  host_.Context().gsProjektPfad = "/before";
  host_.AddIn().Initialize("Loose", "", &host_.Tree(), {});
  EXPECT_EQ(host_.Context().gsProjektName, "Loose");
  EXPECT_EQ(host_.Context().gsProjektPfad, "");
  EXPECT_EQ(host_.Connect().ProjectFile(), "Loose");
  // Initialize stays silent about the missing folder; the user is told when the editor is to be
  // opened.
  EXPECT_TRUE(host_.Runtime().MessageBoxes().empty());
  // The tree is taken over all the same, so the start can go on without a folder.
  EXPECT_EQ(host_.Connect().AddIn(), &host_.Tree());
}

TEST_F(ConnectTest, UnregisteredProjectShowsTheChannelsOfItsOwnStore) {
  host_.ConfigureChannel("Loose", 2, "Anbieter.Server.1", true);
  // A second store under the empty project name holds slot 4. If the start lost the name along
  // with the folder, that node would appear instead of slot 2.
  host_.ConfigureChannel("", 4, "Fremd.Server.1", true);
  host_.Start("Loose");
  EXPECT_TRUE(host_.Tree().FindNode("VARChannel2") != nullptr);
  EXPECT_FALSE(host_.Tree().FindNode("VARChannel4") != nullptr);
}

TEST_F(ConnectTest, ANameThatIsNoFileNameIsKeptWithoutAPath) {
  // Even when the registry names a folder for it.
  host_.Registry().WriteValue(
      platform::kHkeyLocalMachine, std::string(kProjectsKey) + "../evil", platform::Variant("Path"),
      platform::Variant(Native(host_.ProjectFolder("Demo"))), platform::kRegSz);
  // The registry entry points to a folder that belongs to Demo, so the empty path below can come
  // from the name alone.
  host_.Create();
  host_.AddIn().Initialize("../evil", "", &host_.Tree(), {});
  EXPECT_EQ(host_.Context().gsProjektName, "../evil");
  EXPECT_EQ(host_.Context().gsProjektPfad, "");
  EXPECT_TRUE(host_.Runtime().MessageBoxes().empty());
}

// An empty name is accepted quietly: both fields end up empty, with neither a message nor an
// exception.
TEST_F(ConnectTest, EmptyProjectNameIsNoProject) {
  host_.Create();
  host_.AddIn().Initialize("", "", &host_.Tree(), {});
  EXPECT_EQ(host_.Context().gsProjektName, "");
  EXPECT_EQ(host_.Context().gsProjektPfad, "");
  EXPECT_TRUE(host_.Runtime().MessageBoxes().empty());
}

TEST_F(ConnectTest, InitializeWithoutTreeObjectFails) {
  host_.Create();
  // The call fails by an exception, and the Connect holds no tree afterwards.
  EXPECT_THROW(host_.AddIn().Initialize("Demo", "", nullptr, {}), platform::PlatformError);
  EXPECT_EQ(host_.Connect().AddIn(), nullptr);
}

TEST_F(ConnectTest, HelpFileLiesInTheCommonFolder) {
  host_.Create();
  // The help file is set by creation alone, before any project is known.
  EXPECT_EQ(host_.Runtime().HelpRecord().HelpFile(),
            Native(host_.Root() / "common") + "/HelpFiles/Variableneditor.chm");
}

TEST_F(ConnectTest, CreationBuildsTheTypeTableWithItsDialogsAndTheChooser) {
  host_.Create();
  // The table hangs in the shared context as soon as the add-in is created; no project or tree is
  // needed for it.
  const definitions::TypeTable& types = host_.Context().types;
  EXPECT_EQ(types.gsTypCode[3][0], "F0");
  EXPECT_EQ(types.giMaxTyp[0], 4);
  EXPECT_NE(types.gfrmDialog[3][0], nullptr);  // the formula dialog
  EXPECT_TRUE(types.dialogs.contains("FDOneu"));
}

// Calls the host's operations in the order of a session. Events that do nothing for these
// arguments must still answer 0, and GetMessage answers an empty value instead of a number.
TEST_F(ConnectTest, EveryOperationAnswersZero) {
  CZT4Extensibility& addin = host_.Create();
  EXPECT_EQ(addin.Initialize("Demo", "VBProject", &host_.Tree(), {}), 0);
  EXPECT_EQ(addin.StartupComplete(), 0);
  std::int16_t code = 65;
  std::int16_t shift = 0;
  EXPECT_EQ(addin.Deactivate(), 0);
  EXPECT_EQ(addin.NodeExpand("t", "VAREditor", ""), 0);
  EXPECT_EQ(addin.NodeMouseDown("t", "VAREditor", "", 1, 0, 1.0f, 1.0f), 0);
  EXPECT_EQ(addin.NodeMouseMove("t", "VAREditor", "", 1, 0, 1.0f, 1.0f), 0);
  EXPECT_EQ(addin.NodeMouseUp("t", "VAREditor", "", 1, 0, 1.0f, 1.0f), 0);
  EXPECT_EQ(addin.NodeKeyUp("t", "VAREditor", "", code, shift), 0);
  EXPECT_EQ(addin.NodeKeyDown("t", "VAREditor", "", code, shift), 0);
  EXPECT_EQ(addin.NodeKeyPress("t", "VAREditor", "", code), 0);
  EXPECT_EQ(addin.NodeClick("t", "VAREditor", ""), 0);
  EXPECT_TRUE(addin.GetMessage("Studio", "Hello", Variant(std::int32_t{3})).IsEmpty());
  // The key handlers were given this variable, and it must come through them unchanged.
  EXPECT_EQ(code, 65);
  EXPECT_EQ(addin.Terminate(), 0);
}

TEST_F(ConnectTest, StartUpLoadsThePopupFormAndTheHiddenEditorInsideTheHostWindow) {
  host_.Start("Demo");
  FResource* resource = host_.Connect().Resource();
  ASSERT_NE(resource, nullptr);
  // Loaded but not visible: both windows exist after the start, so later events can use them at
  // once.
  EXPECT_TRUE(resource->IsLoaded());
  EXPECT_FALSE(resource->Visible());
  EXPECT_EQ(resource->mConnect, &host_.Connect());
  // The window is fetched through the function in the context, which answers null again after
  // Terminate.
  platform::Form* editor = host_.Context().calls.editor_window(host_.Context());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsLoaded());
  EXPECT_FALSE(editor->Visible());
  EXPECT_EQ(editor->ParentHandle(), host_.Tree().GetWindowHandle());
  EXPECT_EQ(host_.Context().editor.glEditorHwnd, editor->Handle());
  // The editor had no parent before it was put into the host's window, so 0 is what Terminate
  // later restores.
  EXPECT_EQ(host_.Connect().FormerParent(), 0);
}

TEST_F(ConnectTest, TerminateUnloadsTheWindowsAndStoresTheHistories) {
  host_.Start("Demo");
  host_.Context().gVarEditor->SearchMRU().Add("Pumpe", true);
  platform::Form* editor = host_.Context().calls.editor_window(host_.Context());
  ASSERT_NE(editor, nullptr);
  // Starts at -1, a value the check does not accept, so the test also fails if the unload event
  // never comes.
  long parent_at_unload = -1;
  // The handler reads the parent at the moment of unloading; after Terminate the window can no
  // longer be asked through the context.
  editor->OnUnload += [&](bool&) { parent_at_unload = editor->ParentHandle(); };

  host_.Terminate();

  EXPECT_EQ(parent_at_unload, 0);  // given back to its former parent before it was unloaded
  EXPECT_EQ(host_.Connect().Resource(), nullptr);
  // The pointers in the context must be cleared along with the windows, or later calls would reach
  // objects that are gone.
  EXPECT_EQ(host_.Context().calls.editor_window(host_.Context()), nullptr);
  EXPECT_EQ(host_.Context().gVarEditor, nullptr);
  EXPECT_EQ(host_.Context().editor.gVarEditor, nullptr);
  EXPECT_EQ(host_.Connect().AddIn(), nullptr);
  const auto stored = host_.Registry().ReadAllValues(
      platform::kHkeyCurrentUser, std::string(kAddInKey) + std::string(kSearchMruSubkey));
  // One search text was added, so exactly one value may be stored under the user's key.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].data.ToText(), "Pumpe");
}

// Terminate has to cope with a session that ends between Initialize and StartupComplete, when no
// window was shown yet and there is no editor to unload.
TEST_F(ConnectTest, TerminateWithoutStartUpReleasesTheSettingsAndTheTree) {
  host_.Create();
  host_.AddIn().Initialize("Demo", "", &host_.Tree(), {});
  EXPECT_EQ(host_.AddIn().Terminate(), 0);
  EXPECT_EQ(host_.Context().gVarEditor, nullptr);
  EXPECT_EQ(host_.Connect().AddIn(), nullptr);
  EXPECT_TRUE(host_.Runtime().ShownForms().empty());
}

TEST_F(ConnectTest, StartUpClosesTheSettingsStoreItOpened) {
  host_.ConfigureChannel("Demo", 1, "SIMU", false);
  host_.Start("Demo");
  ASSERT_NE(host_.AddInSettingsStore(), nullptr);
  // The store itself still exists after the start, so the count shows that each handle was closed
  // and not merely that the store went away.
  EXPECT_EQ(host_.AddInSettingsStore()->OpenHandleCount(), 0u);
}

// A settings store that fails on the reads of one section and counts what is open.
class FailingStore final : public platform::SettingsStore {
 public:
  // The counter belongs to the test and must outlive the store. It is reached by pointer because
  // the Connect owns the store, which the test therefore cannot ask directly.
  FailingStore(fs::path folder, std::string failing_section, int* open)
      : store_(std::move(folder)), failing_section_(std::move(failing_section)), open_(open) {}
  std::int32_t Open(std::string_view project_name) override {
    const std::int32_t handle = store_.Open(project_name);
    // Counted after the inner call, so an Open that throws leaves the count as it was.
    ++*open_;
    return handle;
  }
  void Close(std::int32_t handle) override {
    store_.Close(handle);
    --*open_;
  }
  Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
               const Variant& default_value) override {
    // Opening, writing and closing still work, so the failure strikes in the middle of the start,
    // with a handle open.
    if (section == failing_section_) {
      throw platform::PlatformError(platform::errors::kPathFileAccess);
    }
    return store_.Read(handle, section, key, default_value);
  }
  void Write(std::int32_t handle, std::string_view section, std::string_view key,
             const Variant& value) override {
    store_.Write(handle, section, key, value);
  }
  void DeleteSection(std::int32_t handle, std::string_view section) override {
    store_.DeleteSection(handle, section);
  }

 private:
  platform::FileSettingsStore store_;
  std::string failing_section_;
  int* open_;
};

TEST_F(ConnectTest, FailingStartUpStillClosesTheSettingsStore) {
  host_.ConfigureChannel("Demo", 1, "SIMU", false);
  int open = 0;
  AddInServices services;
  services.runtime = &host_.Runtime();
  const fs::path registry = host_.Registry().folder();
  const fs::path temp = host_.Root() / "temp";
  services.create_tools = [registry, temp] {
    return std::make_unique<platform::LinuxTools>(
        std::make_unique<platform::FileRegistry>(registry), temp);
  };
  const fs::path settings = host_.SettingsStore().folder();
  // The folder is copied but the counter is captured by reference; it is declared before the
  // Connect and so outlives it.
  services.create_settings_store = [settings, &open] {
    // Slots are read in ascending order, so channel 1 already has its node when the read for slot
    // 3 throws.
    return std::make_unique<FailingStore>(settings, "Device3", &open);
  };
  Connect connect(services);
  connect.Initialize("Demo", "", &host_.Tree(), {});
  EXPECT_THROW(connect.StartupComplete(), platform::PlatformError);
  // The exception must not skip the Close that belongs to the successful Open.
  EXPECT_EQ(open, 0);
  // What was done before the failing step stays done: the root node and channel 1.
  EXPECT_EQ(host_.Tree().Nodes().size(), 2u);
  // Ending the session must also work after a start that broke off halfway.
  connect.Terminate();
}

TEST_F(ConnectTest, StartUpWithoutSettingsStoreFailsAfterTheRootNode) {
  AddInServices services;
  services.runtime = &host_.Runtime();
  const fs::path registry = host_.Registry().folder();
  services.create_tools = [registry] {
    return std::make_unique<platform::LinuxTools>(
        std::make_unique<platform::FileRegistry>(registry));
  };
  // The factory itself succeeds but hands back no store, unlike the failing store above, which can
  // be opened.
  services.create_settings_store = [] { return std::unique_ptr<platform::SettingsStore>(); };
  host_.Runtime().AnswerMessageBox(platform::MsgResult::kOk);  // message 94
  Connect connect(services);
  connect.Initialize("Demo", "", &host_.Tree(), {});
  EXPECT_THROW(connect.StartupComplete(), platform::PlatformError);
  // The root node does not depend on the settings and is added before they are needed, so it
  // remains.
  EXPECT_EQ(host_.Tree().Nodes().size(), 1u);
  connect.Terminate();
  host_.Runtime().Verify();
}

}  // namespace
}  // namespace ve::shell
