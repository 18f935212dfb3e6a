/*
 * Checks the editor window by itself, on the fixture's headless runtime and with a recording
 * chooser in place of the real one. Tables describe the menu and the toolbar and are compared with
 * the loaded form in both languages. The other tests open a small document, act through keys,
 * menus, tools or direct calls, and then look at the text, the files on disk, the message boxes or
 * the dialogs held in the context. A test that changes the language or the settings must do so
 * before the load or opening that reads them.
 */
#include "editor/editor_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/search/search_dialogs.h"
#include "editor_fixture.h"
#include "platform/forms/layout.h"
#include "platform/host/variant.h"
#include "platform/toolbar/tool_bar.h"
#include "shell/text/get_text.h"

namespace ve::editor::test {
namespace {

namespace fs = std::filesystem;
using platform::MenuEntry;

// One menu entry with its captions in both languages. kNoIndex marks an entry that stands alone
// instead of in an indexed group, and an empty shortcut means that it has none.
struct MenuCase {
  const char* name;
  int index;
  const char* german;
  const char* english;
  platform::Shortcut shortcut;
};

const int kCtrl = platform::shift::kCtrl;

// The order counts, because the first test compares it with the order of the form's controls.
// Umlauts are single bytes written as hex escapes. Where the next letter is also a hex digit the
// literal is split: "\xDC" "ber" would otherwise read "be" as part of the number.
const std::vector<MenuCase>& MenuTable() {
  static const std::vector<MenuCase> table = {
      {"mnuMainDatei", platform::kNoIndex, "&Datei", "&File", {}},
      {"mnuDatei", 1, "&Speichern", "&Save", {}},
      {"mnuDatei", 3, "-", "-", {}},
      {"mnuDatei", 4, "&Compilieren", "&Compile", {}},
      {"mnuDatei", 5, "-", "-", {}},
      {"mnuDatei", 6, "Seite ein&richten ...", "Page Set&up ...", {}},
      {"mnuDatei", 7, "&Drucken ...", "&Print ...", {}},
      {"mnuDBeenden", 0, "-", "-", {}},
      {"mnuDBeenden", 1, "&Beenden", "&Exit", {}},
      {"mnuMainBearbeiten", platform::kNoIndex, "&Bearbeiten", "&Edit", {}},
      {"mnuBearbeiten", 1, "&Ausschneiden", "Cu&t", {'X', kCtrl}},
      {"mnuBearbeiten", 2, "&Kopieren", "&Copy", {'C', kCtrl}},
      {"mnuBearbeiten", 3, "&Einf\xFCgen", "&Paste", {'V', kCtrl}},
      {"mnuBearbeiten", 4, "&L\xF6schen", "&Delete", {}},
      {"mnuBearbeiten", 5, "-", "-", {}},
      {"mnuBearbeiten", 6, "Alles &markieren", "Select &All", {'A', kCtrl}},
      {"mnuBearbeiten", 7, "&Objekt markieren", "Select &Object", {'O', kCtrl}},
      {"mnuBearbeiten", 8, "-", "-", {}},
      {"mnuBearbeiten", 9, "&Suchen", "&Find", {'F', kCtrl}},
      {"mnuBearbeiten", 10, "E&rsetzen", "&Replace", {'R', kCtrl}},
      {"mnuChannel", platform::kNoIndex, "&Kanal", "&Channel", {}},
      {"mnuChaNewOPC", platform::kNoIndex, "Neu (&OPC-Server) ...", "New (&OPC Server) ...", {}},
      {"mnuChaNewZT32",
       platform::kNoIndex,
       "Neu (&ZT32-Treiber) ...",
       "New (&ZT32 Driver) ...",
       {}},
      {"mnuChaSep1", platform::kNoIndex, "-", "-", {}},
      {"mnuChaProperties", platform::kNoIndex, "&Eigenschaften ...", "&Properties ...", {}},
      {"mnuChaConfiguration", platform::kNoIndex, "&Konfiguration ...", "&Configuration ...", {}},
      {"mnuChaRemove", platform::kNoIndex, "E&ntfernen", "&Remove", {}},
      {"mnuMainObjekt", platform::kNoIndex, "&Objekt", "&Object", {}},
      {"mnuObjekt", 1, "&Einf\xFCgen ...", "&Insert ...", {platform::keys::kF8, 0}},
      {"mnuObjekt", 2, "&Bearbeiten ...", "&Edit ...", {platform::keys::kF9, 0}},
      {"mnuObjekt", 3, "-", "-", {}},
      {"mnuObjekt", 4, "&Aktivieren", "E&nable", {}},
      {"mnuObjekt", 5, "&Deaktivieren", "&Disable", {}},
      {"mnuObjekt", 6, "-", "-", {}},
      {"mnuObjekt", 7, "&OPC-Variablen einf\xFCgen ...", "Insert &OPC Variables ...", {}},
      {"mnuMainExtras", platform::kNoIndex, "&Extras", "&Extras", {}},
      {"mnuExtras", 2, "&Laufzeitkonfiguration ...", "&Runtime Configuration ...", {}},
      {"mnuExtras", 3, "-", "-", {}},
      {"mnuExtras", 4, "&Editoreinstellungen ...", "&Editor Settings ...", {}},
      {"mnuMainHilfe", platform::kNoIndex, "&Hilfe", "&Help", {}},
      {"mnuHilfe", 1, "&Inhalt", "&Content", {}},
      {"mnuHilfe", 2, "-", "-", {}},
      {"mnuHilfe",
       3,
       "\xDC"
       "ber &ZentaroStudio ...",
       "About &ZentaroStudio ...",
       {}},
  };
  return table;
}

class EditorWindow : public EditorFixture {};

TEST_F(EditorWindow, HasEveryMenuEntryWithItsCaptionAndShortcut) {
  std::vector<std::string> names;
  // Collects the menu entries in the order in which the form lists its controls, so an added,
  // missing or moved entry is noticed.
  for (const platform::Control* control : Editor().Controls()) {
    if (control->Kind() == platform::ControlKind::kMenu)
      names.push_back(control->Ref().ToString());
  }
  // Stops the test when the counts differ, since the loop uses one index for both lists.
  ASSERT_EQ(names.size(), MenuTable().size());
  for (size_t i = 0; i < MenuTable().size(); ++i) {
    const MenuCase& c = MenuTable()[i];
    SCOPED_TRACE(platform::ControlRef(c.name, c.index).ToString());
    EXPECT_EQ(names[i], platform::ControlRef(c.name, c.index).ToString());
    const auto& entry = Editor().Get<MenuEntry>({c.name, c.index});
    EXPECT_EQ(entry.Caption(), c.german);
    EXPECT_EQ(entry.GetShortcut(), c.shortcut);
    EXPECT_TRUE(entry.Enabled());
    EXPECT_TRUE(entry.Visible());
  }
}

// Captions are set while the form loads, so it is unloaded, the language changed and the form
// loaded again. Changing gLCID on a loaded form wouldn't be a test of this.
TEST_F(EditorWindow, MenuCaptionsAreEnglishForLanguage1033) {
  Editor().Unload(platform::UnloadMode::kCode);
  ctx.gLCID = shell::kLcidEnglish;
  Editor().Load();
  for (const MenuCase& c : MenuTable()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Editor().Get<MenuEntry>({c.name, c.index}).Caption(), c.english);
  }
}

// One expected tool of the bar. Separators have empty texts, because only their kind is compared.
struct ToolCase {
  std::string name;
  platform::ToolKind kind;
  std::string caption;
  std::string description;
};

// The form is loaded in English on purpose: the menus follow the language, but the tools must keep
// their German texts.
TEST_F(EditorWindow, ToolbarHoldsTheToolsWithFixedGermanTextsInEveryLanguage) {
  using platform::ToolKind;
  const std::vector<ToolCase> expected = {
      {"cmdSave", ToolKind::kButton, "Speichern", "Datei speichern"},
      {"", ToolKind::kSeparator, "", ""},
      {"cmdCompile", ToolKind::kButton, "Compilieren", "Datenbank compilieren"},
      {"N\xE4"
       "chster Fehler",
       ToolKind::kButton,
       "N\xE4"
       "chster Fehler",
       "zum n\xE4"
       "chsten Fehler"},
      {"Voriger Fehler", ToolKind::kButton, "Voriger Fehler", "zum vorigen Fehler"},
      {"", ToolKind::kSeparator, "", ""},
      {"cmdInsertObject", ToolKind::kButton, "Objekt einf\xFCgen",
       "Objekt an der Eingabemarke einf\xFCgen"},
      {"", ToolKind::kSeparator, "", ""},
      {"cmdCut", ToolKind::kButton, "Ausschneiden", "Markierten Text ausschneiden"},
      {"cmdCopy", ToolKind::kButton, "Kopieren", "Markierten Text in die Zwischenablage kopieren"},
      {"cmdPaste", ToolKind::kButton, "Einf\xFCgen",
       "Text aus der Zwischenablage an der Eingabemarke einf\xFCgen"},
      {"", ToolKind::kSeparator, "", ""},
      {"cboSearch", ToolKind::kCombo, "Suchen", "zu suchenden Text eingeben"},
      {"cmdSearchDown", ToolKind::kButton, "Suche abw\xE4rts",
       "Text suchen, ab Eingabemarke abw\xE4rts"},
      {"cmdSearchUp", ToolKind::kButton, "Suche aufw\xE4rts",
       "Text suchen, ab Eingabemarke aufw\xE4rts"},
      {"", ToolKind::kSeparator, "", ""},
      {"cmdHelp", ToolKind::kButton, "Hilfe", "Hilfe anzeigen"},
  };
  Editor().Unload(platform::UnloadMode::kCode);
  ctx.gLCID = shell::kLcidEnglish;
  Editor().Load();
  ASSERT_EQ(Editor().ActiveBar1().Bands().size(), 1u);
  const platform::Band& band = Editor().ActiveBar1().Bands()[0];
  EXPECT_EQ(band.Name(), "cbrStandard");
  EXPECT_EQ(band.caption, "Standard");
  EXPECT_EQ(band.Type(), platform::BandType::kToolbar);
  // The positions are compared one by one below, so the counts have to agree first.
  ASSERT_EQ(band.Tools().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    const platform::Tool& tool = band.Tools()[i];
    EXPECT_EQ(tool.Kind(), expected[i].kind);
    if (expected[i].kind == ToolKind::kSeparator)
      continue;
    EXPECT_EQ(tool.Name(), expected[i].name);
    EXPECT_EQ(tool.caption, expected[i].caption);
    EXPECT_EQ(tool.description, expected[i].description);
  }
}

// The document is the only item of the layout and fills the space.
TEST_F(EditorWindow, DeclaresTheDocumentBelowTheToolbarAsItsLayout) {
  EXPECT_TRUE(platform::LayoutProblems(Editor()).empty());
  EXPECT_EQ(Editor().Layout().kind, platform::LayoutItem::Kind::kFill);
  EXPECT_EQ(Editor().Layout().control.name, "txtDokument");
  const auto& text = Editor().Get<platform::CustomControl>("txtDokument");
  EXPECT_EQ(text.TypeName(), "TextControl");
  // any_cast needs the exact type that was stored, so the control must hand out a TextControl
  // pointer and not one to a derived class. It must also be the very object the editor uses.
  EXPECT_EQ(std::any_cast<platform::TextControl*>(text.Object()), &Editor().txtDokument());
}

TEST_F(EditorWindow, OpeningTwiceSavesOnceOnTheSecondOpeningAndReloads) {
  Open("A\r\n");
  EXPECT_EQ(Doc().GetText(), "A\r\n");
  // The first opening has nothing to save, so no backup may appear.
  EXPECT_FALSE(fs::exists(BackupPath()));
  EXPECT_EQ(Editor().Caption(), Editor().msDateiName);
  EXPECT_EQ(Editor().msDateiName, (ProjectFolder() / "Anlage.dxt").string());

  Doc().SetText("B\r\n");
  // Moves the caret to column 1, so that its return to column 0 shows that the document was loaded
  // anew.
  Doc().SetCaretPos(1, 0);
  Editor().ShowEditor(3);
  EXPECT_EQ(ReadFile(DocumentPath()), "B\r\n");
  // Had the second opening saved twice, the second save would have put "B" into the backup in
  // place of "A".
  EXPECT_EQ(ReadFile(BackupPath()), "A\r\n");
  EXPECT_EQ(Doc().GetText(), "B\r\n");
  int column = -1;
  std::int32_t line = -1;
  Doc().GetCaretPos(column, line);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(Editor().mnInterface, 3);
  EXPECT_TRUE(Editor().Visible());
  EXPECT_FALSE(Doc().AfterLoadFlag());
}

TEST_F(EditorWindow, ADocumentWhoseSaveFailedStaysInTheWindowWhenOpenedAgain) {
  Open("A\r\n");
  Doc().SetText("edited\r\n");
  // Points the editor to a folder that doesn't exist, so the save made by the next opening has to
  // fail.
  Editor().msDateiName = (ProjectFolder() / "missing" / "Anlage.dxt").string();
  Editor().ShowEditor(-1);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  // After the failed save the text is kept under the same file name in the temporary folder, with
  // one message shown. The window keeps the edited text too, because reloading "A" from disk would
  // lose it.
  EXPECT_EQ(ReadFile(TempFolder() / "Anlage.dxt"), "edited\r\n");
  EXPECT_EQ(Doc().GetText(), "edited\r\n");
  EXPECT_EQ(ReadFile(DocumentPath()), "A\r\n");
  EXPECT_EQ(Editor().msDateiName, DocumentPath().string());
  EXPECT_TRUE(Editor().DokumentOffen());
  EXPECT_TRUE(Editor().Visible());
}

TEST_F(EditorWindow, AppliesTheEditorFontWhenOpening) {
  // Set before the opening, because that is when the font is applied to the document.
  ctx.editor.fallbackSettings.font = platform::Font{"Arial", 12.0, true, false};
  Open("x\r\n");
  EXPECT_EQ(Doc().GetFont().name, "Arial");
  EXPECT_EQ(Doc().GetFont().size, 12.0);
  EXPECT_TRUE(Doc().GetFont().bold);
  std::string selected;
  // Applying the font must not leave any text selected for the user to overwrite.
  EXPECT_FALSE(Doc().GetSelectedText(selected));
}

TEST_F(EditorWindow, CloseBoxHidesAndSavesAndTheNextOpeningDoesNotSaveFirst) {
  Open("A\r\n");
  Doc().SetText("B\r\n");
  Drive().CloseBox();
  EXPECT_TRUE(Editor().IsLoaded());
  EXPECT_FALSE(Editor().Visible());
  EXPECT_FALSE(Editor().DokumentOffen());
  EXPECT_EQ(ReadFile(DocumentPath()), "B\r\n");
  EXPECT_EQ(ReadFile(BackupPath()), "A\r\n");

  // Changes the file behind the hidden editor. If the next opening saved first, "B" would
  // overwrite this text and "C" would end up in the backup. Instead the backup stays "A" and "C"
  // is loaded.
  WriteFile(DocumentPath(), "C\r\n");
  Editor().ShowEditor(-1);
  EXPECT_EQ(ReadFile(BackupPath()), "A\r\n");
  EXPECT_EQ(Doc().GetText(), "C\r\n");
}

TEST_F(EditorWindow, ExitUnloadsRecordsTheChangeDateAndOpeningAgainRebuilds) {
  ctx.editor.fallbackSettings.search.Add("Wert", false);
  Open("A\r\n");
  Doc().SetText("B\r\n");
  // Empties the list in the window only. When "Wert" is back after the next opening, it must have
  // come from the settings.
  Editor().SearchCombo().Clear();
  Menu("mnuDBeenden", 1);
  EXPECT_FALSE(Editor().IsLoaded());
  EXPECT_EQ(ReadFile(DocumentPath()), "B\r\n");
  // The document control goes away with the form, so the exchange must not keep a pointer to it.
  EXPECT_EQ(ctx.exchange.goDokument, nullptr);
  const std::int32_t handle = store->Open("Anlage");
  const platform::Variant date = store->Read(handle, "Global", "LastChangeDate", "");
  store->Close(handle);
  // Only checks that the stored text can be read as a date, since the value itself depends on the
  // time of the run.
  EXPECT_TRUE(platform::DateTime::Parse(date.ToText()).has_value()) << date.ToText();

  Editor().ShowEditor(-1);
  EXPECT_TRUE(Editor().IsLoaded());
  EXPECT_TRUE(Editor().Visible());
  // The rebuilt form has no parent window any more.
  EXPECT_EQ(Editor().ParentHandle(), 0);
  EXPECT_EQ(Doc().GetText(), "B\r\n");
  ASSERT_EQ(Editor().SearchCombo().ListCount(), 1);
  EXPECT_EQ(Editor().SearchCombo().List(0), "Wert");
  EXPECT_EQ(Editor().Get<MenuEntry>("mnuMainDatei").Caption(), "&Datei");
}

// The exit unloads the compile window but leaves it in the context. The test's own shared pointer
// lets it check both.
TEST_F(EditorWindow, ExitUnloadsTheCompileWindow) {
  auto compile = std::make_shared<platform::Form>(runtime, "FCompiler");
  compile->Load();
  ctx.editor.gfrmCompiler = compile;
  Open("");
  Menu("mnuDBeenden", 1);
  EXPECT_FALSE(compile->IsLoaded());
  EXPECT_EQ(ctx.editor.gfrmCompiler, compile);
}

// channel tells whether the chosen node is a channel, and the other two give the expected state of
// the entries that add a channel and of those that work on one.
struct SetMenuCase {
  bool channel;
  bool new_entries;
  bool channel_entries;
};

// The two groups exclude each other: on a channel node its own entries are enabled and the two for
// new channels are not, and elsewhere it is the other way round. The separator stays enabled in
// both cases.
TEST_F(EditorWindow, SetMenuFitsTheChannelEntriesToTheNode) {
  for (const SetMenuCase c : {SetMenuCase{true, false, true}, SetMenuCase{false, true, false}}) {
    bool channel = c.channel;
    Editor().SetMenu(channel);
    EXPECT_EQ(Editor().Get<MenuEntry>("mnuChaNewOPC").Enabled(), c.new_entries);
    EXPECT_EQ(Editor().Get<MenuEntry>("mnuChaNewZT32").Enabled(), c.new_entries);
    EXPECT_EQ(Editor().Get<MenuEntry>("mnuChaProperties").Enabled(), c.channel_entries);
    EXPECT_EQ(Editor().Get<MenuEntry>("mnuChaConfiguration").Enabled(), c.channel_entries);
    EXPECT_EQ(Editor().Get<MenuEntry>("mnuChaRemove").Enabled(), c.channel_entries);
    EXPECT_TRUE(Editor().Get<MenuEntry>("mnuChaSep1").Enabled());
  }
}

TEST_F(EditorWindow, SaveToolAndMenuSave) {
  Open("A\r\n");
  Doc().SetText("B\r\n");
  ClickTool("cmdSave");
  EXPECT_EQ(ReadFile(DocumentPath()), "B\r\n");
  Doc().SetText("C\r\n");
  Menu("mnuDatei", 1);
  EXPECT_EQ(ReadFile(DocumentPath()), "C\r\n");
  // The second save moves the result of the first into the backup, so "B" here shows that tool and
  // menu each saved once.
  EXPECT_EQ(ReadFile(BackupPath()), "B\r\n");
}

// Compiling saves the document first. The second round through the menu, with the window already
// made, must save again.
TEST_F(EditorWindow, CompileToolAndMenuSaveAndOpenTheCompileWindow) {
  Open("A\r\n");
  Doc().SetText("$F0 F1 \"\" \"1\" #\r\n");
  ClickTool("cmdCompile");
  EXPECT_EQ(ReadFile(DocumentPath()), "$F0 F1 \"\" \"1\" #\r\n");
  ASSERT_TRUE(ctx.editor.gfrmCompiler);
  EXPECT_TRUE(ctx.editor.gfrmCompiler->Visible());
  Doc().SetText("B\r\n");
  Menu("mnuDatei", 4);
  EXPECT_EQ(ReadFile(DocumentPath()), "B\r\n");
}

TEST_F(EditorWindow, AToolNamedLikeSaveInAnotherCaseDoesNothing) {
  Open("A\r\n");
  Doc().SetText("B\r\n");
  // The bar has no such tool, so it is added here to be clicked. Names are compared with their
  // case: "cmdsave" isn't "cmdSave", and the file keeps "A".
  Editor().ActiveBar1().FindBand(kStandardBand)->AddTool("cmdsave");
  ClickTool("cmdsave");
  EXPECT_EQ(ReadFile(DocumentPath()), "A\r\n");
}

TEST_F(EditorWindow, EditCommandsWorkOnTheDocument) {
  Open("eins zwei\r\n");
  Doc().SetCaretPos(0, 0);
  // The search serves to select "eins", which the copy and cut below need.
  Doc().Search(40, "eins", false);
  Drive().Key('C', kCtrl);
  EXPECT_EQ(runtime.Clipboard().GetText(), "eins");
  ClickTool("cmdCut");
  // Only the four selected letters are removed, so the blank before "zwei" remains and pasting
  // restores the line exactly.
  EXPECT_EQ(Doc().GetText(), " zwei\r\n");
  ClickTool("cmdPaste");
  EXPECT_EQ(Doc().GetText(), "eins zwei\r\n");
  // Entry 6 selects everything and entry 4 deletes it, which leaves the document empty.
  Menu("mnuBearbeiten", 6);
  Menu("mnuBearbeiten", 4);
  EXPECT_EQ(Doc().GetText(), "");
}

TEST_F(EditorWindow, SelectObjectMarksTheDefinitionAroundTheCaret) {
  Open("$F0 A\r\n \"x\"#\r\n");
  // The caret stands in the second line of the definition. The selection must reach back to the
  // "$" in the line above and forward past the "#" to the end of its line.
  Doc().SetCaretPos(2, 1);
  Drive().Key('O', kCtrl);
  std::string selected;
  EXPECT_TRUE(Doc().GetSelectedText(selected));
  EXPECT_EQ(selected, "$F0 A\r\n \"x\"#\r\n");
}

TEST_F(EditorWindow, F8InsertsThroughTheChooserAndTheToolToo) {
  Open("x\r\n\r\n");
  // Gives the chooser a definition to write, so the test can also see where the text goes in.
  chooser->writes = "$F0 N#\r\n";
  Drive().Key(platform::keys::kF8);
  ASSERT_EQ(chooser->calls.size(), 1u);
  EXPECT_EQ(chooser->calls[0].line, 1);
  EXPECT_EQ(Doc().GetText(), "x\r\n$F0 N#\r\n\r\n");
  ClickTool("cmdInsertObject");
  EXPECT_EQ(chooser->calls.size(), 2u);
}

TEST_F(EditorWindow, DoubleClickOnAnEmptyLineOpensTheChooser) {
  Open("x\r\n\r\ny\r\n");
  // The chooser is told why it was opened: the double-click reports an empty line as the
  // selection.
  Doc().UserDoubleClick(0, 1);
  ASSERT_EQ(chooser->calls.size(), 1u);
  EXPECT_EQ(chooser->calls[0].selection, definitions::Auswahl::kEmptyLine);
}

TEST_F(EditorWindow, EditingAnUnknownDefinitionShowsMessage2503) {
  // No object type has the code "ZZ", so editing ends with one message and the chooser isn't
  // opened in its place.
  Open("$ZZ A#\r\n");
  Drive().Key(platform::keys::kF9);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text, Text(2503));
  EXPECT_TRUE(chooser->calls.empty());
}

