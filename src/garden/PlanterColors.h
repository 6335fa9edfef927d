// Which palette colour a planter shows, and the colour its pattern is drawn in.
#pragma once

#include <cstdint>
#include <vector>

#include "garden/ColorRgba.h"

namespace verdelle {

struct PlantData;

class PlanterColors {
 public:
  // Palette entries whose pattern is a darker shade rather than a highlight.
  static constexpr int32_t kShadedEntryA = 3;
  static constexpr int32_t kShadedEntryB = 13;

  // The 0-based palette entry of the record's planter. A colour not chosen yet
  // (planterColor <= 0) is chosen and stored: later copies (plantNumber != 0)
  // get one of entries 0-3 from a generator seeded with index + plantNumber,
  // so the same copy has the same colour on every start; the first copy gets
  // entry 1 with customisation on, else the kind's authored colour
  // (`originColorIndex`, 1-based). A stored colour outside the palette is drawn
  // as entry 0 and left as it is.
  static int32_t Resolve(PlantData& record, int32_t originColorIndex, bool customizationEnable, int32_t paletteSize);
  // The colour of entry `oneBased` - 1 of the palette, entry 0 when out of range.
  static int32_t EntryFor(int32_t oneBased, int32_t paletteSize);

  // The seeded choice of a later copy: 0-3.
  static int32_t SeededEntry(int32_t index, int32_t plantNumber);

  // The pattern colour over planter colour `c`; `palette` holds ARGB entries.
  static ColorRgba OverlayColor(const ColorRgba& c, const std::vector<uint32_t>& palette);
};

}  // namespace verdelle
