#include "components/dbc/project_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "definitions/definition_syntax.h"
#include "platform/host/text_encoding.h"

namespace ve::components {
namespace {

using definitions::FieldKind;

struct Column {
  std::string name;
  const char* type;
};

// The columns of one table: type code and line, then every stored field of the category's
// object types in order of first appearance.
std::vector<Column> ColumnsOf(ObjectCategory category) {
  std::vector<Column> columns{{"Name", "TEXT"}, {"Typ", "TEXT"}, {"Zeile", "INTEGER"}};
  for (const ObjectSpec& spec : ObjectSpecs()) {
    if (spec.category != category)
      continue;
    for (const FieldSpec& field : spec.fields) {
      if (field.column.empty())
        continue;
      const bool known = std::any_of(columns.begin(), columns.end(),
                                     [&](const Column& c) { return c.name == field.column; });
      if (known)
        continue;
      const char* type = field.kind == FieldKind::kInteger  ? "INTEGER"
                         : field.kind == FieldKind::kNumber ? "REAL"
                                                            : "TEXT";
      columns.push_back({std::string(field.column), type});
    }
  }
  return columns;
}

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// The result of a write that failed with an SQLite code.
DatabaseResult ResultOf(int code) {
  switch (code & 0xff) {
    case SQLITE_FULL:
      return DatabaseResult::kFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DatabaseResult::kLocked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return DatabaseResult::kUnreadable;
    default:
      return DatabaseResult::kCannotOpen;
  }
}

class TableWriter {
 public:
  TableWriter(const char* table, ObjectCategory category)
      : table_(table), category_(category), columns_(ColumnsOf(category)) {}

  std::string CreateSql() const {
    std::string sql = "CREATE TABLE " + std::string(table_) + " (";
    for (std::size_t k = 0; k < columns_.size(); ++k) {
      if (k > 0)
        sql += ", ";
      sql += columns_[k].name + " " + columns_[k].type;
      if (k == 0)
        sql += " PRIMARY KEY COLLATE NOCASE";
    }
    return sql + ")";
  }

  int Insert(sqlite3* db, std::span<const CompiledObject> objects) {
    std::string sql = "INSERT INTO " + std::string(table_) + " VALUES (";
    for (std::size_t k = 0; k < columns_.size(); ++k)
      sql += k == 0 ? "?" : ", ?";
    sql += ")";
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK)
      return rc;
    for (const CompiledObject& object : objects) {
      if (object.spec == nullptr || object.spec->category != category_)
        continue;
      sqlite3_reset(stmt.get());
      sqlite3_clear_bindings(stmt.get());
      sqlite3_bind_text(stmt.get(), 2, object.spec->code.data(),
                        static_cast<int>(object.spec->code.size()), SQLITE_STATIC);
      sqlite3_bind_int(stmt.get(), 3, object.row + 1);
      const std::vector<int>& map = ColumnMap(*object.spec);
      for (std::size_t k = 0; k < object.values.size() && k < map.size(); ++k) {
        if (map[k] < 0)
          continue;
        Bind(stmt.get(), map[k] + 1, object.values[k]);
      }
      rc = sqlite3_step(stmt.get());
      if (rc != SQLITE_DONE)
        return rc;
    }
    return SQLITE_OK;
  }

