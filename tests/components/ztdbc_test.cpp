/*
 * Runs the compiler on small documents written to a scratch folder and judges each run by its
 * return value, the events it raised and the SQLite file found beside the document. The fixture
 * hooks the recorder to the compiler before the first run, so a test only compiles and then
 * compares. Database contents are read back through a separate read-only connection once the run
 * has returned. Two parameterized suites put something in the way first: a file already at the
 * database path, or a second connection holding a write transaction.
 */
#include "components/dbc/ztdbc.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "compiler_fixture.h"

namespace ve::components {
namespace {

using platform::CompileCode;
using test::ReadFile;
using test::ReportedError;
using test::WriteFile;

// Rows of a query as text, columns joined by "|" (NULL as "-").
std::vector<std::string> Query(const std::filesystem::path& file, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // Opening without the create flag makes a missing file an error instead of leaving a new empty
  // database behind. SQLite usually hands back a handle even when opening fails, so it is closed
  // on that path too.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot open " << file;
    return rows;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db);
  } else {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        if (c > 0)
          row += "|";
        // SQLite returns a null pointer for NULL but an empty string for empty text, so "-" and ""
        // stay distinct in the rows. The pointer is valid only until the next step, hence the copy
        // into row.
        const unsigned char* text = sqlite3_column_text(stmt, c);
        row += text == nullptr ? "-" : reinterpret_cast<const char*>(text);
      }
      rows.push_back(row);
    }
  }
  // After a failed prepare the statement is still null, and finalizing null does nothing, so both
  // branches share this cleanup.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

class ZtdbcTest : public testing::Test {
 protected:
  ZtdbcTest() { recorder.Attach(compiler.events); }

  // Each call overwrites the same document, so a second call within a test meets the database the
  // first one left. Mode 1 writes the database, mode 0 only checks.
  std::int32_t Compile(const std::string& document, std::int32_t mode = 1) {
    WriteFile(folder / "Anlage.dxt", document);
    return compiler.Compile("/opt/studio", (folder / "Anlage.dxt").string(),
                            (folder / "Anlage.zts").string(), mode);
  }
  std::filesystem::path Database() const { return folder / "Anlage.dbf"; }

  // Declared first and therefore destroyed last, after the compiler and the recorder.
  test::ScratchFolder folder;
  Ztdbc compiler;
  test::EventRecorder recorder;
};

const std::string kClean =
    "Anlage Nord\r\n"
    "$T0 Kessel1 \"Kesselhaus\" 3 \"A100\"\r\n"
    "                       20 2 1 #\r\n"
    "\r\n"
    "$T5 Mux1 \"\" 0 Quelle \"M0\" \"M1\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" "
    "\"\" \"\" "
    "\"M15\" 4 1 10 Trig #\r\n"
    "$V1 Temp1 \"Temperatur \xe4u\xdf"
    "en\" Kessel1 4 1 1 0.5 2 #\r\n"
    "$E2 Druck \"\" 3 \"DB1.W4\" 1 -1.25 0 2 5 #\r\n"
    "$F0 Summe \"\" \"Temp1+1\" #\r\n"
    ";T0 Alt \"\" 0 \"\" 1 2 1 #\r\n";

TEST_F(ZtdbcTest, CleanDocumentWritesTheDatabaseAndReturnsNonZero) {
  // Starts at 7 so that the 0 checked below can only come from Prepare.
  std::int32_t argument = 7;
  EXPECT_EQ(compiler.Prepare(argument), 0);
  EXPECT_EQ(argument, 0);
  EXPECT_FALSE(compiler.GetVersion().empty());

  EXPECT_NE(Compile(kClean), 0);
  EXPECT_TRUE(recorder.errors.empty());
  ASSERT_EQ(recorder.ready.size(), 1u);
  // The 5 is the number of active definitions: two structures, two variables and one formula. The
  // line starting with ";" is not counted.
  EXPECT_EQ(recorder.ready[0], (std::vector<std::int32_t>{5, 2, 2, 0, 1, 0}));

  EXPECT_EQ(Query(Database(),
                  "SELECT Name, Typ, Zeile, Kommentar, Schnittstelle, Adresse, Anzahl, Attribut, "
                  "Abtastzyklus, Datenquelle, Adresse1, Adresse15, Trigger FROM TpdbStruct "
                  "ORDER BY Zeile"),
            (std::vector<std::string>{"Kessel1|T0|2|Kesselhaus|3|A100|20|2|1|-|-|-|-",
                                      "Mux1|T5|5||0|M0|4|1|10|Quelle|M1|M15|Trig"}));
  // V1 and E2 share this table, each leaving the other's columns NULL. The single bytes \xe4 and
  // \xdf of the document come back as two-byte UTF-8 sequences.
  EXPECT_EQ(Query(Database(),
                  "SELECT Name, Typ, Kommentar, Struktur, Datenoffset, Anzahl, Abtastzyklus, "
                  "Umrechnung, Abbild, Schnittstelle, Adresse, Attribut FROM TpdbVars ORDER BY "
                  "Zeile"),
            (std::vector<std::string>{"Temp1|V1|Temperatur \xc3\xa4u\xc3\x9f"
                                      "en|Kessel1|4|1|1|0.5|2|-|-|-",
                                      "Druck|E2||-|-|1|5|-1.25|-|3|DB1.W4|2"}));
}

