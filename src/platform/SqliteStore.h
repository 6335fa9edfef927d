// The key-value store kept in one SQLite file in the data folder.
#pragma once

#include <string>

#include "platform/KeyValueStore.h"

struct sqlite3;

namespace verdelle {

class SqliteStore final : public KeyValueStore {
 public:
  // A file that cannot be opened is logged; the store then runs on memory only.
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }

 protected:
  bool Commit(bool deleteAll, const std::vector<Change>& changes) override;

 private:
  bool Exec(const char* sql);
  std::string path_;
  sqlite3* db_ = nullptr;
  bool reportedFailure_ = false;
};

}  // namespace verdelle
