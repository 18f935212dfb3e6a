/*
 * Runs the editor commands that save the document, insert an object and switch objects on or off
 * against real files and a text control. Open loads a text, the command runs, and the test then
 * compares the file, the control's text and the recorded message boxes. For insertion a recording
 * chooser stands in for the dialog: it keeps the caret and exchange values it was handed and
 * writes a text only when a test gives it one.
 */
#include "editor/document/document_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_texts.h"
#include "editor_fixture.h"
#include "shell/text/get_text.h"

namespace ve::editor::test {
namespace {

namespace fs = std::filesystem;

TEST(BackupName, ReplacesTheLastCharacter) {
  EXPECT_EQ(BackupName("/p/Projekt.dxt"), "/p/Projekt.dx~");
  EXPECT_EQ(BackupName("/p/Projekt.err"), "/p/Projekt.er~");
  // An empty name has no last character to replace and comes back empty.
  EXPECT_EQ(BackupName(""), "");
}

// Also carries the insert and activate tests that need no case table.
class DocumentSave : public EditorFixture {};

TEST_F(DocumentSave, CopiesTheFileToItsBackupFirst) {
  // A backup already in place shows that saving replaces it rather than stopping at it.
  WriteFile(BackupPath(), "older backup");
  Open("old text\r\n");
  Doc().SetText("new text\r\n");
  EXPECT_TRUE(DokumentSpeichern(ctx, Editor()));
  EXPECT_EQ(ReadFile(DocumentPath()), "new text\r\n");
  // The backup holds the previous content, so the copy must be made before the new text is
  // written.
  EXPECT_EQ(ReadFile(BackupPath()), "old text\r\n");
  EXPECT_TRUE(runtime.MessageBoxes().empty());
}

TEST_F(DocumentSave, MakesNoBackupWhenBackupsAreOff) {
  ctx.editor.fallbackSettings.backup = false;
  Open("old\r\n");
  EXPECT_TRUE(DokumentSpeichern(ctx, Editor()));
  EXPECT_FALSE(fs::exists(BackupPath()));
}

TEST_F(DocumentSave, WritesANewDocumentWhoseFileDoesNotExistYet) {
  // No file exists yet, so there is nothing to copy: saving must succeed without a backup and
  // without a message.
  Editor().ShowEditor(-1);
  Doc().SetText("$F0 A#\r\n");
  EXPECT_TRUE(DokumentSpeichern(ctx, Editor()));
  EXPECT_EQ(ReadFile(DocumentPath()), "$F0 A#\r\n");
  EXPECT_FALSE(fs::exists(BackupPath()));
  EXPECT_TRUE(runtime.MessageBoxes().empty());
}

TEST_F(DocumentSave, FallsBackToTheTemporaryFolderWithBothPaths) {
  Open("text\r\n");
  // The path changes only after loading, so reading works and just the write fails, because the
  // folder does not exist.
  Editor().msDateiName = (ProjectFolder() / "missing" / "Anlage.dxt").string();
  // False although the text reaches the fallback: a caller must not take the document as saved
  // under its own name.
  EXPECT_FALSE(DokumentSpeichern(ctx, Editor()));
  const fs::path fallback = TempFolder() / "Anlage.dxt";
  EXPECT_EQ(ReadFile(fallback), "text\r\n");
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  const auto& box = runtime.MessageBoxes()[0];
  EXPECT_EQ(box.request.text, shell::GetText(ctx.gLCID, texts::kSavedToFallback,
                                             Editor().msDateiName, fallback.string()));
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kExclamation);
  EXPECT_FALSE(box.request.title.has_value());
  // The editor keeps the text, so the user can still save it elsewhere.
  EXPECT_EQ(Doc().GetText(), "text\r\n");
}

TEST_F(DocumentSave, ReportsWhenNotEvenTheFallbackCanBeWritten) {
  Open("text\r\n");
  Editor().msDateiName = (ProjectFolder() / "missing" / "Anlage.dxt").string();
  // A file where the temporary folder would be: nothing can be written into it.
  fs::remove_all(TempFolder());
  // The folder has to be gone first, since a file cannot be written to a path that a directory
  // occupies.
  WriteFile(TempFolder(), "not a folder");
  EXPECT_FALSE(DokumentSpeichern(ctx, Editor()));
  // One message covers both failures and names both paths.
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            shell::GetText(ctx.gLCID, texts::kNotSavedAnywhere, Editor().msDateiName,
                           (TempFolder() / "Anlage.dxt").string()));
}

