// A full disk for process tests where no small file system can be mounted:
// preloaded, it fails every write to a file under $VERDELLE_FAIL_WRITES_UNDER
// with ENOSPC, as a disk without a free block does.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Stands in front of the C library's writing and allocating calls in a process that preloads it.
// The wrappers ask Refused whether the descriptor's file lies under the configured path, then
// either report ENOSPC or pass the arguments on to the next definition of the same function.
// Refused sets errno itself, so a wrapper only has to return its failure value. With the variable
// unset or empty, everything passes through.
bool Refused(int fd) {
  const char* under = std::getenv("VERDELLE_FAIL_WRITES_UNDER");
  if (!under || !*under) return false;
  char link[64];
  char path[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  // readlink does not terminate the string, so one byte is kept back for the zero added below. A
  // descriptor that cannot be resolved is let through.
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  if (std::strncmp(path, under, std::strlen(under)) != 0) return false;
  errno = ENOSPC;
  return true;
}

template <typename F>
F Next(const char* name) {
  // RTLD_NEXT searches after this library, so it finds the real function; a plain lookup could
  // return the wrapper, which would then call itself.
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t n) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return Refused(fd) ? -1 : real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return Refused(fd) ? -1 : real(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  return Refused(fd) ? -1 : real(fd, buf, n, at);
}

ssize_t writev(int fd, const struct iovec* v, int n) {
  static auto real = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
  return Refused(fd) ? -1 : real(fd, v, n);
}

int ftruncate(int fd, off_t size) {
  static auto real = Next<int (*)(int, off_t)>("ftruncate");
  return Refused(fd) ? -1 : real(fd, size);
}

int ftruncate64(int fd, off64_t size) {
  static auto real = Next<int (*)(int, off64_t)>("ftruncate64");
  return Refused(fd) ? -1 : real(fd, size);
}

int fallocate(int fd, int mode, off_t at, off_t len) {
  static auto real = Next<int (*)(int, int, off_t, off_t)>("fallocate");
  return Refused(fd) ? -1 : real(fd, mode, at, len);
}

int posix_fallocate(int fd, off_t at, off_t len) {
  static auto real = Next<int (*)(int, off_t, off_t)>("posix_fallocate");
  // posix_fallocate returns the error number itself, not -1 with errno.
  return Refused(fd) ? ENOSPC : real(fd, at, len);
}

}  // extern "C"
