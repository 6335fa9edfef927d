// The key-value store kept in one SQLite file in the data folder.
#pragma once

#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/WalCheckpointer.h"

struct sqlite3;

namespace verdelle {

class SqliteStore final : public KeyValueStore {
 public:
  // A file that cannot be opened is logged; the store then runs on memory only.
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }
  // The log's checkpoints, which run off the game's thread; null when the store is not open.
  WalCheckpointer* checkpointer() { return checkpointer_.get(); }

 protected:
  bool Commit(bool deleteAll, const std::vector<Change>& changes) override;

 private:
  bool Exec(const char* sql);
  std::string path_;
  sqlite3* db_ = nullptr;
  bool reportedFailure_ = false;
  std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace verdelle