TEST_F(DocumentSave, NeverWritesOverADocumentThatCouldNotBeRead) {
  // A folder in place of the document: it exists but cannot be read as a file.
  fs::create_directories(DocumentPath());
  Editor().ShowEditor(-1);
  // An unreadable document stays closed and hidden, unlike a missing file, which opens as an empty
  // new document.
  EXPECT_FALSE(Editor().DokumentOffen());
  EXPECT_FALSE(Editor().Visible());
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            shell::GetText(ctx.gLCID, texts::kDocumentUnreadable, Editor().msDateiName));

  // Text can still get into the control, so both ways to the disk are tried: the save command and
  // unloading the editor.
  Doc().SetText("typed anyway\r\n");
  EXPECT_FALSE(DokumentSpeichern(ctx, Editor()));
  Editor().Unload(platform::UnloadMode::kCode);
  EXPECT_TRUE(fs::is_directory(DocumentPath()));
  // Not even the fallback may be written, because the refusal comes from the document never having
  // been opened, not from a failed write.
  EXPECT_FALSE(fs::exists(TempFolder() / "Anlage.dxt"));
  EXPECT_FALSE(fs::exists(BackupPath()));
}

TEST_F(DocumentSave, TheUnreadableMessageHasAnEnglishText) {
  // Set before the editor is shown, because the message is composed during ShowEditor.
  ctx.gLCID = shell::kLcidEnglish;
  fs::create_directories(DocumentPath());
  Editor().ShowEditor(-1);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  // Compared with a literal instead of GetText, so a wrong entry in the text table is noticed too.
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            "The file '" + Editor().msDateiName +
                "' cannot be read!\r\nIt is neither opened nor overwritten.");
}

TEST_F(DocumentSave, AMissingFileOpensAsAnEmptyNewDocument) {
  Editor().ShowEditor(-1);
  EXPECT_TRUE(Editor().DokumentOffen());
  EXPECT_TRUE(Editor().Visible());
  EXPECT_EQ(Doc().GetText(), "");
  EXPECT_TRUE(runtime.MessageBoxes().empty());
}

// --- ObjektEinfuegen ---

struct InsertCase {
  // Becomes the suffix of the test's name, so it must be unique and free of blanks and
  // punctuation.
  const char* name;
  std::string text;
  // Zero-based caret position before the command, in the column, line order of SetCaretPos.
  int column;
  std::int32_t line;
  // Where the chooser finds the caret, and the document then.
  std::int32_t expected_line;
  // The same as text in every case: finding the place must not change the document.
  std::string expected_text;
  // Differs from 0 only together with end_line_first, when the caret waits behind the last line's
  // text, such as column 4 after "Ende".
  int expected_column = 0;
  // Behind a last line with text, the line break waits for the insertion.
  bool end_line_first = false;
};

class InsertionPoint : public EditorFixture, public testing::WithParamInterface<InsertCase> {};

TEST_P(InsertionPoint, PutsTheCaretAtTheStartOfTheInsertionLine) {
  const InsertCase& c = GetParam();
  Open(c.text);
  Doc().SetCaretPos(c.column, c.line);
  ObjektEinfuegen(ctx);
  ASSERT_EQ(chooser->calls.size(), 1u);
  const RecordingChooser::Call& call = chooser->calls[0];
  EXPECT_EQ(call.line, c.expected_line);
  EXPECT_EQ(call.column, c.expected_column);
  EXPECT_EQ(call.end_line_first, c.end_line_first);
  EXPECT_EQ(Doc().GetText(), c.expected_text);
  // The exchange starts with a bare active header, whatever definition the caret stood in, because
  // the type is still to be chosen.
  EXPECT_EQ(call.definition, "$ ");
  EXPECT_EQ(call.position, 2);
  EXPECT_EQ(call.selection, definitions::Auswahl::kEmptyLine);
  // The chooser gets the editor's own control, so what it writes lands directly in the document.
  EXPECT_EQ(call.document, &Editor().txtDokument());
}

