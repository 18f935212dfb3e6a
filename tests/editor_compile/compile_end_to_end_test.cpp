// The main road of a compile run through the studio stand-in: the root node opens the editor,
// Datei/Compilieren runs the database compiler over the project's document.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/compile/compile_window.h"
#include "editor/editor_window.h"
#include "platform/headless/form_driver.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "support/headless_host.h"

namespace ve::editor {
namespace {

// Returns one string per row with the columns joined by "|". A NULL becomes "-" while an empty
// text stays empty, so the two can be told apart. If the file cannot be opened or the statement is
// not valid, the result is empty and the caller's comparison fails.
std::vector<std::string> Query(const std::filesystem::path& file, const char* sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
          const unsigned char* text = sqlite3_column_text(stmt, c);
          // The text is copied at once because SQLite's pointer is valid only until the next step
          // or finalize.
          row += (c > 0 ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "-");
        }
        rows.push_back(row);
      }
    }
    // After a failed prepare stmt is null, which sqlite3_finalize accepts. The handle below is
    // closed after a failed open as well, as SQLite requires.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

class CompileEndToEndTest : public testing::Test {
 protected:
  // Starts the studio on project Anlage with the document, opens the editor from the root
  // node and compiles from the editor's Datei menu; returns the log.
  std::string CompileThroughTheEditor(std::int32_t lcid, const std::string& document) {
    // Language, project and document are all in place before Start, so the studio comes up with
    // them. The file is written in binary mode to keep its "\r\n" line ends unchanged.
    host.SetLanguage(lcid);
    host.RegisterProject("Anlage");
    std::ofstream(host.ProjectFolder("Anlage") / "Anlage.dxt", std::ios::binary) << document;
    host.Start("Anlage");
    host.DblClick("VAREditor");
    FDOEditor* editor = host.Context().editor.gfrmEditor.get();
    EXPECT_NE(editor, nullptr);
    // gtest's ASSERT macros need a function that returns void, so this one records the failure
    // with EXPECT and leaves by hand before the pointer is used.
    if (editor == nullptr)
      return {};
    EXPECT_TRUE(editor->Visible());
    host.Runtime().Drive(*editor).Menu({"mnuDatei", 4});
    // The cast gives null both when no window was created and when the global holds another kind
    // of form.
    auto* window = dynamic_cast<FCompiler*>(host.Context().editor.gfrmCompiler.get());
    EXPECT_NE(window, nullptr);
    if (window == nullptr)
      return {};
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->ParentHandle(), host.Context().editor.glEditorHwnd);
    return window->txtDokument().GetText();
  }
  std::filesystem::path Database() { return host.ProjectFolder("Anlage") / "Anlage.dbf"; }

  test::HeadlessHost host;
};

// A repeated name on line 3 and an unknown type on line 5.
const std::string kFaulty =
    "$F0 Summe \"\" \"x\" #\r\n"
    "\r\n"
    "$F0 Summe \"\" \"y\" #\r\n"
    "\r\n"
    "$Q7 Fremd \"\" #\r\n";

// The repeated Summe is reported but still counted, the object of unknown type is not: hence 2
// objects, both formulas. With errors in the document no database file is left and no project
// notification is sent.
TEST_F(CompileEndToEndTest, GermanLogOfADocumentWithErrors) {
  EXPECT_EQ(CompileThroughTheEditor(1031, kFaulty),
            "Datenbank-Compiler 4.0.3 f\xFCr Zentaro\xAEStudio\r\n"
            "Compiliere: Anlage.dxt\r\n"
            "Zeile: 3, Objekt: Summe, Eintrag: 2, Fehler: 5, Objektname doppelt vorhanden\r\n"
            "Zeile: 5, Objekt: Fremd, Eintrag: 1, Fehler: 9, Objekttyp unbekannt\r\n"
            "Objekte: 2 (Strukturen: 0, Variablen: 0, Alarme: 0, Formeln: 2, Trends: 0, andere: "
            "0)\r\n"
            "Fehler: 2, Warnungen: 0\r\n"
            "Anlage.dbf nicht erstellt!");
  EXPECT_FALSE(std::filesystem::exists(Database()));
  EXPECT_TRUE(host.Notifications().projects.empty());
}