// A definition is switched off by a ";" in place of its leading "$". Activating turns ";F0" into
// "$F0", and deactivating turns it back.
TEST_F(EditorWindow, ActivateAndDeactivateMenus) {
  Open(";F0 A#\r\n");
  Doc().SelectAll();
  Menu("mnuObjekt", 4);
  EXPECT_EQ(Doc().GetText(), "$F0 A#\r\n");
  // Selected again, because the first command has changed the text.
  Doc().SelectAll();
  Menu("mnuObjekt", 5);
  EXPECT_EQ(Doc().GetText(), ";F0 A#\r\n");
}

TEST_F(EditorWindow, HelpSendsF1) {
  runtime.HelpRecord().SetHelpFile("/h/variablen.hlp");
  Open("");
  ClickTool("cmdHelp");
  Menu("mnuHilfe", 1);
  // The tool and the menu entry each send one request, which makes two.
  EXPECT_EQ(runtime.HelpRecord().Requests().size(), 2u);
}

TEST_F(EditorWindow, TheErrorToolsArePresentAndDoNothing) {
  Open("A\r\n");
  ClickTool(
      "N\xE4"
      "chster Fehler");
  // Neither a message nor a modal window may appear, and the text stays as it was.
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  EXPECT_EQ(runtime.ModalStack().size(), 0u);
  EXPECT_EQ(Doc().GetText(), "A\r\n");
}

