// The recipe editor FRezeptSteuerelement, opened from the recipe object dialog's "De&finieren
// ..." on the control file in the project folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/recipe/recipe_editor.h"
#include "recipe_fixture.h"

namespace ve::definitions::dialogs {
namespace {

using platform::ComboBox;
using platform::CommandButton;
using platform::FormDriver;
using platform::ListBox;

// A recipe structure Rez1 with the variables Level and Temp1, a direct variable Pump, a
// switched-off variable Old in Rez1, a standard structure Anl and the recipe object, on line 6.
constexpr const char* kDocument =
    "$T1 Rez1 \"Rezepte\" #\r\n"
    "$V1 Level \"\" Rez1 0 #\r\n"
    "$V2 Temp1 \"\" Rez1 1 #\r\n"
    "$E0 Pump \"\" 0 #\r\n"
    ";V1 Old \"\" Rez1 2 #\r\n"
    "$T0 Anl \"\" 0 #\r\n"
    "$O5 Rezept1 \"\" Sorte1 \"\" RZ Sorte1.rct #\r\n";
// Counted from 0: the recipe object is the seventh and last line of kDocument, so a line added
// above it has to move this number too.
constexpr int kRecipeLine = 6;

// Copies the texts of a list box in display order, with their padding blanks, so comparisons need
// the padded form that Entry gives.
std::vector<std::string> Items(FormDriver& d, const char* list) {
  std::vector<std::string> items;
  for (const auto& item : d.Get<ListBox>(list).Items().Items())
    items.push_back(item.text);
  return items;
}

bool Enabled(FormDriver& d, const char* button) {
  return d.Get<CommandButton>(button).Enabled();
}

// Each test runs two nested modal forms: the recipe dialog on the recipe line and, from its define
// button, the recipe editor.
class RecipeEditor : public RecipeFixture {
 protected:
  // The base class prepares the environment first; a test that needs another document replaces the
  // text afterwards.
  void SetUp() override {
    RecipeFixture::SetUp();
    document.SetText(kDocument);
  }

  // Opens the recipe object in its dialog, presses "De&finieren ..." (after typing the control
  // file's name when one is given), runs the script in the recipe editor and cancels the dialog.
  void InEditor(platform::HeadlessRuntime::Script script, const std::string& typed = "") {
    OnModal("FDODivRezept", [this, typed](FormDriver& d) {
      // An empty name leaves the box with the value from the document.
      if (!typed.empty())
        d.Focus({"txtDO", 4}).Type(typed);
      // Taken after the typing, which may set the flag itself, so the two values differ only by
      // what the editor did.
      changedBefore = DialogOf(d).mbGeaendert;
      // Returns only when the editor has closed again or has been refused; the lines below see the
      // dialog after that.
      d.Click("cmdDefinieren");
      changedAfter = DialogOf(d).mbGeaendert;
      EXPECT_TRUE(d.form().Visible());
      d.Click("cmdAbbrechen");
    });
    // A null script registers nothing for the editor. Tests pass it when the editor must not open.
    if (script)
      OnModal("FRezeptSteuerelement", std::move(script));
    // Runs the scripts registered above. When it returns, both forms are closed and the test can
    // look at the files and the document.
    EditAt(0, kRecipeLine);
  }

  static ObjectDialogForm& DialogOf(FormDriver& d) {
    return dynamic_cast<ObjectDialogForm&>(d.form());
  }

