// The row order of the plant list.
#include "menus/PlantListRows.h"

#include "core/Main.h"
#include "menus/PlantRow.h"
#include "platform/Device.h"

namespace verdelle {

// Builds the ordered list of plant kinds for one world from the stored event and daily-reward
// progress. FromStore() takes a snapshot of that progress, and Kinds() combines it with the plants
// the world already holds. Seasonal kinds go first, then the world's own kinds filtered through
// DailyKindEarned(). Nothing is written to the store or the game data.
PlantListProgress PlantListProgress::FromStore() {
  const KeyValueStore& store = Device::store();
  PlantListProgress p;
  p.dailyDay = store.GetInt("DailyRewards-day", 1);
  p.dailyLoop = store.GetInt("DailyRewards-loop", 0);
  // The flags count as set only when they hold exactly 1.
  p.valentineAppeared = store.GetInt("valentine_popup_appeared", 0) == 1;
  p.halloweenAppeared = store.GetInt("halloween_popup_appeared", 0) == 1;
  p.christmasAppeared = store.GetInt("christmas_popup_appeared", 0) == 1;
  p.appearedInWorld = store.GetInt("valentine_popup_appearedInWorld", 0);
  return p;
}

bool PlantListRows::DailyKindEarned(PlantType type, const PlantListProgress& progress) {
  int32_t after = 0;
  switch (type) {
    case PlantType::SilverDollarPlant: after = 4; break;
    case PlantType::MothOrchid: after = 9; break;
    case PlantType::JellyBeanPlant: after = 14; break;
    case PlantType::VandaOrchid: after = 19; break;
    case PlantType::CherryBlossomBonsai: after = 24; break;
    default: return true;
  }
  // Any finished loop earns all daily kinds. In the first loop the day must have passed the
  // threshold: MothOrchid has 9, so day 9 gives false and day 10 gives true.
  return progress.dailyLoop != 0 || progress.dailyDay > after;
}

std::vector<const PlantInfo*> PlantListRows::Kinds(const PlantInfoList& worldKinds, const PlantListProgress& progress,
                                                   int32_t worldIndex) {
  std::vector<const PlantInfo*> kinds;
  const struct {
    bool appeared;
    PlantType type;
  } seasonal[] = {{progress.valentineAppeared, PlantType::SweetheartHoya},
                  {progress.halloweenAppeared, PlantType::JackBeLittle},
                  {progress.christmasAppeared, PlantType::ChristmasTree}};
  const GameData_World* world = Main::data ? Main::data->World(worldIndex) : nullptr;
  for (const auto& s : seasonal) {
    const PlantInfo* special = PlantInfoManager::GetSpecialPlantInfo(s.type);
    if (!special) continue;
    // The events share one world key; a plant accepted in another world stays levellable there.
    const auto* records = world && world->plants ? world->plants->get(special->index) : nullptr;
    const bool owned = records && *records && !(*records)->empty();
    // With appearedInWorld 1, a kind not owned is offered in world 1 alone, while an owned one
    // stays listed in world 0 even if its flag is unset.
    if (!owned && (!s.appeared || progress.appearedInWorld != worldIndex)) continue;
    // Once taken, the world holds its own entry with the world's rank.
    if (const PlantInfo* kind = PlantInfoManager::GetPlantInfo(s.type, worldIndex)) kinds.push_back(kind);
  }
  for (const auto& kind : worldKinds) {
    // Seasonal kinds were handled by the loop above; without this test a taken one would be listed
    // twice.
    if (!kind || PlantRow::IsSeasonal(kind->type) || !DailyKindEarned(kind->type, progress)) continue;
    // The result holds plain pointers into worldKinds, so it must not outlive those entries.
    kinds.push_back(kind.get());
  }
  return kinds;
}

}  // namespace verdelle
