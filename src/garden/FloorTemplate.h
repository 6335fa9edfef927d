// The authored floor template: how many places a shelf has and where they stand.
#pragma once

#include <array>
#include <cstdint>

namespace verdelle {

struct FloorTemplate {
  // Four places keep the pots a thumb apart on a phone-wide shelf.
  static constexpr int32_t kPlacesPerFloor = 4;
  // Local x of each place on its floor, in world units (the view is about 5.6 wide).
  static constexpr std::array<float, kPlacesPerFloor> kPlaceX = {-1.95f, -0.65f, 0.65f, 1.95f};
  // Height of a place above the floor's own origin (the top of the shelf board).
  static constexpr float kPlaceY = 0.0f;
};

}  // namespace verdelle
