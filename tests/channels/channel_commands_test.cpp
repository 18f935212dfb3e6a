// The channel commands, end to end: the studio's right-click on the root node or a channel
// node, the popup entry, the properties dialog, and what follows in the tree and in the
// sections Device<n> of the settings store.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "channel_fixture.h"
#include "channels/channel_commands.h"
#include "components/configurator/opc_configurator_stand_in.h"
#include "editor/editor_window.h"
#include "shell/addin_context.h"
#include "shell/connect.h"

namespace ve::channels {
namespace {

namespace dc = device_controls;
using platform::FormDriver;
using platform::MsgResult;

// Drives the commands the way a user does. Dialogs and message boxes are answered by scripts,
// which a test has to set up before the Choose that brings them up. Node gives null for a key that
// is not in the tree, so tests check it where a missing node is a possible outcome.
class ChannelCommandsTest : public ChannelTest {
 protected:
  // Right-click on the node and choose the popup entry.
  void Choose(const std::string& key, const std::string& tool) {
    // The popup's answer is scripted before the right-click that opens the popup.
    Runtime().AnswerPopup(tool);
    host.RightClick(key);
    host.Wait(100);
  }
  const platform::TreeNode* Node(const std::string& key) { return host.Tree().FindNode(key); }
  int Children() { return static_cast<int>(host.Tree().ChildrenOf(kRootNodeKey).size()); }
};

// Slots 1 and 3 are taken, so slot 2 is free to pick and the root ends up with three children. The
// new node's key and text both carry the slot number, and its tag "1" marks an OPC server, where a
// driver has "0".
TEST_F(ChannelCommandsTest, AddOpcChannelAddsTheNodeOfTheChosenSlot) {
  host.ConfigureChannel("Demo", 1, "SIMU", false);
  host.ConfigureChannel("Demo", 3, "Vendor.Other", true);
  host.Start("Demo");
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Kanaleigenschaften (OPC-Server)");
    d.PickText(dc::kSlot, "Universal  2").Type(dc::kName, "Vendor.Server").Click(dc::kOk);
  });
  Choose("VAREditor", "btnAddOPCServer");
  const platform::TreeNode* node = Node("VARChannel2");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(*node,
            (platform::TreeNode{
                "VAREditor", "U2: Vendor.Server", "VARChannel2", "1", "VARChannel", {0, 0, 0, 0}}));
  EXPECT_EQ(Children(), 3);
  // The first and last entries are checked by position, so this also pins the order in which a new
  // section is written.
  EXPECT_EQ(Section(2).back(), Entry("ProgID_Inactive", ""));
  EXPECT_EQ(Section(2).front(), Entry("OPCServer", Variant(true)));
}

// The same channel shows two texts: right after adding, "U5: SIMU.2" as typed; after a start from
// the store, "U5: SIMU", with the trailing number dropped. Editing behaves like the start, not
// like the add.
TEST_F(ChannelCommandsTest, AddDriverChannelShowsTheNameAsTypedUntilTheNextStart) {
  host.Start("Demo");
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Kanaleigenschaften (ZT32-Treiber)");
    d.PickText(dc::kSlot, "Universal  5").Type(dc::kName, "SIMU.2").Click(dc::kOk);
  });
  Choose("VAREditor", "btnAddDriver");
  const platform::TreeNode* node = Node("VARChannel5");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text, "U5: SIMU.2");
  EXPECT_EQ(node->tag, "0");

  // A studio started afresh makes the node from the stored identifier.
  test::HeadlessHost next;
  next.RegisterProject("Demo");
  next.ConfigureChannel("Demo", 5, "SIMU.2", false);
  next.Start("Demo");
  ASSERT_NE(next.Tree().FindNode("VARChannel5"), nullptr);
  EXPECT_EQ(next.Tree().FindNode("VARChannel5")->text, "U5: SIMU");
}

// The fields are filled in before Esc, so the test shows that cancelling throws away real input
// and not just an untouched dialog. Comparing the store's bytes catches a write to any section.
TEST_F(ChannelCommandsTest, CancelledAddLeavesTreeAndStore) {
  host.Start("Demo");
  const std::string before = StoreBytes();
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    d.PickText(dc::kSlot, "Universal  1").Type(dc::kName, "Vendor.Server").Esc();
  });
  Choose("VAREditor", "btnAddOPCServer");
  EXPECT_EQ(Children(), 0);
  EXPECT_EQ(StoreBytes(), before);
}