  bool changedBefore = false;
  // Starts as true so that EXPECT_FALSE(changedAfter) fails if the dialog script never ran.
  bool changedAfter = true;
};

TEST_F(RecipeEditor, OpensOnTheRecipeStructuresWithNothingSelected) {
  InEditor([](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Rezeptbearbeitung f\xFCr Rezeptobjekt");
    EXPECT_EQ(d.Get<platform::Label>("lblSteuerdatei").Caption(), "Sorte1.rct");
    EXPECT_EQ(d.Get<platform::Frame>({"fraRezept", 1}).Caption(), "Variablen des &Rezeptes");
    const auto& structureTypes = d.Get<ComboBox>("cboTreiberTyp");
    // Index 4 is the recipe structures and the starting choice, 5 the variables without a
    // structure, 6 all structures.
    ASSERT_EQ(structureTypes.ListCount(), 7);
    EXPECT_EQ(structureTypes.ListIndex(), 4);
    EXPECT_EQ(structureTypes.List(4), "Rezept");
    EXPECT_EQ(structureTypes.List(5), "@-VAR-@");
    EXPECT_EQ(structureTypes.List(6), "Alle");
    const auto& variableTypes = d.Get<ComboBox>("cboVariablenTyp");
    ASSERT_EQ(variableTypes.ListCount(), 9);
    // The last entry puts no limit on the type: Level and Temp1 are both listed further down while
    // it is selected.
    EXPECT_EQ(variableTypes.ListIndex(), 8);
    EXPECT_EQ(variableTypes.List(1), "Wort");

    // Only the structure defined with $T1 is listed; Anl, defined with $T0, is left out.
    EXPECT_EQ(Items(d, "lstTreiber"), std::vector<std::string>{Entry("Rez1")});
    // -1 means no selection. Without a selected structure there are no variables to show.
    EXPECT_EQ(d.Get<ListBox>("lstTreiber").ListIndex(), -1);
    EXPECT_TRUE(Items(d, "lstVariablen").empty());
    EXPECT_TRUE(Items(d, "lstRezept").empty());
    EXPECT_FALSE(Enabled(d, "cmdHinzufügen"));
    EXPECT_FALSE(Enabled(d, "cmdLöschen"));
    EXPECT_EQ(platform::LayoutProblems(d.form()), std::vector<std::string>());

    d.Pick("lstTreiber", 0);
    // Old belongs to Rez1 as well, but its line starts with ";" and is therefore not listed.
    EXPECT_EQ(Items(d, "lstVariablen"), (std::vector<std::string>{Entry("Level"), Entry("Temp1")}));
    // Changing the type filters the list at once and keeps the chosen structure: the $V1 variable
    // stays, the $V2 variable goes.
    d.PickText("cboVariablenTyp", "Wort");
    EXPECT_EQ(Items(d, "lstVariablen"), std::vector<std::string>{Entry("Level")});
    d.Click("cmdAbbrechen");
  });
  // Opening the editor on a missing control file and cancelling it must not create the file.
  EXPECT_FALSE(ControlFileExists("Sorte1.rct"));
  EXPECT_FALSE(changedAfter);
  EXPECT_EQ(Text(), kDocument);
}

TEST_F(RecipeEditor, DirectVariablesAndAllStructures) {
  InEditor([](FormDriver& d) {
    d.PickText("cboTreiberTyp", "@-VAR-@");
    // The entry stands for the variables that belong to no structure. Unlike the names from the
    // document it is not padded.
    EXPECT_EQ(Items(d, "lstTreiber"), std::vector<std::string>{"@-VAR-@"});
    // Even a single entry is not selected by itself, so the variables appear only after the Pick
    // below.
    EXPECT_EQ(d.Get<ListBox>("lstTreiber").ListIndex(), -1);
    EXPECT_TRUE(Items(d, "lstVariablen").empty());
    d.Pick("lstTreiber", 0);
    EXPECT_EQ(Items(d, "lstVariablen"), std::vector<std::string>{Entry("Pump")});

    d.PickText("cboTreiberTyp", "Alle");
    // The names are sorted: Anl comes before Rez1, although the document defines it later.
    EXPECT_EQ(Items(d, "lstTreiber"),
              (std::vector<std::string>{"@-VAR-@", Entry("Anl"), Entry("Rez1")}));
    // A new structure type drops the selection and, with it, the variables shown before.
    EXPECT_EQ(d.Get<ListBox>("lstTreiber").ListIndex(), -1);
    EXPECT_TRUE(Items(d, "lstVariablen").empty());
    d.Click("cmdAbbrechen");
  });
}

TEST_F(RecipeEditor, AddsTheSelectedVariablesOnceAndSavesThem) {
  InEditor([](FormDriver& d) {
    d.Pick("lstTreiber", 0);
    // Pick selects one entry and Toggle adds a second to the selection, so both are added with one
    // click.
    d.Pick("lstVariablen", 0).Toggle("lstVariablen", 1);
    EXPECT_TRUE(Enabled(d, "cmdHinzufügen"));
    d.Click("cmdHinzufügen");
    EXPECT_EQ(Items(d, "lstRezept"), (std::vector<std::string>{Entry("Level"), Entry("Temp1")}));
    // Adding clears the selection, and without a selection the button is switched off again.
    EXPECT_EQ(d.Get<ListBox>("lstVariablen").SelCount(), 0);
    EXPECT_FALSE(Enabled(d, "cmdHinzufügen"));

    // The same two variables again: entries already in the recipe are skipped, so the count stays
    // 2.
    d.Pick("lstVariablen", 0).Toggle("lstVariablen", 1).Click("cmdHinzufügen");
    EXPECT_EQ(Items(d, "lstRezept").size(), 2u);
    d.Click("cmdOk");
    // A successful save unloads the editor; compare AFailedSaveKeepsTheEditorOpen.
    EXPECT_FALSE(d.form().IsLoaded());
  });
  const std::string saved = ReadControlFile("Sorte1.rct");
  EXPECT_EQ(saved, Entry("Level") + "\r\n" + Entry("Temp1") + "\r\n");
  // Two entries of 32 characters, each with the two characters of the line end: 2 * 34 = 68.
  EXPECT_EQ(saved.size(), 68u);
  // The dialog was cancelled: the document stays, the control file too; opening the editor
  // changed nothing in the dialog.
  EXPECT_EQ(Text(), kDocument);
  EXPECT_FALSE(changedBefore);
  EXPECT_FALSE(changedAfter);
}

// Entries are compared by their whole text. "Level" from the file and "Level" padded to 32
// characters differ, so the variable is added and both lines are saved.
TEST_F(RecipeEditor, AnEntryWithoutBlanksGetsAPaddedTwin) {
  WriteControlFile("Sorte1.rct", "Level\r\n");
  InEditor([](FormDriver& d) {
    EXPECT_EQ(Items(d, "lstRezept"), std::vector<std::string>{"Level"});
    d.Pick("lstTreiber", 0).Pick("lstVariablen", 0).Click("cmdHinzufügen");
    d.Click("cmdOk");
  });
  EXPECT_EQ(ReadControlFile("Sorte1.rct"), "Level\r\n" + Entry("Level") + "\r\n");
}

TEST_F(RecipeEditor, RemovesTheSelectedEntries) {
  WriteControlFile("Sorte1.rct", "A\r\nB\r\nC\r\n");
  InEditor([](FormDriver& d) {
    EXPECT_FALSE(Enabled(d, "cmdLöschen"));
    // The selection has a gap on purpose. Taking out entry 0 moves C from index 2 to 1, and still
    // exactly A and C must go.
    d.Pick("lstRezept", 0).Toggle("lstRezept", 2);
    EXPECT_TRUE(Enabled(d, "cmdLöschen"));
    d.Click("cmdLöschen");
    EXPECT_EQ(Items(d, "lstRezept"), std::vector<std::string>{"B"});
    EXPECT_FALSE(Enabled(d, "cmdLöschen"));
    d.Click("cmdOk");
  });
  EXPECT_EQ(ReadControlFile("Sorte1.rct"), "B\r\n");
}

// Removing the last entry leaves a file of zero bytes; the file is neither deleted nor given an
// empty line.
TEST_F(RecipeEditor, AnEmptyListIsSavedAsAnEmptyFile) {
  WriteControlFile("Sorte1.rct", "A\r\n");
  InEditor([](FormDriver& d) { d.Pick("lstRezept", 0).Click("cmdLöschen").Click("cmdOk"); });
  EXPECT_TRUE(ControlFileExists("Sorte1.rct"));
  EXPECT_EQ(ReadControlFile("Sorte1.rct"), "");
}

TEST_F(RecipeEditor, CancelAndTheCloseBoxLeaveTheFile) {
  WriteControlFile("Sorte1.rct", "A\r\n");
  // Each of the three ways out discards the removal. The file still holds "A" afterwards, so the
  // next opening can remove it again.
  InEditor([](FormDriver& d) { d.Pick("lstRezept", 0).Click("cmdLöschen").Click("cmdAbbrechen"); });
  EXPECT_EQ(ReadControlFile("Sorte1.rct"), "A\r\n");
  InEditor([](FormDriver& d) { d.Pick("lstRezept", 0).Click("cmdLöschen").CloseBox(); });
  EXPECT_EQ(ReadControlFile("Sorte1.rct"), "A\r\n");
  InEditor([](FormDriver& d) { d.Pick("lstRezept", 0).Click("cmdLöschen").Esc(); });
  EXPECT_EQ(ReadControlFile("Sorte1.rct"), "A\r\n");
}

TEST_F(RecipeEditor, EnterSaves) {
  InEditor([](FormDriver& d) {
    // Enter acts like OK, and saving creates the control file that did not exist before. Index 1
    // is Temp1.
    d.Pick("lstTreiber", 0).Pick("lstVariablen", 1).Click("cmdHinzufügen").Enter();
  });
  EXPECT_EQ(ReadControlFile("Sorte1.rct"), Entry("Temp1") + "\r\n");
}

// Holds std::string because the contents include zero bytes, at which a C string would end.
struct FileCase {
  std::string bytes;
  std::vector<std::string> entries;
  std::string saved;
};

class RecipeEditorFiles : public RecipeEditor, public ::testing::WithParamInterface<FileCase> {};

// Opens a file and saves it without a change. Entries keep their bytes; only the line ends are
// made uniform.
TEST_P(RecipeEditorFiles, EntriesStayAsReadAndEndWithCrLf) {
  WriteControlFile("Sorte1.rct", GetParam().bytes);
  InEditor([](FormDriver& d) {
    EXPECT_EQ(Items(d, "lstRezept"), GetParam().entries);
    d.Click("cmdOk");
  });
  EXPECT_EQ(ReadControlFile("Sorte1.rct"), GetParam().saved);
}

// Gives 255 bytes, including zero and the line feed. The carriage return is left out because it
// would end the entry.
std::string EveryByteButCr() {
  std::string bytes;
  // An int can reach 256 and end the loop; an unsigned char would wrap round to 0.
  for (int c = 0; c < 256; ++c) {
    if (c != '\r')
      bytes += static_cast<char>(c);
  }
  return bytes;
}

// A carriage return ends an entry with or without a line feed, so "A\rB\r" gives two. An empty
// line is kept as an empty entry, a last line without an end receives one, and an empty file has
// no entries and stays empty. The long line checks that no length limit cuts an entry.
INSTANTIATE_TEST_SUITE_P(
    Files, RecipeEditorFiles,
    ::testing::Values(
        // Lines ended by a line feed alone make one entry.
        FileCase{"A\nB\n", {"A\nB\n"}, "A\nB\n\r\n"},
        FileCase{"A\r\n\r\nB", {"A", "", "B"}, "A\r\n\r\nB\r\n"}, FileCase{"", {}, ""},
        FileCase{"A\rB\r", {"A", "B"}, "A\r\nB\r\n"},
        FileCase{EveryByteButCr() + "\r\n", {EveryByteButCr()}, EveryByteButCr() + "\r\n"},
        FileCase{std::string(100000, 'x'),
                 {std::string(100000, 'x')},
                 std::string(100000, 'x') + "\r\n"}));

TEST_F(RecipeEditor, AFileThatCannotBeReadIsNotOpened) {
  // A folder with the control file's name makes a path that exists but cannot be read as a file.
  std::filesystem::create_directory(folder / "Sorte1.rct");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  InEditor(nullptr);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  // The literal is split behind \xF6 and \xFC because the letters that follow, f and b, are hex
  // digits and would be taken into the escape.
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            "Die Datei '" + (folder / "Sorte1.rct").string() +
                "' kann nicht gelesen werden!\r\nSie wird nicht ge\xF6"
                "ffnet und nicht \xFC"
                "berschrieben.");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Sorte1.rct"));
}

class ControlFileOutside : public RecipeEditor,
                           public ::testing::WithParamInterface<const char*> {};

// The name is refused before the editor is loaded. The dialog stays open, which InEditor checks
// after the click.
TEST_P(ControlFileOutside, NamesWithAFolderAreRefused) {
  const std::string name = GetParam();
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  // The name typed into the box, which takes what the key filter lets through.
  InEditor(nullptr, name);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  // The message quotes the full file name, so the typed ".." appears as "...rct".
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            "'" + name +
                ".rct' ist kein g\xFCltiger Name einer Steuerdatei!\r\n"
                "Erlaubt sind bis zu 8 Zeichen ohne Ordnerangabe und ohne '..'.");
  EXPECT_EQ(runtime.FindLoaded("FRezeptSteuerelement"), nullptr);
}

