// The editor on the road a user takes through the studio: the add-in started by the headless
// host, the editor opened from the tree, objects inserted through the chooser and a dialog,
// the document saved and closed, searched and replaced, and the histories stored when the
// add-in ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "channels/device_dialog.h"
#include "definitions/dialogs/dialog_registration.h"
#include "editor/dialog_host.h"
#include "editor/editor_window.h"
#include "editor/search/search_dialogs.h"
#include "platform/headless/form_driver.h"
#include "platform/host/file_registry.h"
#include "platform/text/text_control.h"
#include "platform/toolbar/tool_bar.h"
#include "shell/addin_context.h"
#include "shell/var_editor.h"
#include "support/headless_host.h"

namespace ve::editor {
namespace {

namespace fs = std::filesystem;
namespace sc = search_controls;
using platform::FormDriver;

// Reads in binary mode so that line ends are compared byte for byte. A file that can't be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, and binary mode keeps each "\r\n" as written. Its folder must
// already exist, since the stream doesn't create one.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Each test gets its own host with the project "Anlage" and a document on disk. Nothing is opened
// in SetUp, so a test can still replace the file before its first double-click.
class EditorEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    // DocumentPath asks the host for this project's folder, so the project is registered before
    // the file is written.
    host.RegisterProject("Anlage");
    WriteFile(DocumentPath(), kDocument);
    host.Start("Anlage");
    shell::AddInContext& ctx = host.Context();
    // Runs only when the started add-in has no chooser yet. The environment is kept in a member,
    // so it outlives SetUp. Its lambdas refer to the host's context, and the last one answers -1
    // while there is no editor.
    if (FindChooser(ctx) == nullptr) {
      // The object dialogs and the chooser as the add-in's start-up makes them.
      environment_ = definitions::dialogs::DialogEnvironment{
          ctx.runtime, [&ctx] { return ctx.gLCID; }, [] { return 1; },
          [&ctx] { return ctx.editor.gfrmEditor ? ctx.editor.gfrmEditor->mnInterface : -1; }};
      definitions::DialogRegistry registry;
      definitions::dialogs::RegisterObjectDialogs(registry, environment_);
      definitions::InitTypTabelle(ctx.types, registry);
      definitions::dialogs::InstallNewObjectChooser(ctx.types, environment_);
    }
  }
  void TearDown() override {
    // Some tests terminate the host themselves to look at what was stored. The check keeps those
    // from terminating it a second time.
    if (host.Created())
      host.Terminate();
    // Comes after the shut-down, so that whatever happens during it is covered as well.
    host.Runtime().Verify();
  }

  fs::path DocumentPath() { return host.ProjectFolder("Anlage") / "Anlage.dxt"; }
  fs::path BackupPath() { return host.ProjectFolder("Anlage") / "Anlage.dx~"; }
  // Follows the context's pointer anew at each call and without a null check, so call it only
  // after the editor has been opened.
  FDOEditor& Editor() { return *host.Context().editor.gfrmEditor; }
  platform::TextControl& Doc() { return Editor().txtDokument(); }
  FormDriver Drive(platform::Form& form) { return host.Runtime().Drive(form); }
  FormDriver Drive() { return Drive(Editor()); }
  void ClickTool(const std::string& tool) { Drive().ClickTool(kToolBarName, kStandardBand, tool); }
  // The chooser's formula type and its dialog, filled with "Formel2" and "y*2".
  void ScriptFormulaThroughTheChooser() {
    // Both scripts must be registered before the key or click that opens the chooser, because the
    // modal dialogs run inside that call.
    host.Runtime().OnModal("FDOneu", [](FormDriver& d) {
      d.PickText("lstDOGruppe", "Formel / Bedingung");
      d.PickText({"lstDOTyp", 3}, "Formel");
      d.Click("cmdOk");
    });
    host.Runtime().OnModal("FDOForAllgemein", [](FormDriver& d) {
      // Index 1 takes the name and index 3 the expression, which gives the line $F0 Formel2 ""
      // "y*2" # with the empty pair of quotes between them.
      d.Type({"txtDO", 1}, "Formel2").Type({"txtDO", 3}, "y*2");
      d.Click("cmdOk");
    });
  }
  // Starts from an empty string and ignores the call's result, so tests compare the text alone.
  std::string Selected() {
    std::string text;
    Doc().GetSelectedText(text);
    return text;
  }
  // Opens a second registry on the host's folder, so the test sees what was really stored there.
  // The values come back in the order in which the registry lists them.
  std::vector<std::string> StoredHistory(std::string_view subkey) {
    platform::FileRegistry registry(host.Registry().folder());
    std::vector<std::string> texts;
    for (const auto& value : registry.ReadAllValues(
             platform::kHkeyCurrentUser, std::string(shell::kAddInKey) + std::string(subkey))) {
      texts.push_back(value.data.ToText());
    }
    return texts;
  }

