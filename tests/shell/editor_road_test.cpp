// The road from the host tree to the editor window through the add-in's shell.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "editor/editor_window.h"
#include "platform/text/text_control.h"
#include "shell/connect.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

class EditorRoadTest : public ::testing::Test {
 protected:
  EditorRoadTest() {
    host_.RegisterProject("Demo");
    host_.ConfigureChannel("Demo", 1, "SIMU", false);
    std::ofstream(host_.ProjectFolder("Demo") / "Demo.dxt", std::ios::binary)
        << "$S0 K1 \"\" 0 \"\" 1 #\r\n";
    host_.Start("Demo");
  }

  editor::FDOEditor& Editor() { return *host_.Context().editor.gfrmEditor; }

  test::HeadlessHost host_;
};

TEST_F(EditorRoadTest, DoubleClickOnTheRootOpensTheProjectsDocument) {
  EXPECT_FALSE(Editor().Visible());
  host_.DblClick("VAREditor");
  EXPECT_TRUE(Editor().Visible());
  EXPECT_EQ(Editor().mnInterface, -1);
  EXPECT_EQ(Editor().mConnect, &host_.Connect());
  ASSERT_FALSE(host_.Runtime().ShownForms().empty());
  EXPECT_EQ(host_.Runtime().ShownForms().back().form, "FDOEditor");
  EXPECT_EQ(host_.Runtime().ShownForms().back().mode, platform::ShowMode::kModeless);
}

TEST_F(EditorRoadTest, PopupEntryOpensTheEditor) {
  host_.Runtime().AnswerPopup("btnShowEditor");
  host_.RightClick("VARChannel1");
  host_.Wait(100);
  EXPECT_TRUE(Editor().Visible());
  host_.Runtime().Verify();
}

TEST_F(EditorRoadTest, NodeClicksSwitchTheEditorsChannelMenu) {
  host_.Click("VARChannel1");
  EXPECT_FALSE(Editor().Get<platform::MenuEntry>("mnuChaNewOPC").Enabled());
  EXPECT_TRUE(Editor().Get<platform::MenuEntry>("mnuChaRemove").Enabled());
  host_.Click("VAREditor");
  EXPECT_TRUE(Editor().Get<platform::MenuEntry>("mnuChaNewOPC").Enabled());
  EXPECT_FALSE(Editor().Get<platform::MenuEntry>("mnuChaRemove").Enabled());
}

TEST_F(EditorRoadTest, TerminateSavesTheOpenDocumentAndRecordsTheChange) {
  host_.DblClick("VAREditor");
  host_.Terminate();
  EXPECT_EQ(host_.Context().editor.gfrmEditor, nullptr);
  const std::int32_t handle = host_.SettingsStore().Open("Demo");
  const platform::Variant changed =
      host_.SettingsStore().Read(handle, "Global", "LastChangeDate", platform::Variant());
  host_.SettingsStore().Close(handle);
  EXPECT_FALSE(changed.IsEmpty());
}

}  // namespace
}  // namespace ve::shell
