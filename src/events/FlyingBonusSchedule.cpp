// The bird's interval and the choice of its shelf.
#include "events/FlyingBonusSchedule.h"

#include "platform/Device.h"
#include "services/ZarnJsonData_Defaults.h"

namespace verdelle {

void FlyingBonusSchedule::UpdateValues(const ZarnJsonData_Defaults& d) {
  isActive = d.Flying_Bonus_Freq > 0;
  timeSpan = TimeSpan::FromSeconds(d.Flying_Bonus_Freq);
}

bool FlyingBonusSchedule::Due(DateTime nowUtc, const ZarnJsonData_Defaults& d, bool birdExists, int32_t level) const {
  return isActive && lastTimeDropped + timeSpan < nowUtc && d.Flying_Bonus && !birdExists &&
         level >= d.Flying_Bonus_Lvl;
}

std::optional<FlyingBonusSchedule::Drop> FlyingBonusSchedule::PlanDrop(int32_t floors, float floorSpacing,
                                                                       float firstLine) {
  if (floors < 1) return std::nullopt;
  // Where the bird shows is a picture's choice: it leaves the economy's draws alone.
  Random& random = Device::effectsRandom();
  Drop d;
  d.floor = random.Range(0, floors);
  const float height = random.Range(kMinHeight, kMaxHeight);
  d.landingY = static_cast<float>(d.floor) * floorSpacing + firstLine;
  d.startY = d.landingY + height;
  d.landingX = random.Range(-kLandingHalfWidth, kLandingHalfWidth);
  return d;
}

}  // namespace verdelle
