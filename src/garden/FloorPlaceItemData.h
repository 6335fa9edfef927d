// A plant or decoration record that stands on a floor place or waits for one.
#pragma once

#include <cstdint>
#include <memory>

#include "core/GameData.h"

namespace verdelle {

// Saved plant and decoration records share no base in the state record, so
// the floors handle them through this small holder of either.
class FloorPlaceItemData {
 public:
  FloorPlaceItemData() = default;
  FloorPlaceItemData(std::shared_ptr<PlantData> plant) : plant_(std::move(plant)) {}                      // NOLINT
  FloorPlaceItemData(std::shared_ptr<DecorationData> decoration) : decoration_(std::move(decoration)) {}  // NOLINT

  explicit operator bool() const { return plant_ || decoration_; }
  bool IsPlant() const { return plant_ != nullptr; }
  bool IsDecoration() const { return decoration_ != nullptr; }
  const std::shared_ptr<PlantData>& plant() const { return plant_; }
  const std::shared_ptr<DecorationData>& decoration() const { return decoration_; }

  int32_t floor() const;
  int32_t place() const;
  bool planted() const;
  void SetPlace(int32_t floor, int32_t place) const;
  void SetPlanted(bool planted) const;
  // The catalogue entry is attached (a record of an unknown kind is never shown).
  bool HasInfo() const;

  // The same record, not an equal one.
  bool operator==(const FloorPlaceItemData& o) const { return plant_ == o.plant_ && decoration_ == o.decoration_; }

 private:
  std::shared_ptr<PlantData> plant_;
  std::shared_ptr<DecorationData> decoration_;
};

}  // namespace verdelle
