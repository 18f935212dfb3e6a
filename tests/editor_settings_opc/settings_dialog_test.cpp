// The editor settings dialog, opened from the editor's Extras menu: the backup switch, the
// object format and the editor font with the fixed-pitch and proportional font lists.

#include "editor/settings_dialog/settings_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/compile/compile_window.h"
#include "platform/forms/layout.h"
#include "platform/headless/form_driver.h"
#include "studio_fixture.h"

namespace ve::editor::test {
namespace {

using platform::CheckBox;
using platform::ComboBox;
using platform::Font;
using platform::FormDriver;
using platform::OptionButton;

// The literal is split because a hex escape takes in every hex digit that follows: written in one
// piece, \xDFe would be read as a single, too large character.
constexpr const char* kSizes =
    "cboGr\xF6\xDF"
    "e";
constexpr const char* kDocument = "$F0 Formel1 \"\" \"x+1\" #\r\n";

std::vector<std::string> ListOf(const ComboBox& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.ListCount(); ++i)
    items.push_back(combo.List(i));
  return items;
}

// The cast goes to a reference, so a form of another type throws std::bad_cast instead of giving a
// null to check.
FEinstellungen& Dialog(FormDriver& d) {
  return dynamic_cast<FEinstellungen&>(d.form());
}

// Which option of the object format is set, -1 none.
int ChosenFormat(FormDriver& d) {
  for (int index = 0; index < 3; ++index) {
    if (d.Get<OptionButton>({"optObjektformatierung", index}).Value())
      return index;
  }
  return -1;
}

class SettingsDialogTest : public StudioFixture {
 protected:
  // The dialog is reached through the editor's menu, so every test starts with the editor open.
  void SetUp() override { Open(kDocument); }

  // Opens the dialog from the menu and runs `script` inside it.
  void WithDialog(std::function<void(FormDriver&)> script) {
    // The script has to be registered before the menu entry is chosen, because the entry returns
    // only when the modal dialog is closed. Each script therefore ends by closing the dialog, and
    // it may capture the test's locals by reference.
    Runtime().OnModal("FEinstellungen", std::move(script));
    Drive().Menu({"mnuExtras", 4});
  }
  // The compile window as the first compile run makes it, not loaded.
  FCompiler& MakeCompileWindow() {
    auto window = std::make_shared<FCompiler>(Context());
    // The context holds the window, so the reference returned stays valid as long as the context
    // keeps it. Load is left to the caller, which lets a test see whether the dialog loads the
    // window.
    Context().editor.gfrmCompiler = window;
    return *window;
  }
};

struct LoadCase {
  const char* what;
  bool backup;
  int format;
  // The value of the check box, 0 or 1.
  int checked;
  int option;  // the option set, -1 none
};

class SettingsLoadTest : public SettingsDialogTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoadTest, ShowsTheStoredBackupSwitchAndObjectFormat) {
  const LoadCase& c = GetParam();
  Settings().NewBackUp(c.backup);
  Settings().NewObjectFormat(c.format);
  // The checks stand inside the script, and if the dialog did not open they would be skipped
  // without a failure. This flag shows that they ran.
  bool ran = false;
  WithDialog([&](FormDriver& d) {
    ran = true;
    EXPECT_EQ(d.Get<CheckBox>("chkDateiBackUp").Value(), c.checked);
    EXPECT_EQ(ChosenFormat(d), c.option);
    // The dialog opens with the font section closed, whatever is stored; the button that opens the
    // section is then visible.
    EXPECT_FALSE(Dialog(d).FontSectionOpen());
    EXPECT_TRUE(d.Get<platform::CommandButton>("cmdSchriftart").Visible());
    EXPECT_FALSE(d.Get<platform::PictureBox>("picProzent").Visible());
    d.Click("cmdAbbrechen");
  });
  EXPECT_TRUE(ran);
}

// The stored format is the option's index. A stored 7 has no option, so none is set, and the
// dialog neither fails nor falls back to a default.
INSTANTIATE_TEST_SUITE_P(Stored, SettingsLoadTest,
                         testing::Values(LoadCase{"backupFormatted", true, 0, 1, 0},
                                         LoadCase{"noBackupSingleLine", false, 1, 0, 1},
                                         LoadCase{"unformatted", true, 2, 1, 2},
                                         LoadCase{"formatOutOfRange", true, 7, 1, -1}),
                         [](const auto& test_case) { return test_case.param.what; });

