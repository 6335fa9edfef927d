// Using a multiplier item: start a run, or extend the one still going.
#include "economy/MultiplierItem.h"

#include "core/Main.h"
#include "platform/Device.h"

namespace verdelle {

void MultiplierItem::Activate(const GameData_InventoryItem& item) {
  GameData* data = Main::data.get();
  if (!data) return;
  DateTime* activation = nullptr;
  DateTime* expiration = nullptr;
  TimeSpan duration;
  switch (item.type) {
    case InventoryItemType::Multiplier2_1h:
      activation = &data->multi_2_activation, expiration = &data->multi_2_expiration;
      duration = TimeSpan::FromHours(1);
      break;
    case InventoryItemType::Multiplier2_12h:
      activation = &data->multi_2_activation, expiration = &data->multi_2_expiration;
      duration = TimeSpan::FromHours(12);
      break;
    case InventoryItemType::Multiplier4_7d:
      activation = &data->multi_4_activation, expiration = &data->multi_4_expiration;
      duration = TimeSpan::FromDays(7);
      break;
    case InventoryItemType::Multiplier10_1h:
      activation = &data->multi_10_activation, expiration = &data->multi_10_expiration;
      duration = TimeSpan::FromHours(1);
      break;
    case InventoryItemType::Multiplier10_12h:
      activation = &data->multi_10_activation, expiration = &data->multi_10_expiration;
      duration = TimeSpan::FromHours(12);
      break;
    case InventoryItemType::Multiplier50_1h:
      activation = &data->multi_50_activation, expiration = &data->multi_50_expiration;
      duration = TimeSpan::FromHours(1);
      break;
    default: return;  // time jumps are paid by the time-jump screen; the shop entry does nothing
  }
  const DateTime now = Device::clock().UtcNow();
  if (*expiration < now) {
    *activation = now;
    *expiration = now + duration;
  } else {
    // Still running, or ending exactly now: the run grows and keeps its start.
    *expiration = *expiration + duration;
  }
}

}  // namespace verdelle
