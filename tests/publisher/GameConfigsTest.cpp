// The build switches: the shipped file, partial and damaged files, the
// tester's override in the data folder.
#include "publisher/GameConfigs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/EmbeddedAssets.h"
#include "publisher/GameCtrl.h"
#include "publisher/TextResource.h"
#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;

// Checks how the build switches get from JSON text into GameConfigs, first by parsing strings
// directly and then through GameCtrl with a real data folder. FromJson gives no result for text
// that is not a JSON object, while a bad value inside an object only leaves that key at its
// default. The loading tests write an override before calling Load, which returns the settings
// GameCtrl then holds.
TEST(GameConfigsTest, TheShippedFileTurnsEveryGrantAndShortcutOff) {
  const auto text = EmbeddedAssets::Find("gameconfig.json");
  ASSERT_TRUE(text);
  const auto c = GameConfigs::FromJson(*text);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->initCoin, 0);
  EXPECT_FALSE(c->isPinCe);
  EXPECT_FALSE(c->tool);
  EXPECT_FALSE(c->allUnlock);
  EXPECT_EQ(c->email, "");
}

TEST(GameConfigsTest, AbsentOrMistypedKeysKeepTheirDefaults) {
  struct Case {
    const char* text;
    GameConfigs expected;
  };
  GameConfigs grant;
  grant.initCoin = 1;
  grant.isPinCe = true;
  grant.email = "help@example.org";
  GameConfigs pushes;
  pushes.iconPush = true;
  pushes.videoPush = false;
  // Values are not converted: the string "100" is no number and 1 is no boolean. For initCoin, 1.5
  // is not whole and 4294967296 is 2 to the 32nd, too large for 32 bits, so both keep the default,
  // while a negative whole number is accepted.
  const Case cases[] = {
      {"{}", GameConfigs{}},
      {R"({"initCoin":1,"isPinCe":true,"email":"help@example.org","unknown":[1,2]})", grant},
      {R"({"iconPush":true,"videoPush":false})", pushes},
      {R"({"initCoin":"100","isPinCe":1,"tool":"true","email":5,"videoPush":null})", GameConfigs{}},
      {R"({"initCoin":1.5})", GameConfigs{}},
      {R"({"initCoin":4294967296})", GameConfigs{}},
      {R"({"initCoin":-3})",
       [] {
         GameConfigs g;
         g.initCoin = -3;
         return g;
       }()},
  };
  for (const auto& c : cases) {
    const auto got = GameConfigs::FromJson(c.text);
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(*got, c.expected) << c.text;
  }
  // Valid JSON of another kind, such as a list or null, is refused like broken text; only an
  // object counts, even an empty one.
  for (const char* bad : {"", "[]", "true", "{", "{\"initCoin\":1,}", "null"})
    EXPECT_FALSE(GameConfigs::FromJson(bad)) << bad;
}

TEST(TextResourceTest, OnlyBareNamesAreLookedUp) {
  for (const char* name : {"gameconfig.json", "ForbiddenWords", "a.b"}) EXPECT_TRUE(TextResource::IsValidName(name));
  // A dot inside a name is fine, but a leading "..", a separator of either style or a drive prefix
  // is refused. Load must refuse them too, not just the name check.
  for (const char* name : {"", ".", "..", "../gameconfig.json", "sub/gameconfig.json", "/etc/passwd", "a\\b",
                           "..gameconfig.json", "C:gameconfig.json"}) {
    EXPECT_FALSE(TextResource::IsValidName(name)) << name;
    EXPECT_FALSE(TextResource::Load(name, true)) << name;
  }
}

class LoadGameConfigsTest : public ServicesFixture {
 protected:
  LoadGameConfigsTest() {
    // The process id keeps test processes running side by side out of each other's folders;
    // leftovers under the same id are removed first.
    dir = fs::temp_directory_path() / ("verdelle-gameconfig-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Device::SetDataDir(dir.string());
  }
  ~LoadGameConfigsTest() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // Load reads it.
  void WriteOverride(const std::string& text) { std::ofstream(dir / "gameconfig.json") << text; }
  GameConfigs Load() {
    // The callback must run exactly once and before LoadGameConfigs returns, on failure as well.
    int calls = 0;
    GameCtrl::inst().LoadGameConfigs([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    return GameCtrl::inst().gameConfigs;
  }
  fs::path dir;
};

TEST_F(LoadGameConfigsTest, TheShippedFileIsReadWhenNoOverrideExists) {
  EXPECT_EQ(Load(), *GameConfigs::FromJson(*EmbeddedAssets::Find("gameconfig.json")));
  EXPECT_TRUE(Logged("get gameconfig text: "));
}

TEST_F(LoadGameConfigsTest, AFileInTheDataFolderWins) {
  WriteOverride(R"({"tool":true,"email":"tester@example.org"})");
  const GameConfigs c = Load();
  EXPECT_TRUE(c.tool);
  EXPECT_EQ(c.email, "tester@example.org");
}

TEST_F(LoadGameConfigsTest, ABlankOrBrokenOverrideKeepsTheDefaultsAndStillCallsBack) {
  // An empty file, mere whitespace and broken JSON all end alike: defaults, a logged failure and
  // the one callback that Load counts.
  for (const char* text : {"", "  \n\t", "{not json"}) {
    ResetGlue();
    WriteOverride(text);
    EXPECT_EQ(Load(), GameConfigs{}) << text;
    EXPECT_TRUE(Logged("get gameconfig fail")) << text;
  }
}

}  // namespace
}  // namespace verdelle
