// The store's log is checkpointed off the committing thread: commits never do
// it themselves, the background connection does, and what was saved reads
// back whole after the store is reopened.
#include "platform/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/SqliteStore.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;

class WalCheckpointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "verdelle-wal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = (dir / "verdelle.db").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  uintmax_t LogBytes() const {
    std::error_code e;
    const auto n = fs::file_size(path + "-wal", e);
    return e ? 0 : n;
  }
  // One save of `rounds` values of 64 KiB: about 16 log pages each.
  static void Save(SqliteStore& store, int round, int values = 20) {
    for (int i = 0; i < values; ++i)
      store.SetString("key" + std::to_string(i), std::string(64 * 1024, static_cast<char>('a' + round % 26)));
    ASSERT_TRUE(store.Save());
  }
  fs::path dir;
  std::string path;
};

TEST_F(WalCheckpointerTest, CommitsLeaveTheCheckpointToTheBackgroundConnection) {
  SqliteStore store(path);
  ASSERT_TRUE(store.IsOpen());
  WalCheckpointer& c = *store.checkpointer();
  c.Hold(true);
  // Well past the threshold: a commit that checkpointed would keep the log short.
  for (int round = 0; round < 8; ++round) Save(store, round);
  const uintmax_t held = LogBytes();
  EXPECT_GT(held, 4u * 1024 * 1024 * 2);
  EXPECT_EQ(c.checkpoints(), 0);
  c.Hold(false);
  c.WaitUntilIdle();
  EXPECT_GE(c.checkpoints(), 1);
  // Once copied back the log is written from its start again and stays short.
  for (int round = 8; round < 40; ++round) {
    Save(store, round);
    c.WaitUntilIdle();
  }
  EXPECT_LE(LogBytes(), held);
  EXPECT_GE(c.checkpoints(), 3);
}

TEST_F(WalCheckpointerTest, WhatWasSavedReadsBackAfterCheckpointsAndReopening) {
  {
    SqliteStore store(path);
    for (int round = 0; round < 12; ++round) Save(store, round);
    store.checkpointer()->WaitUntilIdle();
    EXPECT_GE(store.checkpointer()->checkpoints(), 1);
    store.SetInt("last", 11);
    ASSERT_TRUE(store.Save());
  }
  SqliteStore again(path);
  EXPECT_EQ(again.GetInt("last"), 11);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(again.GetString("key" + std::to_string(i)), std::string(64 * 1024, 'a' + 11));
}

}  // namespace
}  // namespace verdelle
