// The key-value store kept in one SQLite file in the data folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace verdelle {

class SqliteStore final : public KeyValueStore {
 public:
  enum class Mode {
    ReadWrite,  // the game and import: the file is created when missing
    ReadOnly,   // looking only: works on a folder the player may not write to
  };

  // A file that cannot be opened is logged and Problem() says why; the store
  // then runs on memory only. Rows that cannot be read are stepped past, logged
  // and listed in ReadProblems(); a file of which neither every row nor every
  // key can be read is not used at all.
  explicit SqliteStore(const std::string& path, Mode mode = Mode::ReadWrite);
  ~SqliteStore() override;
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }
  // Why the file cannot be used; empty when it opened.
  const std::string& Problem() const { return problem_; }
  // The log's checkpoints, which run off the game's thread; null when the store is not open for writing.
  WalCheckpointer* checkpointer() { return checkpointer_.get(); }

 protected:
  bool Commit(bool deleteAll, const std::vector<Change>& changes) override;

 private:
  bool Open(Mode mode);
  bool OpenReadOnly();
  void Fail(const std::string& what, bool withSqliteMessage = true);
  // Each answers whether it got to the end.
  bool ReadRows();
  bool ReadByKey();
  void LoadRow(sqlite3_stmt* st, int keyColumn);
  std::optional<Value> Decode(sqlite3_stmt* st, int typeColumn, const std::string& key);
  bool Exec(const char* sql);
  std::string path_;
  std::string problem_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<WalCheckpointer> checkpointer_;
  bool reportedFailure_ = false;
};

}  // namespace verdelle