  static constexpr const char* kDocument =
      "$F0 Formel1 \"\" \"x+1\" #\r\n"
      "\r\n"
      "Ende\r\n";

  // Declared before the environment, so it is destroyed after it and the context the lambdas refer
  // to lasts longer than they do.
  test::HeadlessHost host;
  definitions::dialogs::DialogEnvironment environment_;
};

TEST_F(EditorEndToEnd, DoubleClickOnTheRootNodeOpensTheProjectsDocument) {
  host.DblClick("VAREditor");
  EXPECT_TRUE(Editor().Visible());
  EXPECT_EQ(Editor().msDateiName, DocumentPath().string());
  EXPECT_EQ(Editor().Caption(), DocumentPath().string());
  EXPECT_EQ(Doc().GetText(), kDocument);
  EXPECT_EQ(Editor().mnInterface, -1);
  EXPECT_EQ(Editor().mConnect, &host.Connect());
}

TEST_F(EditorEndToEnd, F8OnAnEmptyLineInsertsAFormulaThroughTheChooser) {
  host.DblClick("VAREditor");
  Doc().SetCaretPos(0, 1);
  ScriptFormulaThroughTheChooser();
  Drive().Key(platform::keys::kF8);
  EXPECT_EQ(Doc().GetText(),
            "$F0 Formel1 \"\" \"x+1\" #\r\n"
            "$F0 Formel2 \"\" \"y*2\" #\r\n"
            "\r\n"
            "Ende\r\n");
}

TEST_F(EditorEndToEnd, F8OnTheLastLineEndsItOnlyWhenADefinitionGoesIn) {
  // "Ende" has no line end here. A definition inserted after it needs one first, while a cancelled
  // chooser must leave the text untouched.
  WriteFile(DocumentPath(), "$F0 Formel1 \"\" \"x+1\" #\r\n\r\nEnde");
  host.DblClick("VAREditor");
  Doc().SetCaretPos(0, 2);
  host.Runtime().OnModal("FDOneu", [](FormDriver& d) { d.Click("cmdAbbrechen"); });
  Drive().Key(platform::keys::kF8);
  EXPECT_EQ(Doc().GetText(), "$F0 Formel1 \"\" \"x+1\" #\r\n\r\nEnde");
  // Closing saves the document, so the file would show a line end added in spite of the
  // cancelling.
  Drive().CloseBox();
  EXPECT_EQ(ReadFile(DocumentPath()), "$F0 Formel1 \"\" \"x+1\" #\r\n\r\nEnde");
  host.DblClick("VAREditor");
  Doc().SetCaretPos(0, 2);

  ScriptFormulaThroughTheChooser();
  Drive().Key(platform::keys::kF8);
  EXPECT_EQ(Doc().GetText(),
            "$F0 Formel1 \"\" \"x+1\" #\r\n"
            "\r\n"
            "Ende\r\n"
            "$F0 Formel2 \"\" \"y*2\" #\r\n");
}

TEST_F(EditorEndToEnd, SavingWritesTheFileAndTheBackup) {
  host.DblClick("VAREditor");
  Doc().SetCaretPos(0, 2);
  // Inserts at the caret in front of "Ende", so the text differs from the file by one line before
  // the save.
  Doc().ReplaceSel("Neu\r\n", 0);
  ClickTool("cmdSave");
  EXPECT_EQ(ReadFile(DocumentPath()), Doc().GetText());
  EXPECT_EQ(ReadFile(BackupPath()), kDocument);
}

// The close box only hides the form. It stays loaded, and the next double-click shows it again
// with the text read from the file.
TEST_F(EditorEndToEnd, ClosingWithTheCloseBoxHidesAndSaves) {
  host.DblClick("VAREditor");
  Doc().SetText("Anders\r\n");
  Drive().CloseBox();
  EXPECT_FALSE(Editor().Visible());
  EXPECT_TRUE(Editor().IsLoaded());
  EXPECT_EQ(ReadFile(DocumentPath()), "Anders\r\n");
  host.DblClick("VAREditor");
  EXPECT_EQ(Doc().GetText(), "Anders\r\n");
  // A second save on reopening would have moved "Anders" into the backup. The original text there
  // shows that just one save took place.
  EXPECT_EQ(ReadFile(BackupPath()), kDocument);
}

