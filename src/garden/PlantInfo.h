// One plant kind of the catalogue: identity, unlock level and how it looks.
#pragma once

#include <cstdint>
#include <string>

#include "garden/PlantArtRecipe.h"
#include "garden/PlantType.h"

namespace verdelle {

// The art itself (thumbnail, the four layers per growth stage, the scene
// template) is drawn from `art` by the scene, so no sprite is stored here.
class PlantInfo {
 public:
  PlantType type = PlantType::AfricanMilkTree;
  std::string title;
  int32_t index = 0;  // key of the kind inside a world
  int32_t listIndex = 0;
  int32_t valueIndex = 0;  // economic rank; rewritten from the list position
  bool hanging = false;
  int32_t levelRequired = 1;
  uint32_t originColor = 0xFFFFFFFF;  // ARGB, the palette entry of originColorIndex
  int32_t originColorIndex = 1;       // 1-based into the planter palette
  PlantArtRecipe art;
};

}  // namespace verdelle
