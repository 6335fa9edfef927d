// A new game played for an hour of game time by the simulator's greedy
// player, whose hands here are the scene's own buttons: the plant list's
// rows, the shelves' places and padlocks, the level-up button and popup. The
// state must come back whole after a restart, and the simulator, playing the
// same player on the rules alone, must reach the same figures at every
// step. It prints what it reached so the pace of the authored level
// requirements can be judged.
#include <cstdio>
#include <cstdlib>

#include "core/StringExtension.h"
#include "events/SeasonalEvent.h"
#include "menus/scene/PlantListSceneFixture.h"
#include "menus/scene/ScenePlayerHands.h"
#include "platform/qt/AppLifecycle.h"
#include "players/PlaySession.h"
#include "players/Simulation.h"

namespace verdelle {
namespace {

constexpr float kFrame = PlaySession::kFrame;
constexpr int kTurnFrames = 4;  // a turn every second
constexpr int kPrintFrames = static_cast<int>(600 / kFrame);

void Print(const ProgressRow& m) {
  std::printf("[greedy] %5.0f s: level %d, oxygen %s, kinds %d, plants %d, floors %d\n", m.seconds, m.level,
              StringExtension::ToCurrency(m.oxygen).c_str(), m.kinds, m.plants, m.floors);
}

}  // namespace

// Read in a failure message.
void PrintTo(const ProgressRow& r, std::ostream* os) {
  *os << "{" << r.seconds << " s: level " << r.level << ", oxygen " << r.oxygen << ", crystals " << r.crystals
      << ", kinds " << r.kinds << ", plants " << r.plants << ", levels " << r.levels << ", floors " << r.floors
      << ", worlds " << r.worlds << ", per second " << r.perSecond << "}";
}

namespace {

class GreedyPlayerTest : public PlantListSceneTest {
 protected:
  static ProgressRow Measure(double seconds) { return ProgressRow::Of(data(), seconds); }
};

TEST_F(GreedyPlayerTest, AnHourOfPlayAndARestart) {
  const Player greedy = Player::Greedy();
  ScenePlayerHands hands;
  PlayerCounts counts;
  std::vector<ProgressRow> rows;
  // Nobody watches the hour: the window is not painted while it runs.
  H().view().hide();
  // GREEDY_SECONDS plays longer or shorter, to judge the pace of other stretches.
  const double seconds = std::getenv("GREEDY_SECONDS") ? std::atof(std::getenv("GREEDY_SECONDS")) : 3600;
  const int frames = static_cast<int>(seconds / kFrame);
  for (int f = 0; f < frames; ++f) {
    H().Step(1, kFrame);
    if (f % kTurnFrames == 0) greedy.Turn(hands, counts);
    // The figures after every frame, for the simulator to match.
    rows.push_back(Measure(f * kFrame));
    if (f % kPrintFrames == 0) Print(rows.back());
  }
  H().view().show();
  const ProgressRow end = Measure(seconds);
  rows.push_back(end);
  std::printf(
      "[greedy] after %.0f s: level %d, oxygen %s, kinds %d, plants %d (levels %d), floors %d; bought %d kinds, "
      "%d levels, %d seeds grown at once, %d floors, %d level-ups\n",
      seconds, end.level, StringExtension::ToCurrency(end.oxygen).c_str(), end.kinds, end.plants, end.levels,
      end.floors, counts.bought, counts.levelled, counts.accelerated, counts.floorsBought, counts.levelUps);
  // The game moved on: several kinds, levels bought, the player's level rose.
  EXPECT_GT(end.level, 5);
  EXPECT_GT(end.kinds, 3);
  EXPECT_GT(counts.levelled, 100);
  EXPECT_GE(island().bubbles, 0);

  // Quit and start again from what was saved.
  H().game().lifecycle().Quit();
  const auto stored = H().StoreContents();
  const DateTime now = H().device.clock.UtcNow();
  h.reset();
  GameHarness::Options o;
  o.store = stored;
  o.utcNow = now;
  h = std::make_unique<GameHarness>(o);
  H().Step(3);
  const ProgressRow again = Measure(seconds);
  EXPECT_EQ(again.level, end.level);
  EXPECT_EQ(again.kinds, end.kinds);
  EXPECT_EQ(again.plants, end.plants);
  EXPECT_EQ(again.levels, end.levels);
  EXPECT_EQ(again.floors, end.floors);
  EXPECT_NEAR(again.oxygen, end.oxygen, std::max(1.0, end.oxygen * 0.01));
  // Every planted record stands on its place again, with a plant on screen.
  for (const auto& [kind, list] : *world().plants) {
    for (const auto& p : *list) {
      if (p && p->planted && p->floor >= 0) {
        EXPECT_NE(PlantOf(*p), nullptr) << kind;
      }
    }
  }
  // The list reads the same rows back: the world's kinds and the seasonal
  // ones whose event showed during the hour.
  size_t kinds = 0;
  for (const auto& e : SeasonalEvent::kEvents) kinds += SeasonalEvent::appeared(e.kind) ? 1 : 0;
  for (const auto& k : PlantInfoManager::Instance().world0) kinds += PlantRow::IsSeasonal(k->type) ? 0 : 1;
  EXPECT_EQ(plants().rows().size(), kinds);
  h.reset();

  // The simulator plays the same hour on the rules alone, from the same
  // start as the scene's: the same seed, the fixture's first frames, the same
  // configuration.
  Simulation sim({});
  for (int i = 0; i < 3; ++i) sim.Step(1.0f / 60.0f);
  config().FTUE_Enable = false;
  sim.Step(1.0f / 60.0f);
  PlaySession session(sim, Player::Greedy());
  std::vector<ProgressRow> simulated;
  for (int f = 0; f < frames; ++f) {
    session.Frame();
    simulated.push_back(ProgressRow::Of(*Main::data, f * kFrame));
  }
  simulated.push_back(ProgressRow::Of(*Main::data, seconds));
  ASSERT_EQ(simulated.size(), rows.size());
  // The first difference says where the two part; later ones follow from it.
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(simulated[i], rows[i]) << "at " << rows[i].seconds << " s";
  }
  const PlayerCounts& c = session.counts();
  EXPECT_EQ(c.bought, counts.bought);
  EXPECT_EQ(c.levelled, counts.levelled);
  EXPECT_EQ(c.accelerated, counts.accelerated);
  EXPECT_EQ(c.floorsBought, counts.floorsBought);
  EXPECT_EQ(c.levelUps, counts.levelUps);
}

}  // namespace
}  // namespace verdelle
