// The default data folder, computed from the environment.
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace verdelle {
namespace {

// Checks which data folder results from different HOME and XDG_DATA_HOME values by changing the
// real process environment. A guard object per variable records the old value when built and puts
// it back when destroyed, so the rows leave nothing behind for later tests.
class EnvVar {
 public:
  explicit EnvVar(const char* name) : name_(name) {
    // getenv gives null for an unset variable; old_ then stays empty and the destructor unsets the
    // variable again.
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvVar() { Set(old_); }
  void Set(const std::optional<std::string>& v) {
    if (v) {
      setenv(name_, v->c_str(), 1);
    } else {
      // Unset and empty are different states, and the rows use both.
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsTheXdgDataHome) {
  EnvVar home("HOME"), xdg("XDG_DATA_HOME");
  struct Row {
    std::optional<std::string> home, xdg;
    std::string expected;
  } rows[] = {
      {"/home/ada", std::nullopt, "/home/ada/.local/share/Verdelle"},
      {"/home/ada", "", "/home/ada/.local/share/Verdelle"},
      {"/home/ada", "/data/xdg", "/data/xdg/Verdelle"},
      {"/home/ada", "/data/xdg/", "/data/xdg/Verdelle"},
      {"/home/ada", "relative/dir", "/home/ada/.local/share/Verdelle"},
      {"/home/ada/", std::nullopt, "/home/ada/.local/share/Verdelle"},
  };
  for (const Row& r : rows) {
    home.Set(r.home);
    xdg.Set(r.xdg);
    EXPECT_EQ(DataFolder::Default(), r.expected) << r.home.value_or("-") << " " << r.xdg.value_or("-");
  }
  EXPECT_EQ(DataFolder::StorePath("/d"), "/d/verdelle.db");
}

}  // namespace
}  // namespace verdelle