TEST_F(ZtdbcTest, DocumentInErrorWritesNoDatabaseAndReturnsZero) {
  EXPECT_EQ(Compile(kClean + "$F0 Summe \"\" \"x\" #\r\n"), 0);
  // The added formula stands on the tenth line and is reported as 9, so this position counts from
  // 0, unlike Zeile. The last number is the entry within the definition, 1 being the name.
  EXPECT_EQ(recorder.errors,
            (std::vector<ReportedError>{{1, "Summe", CompileCode::kDuplicateName, 9, 1}}));
  EXPECT_FALSE(std::filesystem::exists(Database()));
  ASSERT_EQ(recorder.ready.size(), 1u);
  // The rejected duplicate is still counted: five definitions plus this one.
  EXPECT_EQ(recorder.ready[0][0], 6);
}

TEST_F(ZtdbcTest, WarningsStillWriteTheDatabase) {
  EXPECT_NE(Compile("$E0 Ein \"\" 9 \"E1.0\" 3 0 2 1 #\r\n"), 0);
  // Kind 2 is a warning and does not stop the run. Interface code 9 is the third entry, after name
  // and comment, and is stored as 0.
  EXPECT_EQ(recorder.errors,
            (std::vector<ReportedError>{{2, "Ein", CompileCode::kValueOutOfRange, 0, 3}}));
  EXPECT_EQ(Query(Database(), "SELECT Name, Schnittstelle, Bitnummer FROM TpdbVars"),
            (std::vector<std::string>{"Ein|0|3"}));
}

TEST_F(ZtdbcTest, ModeZeroOnlyChecks) {
  // A check without errors also returns 0, so here only the recorded errors tell success from
  // failure.
  EXPECT_EQ(Compile(kClean, 0), 0);
  EXPECT_TRUE(recorder.errors.empty());
  EXPECT_FALSE(std::filesystem::exists(Database()));
}

