// Copies the SQLite store's write-ahead log back into the database on a
// thread and connection of its own, so that no save made inside a frame pays
// for it. It replaces SQLite's automatic checkpoint (which runs inside the
// commit that crosses its threshold); a checkpoint is itself crash-safe, and a
// commit stays durable in the log until one has copied it.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace verdelle {

class WalCheckpointer {
 public:
  // Log pages after a commit from which a checkpoint is asked for (SQLite's own default).
  static constexpr int kPagesBeforeCheckpoint = 1000;

  // `db` is the store's connection, `path` its file.
  WalCheckpointer(sqlite3* db, std::string path);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Checkpoints finished so far.
  int checkpoints() const;
  // For tests: holds checkpoints back, or lets them run and waits for the one asked for.
  void Hold(bool hold);
  void WaitUntilIdle();

 private:
  static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
  void Run();
  sqlite3* db_;
  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  bool wanted_ = false, running_ = false, held_ = false, stopping_ = false;
  int checkpoints_ = 0;
  std::thread thread_;
};

}  // namespace verdelle
