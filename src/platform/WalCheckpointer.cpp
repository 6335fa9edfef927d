// The background checkpoint of the store's write-ahead log.
#include "platform/WalCheckpointer.h"

#include <sqlite3.h>

#include "core/MyLog.h"

namespace verdelle {

WalCheckpointer::WalCheckpointer(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
  // Replaces the automatic checkpoint, which is itself a hook of this kind.
  sqlite3_wal_hook(db_, &WalCheckpointer::OnCommit, this);
  thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
  sqlite3_wal_hook(db_, nullptr, nullptr);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
  auto* c = static_cast<WalCheckpointer*>(self);
  if (pages >= kPagesBeforeCheckpoint) {
    {
      std::lock_guard lock(c->mutex_);
      c->wanted_ = true;
    }
    c->wake_.notify_one();
  }
  return SQLITE_OK;
}

int WalCheckpointer::checkpoints() const {
  std::lock_guard lock(mutex_);
  return checkpoints_;
}

void WalCheckpointer::Hold(bool hold) {
  {
    std::lock_guard lock(mutex_);
    held_ = hold;
  }
  wake_.notify_all();
}

void WalCheckpointer::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || held_ || (!wanted_ && !running_); });
}

void WalCheckpointer::Run() {
  sqlite3* own = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    MyLog::LogWarning(Format("cannot open {0} for checkpoints: {1}; the log grows until the game quits", path_,
                             own ? sqlite3_errmsg(own) : "out of memory"));
    sqlite3_close(own);
    own = nullptr;
  } else {
    sqlite3_busy_timeout(own, 2000);
    // A new connection learns the file is in WAL mode only once it reads it.
    sqlite3_exec(own, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  }
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (wanted_ && !held_); });
    if (stopping_) break;
    wanted_ = false;
    running_ = true;
    lock.unlock();
    // Passive: copies what no reader still needs and never blocks the game's commits.
    int logFrames = -1, copied = -1;
    const bool done =
        own && sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied) == SQLITE_OK &&
        logFrames >= 0;
    lock.lock();
    running_ = false;
    if (done) ++checkpoints_;
    idle_.notify_all();
  }
  lock.unlock();
  idle_.notify_all();
  sqlite3_close(own);
}

}  // namespace verdelle
