// The tree popup menus: shown by the timer tick after a right-click, with captions in the
// user's language, and their entries' commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_runtime.h"
#include "shell/connect.h"
#include "shell/resource_form.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

using Captions = std::vector<std::string>;

// Each test calls Start itself, since some choose a language first. The hooks then write the
// commands they receive as text into one list, so a test can compare what ran, in order, without
// the real dialogs.
class PopupTest : public ::testing::Test {
 protected:
  // With 0 the host's language setting is left alone, and the menus are then expected in German.
  // The language is set before Create and Start.
  void Start(std::int32_t lcid = 0) {
    if (lcid != 0) {
      host_.SetLanguage(lcid);
    }
    host_.RegisterProject("Demo");
    host_.ConfigureChannel("Demo", 2, "Vendor.Server", true);
    host_.Create();
    SubsystemCalls& calls = host_.Context().calls;
    // Makes a hook that notes its name and checks that it was handed the host's own Connect. The
    // name is captured as a pointer, so it must be a string literal or something else that
    // outlives the hook.
    const auto record = [this](const char* what) {
      return [this, what](Connect& connect) {
        commands_.push_back(what);
        EXPECT_EQ(&connect, &host_.Connect());
      };
    };
    calls.add_opc_channel = record("AddOPCChannel");
    calls.add_driver_channel = record("AddDriverChannel");
    calls.edit_channel_properties = record("EditChannelProperties");
    calls.configure_channel = record("ConfigureChannel");
    calls.remove_channel = record("RemoveChannel");
    calls.show_runtime_configuration = [this](AddInContext&) {
      commands_.push_back("RuntimeConfiguration");
    };
    // The preset becomes part of the recorded text: -1 is noted as `ShowEditor(-1)`, so a wrong
    // preset fails the comparison as well.
    calls.show_editor_window = [this](AddInContext&, std::int16_t preset) {
      commands_.push_back("ShowEditor(" + std::to_string(preset) + ")");
    };
    host_.Start("Demo");
  }

  platform::HeadlessRuntime& Runtime() { return host_.Runtime(); }
  FResource& Resource() { return *host_.Connect().Resource(); }

  test::HeadlessHost host_;
  std::vector<std::string> commands_;
};

struct BandCase {
  const char* name;
  std::int32_t lcid;
  const char* key;
  const char* band;
  Captions captions;
};

class PopupBands : public PopupTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(PopupBands, ShowTheSelectedNodesMenuAfterTheTimer) {
  const BandCase& c = GetParam();
  Start(c.lcid);
  // An answer must be queued before the menu appears, because showing one without an answer fails
  // the runtime.
  Runtime().AnswerPopup("");
  host_.RightClick(c.key);
  // Waiting 99 and then 1 pins the delay to exactly 100: no menu at 99, one at 100.
  host_.Wait(99);
  EXPECT_TRUE(Runtime().Popups().empty());  // never from within the node event
  host_.Wait(1);
  ASSERT_EQ(Runtime().Popups().size(), 1u);
  EXPECT_EQ(Runtime().Popups()[0].band, c.band);
  EXPECT_EQ(Runtime().Popups()[0].captions, c.captions);
  EXPECT_FALSE(Resource().Timer1().Enabled());
  // Ten more delays pass without a second menu, so the timer fires once per right-click.
  host_.Wait(1000);
  EXPECT_EQ(Runtime().Popups().size(), 1u);
}