// Covers a parent folder, a subfolder, a drive, a path from the root and ".." without a folder,
// alone and at the end of a name.
INSTANTIATE_TEST_SUITE_P(Names, ControlFileOutside,
                         ::testing::Values("..\\..\\x", "..\\x", "a\\b", "C:x", "\\tmp\\x", "..",
                                           "x.."));

TEST_F(RecipeEditor, ANameFromTheDocumentWithAFolderIsRefused) {
  document.SetText("$O5 R1 \"\" N1 \"\" RZ /etc/pw #\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_EQ(d.Get<platform::TextBox>({"txtDO", 4}).Text(), "/etc/pw");
    d.Click("cmdDefinieren").Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  // Looks only for the quoted name, since the full wording is checked in
  // NamesWithAFolderAreRefused.
  EXPECT_NE(runtime.MessageBoxes()[0].request.text.find("'/etc/pw.rct'"), std::string::npos);
}

TEST_F(RecipeEditor, WithoutAProjectFolderNothingIsOpened) {
  // The folder is taken away before the dialog opens; the control file name itself is valid, so
  // only the folder can be the reason for the message.
  projectFolder.clear();
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  InEditor(nullptr);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            "Es ist kein Projektordner bekannt: die Steuerdatei 'Sorte1.rct' kann nicht bearbeitet "
            "werden!");
}