// Unlike the close box, the exit entry unloads the form. The first opening has a parent window,
// while the one after the exit has parent handle 0.
TEST_F(EditorEndToEnd, AfterExitTheEditorOpensAsAWindowOfItsOwn) {
  host.DblClick("VAREditor");
  EXPECT_NE(Editor().ParentHandle(), 0);
  Doc().SetText("Gespeichert\r\n");
  Drive().Menu({"mnuDBeenden", 1});
  EXPECT_FALSE(Editor().IsLoaded());
  EXPECT_EQ(ReadFile(DocumentPath()), "Gespeichert\r\n");
  host.DblClick("VAREditor");
  EXPECT_TRUE(Editor().Visible());
  EXPECT_EQ(Editor().ParentHandle(), 0);
  EXPECT_EQ(Doc().GetText(), "Gespeichert\r\n");
}

TEST_F(EditorEndToEnd, ShutDownSavesTheOpenDocument) {
  host.DblClick("VAREditor");
  Doc().SetText("Zuletzt\r\n");
  // Terminated without closing the editor first, so the save can only come from the shut-down
  // itself. Afterwards the test looks at the file and no longer at the editor.
  host.Terminate();
  EXPECT_EQ(ReadFile(DocumentPath()), "Zuletzt\r\n");
}

TEST_F(EditorEndToEnd, SearchingAndReplacingKeepsTheHistoriesUntilShutDown) {
  WriteFile(DocumentPath(), "alt eins\r\nalt zwei\r\nalt drei\r\nNeu\r\n");
  host.DblClick("VAREditor");

  // The toolbar finds the first, the search dialog continues with the second.
  Drive().EditComboTool(kToolBarName, kStandardBand, kSearchCombo, "alt");
  ClickTool("cmdSearchDown");
  EXPECT_EQ(Selected(), "alt");
  Drive().Key('F', platform::shift::kCtrl);
  // A shared pointer of its own keeps the dialog alive, so that IsLoaded can still be asked after
  // the replace dialog has taken its place.
  const std::shared_ptr<FSuchen> find = host.Context().editor.gfrmSuchen;
  ASSERT_TRUE(find);
  EXPECT_EQ(find->Get<platform::ComboBox>(sc::kFindWhat).Text(), "alt");
  Drive(*find).Type(sc::kFindWhat, "zwei").Click(sc::kFind);
  EXPECT_EQ(Selected(), "zwei");

  // The replace dialog replaces one match, then all the others.
  Drive().Key('R', platform::shift::kCtrl);
  EXPECT_FALSE(find->IsLoaded());
  FErsetzen& replace = *host.Context().editor.gfrmErsetzen;
  Drive(replace).Type(sc::kFindWhat, "alt").Type(sc::kReplaceWith, "neu");
  Doc().SetCaretPos(0, 0);
  Drive(replace).Click(sc::kFind).Click(sc::kReplace);
  EXPECT_EQ(Doc().GetText(), "neu eins\r\nalt zwei\r\nalt drei\r\nNeu\r\n");
  Drive(replace).Click(sc::kReplaceAll);
  EXPECT_EQ(Doc().GetText(), "neu eins\r\nneu zwei\r\nneu drei\r\nNeu\r\n");
  EXPECT_FALSE(replace.IsLoaded());

  const platform::Tool& combo = Editor().SearchCombo();
  // "alt" was searched from the toolbar and again from the replace dialog, yet it is listed once
  // and keeps its place before "zwei".
  ASSERT_EQ(combo.ListCount(), 2);
  EXPECT_EQ(combo.List(0), "alt");
  EXPECT_EQ(combo.List(1), "zwei");

  // The histories are read from the registry only after this call, since ending the add-in is what
  // stores them.
  host.Terminate();
  EXPECT_EQ(StoredHistory(shell::kSearchMruSubkey), (std::vector<std::string>{"alt", "zwei"}));
  EXPECT_EQ(StoredHistory(shell::kReplaceMruSubkey), std::vector<std::string>{"neu"});
  EXPECT_EQ(ReadFile(DocumentPath()), "neu eins\r\nneu zwei\r\nneu drei\r\nNeu\r\n");
}

