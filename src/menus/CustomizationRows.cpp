// Rules of the customisation rows.
#include "menus/CustomizationRows.h"

#include <algorithm>

#include "core/GameData.h"

namespace verdelle {

// Works out which row, swatch or plant the panel marks from stored values that may be out of
// range. List entries count from 0 and fall back to 0, colour swatches count from 1 and fall back
// to 1.
int32_t CustomizationRows::Shown(int32_t stored, int32_t count) { return stored >= 0 && stored < count ? stored : 0; }

CustomizationRows::Look CustomizationRows::RowLook(int32_t row, int32_t stored, int32_t count,
                                                   const std::optional<std::vector<int32_t>>& owned) {
  // Being current outranks ownership, so this row needs no entry in the owned list.
  if (row == Shown(stored, count)) return Look::Current;
  const bool has = owned && std::find(owned->begin(), owned->end(), row) != owned->end();
  return has ? Look::Owned : Look::NotOwned;
}

int32_t CustomizationRows::ColorSwatch(int32_t planterColor, int32_t paletteSize) {
  return planterColor >= 1 && planterColor <= paletteSize ? planterColor : 1;
}

std::shared_ptr<PlantData> CustomizationRows::PlanterPlant(const GameData_World& world) {
  std::shared_ptr<PlantData> chosen;
  if (!world.plants) return chosen;
  for (const auto& [kind, list] : *world.plants) {
    if (!list) continue;
    for (const auto& record : *list) {
      if (record && record->planted && record->floor >= 0) {
        chosen = record;
        // This ends the search within one kind only; a later kind with a placed copy still
        // replaces the choice.
        break;
      }
    }
  }
  return chosen;
}

}  // namespace verdelle
