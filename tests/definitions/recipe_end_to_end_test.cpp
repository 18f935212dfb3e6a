// The recipe object and its control file on the user's road through the studio: the add-in
// started by the headless host, the editor opened from the tree, the recipe object edited with
// F9, its control file defined in the recipe editor, a new recipe object inserted with F8, and
// the document saved when the add-in ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editor/editor_window.h"
#include "platform/headless/form_driver.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "support/headless_host.h"

namespace ve::definitions {
namespace {

namespace fs = std::filesystem;
using platform::FormDriver;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Entry(const std::string& name) {
  return name + std::string(32 - name.size(), ' ');
}

constexpr const char* kDocument =
    "$T1 Rez1 \"Rezepte\" #\r\n"
    "$V1 Level \"\" Rez1 0 #\r\n"
    "$V2 Temp1 \"\" Rez1 1 #\r\n"
    "$O5 Rezept1 \"\" Sorte1 \"\" RZ Sorte1.rct #\r\n"
    "\r\n"
    "Ende\r\n";

class RecipeEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    host.RegisterProject("Anlage");
    std::ofstream(Folder() / "Anlage.dxt", std::ios::binary) << kDocument;
    host.Start("Anlage");
    host.DblClick("VAREditor");
  }
  void TearDown() override {
    if (host.Created())
      host.Terminate();
    host.Runtime().Verify();
  }
  fs::path Folder() const { return host.ProjectFolder("Anlage"); }
  editor::FDOEditor& Editor() { return *host.Context().editor.gfrmEditor; }
  platform::TextControl& Doc() { return Editor().txtDokument(); }
  FormDriver Drive() { return host.Runtime().Drive(Editor()); }

  test::HeadlessHost host;
};

TEST_F(RecipeEndToEnd, DefinesTheControlFileFromTheEditedRecipeObject) {
  Doc().SetCaretPos(5, 3);
  host.Runtime().OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_EQ(d.Get<platform::TextBox>({"txtDO", 4}).Text(), "Sorte1");
    d.Click("cmdDefinieren");
    d.Click("cmdAbbrechen");
  });
  host.Runtime().OnModal("FRezeptSteuerelement", [](FormDriver& d) {
    EXPECT_EQ(d.Get<platform::Label>("lblSteuerdatei").Caption(), "Sorte1.rct");
    d.Pick("lstTreiber", 0).Pick("lstVariablen", 0).Toggle("lstVariablen", 1);
    d.Click("cmdHinzufügen").Click("cmdOk");
  });
  Drive().Key(platform::keys::kF9);
  EXPECT_EQ(ReadFile(Folder() / "Sorte1.rct"), Entry("Level") + "\r\n" + Entry("Temp1") + "\r\n");
  EXPECT_EQ(Doc().GetText(), kDocument);
}

// The define button lets window events through before the recipe editor opens: a second
// click meanwhile opens no second editor.
TEST_F(RecipeEndToEnd, ASecondClickOnDefineBeforeTheEditorOpensOpensNoSecondEditor) {
  Doc().SetCaretPos(5, 3);
  host.Runtime().OnModal("FDODivRezept", [this](FormDriver& d) {
    host.Runtime().DuringDoEvents([d]() mutable { d.Click("cmdDefinieren"); });
    d.Click("cmdDefinieren");
    d.Click("cmdAbbrechen");
  });
  int editors = 0;
  host.Runtime().OnModal("FRezeptSteuerelement", [&](FormDriver& d) {
    ++editors;
    d.Esc();
  });
  Drive().Key(platform::keys::kF9);
  EXPECT_EQ(editors, 1);
  EXPECT_FALSE(host.Runtime().PendingDoEventsActions());
}

// The studio's close and the dialog's Cancel while the define button lets events through:
// the studio stays, the dialog closes and no recipe editor opens.
TEST_F(RecipeEndToEnd, TheDialogClosedBeforeTheEditorOpensOpensNoEditor) {
  Doc().SetCaretPos(5, 3);
  bool studio_closed = true;
  host.Runtime().OnModal("FDODivRezept", [&](FormDriver& d) {
    host.Runtime().DuringDoEvents([&, d]() mutable {
      studio_closed = host.ShutDown();
      d.Click("cmdAbbrechen");
    });
    d.Click("cmdDefinieren");
  });
  Drive().Key(platform::keys::kF9);
  EXPECT_FALSE(studio_closed);
  EXPECT_TRUE(host.Created());
  EXPECT_TRUE(host.Runtime().ModalStack().empty());
  EXPECT_EQ(Doc().GetText(), kDocument);
}

TEST_F(RecipeEndToEnd, InsertsANewRecipeObjectThroughTheChooser) {
  Doc().SetCaretPos(0, 4);
  host.Runtime().OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Diverse");
    d.PickText({"lstDOTyp", 4}, "Rezept");
    d.Click("cmdOk");
  });
  host.Runtime().OnModal("FDODivRezept", [](FormDriver& d) {
    d.Type({"txtDO", 1}, "Rezept2").Type({"txtDO", 14}, "Sorte2").Type({"txtDO", 3}, "R2");
    d.Type({"txtDO", 4}, "Sorte2").Tick({"chkDO", 5});
    d.Click("cmdOk");
  });
  Drive().Key(platform::keys::kF8);
  host.Terminate();
  const std::string expected = std::string(kDocument).insert(
      std::string(kDocument).find("\r\nEnde"),
      "$O5 Rezept2 \"\" Sorte2 \"\" R2 Sorte2.rct \"\" 0 \"\" 0 \"\" 0 \"\" 0 1 #\r\n");
  EXPECT_EQ(ReadFile(Folder() / "Anlage.dxt"), expected);
  EXPECT_FALSE(fs::exists(Folder() / "Sorte2.rct"));
}

}  // namespace
}  // namespace ve::definitions
