// The reader of the legacy save file, on hand-built MS-NRBF bytes.
#include "core/LegacyGameFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/LegacyGameFixture.h"

namespace verdelle {
namespace {

using test::NrbfString;

// The lengths 0, 11, 300 and 20000 cover prefixes of one, two and three bytes. Each prefix byte
// carries seven bits, so a second is needed from 128 and a third from 16384.
TEST(LegacyGameFileTest, ReadsTheOneString) {
  for (const std::string& text :
       {std::string(), std::string(R"({"level":3})"), std::string(300, 'x'), std::string(20000, 'y')}) {
    const auto r = LegacyGameFile::Parse(NrbfString(text));
    ASSERT_TRUE(r.text) << r.error;
    EXPECT_EQ(*r.text, text);
  }
  // The byte layout itself, for a short string: header, string record, message end.
  const std::string expected(
      "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
      "\x06\x01\x00\x00\x00\x02hi\x0b",
      26);
  // The explicit 26 is needed because the bytes contain zeros, which would otherwise end the
  // string. It is 17 for the header, 8 for the string record and 1 for the end.
  EXPECT_EQ(NrbfString("hi"), expected);
}

// A text of 200 characters has a two-byte length, so one of the cuts falls inside the prefix. The
// longest cut lacks only the message end.
TEST(LegacyGameFileTest, EveryTruncationIsAnError) {
  const std::string bytes = NrbfString(std::string(200, 'z'));
  for (size_t n = 0; n < bytes.size(); ++n) {
    const auto r = LegacyGameFile::Parse(std::string_view(bytes).substr(0, n));
    EXPECT_FALSE(r.text) << n << " bytes";
    EXPECT_FALSE(r.error.empty());
  }
}

// In the file for "abc" the record type is at 17, the object id at 18, the length at 22, the text
// at 23 and the message end at 26. A length of 0x7f asks for 127 bytes where 4 are left, and a
// fifth prefix byte of 8 sets bit 31.
TEST(LegacyGameFileTest, DamagedRecordsAreErrors) {
  struct Row {
    const char* name;
    size_t offset;
    std::string bytes;  // written over the file at offset
  } rows[] = {
      {"header record type", 0, std::string("\x01", 1)},
      {"major version", 9, std::string("\x02", 1)},
      {"minor version", 13, std::string("\x01", 1)},
      {"string record type", 17, std::string("\x0c", 1)},
      {"object id is not the root", 18, std::string("\x02", 1)},
      {"length beyond the file", 22, std::string("\x7f", 1)},
      {"length prefix never ends", 22, std::string("\xff\xff\xff\xff\xff", 5)},
      {"length prefix beyond 31 bits", 22, std::string("\xff\xff\xff\xff\x08", 5)},
      {"no message end", 26, std::string("\x0a", 1)},
  };
  for (const Row& r : rows) {
    std::string bytes = NrbfString("abc");
    // Replaces as many bytes as it writes, so the size stays 27 and a row fails for its damage,
    // not for a changed length.
    bytes.replace(r.offset, r.bytes.size(), r.bytes);
    const auto result = LegacyGameFile::Parse(bytes);
    EXPECT_FALSE(result.text) << r.name;
    EXPECT_FALSE(result.error.empty()) << r.name;
  }
}

TEST(LegacyGameFileTest, ReadsFromItsPathInTheDataFolder) {
  const auto dir = std::filesystem::temp_directory_path() / "verdelle-legacy-file-test";
  // Leftovers of an interrupted run would make the check for a missing file fail.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = LegacyGameFile::PathIn(dir.string());
  EXPECT_EQ(path, dir.string() + "/GameData.bin");
  EXPECT_EQ(LegacyGameFile::PathIn(""), "");
  EXPECT_FALSE(LegacyGameFile::Exists(path));
  EXPECT_FALSE(LegacyGameFile::Read(path).text);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is read.
  std::ofstream(path, std::ios::binary) << NrbfString("{}");
  EXPECT_TRUE(LegacyGameFile::Exists(path));
  EXPECT_EQ(LegacyGameFile::Read(path).text, "{}");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace verdelle
