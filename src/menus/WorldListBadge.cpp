// The world-map button's visibility and marker.
#include "menus/WorldListBadge.h"

#include "core/GameData.h"
#include "garden/PlantInfoManager.h"
#include "garden/WorldEntry.h"

namespace verdelle {

// Works out the map button's visibility and marker from level, owned worlds and balance. The
// caller keeps wasHidden and linesAvailable between calls and passes them back in. An unset result
// means the marker stays as it is, whereas Show(false, ...) clears it.
WorldListBadge::LevelCheck WorldListBadge::CheckLevelUp(const GameData& data, bool mapOn, bool ftue, bool& wasHidden) {
  LevelCheck r;
  if (!mapOn) return r;
  if (data.level >= kAppearLevel) {
    r.shown = true;
    // The marker lights only on the first check after the button was hidden; clearing wasHidden
    // next makes a later check pass false.
    r.markers = Markers::Show(wasHidden, ftue);
    wasHidden = false;
  } else {
    wasHidden = true;
  }
  bool lines = false;
  // With more than one world owned, this result replaces the marker chosen above, even below the
  // appearing level.
  if (auto m = CheckLinesAvailable(data, ftue, lines)) r.markers = m;
  return r;
}

bool WorldListBadge::LinesAvailable(const GameData& data) {
  for (int32_t w = 0; w < WorldEntry::kWorldCount; ++w)
    if (w != data.world && WorldEntry::Owned(data, w) && PlantInfoManager::HasLinesAvailable(w)) return true;
  return false;
}

std::optional<WorldListBadge::Markers> WorldListBadge::CheckLinesAvailable(const GameData& data, bool ftue,
                                                                           bool& linesAvailable) {
  if (WorldEntry::OwnedCount(data) <= 1) return std::nullopt;
  linesAvailable = LinesAvailable(data);
  return Markers::Show(linesAvailable, ftue);
}

std::optional<WorldListBadge::Markers> WorldListBadge::Check(const GameData& data, bool ftue, bool linesAvailable) {
  const double oxygen = data.currentIsland ? data.currentIsland->bubbles : 0.0;
  const int32_t owned = WorldEntry::OwnedCount(data);
  // linesAvailable is joined to the price test so that this check does not clear a marker lit for
  // another world's kinds.
  if (data.world == 0 && owned == 1 && data.level >= WorldEntry::kLevel1)
    return Markers::Show(linesAvailable || WorldEntry::kPrice1 <= oxygen, ftue);
  if (data.world != 2 && owned <= 2 && data.level >= WorldEntry::kLevel2)
    return Markers::Show(linesAvailable || WorldEntry::kPrice2 <= oxygen, ftue);
  return std::nullopt;
}

}  // namespace verdelle
