// How a plant kind looks: the catalogue authors it, the art engine draws from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace verdelle {

// Shapes the art engine knows how to grow through six stages.
enum class PlantFamily : int32_t {
  Rosette,    // leaves from a centre (aloe, agave)
  Fern,       // arching fronds
  Cactus,     // ribbed columns
  Succulent,  // plump stacked leaves
  Vine,       // trailing stems, usually hanging
  Bonsai,     // trunk and cloud-like crowns
  Palm,       // stem with fan leaves
  Broadleaf,  // large single leaves (monstera, ficus)
  Grass,      // thin blades
  FruitBush,  // leafy bush with round fruit
  Vegetable,  // leaves with a crop (carrot tops, cabbage)
  Flower,     // stems with blossoms
  Tulip,      // cup-shaped single blooms
  Sunflower,  // tall stem with a large disc
};

struct PlantArtRecipe {
  PlantFamily family = PlantFamily::Broadleaf;
  uint32_t leafColor = 0xFF4CAF50;    // ARGB
  uint32_t leafColor2 = 0xFF2E7D32;   // shade or second leaf tone
  uint32_t accentColor = 0xFFFFC107;  // fruit, blossom or spines
  float size = 1.0f;                  // 0.6 (small) … 1.4 (tall)
  bool hanging = false;               // drawn hanging from the shelf above
  int32_t variant = 0;                // small shape variations within a family
};

// Lower-case family names as written in the catalogue data ("fern", "fruit_bush").
std::optional<PlantFamily> ParsePlantFamily(std::string_view name);
std::string_view PlantFamilyName(PlantFamily family);

}  // namespace verdelle