TEST_F(RecipeEditor, AFailedSaveKeepsTheEditorOpen) {
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  InEditor([this](FormDriver& d) {
    d.Pick("lstTreiber", 0).Pick("lstVariablen", 0).Click("cmdHinzufügen");
    // Deletes the project folder while the editor is open, so that the save on OK has no place to
    // write to.
    std::filesystem::remove_all(folder);
    d.Click("cmdOk");
    EXPECT_TRUE(d.form().Visible());
    // The unsaved entries are still in the list, so the user loses nothing by the failure.
    EXPECT_EQ(Items(d, "lstRezept"), std::vector<std::string>{Entry("Level")});
    d.Click("cmdAbbrechen");
  });
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text, "Die Steuerdatei '" +
                                                        (folder / "Sorte1.rct").string() +
                                                        "' konnte nicht gespeichert werden!");
  // The failed save must not have created the folder anew.
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// The nested editor must not disturb the dialog's hold on its definition: OK afterwards has to
// replace the old line, not insert a second one.
TEST_F(RecipeEditor, TheEditedDefinitionStaysSelectedForTheDialog) {
  OnModal("FDODivRezept", [](FormDriver& d) {
    d.Click("cmdDefinieren");
    d.Type({"txtDO", 15}, "Neu");
    d.Click("cmdOk");
  });
  OnModal("FRezeptSteuerelement", [](FormDriver& d) { d.Click("cmdAbbrechen"); });
  // The caret stands inside the line this time, at column 3 behind "$O5".
  EditAt(3, kRecipeLine);
  std::string expected = kDocument;
  // The recipe object is the last line, so replacing from "$O5" to the end exchanges just this
  // definition. The missing pairs are written out as "" 0.
  expected.replace(
      expected.find("$O5"), std::string::npos,
      "$O5 Rezept1 \"\" Sorte1 \"Neu\" RZ Sorte1.rct \"\" 0 \"\" 0 \"\" 0 \"\" 0 0 #\r\n");
  EXPECT_EQ(Text(), expected);
}

