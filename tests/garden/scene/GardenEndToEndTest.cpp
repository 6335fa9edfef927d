// A new game played through the garden: the first seed placed by a tap on a
// marker grows, taps and ticks bring oxygen and progress, the level-up pays,
// and all of it is there after a restart. Also: the garden as rendered.
#include <QImage>
#include <set>

#include "app/Game.h"
#include "core/StringExtension.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/GardenSceneFixture.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {
namespace {

class GardenEndToEndTest : public GardenSceneTest {};

TEST_F(GardenEndToEndTest, ANewGameFromTheFirstSeedToTheFirstLevelAndBack) {
  // The new player's seed, handed to the placing protocol as the plant list does.
  auto seed = FirstRecord();
  ASSERT_EQ(seed->level, 0);
  ASSERT_FALSE(seed->planted);
  base().itemToPlace() = seed;
  base().ShowPlaceHolders();
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("FloorPlace.0.1"));
  ASSERT_NE(PlantOf(*seed), nullptr);
  EXPECT_EQ(PlantOf(*seed)->skinIndex, 0);

  // It grows from seed by its timer (six seconds for the first kind).
  H().StepSeconds(5.5);
  EXPECT_EQ(seed->level, 0);
  H().StepSeconds(1.0);
  ASSERT_EQ(seed->level, 1);
  EXPECT_EQ(PlantOf(*seed)->skinIndex, 1);
  const QString plantName = PlantOf(*seed)->objectName();

  // Ticks and taps.
  H().StepSeconds(3.0);
  EXPECT_GE(island().bubbles, 4);  // at least two ticks of 1 x 2
  const double beforeTaps = island().bubbles;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(H().Tap(plantName));
    H().Step();
  }
  EXPECT_GE(island().bubbles, beforeTaps + 10);
  EXPECT_EQ(data().levelValue >= island().bubbles, true);  // progress grows with every yield
  H().Step();
  EXPECT_EQ(H().Label("BubbleBar.Label").toStdString(), StringExtension::ToCurrency(island().bubbles));

  // Tap on until the level-up button shows at 500.
  int taps = 0;
  while (data().levelValue < 498 && taps < 400) {
    ASSERT_TRUE(H().Tap(plantName));
    H().Step();
    ++taps;
    if (data().levelValue < 500) {
      EXPECT_FALSE(H().IsShown("TopBar.LevelUp"));
    }
  }
  while (data().levelValue < 500) {
    H().Tap(plantName);
    H().Step();
  }
  H().Step();
  EXPECT_TRUE(H().IsShown("TopBar.LevelUp"));

  // The level-up pays a thousand.
  ASSERT_TRUE(H().Tap("TopBar.LevelUp"));
  EXPECT_EQ(data().level, 2);
  H().StepSeconds(0.6);
  const double beforeReward = island().bubbles;
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collect"));
  EXPECT_EQ(island().bubbles, beforeReward + 1000);
  const double bubbles = island().bubbles;

  // Quit, start again from what was saved.
  H().game().lifecycle().Quit();
  const auto stored = H().StoreContents();
  const DateTime now = H().device.clock.UtcNow();
  h.reset();
  GameHarness::Options o;
  o.store = stored;
  o.utcNow = now;
  h = std::make_unique<GameHarness>(o);
  H().Step(3);
  EXPECT_EQ(data().level, 2);
  EXPECT_NEAR(island().bubbles, bubbles, 10);  // a tick or two of the last frames
  const auto again = FirstRecord();
  EXPECT_TRUE(again->planted);
  EXPECT_EQ(again->level, 1);
  EXPECT_EQ(again->floor, 0);
  EXPECT_EQ(again->place, 1);
  ASSERT_NE(PlantOf(*again), nullptr);
  EXPECT_EQ(base().PlaceAt(0, 1)->item, PlantOf(*again));
  EXPECT_EQ(PlantOf(*again)->skinIndex, 1);
}

TEST_F(GardenEndToEndTest, ASeedPlacedBeforeARestartGrowsOnceAfterIt) {
  auto seed = FirstRecord();
  base().itemToPlace() = seed;
  base().ShowPlaceHolders();
  ASSERT_TRUE(H().Tap("FloorPlace.1.1"));
  H().StepSeconds(2.0);
  H().game().lifecycle().Quit();
  const auto stored = H().StoreContents();
  const DateTime now = H().device.clock.UtcNow();
  h.reset();
  GameHarness::Options o;
  o.store = stored;
  o.utcNow = now + TimeSpan::FromSeconds(1);
  h = std::make_unique<GameHarness>(o);
  H().Step(3);
  auto again = FirstRecord();
  ASSERT_EQ(again->level, 0);
  ASSERT_NE(PlantOf(*again), nullptr);
  H().StepSeconds(4.0);
  EXPECT_EQ(again->level, 1);
  H().StepSeconds(10.0);
  EXPECT_EQ(again->level, 1);
}

TEST_F(GardenEndToEndTest, TheRenderedGardenIsAFullPicture) {
  PutPlant(0, 12, 0, 1);
  PutPlant(1, 25, 1, 2);
  H().StepSeconds(1.5);
  const QImage shot = H().Screenshot();
  ASSERT_EQ(shot.size(), QSize(540, 960));
  if (const char* dir = std::getenv("VERDELLE_SCREENSHOT_DIR")) H().SaveScreenshot(QString(dir) + "/garden-test.png");
  std::set<QRgb> colours;
  int letterbox = 0;
  const QRgb bar = Palette::Color(Palette::kLetterbox).rgb();
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) {
      const QRgb c = shot.pixel(x, y) | 0xFF000000u;
      colours.insert(c & 0xFFF8F8F8u);
      if (c == bar) ++letterbox;
    }
  EXPECT_GT(colours.size(), 300u);
  EXPECT_EQ(letterbox, 0);
  // The top bar is green; the wall is light.
  const QColor top = shot.pixelColor(270, 8);
  EXPECT_GT(top.green(), top.red());
  for (const char* name : {"Background.0", "TopBar", "BubbleBar", "Floor.0", "Floor.2", "Plant.0.0", "Plant.1.0"})
    EXPECT_TRUE(H().IsShown(name)) << name;
}

}  // namespace
}  // namespace verdelle