TEST_F(ZtdbcTest, MissingDocumentIsCodeTwoWithTheFileName) {
  EXPECT_EQ(
      compiler.Compile("", (folder / "Fehlt.dxt").string(), (folder / "Fehlt.zts").string(), 1), 0);
  EXPECT_EQ(recorder.errors,
            (std::vector<ReportedError>{{1, "Fehlt.dxt", CompileCode::kCannotOpen, 0, 0}}));
  // A run that cannot read its document still reports ready, with all counts 0, and still takes
  // the progress to 100.
  EXPECT_EQ(recorder.ready, (std::vector<std::vector<std::int32_t>>{{0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(recorder.progress.back(), 100);
}

// Runs SQL on a database of its own connection; fails the test when it does not succeed.
void Exec(sqlite3* db, const char* sql) {
  // A failed ASSERT leaves only this helper, so the calling test continues after it.
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

struct ExistingFileCase {
  // Becomes part of the test name, so it may hold only letters, digits and underscores.
  const char* what;
  std::string content;
  std::int32_t code;
};

class ExistingFileTest : public ZtdbcTest, public testing::WithParamInterface<ExistingFileCase> {};

TEST_P(ExistingFileTest, IsReportedByWhatItIsAndKept) {
  const ExistingFileCase& c = GetParam();
  WriteFile(Database(), c.content);
  EXPECT_EQ(Compile(kClean), 0);
  EXPECT_EQ(recorder.errors, (std::vector<ReportedError>{{1, "Anlage.dbf", c.code, 0, 0}}));
  EXPECT_EQ(ReadFile(Database()), c.content);
}

// An SQLite database that holds only one of the two tables.
std::string OneTableDatabase() {
  test::ScratchFolder scratch;
  const std::filesystem::path file = scratch / "one.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE TpdbStruct (Name TEXT)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // The bytes are read after the connection is closed and before scratch is destroyed, so the case
  // carries the content and not a path.
  return ReadFile(file);
}

// SQLite takes an empty file for a valid database without tables, which is why "empty" expects
// missing tables. The two text contents lack the SQLite header and count as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Table, ExistingFileTest,
    testing::Values(
        ExistingFileCase{"empty", "", CompileCode::kDatabaseTablesMissing},
        ExistingFileCase{"oneTable", OneTableDatabase(), CompileCode::kDatabaseTablesMissing},
        ExistingFileCase{"noDatabase", std::string(4096, 'x'), CompileCode::kDatabaseUnreadable},
        ExistingFileCase{"text", "not a database at all", CompileCode::kDatabaseUnreadable}),
    [](const testing::TestParamInfo<ExistingFileCase>& param) { return param.param.what; });

// Another program holds the database in a write transaction while the compiler runs.
class LockedDatabaseTest : public ZtdbcTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ASSERT_NE(Compile(kClean), 0);
    // Taken before the other connection begins its transaction, as the state that a refused run
    // must leave behind. The errors are cleared last so that a test sees only those of its own
    // run.
    before_ = ReadFile(Database());
    ASSERT_EQ(sqlite3_open(Database().c_str(), &other_), SQLITE_OK);
    Exec(other_, GetParam());
    recorder.errors.clear();
  }
  // Closing rolls back a transaction that is still open, and closing a null handle does nothing if
  // SetUp stopped early.
  void TearDown() override { sqlite3_close(other_); }

  sqlite3* other_ = nullptr;
  std::string before_;
};

TEST_P(LockedDatabaseTest, HeldThroughoutIsReportedAsLockedAndLeavesTheFileAlone) {
  EXPECT_EQ(Compile("$T0 Neu \"\" 0 \"B1\" 1 2 1 #\r\n"), 0);
  EXPECT_EQ(recorder.errors,
            (std::vector<ReportedError>{{1, "Anlage.dbf", CompileCode::kDatabaseLocked, 0, 0}}));
  // The lock has to go before Query, because an exclusive transaction can keep other connections
  // from reading as well.
  Exec(other_, "ROLLBACK");
  EXPECT_EQ(ReadFile(Database()), before_);
  EXPECT_EQ(Query(Database(), "SELECT Name FROM TpdbStruct ORDER BY Zeile"),
            (std::vector<std::string>{"Kessel1", "Mux1"}));
}

TEST_P(LockedDatabaseTest, ALockThatEndsWithinTheWaitLetsTheRunWrite) {
  // The lock is released from a second thread because Compile blocks this one. The 300 ms must
  // stay shorter than the time the compiler waits for a lock, and the join comes before any check
  // so that no failure leaves the thread running.
  std::thread release([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Exec(other_, "COMMIT");
  });
  const std::int32_t result = Compile("$T0 Neu \"\" 0 \"B1\" 1 2 1 #\r\n");
  release.join();
  EXPECT_NE(result, 0);
  EXPECT_TRUE(recorder.errors.empty());
  EXPECT_EQ(Query(Database(), "SELECT Name FROM TpdbStruct"), (std::vector<std::string>{"Neu"}));
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedDatabaseTest,
                         testing::Values("BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           // Drops the six characters of "BEGIN ", leaving IMMEDIATE or EXCLUSIVE,
                           // since a test name may not contain a blank.
                           return std::string(param.param).substr(6);
                         });

TEST_F(ZtdbcTest, ExistingDatabaseKeepsItsOtherTablesAndGetsNewRows) {
  ASSERT_NE(Compile(kClean), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Extra (x); INSERT INTO Extra VALUES (42)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  ASSERT_NE(Compile("$T0 Neu \"\" 0 \"B1\" 1 2 1 #\r\n"), 0);
  EXPECT_EQ(Query(Database(), "SELECT Name FROM TpdbStruct"), (std::vector<std::string>{"Neu"}));
  // The second document has no variables, yet the old rows must go: both tables are emptied on a
  // run, not just the one that gets new rows.
  EXPECT_TRUE(Query(Database(), "SELECT Name FROM TpdbVars").empty());
  EXPECT_EQ(Query(Database(), "SELECT x FROM Extra"), (std::vector<std::string>{"42"}));
}

}  // namespace
}  // namespace ve::components
