// One game per data folder: a lock on a file in the folder that the system
// releases when the holder's process ends, however it ends.
#pragma once

#include <string>

namespace verdelle {

class DataFolderLock {
 public:
  static constexpr const char* kLockFileName = "verdelle.lock";

  // Takes the lock on `dir` without waiting; see Held() and Problem().
  explicit DataFolderLock(const std::string& dir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Another process holds the folder.
  bool Busy() const { return busy_; }
  // Why the lock is not held, in a sentence; empty when it is.
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
  std::string problem_;
};

}  // namespace verdelle