// The same document as in the German test, so the line, entry and error numbers must agree and
// just the words change. The two spaces before "Warnings" belong to the expected text.
TEST_F(CompileEndToEndTest, EnglishLogOfADocumentWithErrors) {
  EXPECT_EQ(CompileThroughTheEditor(1033, kFaulty),
            "Database Compiler 4.0.3 for Zentaro\xAEStudio\r\n"
            "Compiling: Anlage.dxt\r\n"
            "Line: 3, Object: Summe, Entry: 2, Error: 5, Object name already exists\r\n"
            "Line: 5, Object: Fremd, Entry: 1, Error: 9, Object type unknown\r\n"
            "Objects: 2 (Structures: 0, Variables: 0, Alarms: 0, Formulas: 2, Trends: 0, Others: "
            "0)\r\n"
            "Errors: 2,  Warnings: 0\r\n"
            "Anlage.dbf not Created!");
  EXPECT_FALSE(std::filesystem::exists(Database()));
}

// The Kessel1 definition runs over two lines, as a definition ends at its "#" and not at the line
// end. Notaus, of type E0, counts as a variable beside Temperatur, which makes 2 variables and 0
// alarms.
TEST_F(CompileEndToEndTest, CleanDocumentGivesADatabaseOfItsStructuresAndVariables) {
  const std::string log =
      CompileThroughTheEditor(1031,
                              "$T0 Kessel1 \"Kesselhaus\" 3 \"A100\"\r\n"
                              "                       20 2 1 #\r\n"
                              "$V2 Temperatur \"Vorlauf\" Kessel1 4 1 1 0.5 #\r\n"
                              "$E0 Notaus \"\" 4 \"E1.0\" 3 0 2 10 #\r\n"
                              "$F0 Summe \"\" \"Temperatur+1\" #\r\n");
  // Compares the log from the statistics on. If "Objekte:" were absent, substr would throw and the
  // test would fail.
  EXPECT_EQ(log.substr(log.find("Objekte:")),
            "Objekte: 4 (Strukturen: 1, Variablen: 2, Alarme: 0, Formeln: 1, Trends: 0, andere: "
            "0)\r\n"
            "Fehler: 0, Warnungen: 0\r\n"
            "Anlage.dbf erstellt.");
  EXPECT_EQ(Query(Database(),
                  "SELECT Name, Typ, Kommentar, Schnittstelle, Adresse, Anzahl, Attribut, "
                  "Abtastzyklus FROM TpdbStruct"),
            (std::vector<std::string>{"Kessel1|T0|Kesselhaus|3|A100|20|2|1"}));
  // Ordering by Zeile makes the row order certain. Temperatur belongs to Kessel1 and has an offset
  // of 4 but NULL for interface, address and bit; Notaus stands alone and has it the other way
  // round. The formula Summe gives no row here.
  EXPECT_EQ(Query(Database(),
                  "SELECT Name, Typ, Kommentar, Struktur, Datenoffset, Umrechnung, Schnittstelle, "
                  "Adresse, Bitnummer, Abtastzyklus FROM TpdbVars ORDER BY Zeile"),
            (std::vector<std::string>{"Temperatur|V2|Vorlauf|Kessel1|4|0.5|-|-|-|1",
                                      "Notaus|E0||-|-|-|4|E1.0|3|10"}));
  // A successful run sends exactly one notification, naming the project.
  EXPECT_EQ(host.Notifications().projects, (std::vector<std::string>{"Anlage"}));
}

}  // namespace
}  // namespace ve::editor
