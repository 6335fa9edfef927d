// The seasonal events' flags and their grant.
#include "events/SeasonalEvent.h"

#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "garden/PlantLevels.h"
#include "platform/Device.h"
#include "services/ZarnJsonData_Defaults.h"

namespace verdelle {

// The kind's numeric value is the index, so the rows of kEvents must stay in the order of the
// enum.
const SeasonalEvent::Table& SeasonalEvent::Of(Kind kind) { return kEvents[static_cast<size_t>(kind)]; }

bool SeasonalEvent::appeared(Kind kind) { return Device::store().GetInt(Of(kind).appearedKey, 0) == 1; }

int32_t SeasonalEvent::appearedInWorld() { return Device::store().GetInt(kAppearedInWorldKey, 0); }

bool SeasonalEvent::SwitchedOn(Kind kind, const ZarnJsonData_Defaults& d) {
  switch (kind) {
    case Kind::Valentine: return d.Valentine_Event;
    case Kind::Christmas: return d.Christmas_Event;
    case Kind::Halloween: return d.Halloween_Event;
  }
  // Reached only by a value outside the enum; a new kind needs its own case above.
  return false;
}

void SeasonalEvent::RecordAppearance(Kind kind, int32_t world) {
  Device::store().SetInt(Of(kind).appearedKey, 1);
  Device::store().SetInt(kAppearedInWorldKey, world);
}

std::shared_ptr<PlantData> SeasonalEvent::Grant(Kind kind, GameData& data, int32_t world) {
  // Both the saved world and the catalogue's plant are looked up before anything changes, so a
  // failed grant returns null and leaves no half-made record.
  GameData_World* saved = data.World(world);
  const PlantInfo* special = PlantInfoManager::GetSpecialPlantInfo(Of(kind).plant);
  if (!saved || !special) return nullptr;
  // Comes before the GetPlantInfo call below, which looks the kind up in this same world's list.
  PlantInfoManager::InsertPlantInfoValue(*special, world);
  auto record = std::make_shared<PlantData>();
  // The index ties the record to its kind; the lookup below uses the same number.
  record->index = special->index;
  saved->AddPlantData(record);
  // The world's own entry carries the world's rank.
  PlantLevels::SetInfo(*record, PlantInfoManager::GetPlantInfo(special->index, world));
  return record;
}

}  // namespace verdelle
