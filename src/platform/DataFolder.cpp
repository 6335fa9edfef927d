// Where saves live by default, computed from the environment as Qt would.
#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace verdelle {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Without trailing slashes, so "/" becomes "" and joins as "/x".
std::string Trimmed(std::string dir) {
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string HomeDir() {
  std::string home = Env("HOME");
  if (home.empty()) {
    const passwd* pw = getpwuid(getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : "/";
  }
  return Trimmed(home);
}

}  // namespace

std::string DataFolder::Default() {
  std::string base = Env("XDG_DATA_HOME");
  base = base.empty() || base.front() != '/' ? HomeDir() + "/.local/share" : Trimmed(base);
  return base + "/" + kApplicationName;
}

std::string DataFolder::StorePath(const std::string& dir) { return dir + "/" + kStoreFileName; }

bool DataFolder::Ensure(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace verdelle