// The captions are set when the dialog opens, so it is opened once for each language. "Fi&x" reads
// the same in both.
TEST_F(SettingsDialogTest, CaptionsComeFromTheStringTableInBothLanguages) {
  for (const std::int32_t lcid : {1031, 1033}) {
    Context().gLCID = lcid;
    WithDialog([&](FormDriver& d) {
      const bool english = lcid == 1033;
      EXPECT_EQ(d.form().Caption(),
                english ? "Variables Editor - Settings" : "Variableneditor - Einstellungen");
      EXPECT_EQ(d.Get<CheckBox>("chkDateiBackUp").Caption(),
                english ? "Save file with &backup" : "Datei mit &Sicherheitskopie speichern");
      EXPECT_EQ(d.Get<OptionButton>({"optObjektformatierung", 2}).Caption(),
                english ? "Multi-line &Unformatted" : "mehrzeilig &unformatiert");
      EXPECT_EQ(d.Get<platform::CommandButton>("cmdSchriftart").Caption(),
                english ? "Font" : "Schriftart");
      EXPECT_EQ(d.Get<platform::Label>({"lblFont", 0}).Caption(), "Fi&x");
      EXPECT_EQ(d.Get<platform::CommandButton>("cmdAbbrechen").Caption(),
                english ? "Cancel" : "Abbrechen");
      // Captions differ in length, so the layout is checked with the texts of each language.
      EXPECT_TRUE(platform::LayoutProblems(d.form()).empty());
      d.Esc();
    });
  }
}