TEST_F(EditorEndToEnd, ReplaceAllReplacesOnlyTheDialogsOwnTextAfterAToolbarSearch) {
  WriteFile(DocumentPath(), "foo a foo a");
  host.DblClick("VAREditor");
  Drive().Key('R', platform::shift::kCtrl);
  FErsetzen& replace = *host.Context().editor.gfrmErsetzen;
  // Selects the first "a", at column 4. The toolbar search for "foo" then goes on to the second
  // "foo", at column 6.
  Drive(replace).Type(sc::kFindWhat, "a").Type(sc::kReplaceWith, "b").Click(sc::kFind);
  EXPECT_EQ(Selected(), "a");
  // The toolbar searches since: its match is selected and its search is the last one.
  Drive().EditComboTool(kToolBarName, kStandardBand, kSearchCombo, "foo");
  ClickTool("cmdSearchDown");
  EXPECT_EQ(Selected(), "foo");
  Drive(replace).Click(sc::kReplaceAll);
  // Neither the toolbar's match nor its text is replaced; the dialog's "a" is, from the caret.
  EXPECT_EQ(Doc().GetText(), "foo a foo b");
  EXPECT_FALSE(replace.IsLoaded());
  EXPECT_TRUE(host.Runtime().MessageBoxes().empty());
}

TEST_F(EditorEndToEnd, ReplaceAllAfterAnotherDialogsSearchUsesItsOwnOptions) {
  WriteFile(DocumentPath(), "A a A a");
  host.DblClick("VAREditor");
  Drive().Key('R', platform::shift::kCtrl);
  FErsetzen& first = *host.Context().editor.gfrmErsetzen;
  // The click turns case matching on for this dialog. It doesn't search yet, so its options must
  // survive the other dialog's search.
  Drive(first).Type(sc::kFindWhat, "A").Type(sc::kReplaceWith, "x").Click(sc::kMatchCase);
  // A second replace dialog searches last, ignoring case.
  Drive().Key('R', platform::shift::kCtrl);
  FErsetzen& second = *host.Context().editor.gfrmErsetzen;
  // Pressing Ctrl+R again makes a new dialog and leaves the first usable. The context's pointer
  // now leads to the second one.
  ASSERT_NE(&first, &second);
  Drive(second).Type(sc::kFindWhat, "a").Click(sc::kFind);
  EXPECT_EQ(Selected(), "A");
  // Replacing starts at the caret, so it has to stand before the first "A" for both to be reached.
  Doc().SetCaretPos(0, 0);
  Drive(first).Click(sc::kReplaceAll);
  // Only the first dialog's "A", with its case matched.
  EXPECT_EQ(Doc().GetText(), "x a x a");
}

TEST_F(EditorEndToEnd, NewOpcChannelOfTheChannelMenuAddsTheChannelThroughItsDialog) {
  host.DblClick("VAREditor");
  // A single click selects the root node, for which the entry that adds a channel must be enabled.
  host.Click("VAREditor");
  ASSERT_TRUE(Editor().Get<platform::MenuEntry>("mnuChaNewOPC").Enabled());
  // Cancelled: nothing is added.
  host.Runtime().OnModal("FDevice",
                         [](FormDriver& d) { d.Click(channels::device_controls::kCancel); });
  Drive().Menu("mnuChaNewOPC");
  EXPECT_EQ(host.Tree().FindNode("VARChannel1"), nullptr);

  // The chosen slot 2 shows up in the node's key "VARChannel2", in its text "U2: ..." and in the
  // settings section "Device2".
  host.Runtime().OnModal("FDevice", [](FormDriver& d) {
    d.PickText(channels::device_controls::kSlot, "Universal  2")
        .Type(channels::device_controls::kName, "Anbieter.Server")
        .Click(channels::device_controls::kOk);
  });
  Drive().Menu("mnuChaNewOPC");
  const platform::TreeNode* node = host.Tree().FindNode("VARChannel2");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text, "U2: Anbieter.Server");
  EXPECT_EQ(node->tag, "1");
  const std::int32_t handle = host.SettingsStore().Open("Anlage");
  EXPECT_EQ(host.SettingsStore().Read(handle, "Device2", "ProgID", platform::Variant("")).ToText(),
            "Anbieter.Server");
  host.SettingsStore().Close(handle);
  EXPECT_TRUE(host.Runtime().MessageBoxes().empty());
}

TEST_F(EditorEndToEnd, ChannelMenuEntriesReachTheChannelCommandsWithConnect) {
  shell::Connect* called = nullptr;
  // Replaces the command before the menu is used. Only the Connect object passed on is recorded,
  // so no dialog needs a script.
  host.Context().calls.add_opc_channel = [&called](shell::Connect& connect) { called = &connect; };
  host.DblClick("VAREditor");
  Drive().Menu("mnuChaNewOPC");
  EXPECT_EQ(called, &host.Connect());
}

}  // namespace
}  // namespace ve::editor
