// Record operations shared by every part of the game: ad counters, world and
// island lookups, decoration and plant records of a world.
#include "core/GameData.h"

#include "core/Format.h"
#include "core/Main.h"
#include "core/SceneViews.h"
#include "platform/Device.h"

namespace verdelle {

GameData_World::GameData_World() : OOWTimestamp(Device::clock().UtcNow()) {}

bool GameData_World::HasPower(int32_t index) const {
  // False for an unknown index, for an entry that is present but null, and for a record with a
  // negative floor; floor 0 already counts.
  if (!decorations) return false;
  const auto* d = decorations->get(index);
  return d && *d && (*d)->floor >= 0;
}

void GameData_World::AddDecorationData(std::shared_ptr<DecorationData> data) {
  if (!data) return;
  if (!decorations) decorations.emplace();
  const int32_t key = data->index;  // read before `data` is moved into the map
  // The first record of an index wins: a second one is dropped and raises no event.
  if (decorations->contains(key)) return;
  decorations->set(key, std::move(data));
  onDecorationAdded.Raise();
}

void GameData_World::RemoveDecorationData(const DecorationData& data) {
  if (!decorations) return;
  const int32_t key = data.index;  // `data` may be the entry itself
  auto* entry = decorations->get(key);
  if (!entry) return;
  if (*entry && (*entry)->decoration) {
    // The link is cleared before the view is told to leave, so code reached from RemoveFromScene
    // no longer finds the view through this record.
    DecorationView* view = (*entry)->decoration;
    (*entry)->decoration = nullptr;
    view->RemoveFromScene();
  }
  decorations->erase(key);
}

void GameData_World::AddPlantData(std::shared_ptr<PlantData> data) {
  if (!data) return;
  if (!plants) plants.emplace();
  // Unlike decorations, plants of one index pile up in a list; a missing or null list is created
  // before the push.
  auto& list = (*plants)[data->index];
  if (!list) list.emplace();
  list->push_back(std::move(data));
}

std::shared_ptr<GameData_Booster> GameData_Island::GetBooster(BoosterType type) const {
  // The current island takes precedence over the object the call was made on, which serves only
  // while no current island is set.
  const GameData_Island* island = Main::data && Main::data->currentIsland ? Main::data->currentIsland : this;
  switch (type) {
    case BoosterType::ReloadBoosters: return island->reloadBoosters;
    case BoosterType::Fertilizer: return island->fertilizer;
    case BoosterType::Watering: return island->watering;
    case BoosterType::Repellant: return island->repellant;
    case BoosterType::OfflineEarnings: return island->offlineEarnings;
  }
  return nullptr;
}

bool GameData_AdCount::Got() {
  // The count is not reset here: with countNeed 2, three calls return false, true, true.
  ++gotCount;
  return gotCount >= countNeed;
}

std::string GameData_AdCount::countString() const { return Format("{0}/{1}", gotCount, countNeed); }

bool GameData_AdCountDaily::CanGetToday() {
  const DateTime today = Device::clock().Now().Date();
  // A date ahead of today, as after the clock was set back, blocks the counter until that day
  // comes.
  if (gotDate > today) return false;
  if (gotDate < today) {
    // A new day also discards ads counted towards an unfinished reward, so merely asking can
    // change the record.
    gotCount = 0;
    gotCountToday = 0;
    gotDate = today;
    return true;
  }
  return gotCountToday < countPerDay;
}

bool GameData_AdCountDaily::Got() {
  // Asking first also performs the day change before anything is counted. With countNeed 2 and
  // countPerDay 2, five calls in one day return false, true, false, true, false; the last is
  // refused uncounted.
  if (!CanGetToday()) return false;
  ++gotCount;
  if (gotCount < countNeed) return false;
  gotCount = 0;
  ++gotCountToday;
  return true;
}

std::string GameData_AdCountDaily::countString() const { return Format("{0}/{1}", gotCount, countNeed); }

std::shared_ptr<GameData_AdCount> GameData::GetAdCount(const std::string& key, int32_t countNeed) {
  if (!adCounts) adCounts.emplace();
  auto& entry = (*adCounts)[key];
  // The limits passed in apply only to a newly made entry; one already in the map keeps its own.
  if (!entry) {
    entry = std::make_shared<GameData_AdCount>();
    entry->countNeed = countNeed;
  }
  return entry;
}

std::shared_ptr<GameData_AdCountDaily> GameData::GetAdCountDaily(const std::string& key, int32_t countNeed,
                                                                 int32_t countPerDay) {
  if (!dailyAdCounts) dailyAdCounts.emplace();
  auto& entry = (*dailyAdCounts)[key];
  if (!entry) {
    entry = std::make_shared<GameData_AdCountDaily>();
    entry->countNeed = countNeed;
    entry->countPerDay = countPerDay;
  }
  return entry;
}

GameData_World* GameData::World(int32_t number) const {
  if (!worlds) return nullptr;
  const auto* w = worlds->get(number);
  return w ? w->get() : nullptr;
}

GameData_Island* GameData::Island(int32_t number) const {
  if (!islands) return nullptr;
  const auto* i = islands->get(number);
  return i ? i->get() : nullptr;
}

}  // namespace verdelle