// The index is the stored value and not the place on the screen: option 1, the single line, stands
// last. Renumbering the options from top to bottom would change the meaning of formats already
// stored.
TEST_F(SettingsDialogTest, OptionsStandTopDownInTheOrderZeroTwoOne) {
  WithDialog([](FormDriver& d) {
    std::vector<platform::ControlRef> refs;
    d.form().Layout().CollectRefs(refs);
    std::vector<int> order;
    for (const platform::ControlRef& ref : refs) {
      if (ref.name == "optObjektformatierung")
        order.push_back(ref.index);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
    d.Esc();
  });
}

// The editor is first given a font that differs from the stored one. OK with the section closed
// leaves the stored font as it is, but still applies it to both windows, so Arial gives way to
// Lucida Console.
TEST_F(SettingsDialogTest, OkWithoutTheFontSectionStoresSwitchAndFormatButNotTheFont) {
  Settings().NewBackUp(true);
  Settings().NewObjectFormat(1);
  const Font stored{"Lucida Console", 12.0, true, false};
  Settings().NewFont(stored);
  FCompiler& compiler = MakeCompileWindow();
  Doc().SetFont(Font{"Arial", 8.0, false, false});

  WithDialog([](FormDriver& d) {
    // The click turns the stored tick off, and option 2 replaces the stored 1.
    d.Click("chkDateiBackUp").Click({"optObjektformatierung", 2}).Click("cmdOk");
  });
  EXPECT_FALSE(Settings().BackUp());
  EXPECT_EQ(Settings().ObjectFormat(), 2);
  EXPECT_EQ(Settings().Font(), stored);
  // Both windows apply the stored font; the compile window is loaded for it.
  EXPECT_EQ(Doc().GetFont(), stored);
  EXPECT_TRUE(compiler.IsLoaded());
  EXPECT_EQ(compiler.txtDokument().GetFont(), stored);
}

TEST_F(SettingsDialogTest, ASettingThatCannotBeStoredKeepsTheDialogOpen) {
  const std::filesystem::path hive = host.Registry().folder() / "HKEY_CURRENT_USER.json";
  Settings().NewBackUp(true);
  const Font editor_font{"Arial", 8.0, false, false};
  Doc().SetFont(editor_font);
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  WithDialog([&](FormDriver& d) {
    // The user's hive cannot be written: a folder stands where its file belongs.
    std::filesystem::remove(hive);
    // The inner folder keeps the outer one from being empty, so it cannot simply be removed or
    // replaced when the settings are written.
    std::filesystem::create_directories(hive / "blocked");
    d.Click("chkDateiBackUp").Click("cmdOk");
    // After the failed attempt the dialog is still there with what the user entered, and a single
    // message was shown.
    EXPECT_TRUE(d.form().Visible());
    EXPECT_EQ(Runtime().MessageBoxes().size(), 1u);
    std::filesystem::remove_all(hive);
    // The box is not clicked again: the second OK stores the change still held by the dialog, as
    // the check after the script shows.
    d.Click("cmdOk");
  });
  EXPECT_EQ(Runtime().MessageBoxes().at(0).request.icon, platform::MsgIcon::kCritical);
  EXPECT_FALSE(Settings().BackUp());
  EXPECT_EQ(Runtime().FindLoaded("FEinstellungen"), nullptr);
}

TEST_F(SettingsDialogTest, CancelStoresNothing) {
  Settings().NewBackUp(true);
  Settings().NewObjectFormat(0);
  // Read before the dialog opens, so the comparison does not depend on which font is the default.
  const Font stored = Settings().Font();
  WithDialog([](FormDriver& d) {
    // Changes something in every group, the font section included, before cancelling.
    d.Click("chkDateiBackUp").Click({"optObjektformatierung", 1});
    d.Click("cmdSchriftart").PickText({"cboFont", 1}, "Arial").Tick("chkFett");
    d.Click("cmdAbbrechen");
  });
  EXPECT_TRUE(Settings().BackUp());
  EXPECT_EQ(Settings().ObjectFormat(), 0);
  EXPECT_EQ(Settings().Font(), stored);
  EXPECT_EQ(Runtime().FindLoaded("FEinstellungen"), nullptr);
}

// The fonts are given unsorted and mixed. The flag marks a fixed-pitch font and decides between
// list 0 and list 1, and each list is sorted by name.
TEST_F(SettingsDialogTest, TheFontButtonSortsTheScreenFontsByPitch) {
  Runtime().HeadlessFontList().SetFonts({{"Verdana", false},
                                         {"Lucida Console", true},
                                         {"Arial", false},
                                         {"Courier New", true},
                                         {"Andale Mono", true},
                                         {"Tahoma", false}});
  WithDialog([this](FormDriver& d) {
    d.Click("cmdSchriftart");
    FEinstellungen& dialog = Dialog(d);
    EXPECT_TRUE(dialog.FontSectionOpen());
    EXPECT_FALSE(d.Get<platform::CommandButton>("cmdSchriftart").Visible());
    EXPECT_FALSE(d.Get<platform::PictureBox>("picProzent").Visible());
    EXPECT_EQ(ListOf(d.Get<ComboBox>({"cboFont", 0})),
              (std::vector<std::string>{"Andale Mono", "Courier New", "Lucida Console"}));
    EXPECT_EQ(ListOf(d.Get<ComboBox>({"cboFont", 1})),
              (std::vector<std::string>{"Arial", "Tahoma", "Verdana"}));
    // The sizes are a fixed list and do not come from the fonts set above.
    EXPECT_EQ(ListOf(d.Get<ComboBox>(kSizes)),
              (std::vector<std::string>{"8", "9", "10", "11", "12", "14", "16"}));
    EXPECT_EQ(dialog.txtBeispiel().GetText(), Text(settings_texts::kSampleText));
    // The form grows to make room for the section.
    EXPECT_EQ(d.form().Height(), kHeightWithFontSection);
    d.Esc();
  });
}

TEST_F(SettingsDialogTest, TheSampleTextFollowsTheLanguage) {
  Context().gLCID = 1033;
  WithDialog([](FormDriver& d) {
    d.Click("cmdSchriftart");
    // The sample has two lines, and the blanks put the start of the second below the "1.line" of
    // the first.
    EXPECT_EQ(Dialog(d).txtBeispiel().GetText(), "Sample text: 1.line,\r\n             2.line ...");
    d.Esc();
  });
}

struct StoredFontCase {
  const char* what;
  Font stored;
  // -1 stands for no selection. At most one of the two lists has one, and with an unknown font
  // neither has.
  int fixed;         // selection in cboFont(0)
  int proportional;  // selection in cboFont(1)
  const char* size;  // the size entry chosen, empty: none
  const char* sample_name;
  double sample_size;
  int bold;
};

class StoredFontTest : public SettingsDialogTest,
                       public testing::WithParamInterface<StoredFontCase> {};

// The name is found regardless of case, and the sample then takes the spelling of the list:
// "lucida console" shows as "Lucida Console". A size is rounded half to even before it is looked
// up, so 10.5 selects 10 and 11.5 selects 12, and the sample takes the rounded size. Where the
// list has no such entry, as for 13 or 2e9, nothing is selected and the sample keeps the stored
// size.
TEST_P(StoredFontTest, OpeningTheFontSectionShowsTheStoredFont) {
  const StoredFontCase& c = GetParam();
  Settings().NewFont(c.stored);
  WithDialog([&](FormDriver& d) {
    d.Click("cmdSchriftart");
    const ComboBox& sizes = d.Get<ComboBox>(kSizes);
    EXPECT_EQ(d.Get<ComboBox>({"cboFont", 0}).ListIndex(), c.fixed);
    EXPECT_EQ(d.Get<ComboBox>({"cboFont", 1}).ListIndex(), c.proportional);
    if (*c.size == '\0') {
      EXPECT_EQ(sizes.ListIndex(), -1);
    } else {
      // Guards the next line, which would otherwise ask the list for entry -1.
      ASSERT_GE(sizes.ListIndex(), 0);
      EXPECT_EQ(sizes.List(sizes.ListIndex()), c.size);
    }
    EXPECT_EQ(d.Get<CheckBox>("chkFett").Value(), c.bold);
    const Font sample = Dialog(d).txtBeispiel().GetFont();
    // An unknown font keeps its stored name in the sample, although neither list can show it.
    EXPECT_EQ(sample.name, c.sample_name);
    EXPECT_DOUBLE_EQ(sample.size, c.sample_size);
    EXPECT_EQ(sample.bold, c.stored.bold);
    d.Esc();
  });
}

// Default screen: fixed Courier New (0), Lucida Console (1); proportional Arial (0),
// MS Sans Serif (1), Tahoma (2), Times New Roman (3), Verdana (4).
INSTANTIATE_TEST_SUITE_P(
    Fonts, StoredFontTest,
    testing::Values(
        StoredFontCase{
            "default", {"Courier New", 10.0, false, false}, 0, -1, "10", "Courier New", 10.0, 0},
        StoredFontCase{
            "proportionalBold", {"Tahoma", 12.0, true, false}, -1, 2, "12", "Tahoma", 12.0, 1},
        StoredFontCase{"nameInOtherCase",
                       {"lucida console", 9.0, false, false},
                       1,
                       -1,
                       "9",
                       "Lucida Console",
                       9.0,
                       0},
        StoredFontCase{"sizeNotListed",
                       {"Courier New", 13.0, false, false},
                       0,
                       -1,
                       "",
                       "Courier New",
                       13.0,
                       0},
        StoredFontCase{"halfToEvenDown",
                       {"Courier New", 10.5, false, false},
                       0,
                       -1,
                       "10",
                       "Courier New",
                       10.0,
                       0},
        StoredFontCase{"halfToEvenUp",
                       {"Courier New", 11.5, false, false},
                       0,
                       -1,
                       "12",
                       "Courier New",
                       12.0,
                       0},
        StoredFontCase{
            "hugeSize", {"Courier New", 2e9, false, false}, 0, -1, "", "Courier New", 2e9, 0},
        StoredFontCase{
            "unknownName", {"Fantasie", 8.0, false, false}, -1, -1, "8", "Fantasie", 8.0, 0}),
    [](const auto& test_case) { return test_case.param.what; });

// Both lists describe one font, so a choice in one has to clear the other; with two selections it
// would be open which of them OK should store.
TEST_F(SettingsDialogTest, ChoosingAFontClearsTheOtherList) {
  WithDialog([](FormDriver& d) {
    d.Click("cmdSchriftart");
    FEinstellungen& dialog = Dialog(d);
    d.PickText({"cboFont", 1}, "Verdana");
    EXPECT_EQ(dialog.txtBeispiel().GetFont().name, "Verdana");
    EXPECT_EQ(d.Get<ComboBox>({"cboFont", 0}).ListIndex(), -1);
    d.PickText({"cboFont", 0}, "Lucida Console");
    EXPECT_EQ(dialog.txtBeispiel().GetFont().name, "Lucida Console");
    EXPECT_EQ(d.Get<ComboBox>({"cboFont", 1}).ListIndex(), -1);
    d.Esc();
  });
}

TEST_F(SettingsDialogTest, OnlyAChosenSizeChangesTheSample) {
  WithDialog([](FormDriver& d) {
    d.Click("cmdSchriftart");
    FEinstellungen& dialog = Dialog(d);
    d.PickText(kSizes, "14");
    EXPECT_DOUBLE_EQ(dialog.txtBeispiel().GetFont().size, 14.0);
    // Typed text that is not an entry of the list leaves the sample at 14. OK stores the sample's
    // font, so such a size is not stored either.
    d.Type(kSizes, "22");
    EXPECT_DOUBLE_EQ(dialog.txtBeispiel().GetFont().size, 14.0);
    d.Tick("chkFett");
    EXPECT_TRUE(dialog.txtBeispiel().GetFont().bold);
    d.Tick("chkFett", false);
    EXPECT_FALSE(dialog.txtBeispiel().GetFont().bold);
    d.Esc();
  });
}

// The sample's font is what gets stored, put together from the proportional list, the size list
// and the tick. Here the compile window is already loaded, and it receives the font like the
// editor.
TEST_F(SettingsDialogTest, OkWithTheFontSectionStoresAndAppliesTheSampleFont) {
  FCompiler& compiler = MakeCompileWindow();
  compiler.Load();
  WithDialog([](FormDriver& d) {
    d.Click("cmdSchriftart")
        .PickText({"cboFont", 1}, "Times New Roman")
        .PickText(kSizes, "16")
        .Tick("chkFett")
        .Click("cmdOk");
  });
  const Font expected{"Times New Roman", 16.0, true, false};
  EXPECT_EQ(Settings().Font(), expected);
  EXPECT_EQ(Doc().GetFont(), expected);
  EXPECT_EQ(compiler.txtDokument().GetFont(), expected);
  EXPECT_EQ(Runtime().FindLoaded("FEinstellungen"), nullptr);
}

// Before the first compile run there is no compile window. OK must do without it and must not
// create one just to set its font.
TEST_F(SettingsDialogTest, OkWithoutACompileWindowAppliesTheFontToTheEditorOnly) {
  WithDialog([](FormDriver& d) {
    d.Click("cmdSchriftart").PickText({"cboFont", 0}, "Lucida Console").Click("cmdOk");
  });
  EXPECT_EQ(Doc().GetFont().name, "Lucida Console");
  EXPECT_FALSE(Context().editor.gfrmCompiler);
}

// The second opening starts afresh: the section is closed and the font list is empty, as the lists
// are filled only by the font button.
TEST_F(SettingsDialogTest, EachOpeningStartsWithTheFontSectionClosed) {
  WithDialog([](FormDriver& d) { d.Click("cmdSchriftart").Esc(); });
  WithDialog([](FormDriver& d) {
    EXPECT_FALSE(Dialog(d).FontSectionOpen());
    EXPECT_EQ(d.Get<ComboBox>({"cboFont", 0}).ListCount(), 0);
    d.Esc();
  });
}

TEST_F(SettingsDialogTest, HelpOpensTheHelp) {
  Runtime().HelpRecord().SetHelpFile("/hilfe/Variableneditor.chm");
  // Requests recorded earlier are cleared, so the single one counted below comes from the dialog's
  // button.
  Runtime().HelpRecord().ClearRequests();
  WithDialog([](FormDriver& d) { d.Click("cmdHilfe").Esc(); });
  EXPECT_EQ(Runtime().HelpRecord().Requests().size(), 1u);
}

}  // namespace
}  // namespace ve::editor::test
