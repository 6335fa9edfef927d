// Two owned worlds played through restarts: entering world 1 from the map,
// quitting there, collecting world 1's away earnings after hours away, going
// back to world 0 by the map and collecting what it earned since it was left.
#include "app/Game.h"
#include "economy/AwayEarnings.h"
#include "economy/Earnings.h"
#include "economy/scene/OfflineEarnings.h"
#include "garden/PlantLevels.h"
#include "garden/scene/GardenSceneFixture.h"
#include "menus/scene/List.h"
#include "menus/scene/MapScreen.h"
#include "platform/qt/AppLifecycle.h"

namespace verdelle {
namespace {

class WorldsEndToEndTest : public GardenSceneTest {
 protected:
  static OfflineEarnings& away() { return *OfflineEarnings::Instance(); }
  DateTime Now() { return H().device.clock.UtcNow(); }
  static void Plant(GameData_World& world, int w, int32_t kind, int32_t level, int32_t floor, int32_t place) {
    auto p = std::make_shared<PlantData>();
    p->index = kind;
    p->level = level;
    p->floor = floor;
    p->place = place;
    p->planted = true;
    PlantLevels::SetInfo(*p, PlantInfoManager::GetPlantInfo(kind, w));
    world.AddPlantData(p);
  }
  void Restart(TimeSpan later) {
    H().game().lifecycle().Quit();
    const auto stored = H().StoreContents();
    const DateTime now = Now();
    h.reset();
    GameHarness::Options o;
    o.store = stored;
    o.utcNow = now + later;
    h = std::make_unique<GameHarness>(o);
    H().Step(3);
    config().FTUE_Enable = false;
    config().Gardener = false;
    H().Step();
  }
  void Enter(int w) {
    List::Instance()->CheckButtonsAvailable();
    ASSERT_TRUE(H().Tap("List.World"));
    H().Step();
    ASSERT_TRUE(H().Tap(QStringLiteral("Map.World%1").arg(w)));
    H().Step();
    ASSERT_FALSE(MapScreen::isShowing);
    ASSERT_EQ(data().world, w);
  }
  // The share of `seconds` away, as a visit pays it.
  static double Expected(const GameData_World& world, double seconds) {
    return AwayEarnings::Share(Earnings::GetEarningsPerSec(world) * seconds, 1);
  }
};

TEST_F(WorldsEndToEndTest, TwoWorldsThroughTwoRestarts) {
  config().Gardener = false;  // the map's cap of 8 hours
  data().level = 150;
  data().levelValueMax = 1e18;
  Plant(world(), 0, 0, 20, 0, 0);
  Plant(world(), 0, 1, 20, 0, 1);
  base().Reload();
  data().worlds->set(1, std::make_shared<GameData_World>());
  GameData_World& fruit = *data().World(1);
  fruit.shelf = 3;
  Plant(fruit, 1, 95, 10, 0, 0);
  Plant(fruit, 1, 73, 10, 0, 2);
  fruit.OOWTimestamp = Now() - TimeSpan::FromHours(1);

  // World 1 entered from the map: its hour away is offered and taken.
  Enter(1);
  ASSERT_TRUE(away().IsOpen());
  EXPECT_NEAR(away().offer.earnings, Expected(*data().World(1), 3600), 2);
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collect"));
  const DateTime world0Left = data().World(0)->OOWTimestamp;
  EXPECT_GT(world0Left, Now() - TimeSpan::FromSeconds(1)) << "world 0 was stamped when the map opened";
  H().StepSeconds(2);

  // Quit in world 1; five hours later the game starts there and offers them.
  Restart(TimeSpan::FromHours(5));
  ASSERT_EQ(data().world, 1);
  ASSERT_EQ(data().currentWorld, data().World(1));
  EXPECT_EQ(base().column().worldNumber(), 1);
  EXPECT_EQ(data().World(1)->plants->size(), 2u);
  H().StepSeconds(0.5);
  ASSERT_TRUE(away().IsOpen()) << "the start-up sequence offers the current world's time away";
  const double fiveHours = Expected(*data().World(1), 5 * 3600);
  EXPECT_NEAR(away().offer.earnings, fiveHours, fiveHours * 0.001);
  double balance = island().bubbles;
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collect"));
  EXPECT_EQ(island().bubbles, balance + away().offer.earnings);
  EXPECT_EQ(data().World(0)->OOWTimestamp, world0Left) << "the world left is untouched meanwhile";

  // Back to world 0 by the map: it earned from the moment it was left.
  H().StepSeconds(5);
  Enter(0);
  ASSERT_TRUE(away().IsOpen());
  const double sinceLeft = (Now() - world0Left).TotalSeconds();
  EXPECT_GT(sinceLeft, 5 * 3600);
  const double v0 = Earnings::GetEarningsPerSec(*data().World(0));
  EXPECT_NEAR(away().offer.earnings, Expected(*data().World(0), sinceLeft), v0 * 0.1);
  balance = island().bubbles;
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collect"));
  EXPECT_EQ(island().bubbles, balance + away().offer.earnings);
  const DateTime world1Left = data().World(1)->OOWTimestamp;
  balance = island().bubbles;

  // The state survives another restart.
  Restart(TimeSpan::FromMinutes(1));
  EXPECT_EQ(data().world, 0);
  EXPECT_EQ(base().column().worldNumber(), 0);
  ASSERT_NE(data().World(1), nullptr);
  EXPECT_EQ(data().World(1)->shelf, 3);
  EXPECT_EQ(data().World(1)->OOWTimestamp, world1Left);
  EXPECT_NEAR(island().bubbles, balance, balance * 0.001);
}

}  // namespace
}  // namespace verdelle
