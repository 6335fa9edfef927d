// The authored catalogue as read from its data files: plant kinds per world,
// special kinds, decorations, backgrounds, shelves, planter palette and
// patterns. Reading checks everything, so a catalogue is whole or absent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "garden/BackgroundInfo.h"
#include "garden/DecorationInfo.h"
#include "garden/PlantInfo.h"
#include "garden/PlanterPattern.h"
#include "garden/ShelfInfo.h"

namespace verdelle {

struct CatalogueData {
  static constexpr const char* kPlantsFile = "catalogue/plants.json";
  static constexpr const char* kDecorationsFile = "catalogue/decorations.json";
  static constexpr const char* kCustomizationFile = "catalogue/customization.json";

  std::vector<PlantInfo> worlds[3];  // display and price order
  std::vector<PlantInfo> special;    // authored order
  std::vector<DecorationInfo> decorations;
  std::vector<BackgroundInfo> backgrounds;
  std::vector<ShelfInfo> shelves;
  std::vector<uint32_t> planterColors;  // ARGB; entries 3 and 13 are the dark ones
  std::vector<PlanterPattern> patterns;

  struct Result;
  static Result Parse(std::string_view plants, std::string_view decorations, std::string_view customization);
  // The files embedded into the binary.
  static Result LoadEmbedded();
};

struct CatalogueData::Result {
  std::optional<CatalogueData> data;
  std::string error;  // names the file and the member at fault
};

}  // namespace verdelle
