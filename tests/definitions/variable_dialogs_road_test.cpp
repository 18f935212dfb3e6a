// The variable dialogs on the road a user takes through the studio: the add-in started by the
// headless host, the editor opened from the tree, variables inserted with F8 through the
// chooser and their dialogs, one edited again with F9, and the document saved.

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

namespace ve::definitions::dialogs {
namespace {

namespace fs = std::filesystem;
using platform::FormDriver;

class VariableDialogsRoad : public testing::Test {
 protected:
  void SetUp() override {
    host.RegisterProject("Anlage");
    std::ofstream(DocumentPath(), std::ios::binary) << "$T0 Kessel1 \"\" 3 \"A100\" 20 2 1 #\r\n"
                                                       "\r\n"
                                                       "Ende\r\n";
    host.Start("Anlage");
    host.DblClick("VAREditor");
  }
  void TearDown() override {
    if (host.Created())
      host.Terminate();
    host.Runtime().Verify();
  }

  fs::path DocumentPath() { return host.ProjectFolder("Anlage") / "Anlage.dxt"; }
  editor::FDOEditor& Editor() { return *host.Context().editor.gfrmEditor; }
  platform::TextControl& Doc() { return Editor().txtDokument(); }
  FormDriver Drive() { return host.Runtime().Drive(Editor()); }
  std::string Saved() {
    std::ifstream in(DocumentPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test::HeadlessHost host;
};

// Three bytes of a structure's words with Insert, then the first one made signed with F9.
TEST_F(VariableDialogsRoad, InsertsUnsignedBytesOfAStructureAndEditsOne) {
  Doc().SetCaretPos(0, 1);
  host.Runtime().OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Variable in Struktur");
    d.PickText({"lstDOTyp", 1}, "U-Wort").Click("cmdOk");
  });
  host.Runtime().OnModal("FDOVarWort", [](FormDriver& d) {
    EXPECT_EQ(d.Get<platform::CheckBox>("chkDO").Value(), platform::CheckBox::kChecked);
    d.Type({"txtDO", 1}, "Byte1").Type({"txtDO", 3}, "Kessel1").Type({"txtDO", 4}, "7");
    d.PickText({"cboDO", 8}, "oberes Byte OHNE Vorzeichen");
    d.Click("cmdEinfügen").Click("cmdEinfügen").Click("cmdEinfügen").Click("cmdAbbrechen");
  });
  Drive().Key(platform::keys::kF8);
  const std::string inserted =
      "$V8 Byte1 \"\" Kessel1 7 1 1 1 4 #\r\n"
      "$V8 Byte2 \"\" Kessel1 8 1 1 1 3 #\r\n"
      "$V8 Byte3 \"\" Kessel1 8 1 1 1 4 #\r\n";
  EXPECT_EQ(Doc().GetText(),
            "$T0 Kessel1 \"\" 3 \"A100\" 20 2 1 #\r\n" + inserted + "\r\nEnde\r\n");

  Doc().SetCaretPos(5, 1);
  host.Runtime().OnModal("FDOVarWort", [](FormDriver& d) {
    EXPECT_EQ(d.Get<platform::TextBox>({"txtDO", 1}).Text(), "Byte1");
    d.Tick("chkDO", false).PickText({"cboDO", 8}, "oberes Byte MIT Vorzeichen");
    d.Click("cmdOk");
  });
  Drive().Key(platform::keys::kF9);
  Drive().Menu({"mnuDatei", 1});
  EXPECT_EQ(Saved(),
            "$T0 Kessel1 \"\" 3 \"A100\" 20 2 1 #\r\n"
            "$V1 Byte1 \"\" Kessel1 7 1 1 1 2 #\r\n"
            "$V8 Byte2 \"\" Kessel1 8 1 1 1 3 #\r\n"
            "$V8 Byte3 \"\" Kessel1 8 1 1 1 4 #\r\n"
            "\r\nEnde\r\n");
}

// A direct digital variable inserted bit after bit: the bit number wraps, the address stays.
TEST_F(VariableDialogsRoad, InsertsDirectBitsInARow) {
  Doc().SetCaretPos(0, 1);
  host.Runtime().OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Variable direkt");
    d.PickText({"lstDOTyp", 2}, "Digital").Click("cmdOk");
  });
  host.Runtime().OnModal("FDOExtDigital", [](FormDriver& d) {
    d.Type({"txtDO", 1}, "Ventil14").Pick({"cboDO", 3}, 1).Type({"txtDO", 4}, "E 4.0");
    d.Type({"txtDO", 5}, "14").Click("cmdEinfügen").Click("cmdEinfügen").Click("cmdEinfügen");
    d.Click("cmdAbbrechen");
  });
  Drive().Key(platform::keys::kF8);
  EXPECT_EQ(Doc().GetText(),
            "$T0 Kessel1 \"\" 3 \"A100\" 20 2 1 #\r\n"
            "$E0 Ventil14 \"\" 3 \"E 4.0\" 14 0 2 1 #\r\n"
            "$E0 Ventil15 \"\" 3 \"E 4.0\" 15 0 2 1 #\r\n"
            "$E0 Ventil16 \"\" 3 \"E 4.0\" 0 0 2 1 #\r\n"
            "\r\nEnde\r\n");
}

}  // namespace
}  // namespace ve::definitions::dialogs