// Channel 4 is switched off but still takes up its slot, so it counts towards the limit of five.
// Both add commands have to refuse, which makes two message boxes, and the tree keeps its five
// nodes.
TEST_F(ChannelCommandsTest, FiveChannelsAllowNoFurtherOne) {
  for (int n = 1; n <= 5; ++n) {
    host.ConfigureChannel("Demo", n, "SIMU" + std::to_string(n), false, /*inactive=*/n == 4);
  }
  host.Start("Demo");
  ASSERT_EQ(Children(), 5);
  for (const char* tool : {"btnAddOPCServer", "btnAddDriver"}) {
    Runtime().AnswerMessageBox(MsgResult::kOk);
    Choose("VAREditor", tool);  // no dialog scripted: showing one would fail the test
  }
  ASSERT_EQ(Runtime().MessageBoxes().size(), 2u);
  const auto& box = Runtime().MessageBoxes()[0].request;
  // The escapes are the single Windows-1252 bytes of the umlauts u and a, the encoding the string
  // table's texts use.
  EXPECT_EQ(box.text,
            "Es kann kein weiterer Kanal hinzugef\xFCgt werden, da die Obergrnze von 5 "
            "Kan\xE4len erreicht ist!");
  EXPECT_EQ(box.buttons, platform::MsgButtons::kOk);
  EXPECT_EQ(box.icon, platform::MsgIcon::kExclamation);
  EXPECT_FALSE(box.title.has_value());
  EXPECT_EQ(Children(), 5);
}

// Tree and store are put out of step on purpose. The dialog offers slot 2 because its section is
// empty, yet the tree still holds the key VARChannel2, so adding the node fails. The error is
// shown in a critical message box and the old node keeps its text.
TEST_F(ChannelCommandsTest, NodeLeftForAnEmptiedSectionIsReportedWhenItsSlotIsAddedAgain) {
  host.ConfigureChannel("Demo", 2, "SIMU", false);
  host.Start("Demo");
  // Another tool empties the section while the node stays.
  platform::FileSettingsStore& store = host.SettingsStore();
  const std::int32_t handle = store.Open("Demo");
  store.DeleteSection(handle, "Device2");
  // The test closes its own handle here, before the command opens the store.
  store.Close(handle);
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    d.PickText(dc::kSlot, "Universal  2").Type(dc::kName, "TRIVAN").Click(dc::kOk);
  });
  Runtime().AnswerMessageBox(MsgResult::kOk);
  Choose("VAREditor", "btnAddDriver");
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.text, "35602: Key is not unique in collection");
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.icon, platform::MsgIcon::kCritical);
  EXPECT_EQ(Node("VARChannel2")->text, "U2: SIMU");
  // The command has to close its store handle on the error path too; one left open would show up
  // here.
  EXPECT_EQ(host.AddInSettingsStore()->OpenHandleCount(), 0u);
}

// The dialog opens with the values of the clicked node's channel: the driver caption, slot 4 and
// the stored name. Unlike after an add, the node's text drops the trailing number at once, while
// the store keeps the full "TRIVAN.2".
TEST_F(ChannelCommandsTest, EditPropertiesOpensTheChannelsSlotAndRenamesTheNodeAtOnce) {
  host.ConfigureChannel("Demo", 4, "SIMU", false);
  host.Start("Demo");
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Kanaleigenschaften (ZT32-Treiber)");
    EXPECT_EQ(d.Get<platform::ComboBox>(dc::kSlot).Text(), "Universal  4");
    EXPECT_EQ(d.Get<platform::TextBox>(dc::kName).Text(), "SIMU");
    // Selecting from 0 over 4 characters covers the whole of "SIMU", so the typed name replaces it
    // instead of being added to it.
    d.Select(dc::kName, 0, 4).Type("TRIVAN.2").Click(dc::kOk);
  });
  Choose("VARChannel4", "btnChaProperties");
  // The name as the start-up makes it of the stored identifier.
  EXPECT_EQ(*Node("VARChannel4"),
            (platform::TreeNode{
                "VAREditor", "U4: TRIVAN", "VARChannel4", "0", "VARChannel", {0, 0, 0, 0}}));
  EXPECT_EQ(Children(), 1);
  const Entries section = Section(4);
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("ProgID", "TRIVAN.2")), section.end());
}

