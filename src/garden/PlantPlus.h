// When a plant may show its floating "+" amount, and the amount it shows.
#pragma once

#include <cstdint>

namespace verdelle {

struct PlantData;

class PlantPlus {
 public:
  static constexpr float kSpacing = 0.1f;    // seconds between two "+" of one plant
  static constexpr float kOffScreen = 6.0f;  // world units above or below the origin

  // A "+" asked for at game time `now` by a plant standing at world height
  // `worldY`: true when it may be shown; the time is then remembered.
  bool TryShow(float now, float worldY);
  float timePlus() const { return timePlus_; }

  // One tick's production as the label shows it: value x booster x multiplier.
  static double Amount(const PlantData& record);

 private:
  float timePlus_ = -1.0e9f;
};

}  // namespace verdelle
