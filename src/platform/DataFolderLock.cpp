// flock on "<dir>/verdelle.lock": the kernel drops it with the last descriptor,
// so a killed game never blocks the next start and no stale file needs a check.
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace verdelle {

DataFolderLock::DataFolderLock(const std::string& dir) {
  const std::string path = dir + "/" + kLockFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder the player may not write to can still be locked through a file that is there.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem_ = "cannot open the lock file " + path + ": " + std::strerror(errno);
    return;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd);
    busy_ = error == EWOULDBLOCK;
    problem_ = busy_ ? "another copy of the game is using the data folder " + dir
                     : "cannot lock " + path + ": " + std::strerror(error);
    return;
  }
  fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace verdelle
