// What the plant list asks of the floors: hand a record over for placing,
// whether a free place exists, hide the markers, scroll to a plant. The
// floors set these when they are built; unset, there are no floors.
#pragma once

#include <functional>
#include <memory>

#include "core/GameData.h"

namespace verdelle {

struct PlacingHooks {
  // The record becomes the item to place and the markers of free places show.
  static inline std::function<void(std::shared_ptr<PlantData>)> handOver;
  static inline std::function<bool()> haveIdlePlaces;
  static inline std::function<void()> hidePlaceHolders;
  static inline std::function<void(const PlantData&)> moveFloorToPlant;

  static void HandOver(std::shared_ptr<PlantData> record) {
    if (handOver) handOver(std::move(record));
  }
  static bool HaveIdlePlaces() { return haveIdlePlaces && haveIdlePlaces(); }
  static void HidePlaceHolders() {
    if (hidePlaceHolders) hidePlaceHolders();
  }
  static void MoveFloorToPlant(const PlantData& record) {
    if (moveFloorToPlant) moveFloorToPlant(record);
  }
};

}  // namespace verdelle
