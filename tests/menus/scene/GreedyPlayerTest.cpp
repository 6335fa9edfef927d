// A new game played for an hour of game time by a greedy player who uses the
// plant list as a player would (the handlers its buttons run): grow seeds at
// once, place them, buy every kind it can, level the cheapest plant while it
// can pay, buy floors when the shelves are full, collect every level-up. The
// state must come back whole after a restart. It prints what it reached so
// the pace of the authored level requirements can be judged.
#include <cstdio>
#include <cstdlib>

#include "economy/scene/LevelUpPopup.h"
#include "events/SeasonalEvent.h"
#include "economy/scene/TopBar.h"
#include "garden/scene/Floor.h"
#include "garden/scene/FloorPlace.h"
#include "menus/scene/PlantListSceneFixture.h"
#include "core/StringExtension.h"
#include "events/scene/TipPopup.h"
#include "platform/qt/AppLifecycle.h"

namespace verdelle {
namespace {

constexpr float kFrame = 0.25f;  // a coarse frame: every rule here is timed in seconds

struct Reached {
  int32_t level = 0;
  double oxygen = 0;
  int kinds = 0;
  int copies = 0;
  int32_t floors = 0;
  int levels = 0;  // sum of all plants' levels
  int bought = 0, levelled = 0, accelerated = 0, floorsBought = 0, levelUps = 0;
};

class GreedyPlayerTest : public PlantListSceneTest {
 protected:
  static Reached Measure() {
    Reached r;
    r.level = data().level;
    r.oxygen = island().bubbles;
    r.floors = world().floors;
    for (const auto& [kind, list] : *world().plants) {
      if (!list || list->empty()) continue;
      ++r.kinds;
      for (const auto& p : *list) {
        if (!p) continue;
        ++r.copies;
        r.levels += p->level;
      }
    }
    return r;
  }

  FloorPlace* FreePlace() {
    for (Floor* f : base().floors) {
      if (f->isLocked) continue;
      for (FloorPlace* p : f->places)
        if (!p->item) return p;
    }
    return nullptr;
  }

  // One turn of the player.
  void Turn(Reached& r) {
    if (data().levelValue >= data().levelValueMax && TopBar::Instance()) {
      TopBar::Instance()->LevelUp();
      if (LevelUpPopup* popup = LevelUpPopup::Instance()) popup->Collect();
      ++r.levelUps;
    }
    for (PlantButton* row : plants().rows()) {
      row->row().UpdateButton();
      const UpgradeButtonState s = row->row().state;
      if (s == UpgradeButtonState::AccelerateAvailable && row->row().data && row->row().data->plant) {
        row->Upgrade();
        ++r.accelerated;
      }
    }
    // Seeds bought or taken: hand them over and put them on the first free place.
    // The player reads the buttons; the rules behind them say what they show.
    for (PlantButton* row : plants().rows()) {
      row->row().UpdateButton();
      if (row->row().state != UpgradeButtonState::PlantFree) continue;
      FloorPlace* place = FreePlace();
      if (!place) break;
      row->Upgrade();
      base().PlaceOn(*place);
    }
    // New kinds first: they raise production the most.
    for (PlantButton* row : plants().rows()) {
      row->row().UpdateButton();
      if (row->row().state != UpgradeButtonState::PlantBuyAvailable || !FreePlace()) continue;
      row->Upgrade();
      ++r.bought;
      if (FloorPlace* place = FreePlace()) base().PlaceOn(*place);
    }
    // A floor when the shelves are full.
    const int sale = base().column().ForSaleIndex();
    if (!FreePlace() && sale >= 0 && base().column().CheckBuy(data()) == FloorColumn::BuyOutcome::Bought) {
      base().floors[static_cast<size_t>(sale)]->Unlock();
      ++r.floorsBought;
    }
    // Then the cheapest level, again and again while it can be paid.
    for (int n = 0; n < 50; ++n) {
      PlantButton* cheapest = nullptr;
      for (PlantButton* row : plants().rows()) {
        row->row().UpdateButton();
        if (row->row().state != UpgradeButtonState::UpgradeAvailable) continue;
        if (!cheapest || row->row().price < cheapest->row().price) cheapest = row;
      }
      if (!cheapest) break;
      cheapest->Upgrade();
      ++r.levelled;
    }
    if (TipPopup* tip = TipPopup::Instance()) tip->HideImmediately();
  }
};

TEST_F(GreedyPlayerTest, AnHourOfPlayAndARestart) {
  Reached r;
  // Nobody watches the hour: the window is not painted while it runs.
  H().view().hide();
  // GREEDY_SECONDS plays longer or shorter, to judge the pace of other stretches.
  const double seconds = std::getenv("GREEDY_SECONDS") ? std::atof(std::getenv("GREEDY_SECONDS")) : 3600;
  const int frames = static_cast<int>(seconds / kFrame);
  for (int f = 0; f < frames; ++f) {
    H().Step(1, kFrame);
    if (f % 4 == 0) Turn(r);
    if (f % static_cast<int>(600 / kFrame) == 0) {
      const Reached m = Measure();
      std::printf("[greedy] %5.0f s: level %d, oxygen %s, kinds %d, plants %d, floors %d\n", f * kFrame, m.level,
                  StringExtension::ToCurrency(m.oxygen).c_str(), m.kinds, m.copies, m.floors);
    }
  }
  H().view().show();
  const Reached end = Measure();
  std::printf(
      "[greedy] after %.0f s: level %d, oxygen %s, kinds %d, plants %d (levels %d), floors %d; bought %d kinds, "
      "%d levels, %d seeds grown at once, %d floors, %d level-ups\n",
      seconds, end.level, StringExtension::ToCurrency(end.oxygen).c_str(), end.kinds, end.copies, end.levels, end.floors,
      r.bought, r.levelled, r.accelerated, r.floorsBought, r.levelUps);
  // The game moved on: several kinds, levels bought, the player's level rose.
  EXPECT_GT(end.level, 5);
  EXPECT_GT(end.kinds, 3);
  EXPECT_GT(r.levelled, 100);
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
  const Reached again = Measure();
  EXPECT_EQ(again.level, end.level);
  EXPECT_EQ(again.kinds, end.kinds);
  EXPECT_EQ(again.copies, end.copies);
  EXPECT_EQ(again.levels, end.levels);
  EXPECT_EQ(again.floors, end.floors);
  EXPECT_NEAR(again.oxygen, end.oxygen, std::max(1.0, end.oxygen * 0.01));
  // Every planted record stands on its place again, with a plant on screen.
  for (const auto& [kind, list] : *world().plants)
    for (const auto& p : *list)
      if (p && p->planted && p->floor >= 0) EXPECT_NE(PlantOf(*p), nullptr) << kind;
  // The list reads the same rows back: the world's kinds and the seasonal
  // ones whose event showed during the hour.
  size_t kinds = 0;
  for (const auto& e : SeasonalEvent::kEvents) kinds += SeasonalEvent::appeared(e.kind) ? 1 : 0;
  for (const auto& k : PlantInfoManager::Instance().world0) kinds += PlantRow::IsSeasonal(k->type) ? 0 : 1;
  EXPECT_EQ(plants().rows().size(), kinds);
}

}  // namespace
}  // namespace verdelle