// Pressing OK on an untouched dialog must not alter the node in any field.
TEST_F(ChannelCommandsTest, EditPropertiesWithoutChangesLeavesTheNodeAsItWas) {
  host.ConfigureChannel("Demo", 4, "SIMU", false);
  host.Start("Demo");
  // This is a copy, not a pointer into the tree, so the later comparison is against the state
  // before the command.
  const platform::TreeNode before = *Node("VARChannel4");
  Runtime().OnModal("FDevice", [](FormDriver& d) { d.Click(dc::kOk); });
  Choose("VARChannel4", "btnChaProperties");
  EXPECT_EQ(*Node("VARChannel4"), before);
}

// A node's key contains its slot, so a move from 2 to 5 means that VARChannel2 goes and
// VARChannel5 appears, and the sections follow. Channel 3 must stay untouched and the number of
// children stays at two.
TEST_F(ChannelCommandsTest, EditPropertiesMovesTheNodeToTheChosenSlot) {
  host.ConfigureChannel("Demo", 2, "<PC7>Vendor.Server.3", true);
  host.ConfigureChannel("Demo", 3, "SIMU", false);
  host.Start("Demo");
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    // The list holds the free slots 1, 4 and 5 and the channel's own slot 2; slot 3 is missing
    // because another channel uses it.
    EXPECT_EQ(
        Items(d.Get<platform::ComboBox>(dc::kSlot)),
        (std::vector<std::string>{"Universal  1", "Universal  2", "Universal  4", "Universal  5"}));
    d.PickText(dc::kSlot, "Universal  5").Click(dc::kOk);
  });
  Choose("VARChannel2", "btnChaProperties");
  EXPECT_EQ(Node("VARChannel2"), nullptr);
  ASSERT_NE(Node("VARChannel5"), nullptr);
  // The text leaves out both the computer "<PC7>" and the trailing ".3" of the identifier, whereas
  // the store keeps the identifier whole.
  EXPECT_EQ(*Node("VARChannel5"),
            (platform::TreeNode{
                "VAREditor", "U5: Vendor.Server", "VARChannel5", "1", "VARChannel", {0, 0, 0, 0}}));
  EXPECT_NE(Node("VARChannel3"), nullptr);
  EXPECT_EQ(Children(), 2);
  EXPECT_TRUE(Section(2).empty());
  EXPECT_EQ(Section(5).front(), Entry("ProgID", "<PC7>Vendor.Server.3"));
}

// The same popup entry opens a different dialog for an OPC channel. The computer field shows
// "PC7", taken from between the angle brackets of the stored identifier.
TEST_F(ChannelCommandsTest, EditPropertiesOfAnOpcNodeOpensTheOpcDialog) {
  host.ConfigureChannel("Demo", 2, "<PC7>Vendor.Server.3", true);
  host.Start("Demo");
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Kanaleigenschaften (OPC-Server)");
    EXPECT_EQ(d.Get<platform::TextBox>(dc::kComputer).Text(), "PC7");
    d.Esc();
  });
  Choose("VARChannel2", "btnChaProperties");
}

// Channel 1 is there to show that the removal touches the chosen channel alone. The number in the
// question is that of the clicked node, 3.
TEST_F(ChannelCommandsTest, RemoveAskedYesDeletesTheSectionAndTheNode) {
  host.ConfigureChannel("Demo", 3, "Vendor.Server", true);
  host.ConfigureChannel("Demo", 1, "SIMU", false);
  host.Start("Demo");
  Runtime().AnswerMessageBox(MsgResult::kYes);
  Choose("VARChannel3", "btnChaRemove");
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  const auto& box = Runtime().MessageBoxes()[0].request;
  EXPECT_EQ(box.text, "Soll der Kanal 3 entfernt werden?");
  EXPECT_EQ(box.buttons, platform::MsgButtons::kYesNo);
  EXPECT_EQ(box.icon, platform::MsgIcon::kQuestion);
  EXPECT_EQ(Node("VARChannel3"), nullptr);
  EXPECT_TRUE(Section(3).empty());
  EXPECT_NE(Node("VARChannel1"), nullptr);
  EXPECT_FALSE(Section(1).empty());
  // After a successful removal no store handle may stay open either.
  EXPECT_EQ(host.AddInSettingsStore()->OpenHandleCount(), 0u);
}

