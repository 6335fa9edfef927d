// The key-value store: typed values, pending writes, and the SQLite file across reopening.
#include "platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/MyLog.h"
#include "platform/SqliteStore.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;

// Exercises the key-value store on two backends: one in memory that counts commits and can be told
// to fail, and one on an SQLite file. A write is visible to reads at once but lasts only after a
// successful Save. The SQLite tests therefore let one store go out of scope and open another on
// the same path to see what reached the file. Their fixture also collects error log lines, so a
// test can demand silence or exactly one report.
TEST(KeyValueStoreTest, TypedValuesAndDefaults) {
  MemoryStore store;
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("missing", "none"), "none");
  store.SetInt("i", -42);
  store.SetFloat("f", 0.1f);
  store.SetString("s", "氧气");
  EXPECT_EQ(store.GetInt("i"), -42);
  EXPECT_EQ(store.GetFloat("f"), 0.1f);
  EXPECT_EQ(store.GetString("s"), "氧气");
  // A key of another type reads as the default.
  EXPECT_EQ(store.GetFloat("i", 9.0f), 9.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("s", 3), 3);
  // Writing another type replaces the value.
  store.SetString("i", "now text");
  EXPECT_EQ(store.GetInt("i", 1), 1);
  EXPECT_EQ(store.GetString("i"), "now text");
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"f", "i", "s"}));
  EXPECT_TRUE(store.HasKey("f"));
  store.DeleteKey("f");
  EXPECT_FALSE(store.HasKey("f"));
  EXPECT_FALSE(store.Get("f"));
}

TEST(KeyValueStoreTest, WritesArePendingUntilSaved) {
  MemoryStore store;
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.commits, 0);  // nothing to commit
  store.SetInt("a", 1);
  EXPECT_TRUE(store.HasPendingChanges());
  store.failCommits = true;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.HasPendingChanges());  // kept for the next try
  EXPECT_EQ(store.GetInt("a"), 1);
  store.failCommits = false;
  EXPECT_TRUE(store.Save());
  // The failed attempt is not counted, only the one that went through.
  EXPECT_EQ(store.commits, 1);
  EXPECT_FALSE(store.HasPendingChanges());
  store.DeleteKey("never-written");
  // Deleting a key that is not there changes nothing, so there is nothing to save.
  EXPECT_FALSE(store.HasPendingChanges());
  store.DeleteAll();
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.commits, 2);
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "verdelle-store-XXXXXX").string();
    // mkdtemp writes the generated name over the X characters in place, so it needs the string's
    // own writable buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = (dir / "prefs.db").string();
    previousSink = MyLog::SetSink([this](LogSeverity s, const std::string& line) {
      if (s == LogSeverity::Error) errors.push_back(line);
    });
  }
  void TearDown() override {
    // The sink installed in SetUp captures this fixture, so it has to be replaced before the
    // fixture is destroyed, or later log lines would reach a dead object.
    MyLog::SetSink(std::move(previousSink));
    fs::remove_all(dir);
  }

  fs::path dir;
  std::string path;
  std::vector<std::string> errors;
  MyLog::Sink previousSink;
};

TEST_F(SqliteStoreTest, SavedValuesSurviveReopening) {
  // The length is given explicitly because a plain C string would end at the NUL and leave just
  // "a".
  const std::string withNul("a\0b", 3);
  {
    SqliteStore store(path);
    ASSERT_TRUE(store.IsOpen());
    store.SetInt("level", 50);
    store.SetFloat("volume", 0.1f);
    store.SetString("main_game_data", "{\"bubbles\":1.0}");
    store.SetString("nul", withNul);
    store.SetString("empty", "");
    EXPECT_TRUE(store.Save());
    store.SetInt("unsaved", 1);  // never committed
  }
  SqliteStore store(path);
  EXPECT_EQ(store.GetInt("level"), 50);
  // Exact equality holds only if the file gives back the same float, without rounding through
  // short text.
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_EQ(store.GetString("main_game_data"), "{\"bubbles\":1.0}");
  EXPECT_EQ(store.GetString("nul"), withNul);
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "x"), "");
  EXPECT_FALSE(store.HasKey("unsaved"));
  // Types survive too.
  EXPECT_EQ(store.GetString("level", "d"), "d");
  EXPECT_TRUE(errors.empty());
}

TEST_F(SqliteStoreTest, DeletesAndDeleteAllReachTheFile) {
  {
    SqliteStore store(path);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    // This save has to change rows that are already in the file: one removed and one replaced by a
    // value of another type.
    store.DeleteKey("a");
    store.SetString("b", "two");
    ASSERT_TRUE(store.Save());
  }
  {
    SqliteStore store(path);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(store.GetString("b"), "two");
    store.DeleteAll();
    // Written after DeleteAll but in the same save, so the deletion must be applied first or this
    // key would be lost with the old ones.
    store.SetInt("fresh", 9);
    ASSERT_TRUE(store.Save());
  }
  SqliteStore store(path);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"fresh"}));
  EXPECT_EQ(store.GetInt("fresh"), 9);
}

TEST_F(SqliteStoreTest, AnUnopenableStoreKeepsWorkingInMemory) {
  // A folder that does not exist, and a file that is not a database.
  const std::string garbage = (dir / "garbage.db").string();
  const std::string text = "this is not a database, and it must stay as it is";
  std::ofstream(garbage) << text;
  for (const std::string& p : {(dir / "missing" / "prefs.db").string(), garbage}) {
    // Opening happens in the constructor, so the list is emptied before it; the one error expected
    // afterwards belongs to this path and names it.
    errors.clear();
    SqliteStore store(p);
    EXPECT_FALSE(store.IsOpen()) << p;
    ASSERT_EQ(errors.size(), 1u) << p;
    EXPECT_NE(errors[0].find(p), std::string::npos);
    store.SetInt("level", 3);
    EXPECT_EQ(store.GetInt("level"), 3);
    // Without a file Save reports failure, yet the values stay readable and remain pending.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("level"), 3);
  }
  std::ifstream in(garbage);
  // The failed open and save must leave a foreign file exactly as it was, and must not create the
  // absent folder.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
}  // namespace verdelle
