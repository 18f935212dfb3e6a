// The road from the host tree to the editor window through the add-in's shell.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "platform/text/text_control.h"
#include "shell/connect.h"
#include "shell/resource_form.h"
#include "shell/text/get_text.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

// Sets up a registered project with channel 1 and a definition file on disk, then starts the
// add-in. The order matters: the start reads the channels, and the document must be there before a
// test opens the editor.
class EditorRoadTest : public ::testing::Test {
 protected:
  EditorRoadTest() {
    host_.RegisterProject("Demo");
    host_.ConfigureChannel("Demo", 1, "SIMU", false);
    // Binary mode keeps "\r\n" as written on any platform. The stream is a temporary, so the file
    // is closed at the end of this statement, before the start.
    std::ofstream(host_.ProjectFolder("Demo") / "Demo.dxt", std::ios::binary)
        << "$S0 K1 \"\" 0 \"\" 1 #\r\n";
    host_.Start("Demo");
  }

  // Valid between Start and Terminate; Terminate sets the pointer to null, so it must not be
  // called after that.
  editor::FDOEditor& Editor() { return *host_.Context().editor.gfrmEditor; }

  test::HeadlessHost host_;
};

TEST_F(EditorRoadTest, DoubleClickOnTheRootOpensTheProjectsDocument) {
  // The window has existed, hidden, since the start; the double click shows it and does not create
  // it.
  EXPECT_FALSE(Editor().Visible());
  host_.DblClick("VAREditor");
  EXPECT_TRUE(Editor().Visible());
  EXPECT_EQ(Editor().mnInterface, -1);
  EXPECT_EQ(Editor().mConnect, &host_.Connect());
  ASSERT_FALSE(host_.Runtime().ShownForms().empty());
  EXPECT_EQ(host_.Runtime().ShownForms().back().form, "FDOEditor");
  // Modeless, so the call returns to the host while the window stays open.
  EXPECT_EQ(host_.Runtime().ShownForms().back().mode, platform::ShowMode::kModeless);
}

TEST_F(EditorRoadTest, PopupEntryOpensTheEditor) {
  // The choice has to be laid in before the right click that brings up the menu.
  host_.Runtime().AnswerPopup("btnShowEditor");
  host_.RightClick("VARChannel1");
  // Lets time pass before the check, so that work put off by the popup can run.
  host_.Wait(100);
  EXPECT_TRUE(Editor().Visible());
  host_.Runtime().Verify();
}

TEST_F(EditorRoadTest, NodeClicksSwitchTheEditorsChannelMenu) {
  // A channel can be removed from its own node, and a new one is added from the root. Clicking one
  // after the other shows that the entries switch back as well.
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
  // The default is an empty value, so a date that was never written is told apart from a stored
  // one.
  const platform::Variant changed =
      host_.SettingsStore().Read(handle, "Global", "LastChangeDate", platform::Variant());
  host_.SettingsStore().Close(handle);
  EXPECT_FALSE(changed.IsEmpty());
}

TEST_F(EditorRoadTest, EditorWindowIsAPopUpWithBorderAndSystemMenuInTheHostWindow) {
  // Comparing with the full mask demands each of its bits, where a plain test for non-zero would
  // accept a single one. Other style bits may be set too.
  EXPECT_EQ(Editor().WindowStyle() & kHostedWindowStyle, kHostedWindowStyle);
  EXPECT_EQ(Editor().ParentHandle(), host_.Tree().GetWindowHandle());
}

// A project the registry does not know: Initialize keeps its name but no folder, so the document
// would lie at the root of the file system. No way of opening the editor reads or writes it.
struct OpeningCase {
  // Also serves as the test's name suffix, so it must be unique and consist of letters and digits.
  const char* name;
  std::function<void(test::HeadlessHost&)> open;
};

class UnregisteredProjectRoad : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(UnregisteredProjectRoad, OpensNoDocumentAndSaysWhy) {
  test::HeadlessHost host;
  host.Start("Loose");
  ASSERT_TRUE(host.Context().gsProjektPfad.empty());
  editor::FDOEditor& editor = *host.Context().editor.gfrmEditor;
  // The message box opens inside the call below, so its answer must be ready first.
  host.Runtime().AnswerMessageBox(platform::MsgResult::kOk);

  GetParam().open(host);

  EXPECT_FALSE(editor.Visible());
  EXPECT_FALSE(editor.DokumentOffen());
  // Not even a file name was formed, which shows that the refusal comes before any path is put
  // together.
  EXPECT_TRUE(editor.msDateiName.empty());
  ASSERT_EQ(host.Runtime().MessageBoxes().size(), 1u);
  const auto& box = host.Runtime().MessageBoxes()[0];
  EXPECT_EQ(box.request.text, GetText(1031, kNoProjectFolder, "Loose"));
  // GetText stands on both sides of the check above, so this one confirms separately that the
  // project's name really reaches the message.
  EXPECT_NE(box.request.text.find("'Loose'"), std::string::npos);
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kExclamation);
  EXPECT_EQ(box.request.buttons, platform::MsgButtons::kOk);
  host.Runtime().Verify();
  // Terminate comes before the look at the disk because it saves an open document, and a file
  // written that late must be noticed as well.
  host.Terminate();
  // An empty folder plus "/Loose.dxt" would give a file at the root; "/.dxt" covers the case that
  // the name was lost too.
  for (const char* name : {"/Loose.dxt", "/Loose.dx~", "/.dxt", "/.dx~", "/Loose.err", "/.err"}) {
    EXPECT_FALSE(std::filesystem::exists(name)) << name;
  }
}