// The numbers at the right are the zero-based lines the cases refer to. Two definitions span two
// lines each, 0 to 1 and 11 to 12, and the last line has no line break.
const std::string kDefinitions =
    "$F0 Erste\r\n"   // 0
    "  \"a+b\"#\r\n"  // 1
    "Bemerkung\r\n"   // 2
    "\r\n"            // 3
    "Text\r\n"        // 4
    "noch Text\r\n"   // 5
    "\r\n"            // 6
    "$T0Name x#\r\n"  // 7  not a header: no blank in column 4
    "darunter\r\n"    // 8
    "\r\n"            // 9
    "frei\r\n"        // 10
    "$V1 Zweite\r\n"  // 11
    " 1 2#\r\n"       // 12
    "Ende";           // 13

INSTANTIATE_TEST_SUITE_P(
    Table, InsertionPoint,
    testing::Values(
        InsertCase{"EmptyLine", kDefinitions, 0, 3, 3, kDefinitions},
        InsertCase{"InsideDefinition", kDefinitions, 4, 1, 2, kDefinitions},
        InsertCase{"HeaderLine", kDefinitions, 2, 0, 2, kDefinitions},
        InsertCase{"LineBelowTheHashLine", kDefinitions, 3, 2, 2, kDefinitions},
        InsertCase{"PlainTextGoesDownToTheEmptyLine", kDefinitions, 1, 4, 6, kDefinitions},
        InsertCase{"NoBlankInColumnFourIsNoHeader", kDefinitions, 0, 8, 9, kDefinitions},
        InsertCase{"PlainTextDownToADefinition", kDefinitions, 0, 10, 13, kDefinitions},
        InsertCase{"PlainLastLineBelowADefinition", kDefinitions, 2, 13, 13, kDefinitions},
        InsertCase{"LastLinePlainTextWaitsForTheInsertion", "$F0 A#\r\n\r\nEnde", 2, 2, 2,
                   "$F0 A#\r\n\r\nEnde", 4, true},
        InsertCase{"DefinitionOnTheLastLineWaitsForTheInsertion", "\r\n$F0 A \"x\"#", 0, 1, 1,
                   "\r\n$F0 A \"x\"#", 10, true},
        InsertCase{"DefinitionEndingWithALineBreak", "$F0 A#\r\n", 0, 0, 1, "$F0 A#\r\n"},
        InsertCase{"EmptyDocument", "", 0, 0, 0, ""},
        // Text behind the "#" belongs to no definition but stays on its line.
        InsertCase{"TextBehindTheHash", "$F0 A \"x\" # Rest\r\nB\r\n", 3, 0, 1,
                   "$F0 A \"x\" # Rest\r\nB\r\n"},
        InsertCase{"TextBehindTheHashOnTheLastLineWaitsForTheInsertion", "$F0 A \"x\" # Rest", 3, 0,
                   0, "$F0 A \"x\" # Rest", 16, true},
        InsertCase{"LoneCarriageReturnBehindTheHash", "$F0 A #\r$F0 B #\rText\r\n\r\n", 0, 0, 1,
                   "$F0 A #\r$F0 B #\rText\r\n\r\n"}),
    [](const testing::TestParamInfo<InsertCase>& param_info) { return param_info.param.name; });

TEST_F(DocumentSave, InsertedDefinitionNeverGoesInsideTheOldOne) {
  Open("$F0 A \"x\"#");
  // The only line has no line break, so the pending one must be written first; otherwise the new
  // definition would continue the line of the old one.
  chooser->writes = "$F0 B \"y\"#\r\n";
  ObjektEinfuegen(ctx);
  EXPECT_EQ(Doc().GetText(), "$F0 A \"x\"#\r\n$F0 B \"y\"#\r\n");
}

TEST_F(DocumentSave, ACancelledInsertOnTheLastLineLeavesTheDocumentAsItWas) {
  Open("$F0 A \"x\"#\r\nEnde");
  ObjektEinfuegen(ctx);  // the chooser writes nothing: cancelled
  EXPECT_EQ(Doc().GetText(), "$F0 A \"x\"#\r\nEnde");
  // A later insert elsewhere gets no stray line break either.
  Doc().SetCaretPos(0, 0);
  chooser->writes = "$F0 B#\r\n";
  ObjektEinfuegen(ctx);
  EXPECT_EQ(Doc().GetText(), "$F0 A \"x\"#\r\n$F0 B#\r\nEnde");
}

