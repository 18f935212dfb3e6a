/*
 * Exercises Compilieren(ctx) from end to end: a document goes into the editor, a run saves it,
 * hands it to the database compiler and logs into the compile window. The tests then check the log
 * text, the counts Fehler and Warnungen, the .dbf file on disk and the projects noted in the
 * journal. The parameterized suites cover both languages and a database that cannot be written;
 * the other tests cover repeated runs, a failed save, a closed window and a compiler that cannot
 * be started. The language, the registered compiler and message box answers must be set before the
 * run that uses them.
 */
#include "editor/compile/compilieren.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "compile_fixture.h"
#include "platform/com/database_compiler.h"

namespace ve::editor {
namespace {

using test::CompileFixture;

// Windows-1252: u umlaut and the registered sign.
const std::string kHeaderDe =
    "Datenbank-Compiler 4.0.3 f\xFCr Zentaro\xAEStudio\r\nCompiliere: Anlage.dxt\r\n";
const std::string kHeaderEn =
    "Database Compiler 4.0.3 for Zentaro\xAEStudio\r\nCompiling: Anlage.dxt\r\n";

// A record runs up to its # and not to the end of the line. The first one spans two lines, so
// these three lines hold two objects, one structure and one variable.
const std::string kCleanDocument =
    "$T0 Kessel1 \"Kesselhaus\" 3 \"A100\"\r\n"
    "                       20 2 1 #\r\n"
    "$V0 Motor \"\" Kessel1 0 3 1 #\r\n";

// Line 3 repeats a name, line 5 has an unknown type.
const std::string kFaultyDocument =
    "$F0 Summe \"\" \"x\" #\r\n"
    "\r\n"
    "$F0 Summe \"\" \"y\" #\r\n"
    "\r\n"
    "$Q7 Fremd \"\" #\r\n";

class CompilierenTest : public CompileFixture {};

TEST_F(CompilierenTest, CleanRunWritesHeaderStatisticsAndResultAndNotifies) {
  OpenDocument(kCleanDocument);
  Compilieren(ctx);
  // The whole log is compared, so an extra or missing line fails the test. The last line carries
  // no line break.
  EXPECT_EQ(Log(), kHeaderDe +
                       "Objekte: 2 (Strukturen: 1, Variablen: 1, Alarme: 0, Formeln: 0, Trends: 0, "
                       "andere: 0)\r\n"
                       "Fehler: 0, Warnungen: 0\r\n"
                       "Anlage.dbf erstellt.");
  EXPECT_TRUE(std::filesystem::exists(ProjectFile(".dbf")));
  EXPECT_EQ(journal->beginCount, 1);
  EXPECT_EQ(journal->projects, (std::vector<std::string>{"Anlage"}));
  EXPECT_TRUE(Window().Visible());
  EXPECT_EQ(Window().Owner(), ctx.editor.gfrmEditor.get());
  EXPECT_EQ(Window().ParentHandle(), 4711);
  // Both style bits must be set at once; masking with the pair ignores whatever other bits the
  // window has.
  const long childAndPopup = platform::window_style::kChild | platform::window_style::kPopup;
  EXPECT_EQ(Window().WindowStyle() & childAndPopup, childAndPopup);
  EXPECT_EQ(Window().Caption(), ctx.gsProjektPfad + "/Anlage.err");
  EXPECT_EQ(Window().msDateiName, ctx.gsProjektPfad + "/Anlage.err");
  EXPECT_GE(runtime.DoEventsCount(), 2);
}

struct LanguageCase {
  std::int32_t lcid;
  std::string expected;
};

class CompilierenLanguageTest : public CompileFixture,
                                public testing::WithParamInterface<LanguageCase> {};

TEST_P(CompilierenLanguageTest, FaultyDocumentLogsEachProblemAndNoDatabase) {
  ctx.gLCID = GetParam().lcid;
  OpenDocument(kFaultyDocument);
  Compilieren(ctx);
  EXPECT_EQ(Log(), GetParam().expected);
  EXPECT_FALSE(std::filesystem::exists(ProjectFile(".dbf")));
  EXPECT_TRUE(journal->projects.empty());
  EXPECT_EQ(Window().Fehler, 2);
  EXPECT_EQ(Window().Warnungen, 0);
}

// 1031 is the Windows language id for German, 1033 the one for US English. The texts must match
// exactly, down to the two spaces after the comma in the English totals.
INSTANTIATE_TEST_SUITE_P(
    Languages, CompilierenLanguageTest,
    testing::Values(
        LanguageCase{1031, kHeaderDe +
                               "Zeile: 3, Objekt: Summe, Eintrag: 2, Fehler: 5, Objektname doppelt "
                               "vorhanden\r\n"
                               "Zeile: 5, Objekt: Fremd, Eintrag: 1, Fehler: 9, Objekttyp "
                               "unbekannt\r\n"
                               "Objekte: 2 (Strukturen: 0, Variablen: 0, Alarme: 0, Formeln: 2, "
                               "Trends: 0, andere: 0)\r\n"
                               "Fehler: 2, Warnungen: 0\r\n"
                               "Anlage.dbf nicht erstellt!"},
        LanguageCase{1033, kHeaderEn +
                               "Line: 3, Object: Summe, Entry: 2, Error: 5, Object name already "
                               "exists\r\n"
                               "Line: 5, Object: Fremd, Entry: 1, Error: 9, Object type unknown\r\n"
                               "Objects: 2 (Structures: 0, Variables: 0, Alarms: 0, Formulas: 2, "
                               "Trends: 0, Others: 0)\r\n"
                               "Errors: 2,  Warnings: 0\r\n"
                               "Anlage.dbf not Created!"}));

// One way in which the .dbf can refuse a write. With a lock the file is a valid database held by a
// second connection; without one it is filled with bytes that form no database.
struct DatabaseCase {
  const char* what;
  std::int32_t lcid;
  const char* lock;      // held by another connection; nullptr: the file is no database
  std::string expected;  // the log after the header
};

class CompilierenDatabaseTest : public CompileFixture,
                                public testing::WithParamInterface<DatabaseCase> {};

// The document is clean, so the one expected error comes from the database alone. The log says
// "not created" although a file is there, and the byte comparison at the end shows that the failed
// run left it as it was.
TEST_P(CompilierenDatabaseTest, ADatabaseThatCannotBeWrittenIsNamedAndNotCreated) {
  const DatabaseCase& c = GetParam();
  ctx.gLCID = c.lcid;
  OpenDocument(kCleanDocument);
  sqlite3* other = nullptr;
  if (c.lock != nullptr) {
    // A first successful run creates the database that the second connection then locks.
    Compilieren(ctx);
    ASSERT_EQ(sqlite3_open(ProjectFile(".dbf").c_str(), &other), SQLITE_OK);
    // The transaction stays open, so the exclusive lock lasts through the next run.
    ASSERT_EQ(sqlite3_exec(other, c.lock, nullptr, nullptr, nullptr), SQLITE_OK);
  } else {
    std::ofstream(ProjectFile(".dbf"), std::ios::binary) << std::string(2048, 'x');
  }
  const std::string before = ReadFile(ProjectFile(".dbf"));
  Compilieren(ctx);
  EXPECT_EQ(Log(), (c.lcid == 1033 ? kHeaderEn : kHeaderDe) + c.expected);
  EXPECT_EQ(Window().Fehler, 1);
  // Closing rolls back the open transaction and gives up the lock before the file is read again.
  // In the case without a lock the pointer is null, which sqlite3_close accepts as a no-op.
  sqlite3_close(other);
  EXPECT_EQ(ReadFile(ProjectFile(".dbf")), before);
}

// One error stands beside two good objects, because the failure to write the database is counted
// like an error in the document.
const std::string kStatisticsDe =
    "Objekte: 2 (Strukturen: 1, Variablen: 1, Alarme: 0, Formeln: 0, Trends: 0, andere: 0)\r\n"
    "Fehler: 1, Warnungen: 0\r\n";
const std::string kStatisticsEn =
    "Objects: 2 (Structures: 1, Variables: 1, Alarms: 0, Formulas: 0, Trends: 0, Others: 0)\r\n"
    "Errors: 1,  Warnings: 0\r\n";

// The last argument names each case by its what field, so these strings must be unique and hold
// only characters that GoogleTest allows in test names.
INSTANTIATE_TEST_SUITE_P(
    Table, CompilierenDatabaseTest,
    testing::Values(DatabaseCase{"lockedDe", 1031, "BEGIN EXCLUSIVE",
                                 "Die Projektdatenbank Anlage.dbf ist von einem anderen Programm "
                                 "gesperrt.\r\n" +
                                     kStatisticsDe + "Anlage.dbf nicht erstellt!"},
                    DatabaseCase{"unreadableEn", 1033, nullptr,
                                 "The project database Anlage.dbf cannot be read.\r\n" +
                                     kStatisticsEn + "Anlage.dbf not Created!"}),
    [](const testing::TestParamInfo<DatabaseCase>& param) { return param.param.what; });

TEST_F(CompilierenTest, SecondRunStartsAFreshLogAndFreshCounts) {
  OpenDocument(kFaultyDocument);
  Compilieren(ctx);
  ctx.editor.gfrmEditor->txtDokument().SetText(kCleanDocument);
  Compilieren(ctx);
  EXPECT_EQ(Log().find("Zeile:"), std::string::npos);
  // With position 0 rfind can match only at the start, so this checks that the log begins with the
  // header and nothing of the first run stands before it.
  EXPECT_EQ(Log().rfind(kHeaderDe, 0), 0u);
  EXPECT_EQ(Window().Fehler, 0);
  EXPECT_TRUE(std::filesystem::exists(ProjectFile(".dbf")));
}

// Three runs give two entries: the first run opens the window, the two later ones find it open and
// raise it.
TEST_F(CompilierenTest, EveryRunBringsTheOpenWindowToTheFront) {
  OpenDocument(kCleanDocument);
  Compilieren(ctx);
  EXPECT_TRUE(runtime.BroughtToFront().empty());
  Compilieren(ctx);
  Compilieren(ctx);
  EXPECT_EQ(runtime.BroughtToFront(), (std::vector<std::string>{"FCompiler", "FCompiler"}));
}

TEST_F(CompilierenTest, RunCompilesTheSavedText) {
  OpenDocument(kFaultyDocument);
  // The success message below can appear only if the compiler saw this text and not the faulty one
  // opened above.
  ctx.editor.gfrmEditor->txtDokument().SetText(kCleanDocument);
  Compilieren(ctx);
  EXPECT_EQ(ReadFile(ProjectFile(".dxt")), kCleanDocument);
  EXPECT_NE(Log().find("Anlage.dbf erstellt."), std::string::npos);
}

TEST_F(CompilierenTest, FailedSaveStopsTheRunAfterItsMessage) {
  OpenDocument(kCleanDocument);
  // A folder in the document's place: the text cannot reach its own file.
  std::filesystem::remove(ProjectFile(".dxt"));
  std::filesystem::create_directory(ProjectFile(".dxt"));
  // The answer is set beforehand because the message box comes up in the middle of the run.
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  Compilieren(ctx);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_NE(runtime.MessageBoxes()[0].request.text.find("Anlage.dxt"), std::string::npos);
  // The text is not lost when its own file cannot be written: a copy stays in the temp folder. The
  // run then ends before the window is loaded.
  EXPECT_EQ(ReadFile(folder / "temp" / "Anlage.dxt"), kCleanDocument);
  EXPECT_FALSE(Window().IsLoaded());
  EXPECT_FALSE(std::filesystem::exists(ProjectFile(".dbf")));
  EXPECT_TRUE(journal->projects.empty());
}

TEST_F(CompilierenTest, ClosedWindowComesBackFreshWithANewCompiler) {
  int created = 0;
  // The factory counts its calls, so created shows one compiler for the first window and a second
  // for the window that replaces it.
  registry.Register(platform::kDatabaseCompilerProgId, [&created] {
    ++created;
    return std::make_unique<components::Ztdbc>();
  });
  OpenDocument(kCleanDocument);
  Compilieren(ctx);
  // Entry 5 closes the window, which also drops its compiler and empties the log text.
  runtime.Drive(Window()).Menu({"mnuFile", 5});
  EXPECT_FALSE(Window().IsLoaded());
  EXPECT_EQ(Window().ZTDBC, nullptr);
  EXPECT_TRUE(Window().txtDokument().GetText().empty());

  Compilieren(ctx);
  EXPECT_EQ(created, 2);
  EXPECT_TRUE(Window().Visible());
  EXPECT_EQ(Window().ParentHandle(), 4711);
  EXPECT_EQ(Log().rfind(kHeaderDe, 0), 0u);
}

// A compiler during whose run the user closes the compile window.
class ClosingCompiler : public components::Ztdbc {
 public:
  explicit ClosingCompiler(std::function<void()> close) : close_(std::move(close)) {}
  std::int32_t Compile(const std::string& mainDir, const std::string& documentPath,
                       const std::string& projectFilePath, std::int32_t mode) override {
    // Closes the window before the real compile starts, so the base class does all its work with
    // the window already unloaded.
    close_();
    return Ztdbc::Compile(mainDir, documentPath, projectFilePath, mode);
  }