// With the answer No the section must stay byte for byte as it was, along with its node.
TEST_F(ChannelCommandsTest, RemoveAskedNoChangesNothing) {
  host.ConfigureChannel("Demo", 3, "Vendor.Server", true);
  host.Start("Demo");
  const std::string before = StoreBytes();
  Runtime().AnswerMessageBox(MsgResult::kNo);
  Choose("VARChannel3", "btnChaRemove");
  EXPECT_NE(Node("VARChannel3"), nullptr);
  EXPECT_EQ(StoreBytes(), before);
}

// A switched-off channel has a node as well and can be removed like an active one. The question
// comes in English for language id 1033.
TEST_F(ChannelCommandsTest, RemoveInEnglishAndOfASwitchedOffChannel) {
  // The language is set before Start because the add-in reads its language id when it starts up.
  host.SetLanguage(1033);
  host.ConfigureChannel("Demo", 5, "SIMU", false, /*inactive=*/true);
  host.Start("Demo");
  Runtime().AnswerMessageBox(MsgResult::kYes);
  Choose("VARChannel5", "btnChaRemove");
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.text, "Remove Channel 5?");
  EXPECT_EQ(Node("VARChannel5"), nullptr);
  EXPECT_TRUE(Section(5).empty());
}

// Works on a channel added in the same session, so the node to be removed comes from the add
// command and not from the start-up.
TEST_F(ChannelCommandsTest, AddThenRemoveKeepsTreeAndStoreInStep) {
  host.Start("Demo");
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    d.PickText(dc::kSlot, "Universal  1").Type(dc::kName, "Vendor.Server").Click(dc::kOk);
  });
  Choose("VAREditor", "btnAddOPCServer");
  Runtime().AnswerMessageBox(MsgResult::kYes);
  Choose("VARChannel1", "btnChaRemove");
  EXPECT_EQ(Children(), 0);
  EXPECT_TRUE(Section(1).empty());
  // The freed slot is offered again.
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    // Had slot 1 still been taken, the list would begin with "Universal  2".
    EXPECT_EQ(Items(d.Get<platform::ComboBox>(dc::kSlot)).front(), "Universal  1");
    d.Esc();
  });
  Choose("VAREditor", "btnAddDriver");
}

TEST_F(ChannelCommandsTest, ConfigureOfAnOpcServerWithoutConfiguratorSaysSo) {
  catalogue->servers = {{"PC7", "Vendor.Server", "3", "Vendor", ""}};
  host.ConfigureChannel("Demo", 2, "<PC7>Vendor.Server.3", true);
  host.Start("Demo");
  Runtime().AnswerMessageBox(MsgResult::kOk);
  Choose("VARChannel2", "btnChaConfiguration");
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.text, "Es ist kein Konfigurator vorhanden!");
}

// The configurator is registered as a component and named in the server's catalogue row, so the
// command can find and show it. The journal records the call with the project's name, and no
// message box may appear.
TEST_F(ChannelCommandsTest, ConfigureShowsTheConfiguratorTheBrowserNamesForTheServer) {
  const auto journal = components::RegisterOpcConfigurator(host.Components());
  // The last field of the row is the program id of the server's configurator.
  catalogue->servers = {{"PC7", "Vendor.Server", "3", "Vendor",
                         std::string(components::kOpcConfiguratorStandInProgId)}};
  host.ConfigureChannel("Demo", 2, "<PC7>Vendor.Server.3", true);
  host.Start("Demo");
  Choose("VARChannel2", "btnChaConfiguration");
  ASSERT_EQ(journal->calls.size(), 1u);
  EXPECT_EQ(journal->calls[0].project_name, "Demo");
  EXPECT_TRUE(Runtime().MessageBoxes().empty());
}

