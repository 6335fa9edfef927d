// The forbidden-words filter: the resource format, spacing and letter case.
#include "publisher/ForbiddenWords.h"

#include <gtest/gtest.h>

namespace verdelle {
namespace {

class ForbiddenWordsTest : public ::testing::Test {
 protected:
  ~ForbiddenWordsTest() override { ForbiddenWords::Reset(); }
};

TEST_F(ForbiddenWordsTest, ReadsEntriesJoinedByTheIdeographicComma) {
  ForbiddenWords::LoadFrom(
      "-- a comment、with a comma\r\n"
      "abc、坏 话\r\n"
      "\n"
      "  、 x y z 、、abc\n"
      "  -- not a comment: it does not start the line\n"
      "last");
  // The repeated abc is kept once; a line that starts with spaces is no comment.
  EXPECT_EQ(ForbiddenWords::Entries(),
            (std::vector<std::string>{"abc", "坏话", "xyz", "--notacomment:itdoesnotstarttheline", "last"}));
}

TEST_F(ForbiddenWordsTest, EntriesAreFoundAcrossSpacingAndLetterCase) {
  ForbiddenWords::LoadFrom("abc、坏话、Ölf、дурак\n");
  struct Case {
    const char* word;
    bool forbidden;
  };
  const Case cases[] = {
      {"abc", true},
      {"A B C", true},  // spaced out and in capitals
      {"xxAbCyy", true},
      {"a\tb\u3000c", true},  // a tab and an ideographic space
      {"a\u00A0bc", true},    // a no-break space
      {"ab", false},
      {"acb", false},
      {"你是坏 话", true},
      {"坏的话", false},
      {"ölf", true},
      {"ДУРАК", true},
      {"ａｂｃ", false},  // fullwidth letters are other characters
      {"", false},
      {"   ", false},
      {"ab\xff"
       "c",
       false},  // a broken byte does not vanish
  };
  for (const auto& c : cases) EXPECT_EQ(ForbiddenWords::isForbidden(c.word), c.forbidden) << c.word;
}

TEST_F(ForbiddenWordsTest, CheckedNameHidesForbiddenNames) {
  ForbiddenWords::LoadFrom("abc");
  EXPECT_EQ(ForbiddenWords::CheckedName("my ABC garden"), "****");
  EXPECT_EQ(ForbiddenWords::CheckedName("my garden"), "my garden");
  EXPECT_EQ(ForbiddenWords::CheckedName(""), "");
}

TEST_F(ForbiddenWordsTest, TheShippedResourceIsReadOnFirstUse) {
  ASSERT_FALSE(ForbiddenWords::Entries().empty());
  for (const auto& e : ForbiddenWords::Entries()) EXPECT_EQ(e.find("--"), std::string::npos) << e;
  EXPECT_TRUE(ForbiddenWords::isForbidden("Ad Min"));
  EXPECT_TRUE(ForbiddenWords::isForbidden("官 方 客服"));
  EXPECT_FALSE(ForbiddenWords::isForbidden("绿色花园"));
  EXPECT_FALSE(ForbiddenWords::isForbidden("Rosemary"));
}

TEST_F(ForbiddenWordsTest, RemoveWhitespaceKeepsEverythingElseByteForByte) {
  EXPECT_EQ(ForbiddenWords::RemoveWhitespace(" a\u3000b\u2028c\r\n"), "abc");
  EXPECT_EQ(ForbiddenWords::RemoveWhitespace("坏\xe3\x80 x"), "坏\xe3\x80x");
}

}  // namespace
}  // namespace verdelle
