// The node events of the host tree: which reach the editor, the popup timer and the channel
// menu, by key, button, key code and shift state.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/connect.h"
#include "shell/resource_form.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

// Node events go in through the host, and their effects are read from the two recorded lists or
// from the popup timer. Channels 1 and 3 are configured so that the tests have channel nodes to
// address beside the root.
class NodeEventsTest : public ::testing::Test {
 protected:
  NodeEventsTest() {
    host_.RegisterProject("Demo");
    host_.ConfigureChannel("Demo", 1, "SIMU", false);
    host_.ConfigureChannel("Demo", 3, "Vendor.Server", true);
    host_.Create();
    // The hooks are replaced between Create and Start, so that calls made during the start-up
    // would be recorded too. The tests compare whole lists and thereby also require that the
    // start-up makes none.
    SubsystemCalls& calls = host_.Context().calls;
    calls.show_editor_window = [this](AddInContext&, std::int16_t preset) {
      editor_presets_.push_back(preset);
    };
    calls.set_editor_menu = [this](AddInContext&, bool channel) { menus_.push_back(channel); };
    host_.Start("Demo");
    // One foreign key differs from the add-in's root in its prefix, the other in letter case
    // alone.
    host_.AddForeignNode("OTHEditor");
    host_.AddForeignNode("varEditor", "lower case");
  }

  bool TimerRunning() { return host_.Connect().Resource()->Timer1().Enabled(); }

  test::HeadlessHost host_;
  std::vector<std::int16_t> editor_presets_;
  std::vector<bool> menus_;
};

struct KeyEventCase {
  const char* name;
  const char* key;
  bool key_press;  // NodeKeyPress with key_code as KeyAscii, else NodeKeyDown
  std::int16_t key_code;
  // A bit sum: Alt is 4, Shift adds 1 and Ctrl adds 2, so Shift+Alt is 5 and Ctrl+Alt is 6. Key
  // presses do not pass it on.
  std::int16_t shift;
  bool opens_editor;
  // The code the event hands back: 0 when a key down was consumed, otherwise the code that went
  // in.
  std::int16_t code_after;
};

class NodeKeys : public NodeEventsTest, public ::testing::WithParamInterface<KeyEventCase> {};

TEST_P(NodeKeys, OpenTheEditorOnlyForTheAddInsNodes) {
  const KeyEventCase& c = GetParam();
  const std::int16_t after =
      c.key_press ? host_.KeyPress(c.key, c.key_code) : host_.KeyDown(c.key, c.key_code, c.shift);
  EXPECT_EQ(after, c.code_after);
  if (c.opens_editor) {
    // Comparing the whole list also catches an editor opened twice by one key.
    EXPECT_EQ(editor_presets_, (std::vector<std::int16_t>{kNoInterfacePreset}));
  } else {
    EXPECT_TRUE(editor_presets_.empty());
  }
}

// Alt+F6 is key code 117 with shift state 4. On `VAREditor` it opens the editor and comes back as
// 0, whereas state 5 leaves 117 untouched, so the state must equal 4 and not just contain the Alt
// bit. In the KeyAscii rows with 0 the code is 0 before and after, so only the recorded presets
// tell whether the editor opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeKeys,
    ::testing::Values(KeyEventCase{"AltF6OnRoot", "VAREditor", false, 117, 4, true, 0},
                      KeyEventCase{"AltF6OnChannel3", "VARChannel3", false, 117, 4, true, 0},
                      KeyEventCase{"ShiftAltF6", "VAREditor", false, 117, 5, false, 117},
                      KeyEventCase{"CtrlAltF6", "VAREditor", false, 117, 6, false, 117},
                      KeyEventCase{"F6Alone", "VAREditor", false, 117, 0, false, 117},
                      KeyEventCase{"AltF5", "VAREditor", false, 116, 4, false, 116},
                      KeyEventCase{"AltF6OnForeignNode", "OTHEditor", false, 117, 4, false, 117},
                      KeyEventCase{"AltF6OnLowerCaseKey", "varEditor", false, 117, 4, false, 117},
                      KeyEventCase{"KeyAsciiZeroOnRoot", "VAREditor", true, 0, 0, true, 0},
                      KeyEventCase{"KeyAsciiZeroOnChannel", "VARChannel1", true, 0, 0, true, 0},
                      KeyEventCase{"EnterOnRoot", "VAREditor", true, 13, 0, false, 13},
                      KeyEventCase{"KeyAsciiZeroOnForeignNode", "OTHEditor", true, 0, 0, false, 0}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(NodeEventsTest, DoubleClickOpensTheEditorForTheAddInsNodesOnly) {
  // The foreign nodes come first, so the list can be checked as empty before the add-in's own
  // nodes fill it.
  host_.DblClick("OTHEditor");
  host_.DblClick("varEditor");
  EXPECT_TRUE(editor_presets_.empty());
  host_.DblClick("VAREditor");
  host_.DblClick("VARChannel3");
  // The channel node gives the same preset as the root; its number 3 is not passed on.
  EXPECT_EQ(editor_presets_, (std::vector<std::int16_t>{-1, -1}));
}

TEST_F(NodeEventsTest, ClickFitsTheEditorsChannelMenu) {
  host_.Click("VAREditor");
  host_.Click("VARChannel1");
  host_.Click("varEditor");
  host_.Click("OTHEditor");
  // Four clicks leave two entries: false for the root, true for the channel, and no call at all
  // for the foreign nodes.
  EXPECT_EQ(menus_, (std::vector<bool>{false, true}));
}

struct MouseCase {
  const char* key;
  std::int16_t button;
  bool starts_timer;
};

class NodeMouse : public NodeEventsTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(NodeMouse, RightButtonReleaseOnAnAddInNodeStartsThePopupTimer) {
  host_.MouseClick(GetParam().key, GetParam().button);
  // Checked without letting any time pass, so a timer that was started cannot have ticked yet.
  EXPECT_EQ(TimerRunning(), GetParam().starts_timer);
}

// Each negative row departs from a positive one in a single respect, either the button or the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeMouse,
    ::testing::Values(MouseCase{"VAREditor", 2, true}, MouseCase{"VARChannel3", 2, true},
                      MouseCase{"VAREditor", 1, false}, MouseCase{"VAREditor", 4, false},
                      MouseCase{"OTHEditor", 2, false}, MouseCase{"varEditor", 2, false}));

// Uses button 2 on the root node, the pair that starts the timer in a full click, so the start is
// tied to the release.
TEST_F(NodeEventsTest, MouseDownAndMoveDoNothing) {
  host_.AddIn().NodeMouseDown("", "VAREditor", "", 2, 0, 0, 0);
  host_.AddIn().NodeMouseMove("", "VAREditor", "", 2, 0, 0, 0);
  EXPECT_FALSE(TimerRunning());
}

}  // namespace
}  // namespace ve::shell
