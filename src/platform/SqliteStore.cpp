// SQLite-backed store: one table of typed values, committed in one transaction per flush.
// Reading never stops at a damaged row: the rows are stepped in rowid order past
// any that fail, then every key of the primary-key index is read by key.
#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "core/MyLog.h"

namespace verdelle {
namespace {

enum : int { kInt = 0, kFloat = 1, kString = 2 };

// A damaged file could otherwise keep the row walk going for ever.
constexpr int kMaxSkippedRows = 10000;

struct Statement {
  sqlite3_stmt* st = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) st = nullptr;
  }
  ~Statement() { sqlite3_finalize(st); }
  explicit operator bool() const { return st != nullptr; }
};

std::string ColumnText(sqlite3_stmt* st, int column) {
  const void* bytes = sqlite3_column_type(st, column) == SQLITE_BLOB
                          ? sqlite3_column_blob(st, column)
                          : static_cast<const void*>(sqlite3_column_text(st, column));
  const int n = sqlite3_column_bytes(st, column);
  return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(n)) : std::string();
}

// A path as an SQLite file URI: the characters a URI gives a meaning are escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static const char* kHex = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 15];
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path, Mode mode) : path_(path) {
  if (!Open(mode)) return;
  const bool allRows = ReadRows();
  const bool allKeys = ReadByKey();
  // Neither the rows nor the keys to their end: what is stored is not known,
  // and a save could replace what could not be seen.
  if (!allRows && !allKeys) Fail("the file is damaged beyond reading: " + ReadProblems().back(), false);
  // Saves never checkpoint the log themselves: a thread of its own does.
  if (db_ && mode == Mode::ReadWrite) checkpointer_ = std::make_unique<WalCheckpointer>(db_, path_);
}

SqliteStore::~SqliteStore() {
  // The checkpoint thread goes first; closing the last connection checkpoints what is left.
  checkpointer_.reset();
  if (db_) sqlite3_close(db_);
}

void SqliteStore::Fail(const std::string& what, bool withSqliteMessage) {
  problem_ = withSqliteMessage ? what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory") : what;
  MyLog::LogError(Format("cannot use the store {0}: {1}", path_, problem_));
  sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteStore::Open(Mode mode) {
  if (mode == Mode::ReadOnly) return OpenReadOnly();
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Fail("cannot open the file");
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // A file opened read-only (its folder or the file itself) would read, then fail every save.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    Fail("the file or its folder cannot be written", false);
    return false;
  }
  // WAL keeps the last committed state whole if the process dies mid-write.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
      !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")) {
    Fail("cannot prepare the file");
    return false;
  }
  return true;
}

bool SqliteStore::OpenReadOnly() {
  // Without a WAL file the database file is the whole store: it is read as it
  // is, which needs no file of SQLite's own beside it (a folder that may not be
  // written, and looking leaves nothing behind). A WAL file holds the newest
  // commits and is read with it.
  std::error_code ec;
  const bool wal = std::filesystem::exists(path_ + "-wal", ec);
  const std::string uri = FileUri(path_) + (wal ? "" : "?immutable=1");
  if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK ||
      !Exec("SELECT count(*) FROM sqlite_schema")) {
    Fail(wal ? "cannot read the file with its newest changes in " + path_ + "-wal" : "cannot read the file");
    return false;
  }
  return true;
}

std::optional<KeyValueStore::Value> SqliteStore::Decode(sqlite3_stmt* st, int typeColumn, const std::string& key) {
  const int valueColumn = typeColumn + 1;
  const int type = sqlite3_column_int(st, typeColumn);
  const int cls = sqlite3_column_type(st, valueColumn);
  if (cls == SQLITE_NULL) {
    NoteReadProblem(Format("\"{0}\" held no value and was skipped", key));
    return std::nullopt;
  }
  const bool textual = cls == SQLITE_TEXT || cls == SQLITE_BLOB;
  if (textual != (type == kString)) {
    NoteReadProblem(Format("\"{0}\" is marked as type {1} but holds {2}; read as what it holds", key, type,
                           textual ? "text" : "a number"));
  }
  // The stored value's own class decides: a damaged type column must not turn a
  // text into the number 0.
  if (textual) return Value(ColumnText(st, valueColumn));
  if (cls == SQLITE_FLOAT || type == kFloat) return Value(static_cast<float>(sqlite3_column_double(st, valueColumn)));
  const int64_t v = sqlite3_column_int64(st, valueColumn);
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    NoteReadProblem(Format("\"{0}\" held an integer out of range; read as text", key));
    return Value(std::to_string(v));
  }
  return Value(static_cast<int32_t>(v));
}

