// The runtime configuration dialog reached from the host tree's popup menu and the editor's
// menu Extras, on the studio's project settings store.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/editor_window.h"
#include "platform/headless/form_driver.h"
#include "platform/host/variant.h"
#include "shell/addin_context.h"
#include "support/headless_host.h"

namespace ve::channels::test {
namespace {

using platform::FormDriver;
using platform::Variant;

// A road is a name and the user actions that lead to the dialog; the tests run unchanged over
// each.
struct RoadCase {
  const char* name;
  std::function<void(ve::test::HeadlessHost&)> open;
};

class RuntimeConfigRoad : public testing::TestWithParam<RoadCase> {
 protected:
  // Seeds the store before the host starts. The value 4 shows up as a ticked chkConfiguration and
  // is the base for the 5 expected after OK.
  RuntimeConfigRoad() {
    host_.RegisterProject("Demo");
    const std::int32_t handle = host_.SettingsStore().Open("Demo");
    host_.SettingsStore().Write(handle, "config", "ZIDOvaruvo", Variant(std::int32_t{4}));
    host_.SettingsStore().Close(handle);
  }

  // Opens a handle of its own for each read, so it sees what is stored and not what a form holds.
  // A key never written comes back empty.
  Variant Stored(const char* key) {
    const std::int32_t handle = host_.SettingsStore().Open("Demo");
    Variant value = host_.SettingsStore().Read(handle, "config", key, Variant());
    host_.SettingsStore().Close(handle);
    return value;
  }

  ve::test::HeadlessHost host_;
};

TEST_P(RuntimeConfigRoad, OpensTheProjectsSectionAndOkWritesIt) {
  host_.SetLanguage(1033);
  host_.Start("Demo");
  std::string caption;
  bool configuration_ticked = false;
  // Set before the road is taken, since the dialog runs inside the call that opens it; the
  // captured locals are checked afterwards.
  host_.Runtime().OnModal("FRuntimeConfiguration", [&](FormDriver& d) {
    caption = d.form().Caption();
    configuration_ticked =
        d.Get<platform::CheckBox>("chkConfiguration").Value() == platform::CheckBox::kChecked;
    // Selecting the first three characters makes the typed 250 replace them instead of being added
    // to the old cycle.
    d.Select("txtCycle", 0, 3).Type("txtCycle", "250").Tick("chkVarDialog").Click("cmdOk");
  });
  GetParam().open(host_);
  host_.Runtime().Verify();
  EXPECT_EQ(caption, "ZentaroStudio - Runtime Configuration");
  EXPECT_TRUE(configuration_ticked);
  EXPECT_EQ(Stored("cycle"), Variant("250"));
  // idle was never touched, so OK writes the untouched fields as well.
  EXPECT_EQ(Stored("idle"), Variant("10"));
  // Ticking chkVarDialog adds 1 to the stored 4; the part behind chkConfiguration is kept.
  EXPECT_EQ(Stored("ZIDOvaruvo"), Variant(std::int32_t{5}));
  EXPECT_EQ(host_.Runtime().ShownForms().back().mode, platform::ShowMode::kModal);
  EXPECT_EQ(host_.Runtime().FindLoaded("FRuntimeConfiguration"), nullptr);
  // Checked before it is dereferenced in the next line.
  ASSERT_NE(host_.AddInSettingsStore(), nullptr);
  EXPECT_EQ(host_.AddInSettingsStore()->OpenHandleCount(), 0u);
}

TEST_P(RuntimeConfigRoad, CancelWritesNothing) {
  host_.Start("Demo");
  host_.Runtime().OnModal("FRuntimeConfiguration", [](FormDriver& d) {
    d.Select("txtCycle", 0, 3).Type("txtCycle", "250").Esc();
  });
  GetParam().open(host_);
  host_.Runtime().Verify();
  // The key was absent before and must stay absent, so not even a default may be written on Esc.
  EXPECT_TRUE(Stored("cycle").IsEmpty());
  EXPECT_EQ(Stored("ZIDOvaruvo"), Variant(std::int32_t{4}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RuntimeConfigRoad,
    testing::Values(
        RoadCase{"RootPopup",
                 [](ve::test::HeadlessHost& host) {
                   // The choice is queued first, because the popup asks for it during the
                   // right-click.
                   host.Runtime().AnswerPopup("btnRuntimeConfiguration");
                   host.RightClick("VAREditor");
                   host.Wait(100);
                 }},
        RoadCase{"EditorMenuExtras",
                 [](ve::test::HeadlessHost& host) {
                   // The double-click has to come first: it opens the editor, whose form the next
                   // line drives.
                   host.DblClick("VAREditor");
                   host.Runtime().Drive(*host.Context().editor.gfrmEditor).Menu({"mnuExtras", 2});
                 }}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace ve::channels::test