 private:
  static void Bind(sqlite3_stmt* stmt, int index, const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      const std::string utf8 = platform::Windows1252ToUtf8(*text);
      sqlite3_bind_text(stmt, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else if (const auto* whole = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int(stmt, index, *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(stmt, index, *real);
    }
  }

  // Column index of each field of a spec, -1 for fields that are not stored.
  const std::vector<int>& ColumnMap(const ObjectSpec& spec) {
    auto it = maps_.find(&spec);
    if (it != maps_.end())
      return it->second;
    std::vector<int> map;
    for (const FieldSpec& field : spec.fields) {
      int found = -1;
      for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (!field.column.empty() && columns_[c].name == field.column)
          found = static_cast<int>(c);
      }
      map.push_back(found);
    }
    return maps_.emplace(&spec, std::move(map)).first->second;
  }

  const char* table_;
  ObjectCategory category_;
  std::vector<Column> columns_;
  std::map<const ObjectSpec*, std::vector<int>> maps_;
};

int Exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// How many of the two tables the database holds; the SQLite code when it cannot be read.
int CountTables(sqlite3* db, int& count) {
  sqlite3_stmt* raw = nullptr;
  const char* sql =
      "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('TpdbStruct', "
      "'TpdbVars')";
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Stmt stmt(raw);
  if (rc != SQLITE_OK)
    return rc;
  rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW)
    return rc;
  count = sqlite3_column_int(stmt.get(), 0);
  return SQLITE_OK;
}

int FillTables(sqlite3* db, std::span<const CompiledObject> objects) {
  TableWriter structures(kStructureTable, ObjectCategory::kStructure);
  TableWriter variables(kVariableTable, ObjectCategory::kVariable);
  int rc = Exec(db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK)
    rc = Exec(db, "DROP TABLE IF EXISTS TpdbStruct; DROP TABLE IF EXISTS TpdbVars");
  if (rc == SQLITE_OK)
    rc = Exec(db, structures.CreateSql());
  if (rc == SQLITE_OK)
    rc = Exec(db, variables.CreateSql());
  if (rc == SQLITE_OK)
    rc = structures.Insert(db, objects);
  if (rc == SQLITE_OK)
    rc = variables.Insert(db, objects);
  if (rc == SQLITE_OK)
    rc = Exec(db, "COMMIT");
  if (rc != SQLITE_OK)
    Exec(db, "ROLLBACK");
  return rc;
}

Db Open(const std::filesystem::path& path, int flags, int busy_timeout_ms, int& rc) {
  sqlite3* raw = nullptr;
  rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db.get(), 1);
    // Another program reading or writing the database makes this one wait, not fail at once.
    sqlite3_busy_timeout(db.get(), busy_timeout_ms);
  }
  return db;
}

}  // namespace

DatabaseResult WriteProjectDatabase(const std::filesystem::path& path,
                                    std::span<const CompiledObject> objects, int busy_timeout_ms) {
  std::error_code ec;
  int rc = SQLITE_OK;
  if (std::filesystem::exists(path, ec)) {
    Db db = Open(path, SQLITE_OPEN_READWRITE, busy_timeout_ms, rc);
    int tables = 0;
    if (rc == SQLITE_OK)
      rc = CountTables(db.get(), tables);
    if (rc != SQLITE_OK) {
      const int primary = rc & 0xff;
      return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? DatabaseResult::kLocked
                                                                : DatabaseResult::kUnreadable;
    }
    if (tables != 2)
      return DatabaseResult::kTablesMissing;
    rc = FillTables(db.get(), objects);
    return rc == SQLITE_OK ? DatabaseResult::kWritten : ResultOf(rc);
  }

  // A new database is complete before it takes the name.
  std::filesystem::path building = path;
  building += ".new";
  std::filesystem::remove(building, ec);
  {
    Db db = Open(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busy_timeout_ms, rc);
    if (rc == SQLITE_OK)
      rc = Exec(db.get(), "PRAGMA journal_mode = MEMORY");
    if (rc == SQLITE_OK)
      rc = FillTables(db.get(), objects);
    if (rc == SQLITE_OK)
      rc = sqlite3_close(db.release());
  }
  if (rc != SQLITE_OK) {
    std::filesystem::remove(building, ec);
    return ResultOf(rc);
  }
  std::filesystem::rename(building, path, ec);
  if (ec) {
    std::filesystem::remove(building, ec);
    return DatabaseResult::kCannotOpen;
  }
  return DatabaseResult::kWritten;
}

}  // namespace ve::components