void SqliteStore::LoadRow(sqlite3_stmt* st, int keyColumn) {
  if (sqlite3_column_type(st, keyColumn) == SQLITE_NULL) {
    NoteReadProblem("a row without a key was skipped");
    return;
  }
  const std::string key = ColumnText(st, keyColumn);
  if (auto v = Decode(st, keyColumn + 1, key)) LoadValue(key, std::move(*v));
}

bool SqliteStore::ReadRows() {
  Statement rows(db_, "SELECT rowid, key, type, value FROM prefs WHERE rowid > ?1 ORDER BY rowid");
  Statement next(db_, "SELECT rowid FROM prefs WHERE rowid > ?1 ORDER BY rowid LIMIT 1");
  if (!rows || !next) {
    NoteReadProblem(Format("cannot read the table: {0}", sqlite3_errmsg(db_)));
    return false;
  }
  int64_t after = std::numeric_limits<int64_t>::min();
  for (int skipped = 0; skipped < kMaxSkippedRows; ++skipped) {
    sqlite3_reset(rows.st);
    sqlite3_bind_int64(rows.st, 1, after);
    int rc;
    while ((rc = sqlite3_step(rows.st)) == SQLITE_ROW) {
      after = sqlite3_column_int64(rows.st, 0);
      LoadRow(rows.st, 1);
    }
    if (rc == SQLITE_DONE) return true;
    const std::string why = sqlite3_errmsg(db_);
    // The damaged row's number can usually still be read without its contents.
    sqlite3_reset(next.st);
    sqlite3_bind_int64(next.st, 1, after);
    if (sqlite3_step(next.st) != SQLITE_ROW) {
      NoteReadProblem(Format("the rows after row {0} cannot be read ({1}); the keys are read one by one", after, why));
      return false;
    }
    after = sqlite3_column_int64(next.st, 0);
    NoteReadProblem(Format("row {0} cannot be read ({1}) and was skipped", after, why));
  }
  return false;
}

bool SqliteStore::ReadByKey() {
  // The primary-key index is a tree of its own: keys whose rows the walk above
  // missed are found through it.
  Statement keys(db_, "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key");
  Statement one(db_, "SELECT key, type, value FROM prefs WHERE key = ?1");
  if (!keys || !one) {
    NoteReadProblem(Format("cannot read the key index: {0}", sqlite3_errmsg(db_)));
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(keys.st)) == SQLITE_ROW) {
    if (sqlite3_column_type(keys.st, 0) == SQLITE_NULL) continue;
    const std::string key = ColumnText(keys.st, 0);
    if (HasKey(key)) continue;
    sqlite3_reset(one.st);
    sqlite3_bind_text(one.st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int found = sqlite3_step(one.st);
    if (found == SQLITE_ROW) {
      // Read under the index's key: the row's own copy of it may be the damaged part.
      NoteReadProblem(Format("\"{0}\" was found only through the key index", key));
      if (auto v = Decode(one.st, 1, key)) LoadValue(key, std::move(*v));
    } else {
      NoteUnreadableKey(key, Format("the row of \"{0}\" cannot be read ({1})", key, sqlite3_errmsg(db_)));
    }
  }
  if (rc == SQLITE_DONE) return true;
  NoteReadProblem(Format("the key index cannot be read to its end ({0})", sqlite3_errmsg(db_)));
  return false;
}

bool SqliteStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool SqliteStore::Commit(bool deleteAll, const std::vector<Change>& changes) {
  if (!db_) return false;
  bool ok = Exec("BEGIN IMMEDIATE");
  if (ok && deleteAll) ok = Exec("DELETE FROM prefs");
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &put,
                                nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
  for (const auto& c : changes) {
    if (!ok) break;
    sqlite3_stmt* st = c.value ? put : del;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_TRANSIENT);
    if (c.value) {
      if (auto* i = std::get_if<int32_t>(&*c.value)) {
        sqlite3_bind_int(st, 2, kInt);
        sqlite3_bind_int(st, 3, *i);
      } else if (auto* f = std::get_if<float>(&*c.value)) {
        sqlite3_bind_int(st, 2, kFloat);
        sqlite3_bind_double(st, 3, *f);
      } else {
        const auto& s = std::get<std::string>(*c.value);
        sqlite3_bind_int(st, 2, kString);
        sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  ok = ok && Exec("COMMIT");
  if (!ok) {
    if (!reportedFailure_) {
      MyLog::LogError(
          Format("cannot write the store {0}: {1}; changes are kept in memory", path_, sqlite3_errmsg(db_)));
      reportedFailure_ = true;
    }
    Exec("ROLLBACK");
    return false;
  }
  reportedFailure_ = false;
  return true;
}

}  // namespace verdelle