// The node's key chooses the band and the language chooses the captions. 1031 gives German and
// 1033 English, while 1034 has no captions of its own and gets the German ones. The `-` entries
// are compared too, which fixes the places of the separators.
INSTANTIATE_TEST_SUITE_P(
    Languages, PopupBands,
    ::testing::Values(
        BandCase{"RootGerman", 0, "VAREditor", "popVariableEditor",
                 Captions{"Editor anzeigen", "-", "Neuer Kanal (OPC-Server)",
                          "Neuer Kanal (ZT32-Treiber)", "-", "Laufzeitkonfiguration"}},
        BandCase{"ChannelGerman", 1031, "VARChannel2", "popChannel",
                 Captions{"Editor anzeigen", "Kanal", "Eigenschaften ...", "Konfiguration ...",
                          "Entfernen"}},
        BandCase{"RootEnglish", 1033, "VAREditor", "popVariableEditor",
                 Captions{"Show Editor", "-", "New Channel (OPC Server)",
                          "New Channel (ZT32 Driver)", "-", "Runtime Configuration"}},
        BandCase{
            "ChannelEnglish", 1033, "VARChannel2", "popChannel",
            Captions{"Show Editor", "Channel", "Properties ...", "Configuration ...", "Remove"}},
        BandCase{"RootSpanishFallsBackToGerman", 1034, "VAREditor", "popVariableEditor",
                 Captions{"Editor anzeigen", "-", "Neuer Kanal (OPC-Server)",
                          "Neuer Kanal (ZT32-Treiber)", "-", "Laufzeitkonfiguration"}}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// The second click comes at 60, while the first delay of 100 is still running. Only one answer is
// queued, so a second menu would fail the runtime besides breaking the count.
TEST_F(PopupTest, TwoRightClicksWithinTheDelayShowOneMenu) {
  Start();
  Runtime().AnswerPopup("");
  host_.RightClick("VAREditor");
  host_.Wait(60);
  host_.RightClick("VAREditor");
  host_.Wait(500);
  EXPECT_EQ(Runtime().Popups().size(), 1u);
  Runtime().Verify();
}

// Two checks work one after the other: the click looks only at the `VAR` prefix and starts the
// timer, and the tick then looks at the full key and finds no menu for it.
TEST_F(PopupTest, NodeOfAnotherAddInGetsNoMenu) {
  Start();
  host_.AddForeignNode("VARiousOther");
  host_.RightClick("VARiousOther");  // begins with VAR, so the timer runs
  EXPECT_TRUE(Resource().Timer1().Enabled());
  host_.Wait(100);
  EXPECT_TRUE(Runtime().Popups().empty());
  EXPECT_FALSE(Resource().Timer1().Enabled());
}

class KeysWithoutMenu : public PopupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeysWithoutMenu, GetNoMenuEvenThoughTheyBeginWithVAR) {
  Start();
  host_.AddForeignNode(GetParam());
  host_.RightClick(GetParam());
  host_.Wait(100);
  EXPECT_TRUE(Runtime().Popups().empty());
  EXPECT_FALSE(Resource().Timer1().Enabled());
}

// The whole key has to match. `VARChannel01` and `VARChannel2x` would pass as channels 1 and 2 if
// the number were parsed loosely, and `VAReditor` would pass as the root if letter case were
// ignored. The numbers 0 and 6 get no menu either.
INSTANTIATE_TEST_SUITE_P(Keys, KeysWithoutMenu,
                         ::testing::Values("VARChannel0", "VARChannel6", "VARChannel",
                                           "VARChannel01", "VARChannel2x", "VAReditor",
                                           "VARConfig"));

// The selection is read at the tick and not remembered from the click; otherwise the channel's
// menu would still appear here.
TEST_F(PopupTest, SelectionMovedToAnotherNodeBeforeTheTickGetsNoMenu) {
  Start();
  host_.AddForeignNode("Other");
  host_.RightClick("VARChannel2");
  host_.Tree().Select("Other");
  host_.Wait(100);
  EXPECT_TRUE(Runtime().Popups().empty());
}

// A tick that finds nothing selected must still switch the timer off, or it would keep on ticking.
TEST_F(PopupTest, NoSelectionGetsNoMenu) {
  Start();
  host_.RightClick("VAREditor");
  host_.Tree().ClearSelection();
  host_.Wait(100);
  EXPECT_TRUE(Runtime().Popups().empty());
  EXPECT_FALSE(Resource().Timer1().Enabled());
}

TEST_F(PopupTest, TimerIsOffEvenWhenShowingTheMenuFails) {
  Start();
  host_.RightClick("VAREditor");  // no popup answer scripted: showing it fails the runtime
  // The failure passes out of the tick through Wait, so the timer has to be switched off before
  // the menu is shown; code placed after the call would not be reached.
  EXPECT_THROW(host_.Wait(100), platform::HeadlessFailure);
  EXPECT_FALSE(Resource().Timer1().Enabled());
  EXPECT_EQ(Runtime().Clock().RunningCount(), 0);
  // A timer left running would tick again in this time and add further failures.
  host_.Wait(1000);
  EXPECT_EQ(Runtime().Failures().size(), 1u);  // the menu was asked for once only
}

struct ToolCase {
  const char* key;
  // The name of the menu entry that the scripted answer picks.
  const char* tool;
  const char* command;
};

class PopupTools : public PopupTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(PopupTools, RunTheirCommandWithTheConnect) {
  Start();
  Runtime().AnswerPopup(GetParam().tool);
  host_.RightClick(GetParam().key);
  host_.Wait(100);
  // The full comparison shows that the entry ran its own command once and no other.
  EXPECT_EQ(commands_, (std::vector<std::string>{GetParam().command}));
  Runtime().Verify();
}

// `btnShowEditor` is in both menus and runs the same command from either, with preset -1 even on a
// channel node.
INSTANTIATE_TEST_SUITE_P(
    Tools, PopupTools,
    ::testing::Values(ToolCase{"VAREditor", "btnShowEditor", "ShowEditor(-1)"},
                      ToolCase{"VAREditor", "btnAddOPCServer", "AddOPCChannel"},
                      ToolCase{"VAREditor", "btnAddDriver", "AddDriverChannel"},
                      ToolCase{"VAREditor", "btnRuntimeConfiguration", "RuntimeConfiguration"},
                      ToolCase{"VARChannel2", "btnShowEditor", "ShowEditor(-1)"},
                      ToolCase{"VARChannel2", "btnChaProperties", "EditChannelProperties"},
                      ToolCase{"VARChannel2", "btnChaConfiguration", "ConfigureChannel"},
                      ToolCase{"VARChannel2", "btnChaRemove", "RemoveChannel"}));

// Clicks are sent straight to the bar, without a popup. The first tool has a known name but a
// category in the wrong case, the second the right category but a name in the wrong case, so each
// fails exactly one of the two conditions.
TEST_F(PopupTest, ToolsOfAnotherCategoryOrNameDoNothing) {
  Start();
  platform::Band& band = Resource().ActiveBar1().AddBand("popTest", platform::BandType::kPopup);
  platform::Tool& foreign = band.AddTool("btnChaRemove");
  foreign.category = "variableeditor";  // the category compares with letter case
  platform::Tool& unknown = band.AddTool("btnchaRemove");
  unknown.category = "VariableEditor";
  // UserClick returns true even though no command runs, so the result does not tell whether a tool
  // was recognised.
  EXPECT_TRUE(Resource().ActiveBar1().UserClick(band, foreign));
  EXPECT_TRUE(Resource().ActiveBar1().UserClick(band, unknown));
  EXPECT_TRUE(commands_.empty());
}

TEST_F(PopupTest, PopupFormIsHiddenAndEveryToolIsOfTheAddInsCategory) {
  Start();
  EXPECT_FALSE(Resource().Visible());
  // The category matters because clicks on tools of another category are ignored: an entry without
  // it would show in the menu but do nothing.
  for (const platform::Band& band : Resource().ActiveBar1().Bands()) {
    EXPECT_EQ(band.Type(), platform::BandType::kPopup);
    EXPECT_EQ(band.caption, "VariablenEditor");
    for (const platform::Tool& tool : band.Tools()) {
      EXPECT_EQ(tool.category, "VariableEditor") << tool.Name();
    }
  }
}

}  // namespace
}  // namespace ve::shell
