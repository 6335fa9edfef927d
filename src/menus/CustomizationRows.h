// What the customisation panel's rows show: which background, shelf style,
// colour or pattern is current, how a row is coloured, which tabs are offered
// and which plant the planters section dresses first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace verdelle {

struct GameData_World;
struct PlantData;

class CustomizationRows {
 public:
  enum class Look { Current, Owned, NotOwned };

  // The entry drawn for a stored index: entry 0 when the list has no such entry.
  static int32_t Shown(int32_t stored, int32_t count);
  // Row `row` of a list of `count` whose stored choice is `stored`.
  static Look RowLook(int32_t row, int32_t stored, int32_t count, const std::optional<std::vector<int32_t>>& owned);
  // Backgrounds, shelves and planters need the level; the archive is always there.
  static bool StyleTabsShown(int32_t level, int32_t unlockLevel) { return level >= unlockLevel; }
  // The 1-based colour swatch marked as a plant's current colour (entry 0 of
  // the palette, swatch 1, for a colour outside it).
  static int32_t ColorSwatch(int32_t planterColor, int32_t paletteSize);
  static int32_t PatternSwatch(int32_t pattern, int32_t patternCount) { return Shown(pattern, patternCount); }
  // The first placed copy of each kind in map order; the last kind's wins.
  static std::shared_ptr<PlantData> PlanterPlant(const GameData_World& world);
};

}  // namespace verdelle