// --- ObjekteAktivieren ---

struct ActivateCase {
  const char* name;
  std::string text;
  // True turns ";" into "$" at the start of a header line, false does the reverse.
  bool activate;
  // May lie below caret_line, which makes an upward selection.
  std::int32_t anchor_line;
  std::int32_t caret_line;
  std::string expected;
};

class Activate : public EditorFixture, public testing::WithParamInterface<ActivateCase> {};

// Selects from the start of the anchor's line to the start of the caret's, in either direction.
void SelectRange(platform::BufferTextControl& doc, std::int32_t anchor_line,
                 std::int32_t caret_line) {
  doc.SetCaretPos(0, anchor_line);
  // The distance is signed: anchor 3 and caret 1 give -2 and select upward.
  doc.SelectLines(0, caret_line - anchor_line);
}

TEST_P(Activate, SwitchesTheHeaderLinesOfTheSelection) {
  const ActivateCase& c = GetParam();
  Open(c.text);
  SelectRange(Doc(), c.anchor_line, c.caret_line);
  ObjekteAktivieren(ctx, c.activate);
  EXPECT_EQ(Doc().GetText(), c.expected);
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  // Redrawing must be on when the command returns, or the control would no longer show changes.
  EXPECT_TRUE(Doc().RedrawEnabled());
}

// Six one-line inactive headers, so the changed lines show exactly where the switched range begins
// and ends.
const std::string kSix = ";T0 A\r\n;T0 B\r\n;T0 C\r\n;T0 D\r\n;T0 E\r\n;T0 F\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, Activate,
    testing::Values(ActivateCase{"ThreeLines", ";T0 A\r\n B\r\n;V1 C#\r\n", true, 0, 3,
                                 "$T0 A\r\n B\r\n$V1 C#\r\n"},
                    ActivateCase{"EndAtColumnZeroLeavesThatLineOut", kSix, true, 0, 5,
                                 "$T0 A\r\n$T0 B\r\n$T0 C\r\n$T0 D\r\n$T0 E\r\n;T0 F\r\n"},
                    ActivateCase{"UpwardSelectionSwitchesExactlyItsLines", kSix, true, 3, 1,
                                 ";T0 A\r\n$T0 B\r\n$T0 C\r\n;T0 D\r\n;T0 E\r\n;T0 F\r\n"},
                    ActivateCase{"NoBlankInColumnFourStays", "$T0Name\r\n$T0 Name\r\n", false, 0, 2,
                                 "$T0Name\r\n;T0 Name\r\n"},
                    ActivateCase{"OtherStatusStays", "$T0 A\r\n;T0 B\r\n", true, 0, 2,
                                 "$T0 A\r\n$T0 B\r\n"},
                    ActivateCase{"LastLineWithoutBreak", ";F0 A#", true, 0, 1, "$F0 A#"}),
    [](const testing::TestParamInfo<ActivateCase>& param_info) { return param_info.param.name; });

TEST_F(DocumentSave, ActivatingANonEmptyPartOfOneLineSwitchesThatLine) {
  Open("x\r\n;F0 A#\r\ny\r\n");
  Doc().SetCaretPos(2, 1);
  // The search selects the found "A". The status character lies outside this selection, yet its
  // line is switched.
  Doc().Search(40, "A", false);
  ObjekteAktivieren(ctx, true);
  EXPECT_EQ(Doc().GetText(), "x\r\n$F0 A#\r\ny\r\n");
}

TEST_F(DocumentSave, ActivatingWithoutSelectionShowsMessage2510) {
  Open(";F0 A#\r\n");
  // Nothing is selected, so the command leaves even the only header alone and tells the user
  // instead.
  ObjekteAktivieren(ctx, true);
  EXPECT_EQ(Doc().GetText(), ";F0 A#\r\n");
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text, Text(texts::kNoObjectsSelected));
  EXPECT_EQ(runtime.MessageBoxes()[0].request.icon, platform::MsgIcon::kExclamation);
}

}  // namespace
}  // namespace ve::editor::test