 private:
  std::function<void()> close_;
};

// Unloading sets the window's ZTDBC to null while Compile is still on the stack. The compiler must
// stay alive until Compile returns, or the object would be destroyed inside its own method. The
// count of 2 shows that both problems were still recorded.
TEST_F(CompilierenTest, WindowClosedDuringTheRunKeepsItsCompilerToTheEnd) {
  registry.Register(platform::kDatabaseCompilerProgId, [this] {
    return std::make_unique<ClosingCompiler>([this] { Window().Unload(); });
  });
  OpenDocument(kFaultyDocument);
  Compilieren(ctx);
  EXPECT_FALSE(Window().IsLoaded());
  EXPECT_EQ(Window().ZTDBC, nullptr);
  EXPECT_EQ(Window().Fehler, 2);
}

// Without a compiler the log has neither header nor statistics, just the start failure and the
// result line.
TEST_F(CompilierenTest, MissingCompilerIsLoggedAndNothingIsCreated) {
  registry.Unregister(platform::kDatabaseCompilerProgId);
  OpenDocument(kCleanDocument);
  Compilieren(ctx);
  EXPECT_EQ(Log(),
            "Der Datenbank-Compiler 'ZTEDbc.ZTDBC' konnte nicht gestartet werden.\r\n"
            "Anlage.dbf nicht erstellt!");
  EXPECT_TRUE(journal->projects.empty());
}

TEST_F(CompilierenTest, SaveEntryWritesTheLogToTheErrFile) {
  OpenDocument(kFaultyDocument);
  Compilieren(ctx);
  runtime.Drive(Window()).Menu({"mnuFile", 0});
  EXPECT_EQ(ReadFile(ProjectFile(".err")), Log());
}

}  // namespace
}  // namespace ve::editor