TEST_F(EditorWindow, ResizeMovesTheDocumentBelowTheToolbar) {
  Open("");
  auto& text = Editor().Get<platform::CustomControl>("txtDokument");
  const int bar = Editor().ActiveBar1().BandsHeight();
  // With a bar of height 0 the checks of the position below it would prove nothing.
  ASSERT_GT(bar, 0);
  Drive().Resize(640, 480);
  const int inner_width = Editor().ScaleWidth();
  const int inner_height = Editor().ScaleHeight();
  EXPECT_EQ(text.Left(), 0);
  EXPECT_EQ(text.Top(), bar);
  // The document takes the full inner width and what the bar leaves of the height.
  EXPECT_EQ(text.Width(), inner_width);
  EXPECT_EQ(text.Height(), inner_height - bar);

  Drive().Resize(300, 200, platform::WindowState::kMinimized);
  // Minimizing must not change the layout, so the width is still that of the 640 by 480 window and
  // not of the new size.
  EXPECT_EQ(text.Width(), inner_width);
  Editor().SetFrameInsets(8, 31);
  // With 31 taken by the frame, the inner height is one less than the bar, and the document would
  // get a height of -1. The old size is kept instead.
  Drive().Resize(300, 31 + bar - 1);
  EXPECT_EQ(text.Width(), inner_width);
  EXPECT_EQ(text.Height(), inner_height - bar);
}