// Calls the commands directly, since the popup would not offer them on these nodes in the first
// place. No dialog and no message box is scripted, so a command that went ahead would be noticed.
TEST_F(ChannelCommandsTest, ChannelCommandsLeaveOtherNodesAlone) {
  host.ConfigureChannel("Demo", 3, "Vendor.Server", true);
  host.Start("Demo");
  host.AddForeignNode("VARChannel3x");
  host.AddForeignNode("Other");
  const std::string before = StoreBytes();
  // The three channel commands need a channel node: "VARChannel3x" merely starts like one, "Other"
  // is foreign and VAREditor is the root.
  for (const char* key : {"VARChannel3x", "Other", "VAREditor"}) {
    host.Tree().Select(key);
    RemoveChannel(host.Connect());
    EditChannelProperties(host.Connect());
    ConfigureChannel(host.Connect());
  }
  // The two add commands need the root node, so a genuine channel node has to be turned down here
  // as well.
  for (const char* key : {"VARChannel3", "Other"}) {
    host.Tree().Select(key);
    AddOPCChannel(host.Connect());
    AddDriverChannel(host.Connect());
  }
  // With nothing selected, commands of both kinds must return without doing anything.
  host.Tree().ClearSelection();
  AddOPCChannel(host.Connect());
  RemoveChannel(host.Connect());
  EXPECT_NE(Node("VARChannel3x"), nullptr);
  EXPECT_NE(Node("VARChannel3"), nullptr);
  EXPECT_EQ(StoreBytes(), before);
  EXPECT_TRUE(Runtime().MessageBoxes().empty());
}

// Channels made from the store carry the tag "0" or "1", so a node with the tag "2" has to be put
// into the tree by hand. The command then picks neither the driver nor the OPC way.
TEST_F(ChannelCommandsTest, ConfigureWithATagOfNeitherKindDoesNothing) {
  host.Start("Demo");
  host.Tree().AddNode("VAREditor", "U2: X", "VARChannel2", "2", "VARChannel", 0, 0, 0, 0);
  host.Tree().Select("VARChannel2");
  ConfigureChannel(host.Connect());
  EXPECT_TRUE(Runtime().MessageBoxes().empty());
}

// The editor window's menu leads to the same add command as the tree's popup. The editor has to be
// open first, as its form is dereferenced to reach the menu; the click on the root node comes
// before the menu because adding depends on the selected node.
TEST_F(ChannelCommandsTest, EditorsChannelMenuAddsAChannel) {
  host.Start("Demo");
  host.DblClick("VAREditor");
  host.Click("VAREditor");
  Runtime().OnModal("FDevice", [](FormDriver& d) {
    d.PickText(dc::kSlot, "Universal  3").Type(dc::kName, "Vendor.Server").Click(dc::kOk);
  });
  Runtime().Drive(*host.Context().editor.gfrmEditor).Menu("mnuChaNewOPC");
  ASSERT_NE(Node("VARChannel3"), nullptr);
  EXPECT_EQ(Node("VARChannel3")->text, "U3: Vendor.Server");
}

// Accepted are the numbers 1 to 5 written as a single digit right at the end of the key.
// Everything else gives 0: "VARChannel6" is out of range, "VARChannel01" has a leading zero and
// "VARChannel2x" has text after the digit.
TEST_F(ChannelCommandsTest, ChannelNumberOfNodeKeys) {
  struct Case {
    const char* key;
    int n;
  };
  for (const Case& c : std::array<Case, 8>{{{"VARChannel1", 1},
                                            {"VARChannel5", 5},
                                            {"VAREditor", 0},
                                            {"VARChannel0", 0},
                                            {"VARChannel6", 0},
                                            {"VARChannel01", 0},
                                            {"VARChannel2x", 0},
                                            {"", 0}}}) {
    // The key is added to the message so that a failure tells which case of the loop it was.
    EXPECT_EQ(ChannelOfNode(c.key), c.n) << c.key;
  }
}

}  // namespace
}  // namespace ve::channels