TEST_F(RecipeEditor, HelpAndEnglishTexts) {
  lcid = 1033;
  InEditor([](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Recipe editor for recipe object");
    EXPECT_EQ(d.Get<ComboBox>("cboTreiberTyp").List(4), "Recipe");
    // This entry reads the same under the English texts, unlike "Recipe" at index 4.
    EXPECT_EQ(d.Get<ComboBox>("cboTreiberTyp").List(6), "Alle");
    EXPECT_EQ(d.Get<CommandButton>("cmdAbbrechen").Caption(), "Cancel");
    d.Click("cmdHilfe");
    d.Click("cmdAbbrechen");
  });
  // Stops the test when no help was requested, because back() on an empty list is undefined.
  ASSERT_FALSE(runtime.HelpRecord().Requests().empty());
  EXPECT_EQ(runtime.HelpRecord().Requests().back().topic, recipe::kRecipeEditorHelp);
}

// Structures and entries must come from the document and the file as they are at each opening, not
// from what the editor held before.
TEST_F(RecipeEditor, EveryOpeningScansAndReadsAfresh) {
  InEditor([](FormDriver& d) {
    d.Pick("lstTreiber", 0).Pick("lstVariablen", 0).Click("cmdHinzufügen").Click("cmdOk");
  });
  // Rez2 is appended behind the recipe object, so kRecipeLine still points to the right line.
  document.SetText(std::string(kDocument) + "$T1 Rez2 \"\" #\r\n");
  // Overwrites what the first run saved; if the editor kept its old list, Level would appear
  // instead of "Anders".
  WriteControlFile("Sorte1.rct", "Anders\r\n");
  InEditor([](FormDriver& d) {
    EXPECT_EQ(Items(d, "lstTreiber"), (std::vector<std::string>{Entry("Rez1"), Entry("Rez2")}));
    EXPECT_EQ(Items(d, "lstRezept"), std::vector<std::string>{"Anders"});
    d.Click("cmdAbbrechen");
  });
}

}  // namespace
}  // namespace ve::definitions::dialogs