// Each way of opening must end in the same single message. AltF6 sends key code 117 with shift
// state 4.
INSTANTIATE_TEST_SUITE_P(
    Ways, UnregisteredProjectRoad,
    ::testing::Values(
        OpeningCase{"DoubleClick", [](test::HeadlessHost& host) { host.DblClick("VAREditor"); }},
        OpeningCase{"AltF6", [](test::HeadlessHost& host) { host.KeyDown("VAREditor", 117, 4); }},
        OpeningCase{"KeyAsciiZero",
                    [](test::HeadlessHost& host) { host.KeyPress("VAREditor", 0); }},
        OpeningCase{"PopupEntry",
                    [](test::HeadlessHost& host) {
                      host.Runtime().AnswerPopup("btnShowEditor");
                      host.RightClick("VAREditor");
                      host.Wait(100);
                    }}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A project name that is no file name: the host hands it in, the desktop program takes it from
// a folder name. None of the project's files is made of it, wherever the registry points.
class NoFileNameProjectRoad : public ::testing::TestWithParam<const char*> {};

TEST_P(NoFileNameProjectRoad, OpensNoDocumentAndSaysWhy) {
  const std::string name = GetParam();
  test::HeadlessHost host;
  // Registered below a folder of its own, so that "../x" would land in the projects folder.
  const std::filesystem::path folder = host.Root() / "projects" / "deep" / "Anlage";
  std::filesystem::create_directories(folder);
  // The folder exists and is registered, so the name alone can be the reason for the refusal.
  host.Registry().WriteValue(platform::kHkeyLocalMachine, std::string(kProjectsKey) + name,
                             platform::Variant("Path"), platform::Variant(folder.string()),
                             platform::kRegSz);
  host.Start(name);
  editor::FDOEditor& editor = *host.Context().editor.gfrmEditor;
  host.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  host.DblClick("VAREditor");

  EXPECT_FALSE(editor.Visible());
  EXPECT_FALSE(editor.DokumentOffen());
  ASSERT_EQ(host.Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(host.Runtime().MessageBoxes()[0].request.text,
            GetText(1031, kProjectNameNoFileName, name));
  EXPECT_EQ(host.Runtime().MessageBoxes()[0].request.icon, platform::MsgIcon::kExclamation);
  host.Runtime().Verify();
  host.Terminate();
  // Nothing was written anywhere below the studio's folder but its own stores.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(host.Root())) {
    const std::string file = entry.path().filename().string();
    // Searches the whole name, since path::extension() gives nothing for a file called just ".dxt"
    // and would miss a further ending behind it.
    for (const char* extension : {".dxt", ".dx~", ".err", ".dbf"})
      EXPECT_EQ(file.find(extension), std::string::npos) << entry.path();
  }
}

// Both kinds of slash are refused, and so are "." and "..", which hold no slash but name folders.
INSTANTIATE_TEST_SUITE_P(Names, NoFileNameProjectRoad,
                         ::testing::Values("../evil", "..", ".", "a/b", "a\\b", "/abs"),
                         [](const auto& test_info) {
                           // These names contain characters GoogleTest does not allow in test
                           // names, so the index is used: "../evil" runs as Case0.
                           return "Case" + std::to_string(test_info.index);
                         });

TEST(NoFileNameProjectRoad, EnglishMessage) {
  test::HeadlessHost host;
  host.SetLanguage(1033);
  // No folder is registered here either, yet the message speaks of the name: that check comes
  // before the one for the folder.
  host.Start("../evil");
  host.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  host.DblClick("VAREditor");
  ASSERT_EQ(host.Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(host.Runtime().MessageBoxes()[0].request.text,
            "The project name '../evil' is not a valid file name!\r\n"
            "The variable editor opens no definition file.");
}

TEST(UnregisteredProjectRoad, EnglishMessage) {
  test::HeadlessHost host;
  // Set before the start, like the project, so that the message comes in English.
  host.SetLanguage(1033);
  host.Start("Loose");
  host.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  host.DblClick("VAREditor");
  ASSERT_EQ(host.Runtime().MessageBoxes().size(), 1u);
  // Spelled out in full instead of taken from GetText, so a change of the wording shows up here.
  EXPECT_EQ(host.Runtime().MessageBoxes()[0].request.text,
            "No project folder is registered for the project 'Loose'!\r\n"
            "The variable editor opens no definition file.");
}

}  // namespace
}  // namespace ve::shell
