// SQLite-backed store: one table of typed values, committed in one transaction per flush.
#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include "core/MyLog.h"

namespace verdelle {
namespace {

enum : int { kInt = 0, kFloat = 1, kString = 2 };

}  // namespace

SqliteStore::SqliteStore(const std::string& path) : path_(path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    MyLog::LogError(Format("cannot open the store {0}: {1}; playing without saving", path,
                           db_ ? sqlite3_errmsg(db_) : "out of memory"));
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 2000);
  // WAL keeps the last committed state whole if the process dies mid-write.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
      !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")) {
    MyLog::LogError(Format("cannot use the store {0}: {1}; playing without saving", path, sqlite3_errmsg(db_)));
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  checkpointer_ = std::make_unique<WalCheckpointer>(db_, path);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!k) continue;
    switch (sqlite3_column_int(st, 1)) {
      case kInt: LoadValue(k, Value(static_cast<int32_t>(sqlite3_column_int(st, 2)))); break;
      case kFloat: LoadValue(k, Value(static_cast<float>(sqlite3_column_double(st, 2)))); break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        const int n = sqlite3_column_bytes(st, 2);
        LoadValue(k, Value(std::string(text ? text : "", static_cast<size_t>(n))));
      }
    }
  }
  sqlite3_finalize(st);
}

SqliteStore::~SqliteStore() {
  // The checkpoint thread goes first; closing the last connection checkpoints what is left.
  checkpointer_.reset();
  if (db_) sqlite3_close(db_);
}

bool SqliteStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteStore::Commit(bool deleteAll, const std::vector<Change>& changes) {
  if (!db_) return false;
  bool ok = Exec("BEGIN IMMEDIATE");
  if (ok && deleteAll) ok = Exec("DELETE FROM prefs");
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                                &put, nullptr) == SQLITE_OK;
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
      MyLog::LogError(Format("cannot write the store {0}: {1}; changes are kept in memory", path_,
                             sqlite3_errmsg(db_)));
      reportedFailure_ = true;
    }
    Exec("ROLLBACK");
    return false;
  }
  reportedFailure_ = false;
  return true;
}

}  // namespace verdelle
