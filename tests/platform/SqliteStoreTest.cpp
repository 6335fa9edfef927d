// The SQLite store on damaged files: every readable row is read, a value is
// read as what it holds, and a key whose row's copy is damaged is found by key.
#include "platform/SqliteStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/MyLog.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;

const std::string kDocument = R"({"level":7,"crystals":3})";

class SqliteStoreDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "verdelle-damage-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = (dir / "verdelle.db").string();
    previousSink = MyLog::SetSink([this](LogSeverity s, const std::string& line) {
      if (s == LogSeverity::Error) errors.push_back(line);
    });
    // Rows are written in key order ("Sound" is row 1). The order of a real store: small settings first, the document
    // (re-inserted at every save) last.
    SqliteStore store(path);
    store.SetString("earlier-row", "earlier-value");
    store.SetInt("Sound", 1);
    ASSERT_TRUE(store.Save());
    store.SetString("main_game_data", kDocument);
    ASSERT_TRUE(store.Save());
  }  // closing the last connection moves everything into the database file
  void TearDown() override {
    MyLog::SetSink(std::move(previousSink));
    fs::remove_all(dir);
  }

  std::string Bytes() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Overwrites one byte at `offset` from the first copy of `text` in the file:
  // the table's row, whose page comes before the key index's.
  void Patch(const std::string& text, long offset, char byte) const {
    ASSERT_FALSE(fs::exists(path + "-wal") && fs::file_size(path + "-wal") > 0);
    const size_t at = Bytes().find(text);
    ASSERT_NE(at, std::string::npos) << text;
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at) + offset);
    f.put(byte);
  }

  fs::path dir;
  std::string path;
  std::vector<std::string> errors;
  MyLog::Sink previousSink;
};

TEST_F(SqliteStoreDamageTest, ADamagedEarlierRowHidesNoLaterOne) {
  // The record header's size, just before the key's type byte: the row no longer parses.
  Patch("earlier-row", -4, '\x7f');
  SqliteStore store(path);
  ASSERT_TRUE(store.IsOpen());
  EXPECT_EQ(store.GetString("main_game_data"), kDocument);
  EXPECT_EQ(store.GetInt("Sound"), 1);
  EXPECT_FALSE(store.HasKey("earlier-row"));
  // Its key is still in the index, so it is named as a key that could not be read.
  EXPECT_TRUE(store.IsUnreadable("earlier-row"));
  EXPECT_FALSE(store.IsUnreadable("main_game_data"));
  ASSERT_FALSE(store.ReadProblems().empty());
  EXPECT_NE(store.ReadProblems().front().find("row 2"), std::string::npos) << store.ReadProblems().front();
  EXPECT_FALSE(errors.empty());
}

TEST_F(SqliteStoreDamageTest, ADamagedTypeColumnDoesNotTurnTextIntoANumber) {
  // The type column's one byte follows the key: 2 (text) becomes 0 (integer).
  Patch("main_game_data", 14, '\0');
  SqliteStore store(path);
  EXPECT_EQ(store.GetString("main_game_data"), kDocument);
  ASSERT_EQ(store.ReadProblems().size(), 1u);
  EXPECT_NE(store.ReadProblems()[0].find("marked as type 0"), std::string::npos) << store.ReadProblems()[0];
}

TEST_F(SqliteStoreDamageTest, ARowWhoseKeyIsDamagedIsFoundThroughTheIndex) {
  Patch("main_game_data", 5, 'G');
  SqliteStore store(path);
  EXPECT_EQ(store.GetString("main_game_data"), kDocument);
  // The damaged copy is read too, under what it says.
  EXPECT_EQ(store.GetString("main_Game_data"), kDocument);
  EXPECT_TRUE(store.Problem().empty());
}

TEST_F(SqliteStoreDamageTest, ReadOnlyLooksWithoutWriting) {
  const std::string before = Bytes();
  SqliteStore store(path, SqliteStore::Mode::ReadOnly);
  ASSERT_TRUE(store.IsOpen()) << store.Problem();
  EXPECT_EQ(store.GetString("main_game_data"), kDocument);
  store.SetInt("Sound", 0);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(Bytes(), before);
  EXPECT_FALSE(fs::exists(path + "-wal"));
}

TEST_F(SqliteStoreDamageTest, AFileThatIsNotAStoreSaysWhy) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      << "not a database at all, just some text that is long enough";
  for (auto mode : {SqliteStore::Mode::ReadWrite, SqliteStore::Mode::ReadOnly}) {
    SqliteStore store(path, mode);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.Problem().empty());
  }
}

}  // namespace
}  // namespace verdelle