TEST_F(EditorWindow, ToolbarQueryIsAnsweredYes) {
  EXPECT_TRUE(Editor().ActiveBar1().UserCustomize(*Editor().ActiveBar1().FindBand(kStandardBand)));
}

TEST_F(EditorWindow, SearchAndReplaceDialogsExcludeEachOther) {
  Open("abc\r\n");
  Menu("mnuBearbeiten", 9);
  // The copied pointer keeps the dialog alive after the context has let go of it, so its state can
  // still be checked.
  auto first = ctx.editor.gfrmSuchen;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Visible());
  EXPECT_EQ(first->Owner(), &Editor());
  EXPECT_EQ(first->frm, &Editor());

  Menu("mnuBearbeiten", 10);
  // Opening the replace dialog unloads the search dialog and clears its pointer in the context.
  EXPECT_FALSE(first->IsLoaded());
  EXPECT_FALSE(ctx.editor.gfrmSuchen);
  ASSERT_TRUE(ctx.editor.gfrmErsetzen);
  EXPECT_TRUE(ctx.editor.gfrmErsetzen->Visible());

  auto replace = ctx.editor.gfrmErsetzen;
  Drive().Key('F', kCtrl);
  EXPECT_FALSE(replace->IsLoaded());
  auto second = ctx.editor.gfrmSuchen;
  // The exclusion holds only between the two kinds. A further search dialog is a new form, and the
  // one already open stays loaded beside it.
  Menu("mnuBearbeiten", 9);
  EXPECT_TRUE(second->IsLoaded());
  EXPECT_TRUE(ctx.editor.gfrmSuchen->IsLoaded());
  EXPECT_NE(second, ctx.editor.gfrmSuchen);
}

}  // namespace
}  // namespace ve::editor::test
