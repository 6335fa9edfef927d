// The garden offscreen for the reward screens' scene tests: starts a day
// after the install, optionally with the calendar at a given day, with or
// without today's crystal gift taken.
#pragma once

#include <string>

#include "events/DailyRewards.h"
#include "garden/scene/GardenSceneFixture.h"

namespace verdelle {

inline const DateTime kRewardStart = DateTime::FromCivilOrMin(2024, 3, 12, 10, 0, 0, DateTimeKind::Utc);

struct RewardStart {
  // The day of the last claim, in days before the start; 0 is today (no calendar).
  int lastClaimDaysAgo = 1;
  int32_t day = 1;
  int32_t loop = 0;
  bool giftTaken = true;

  GameHarness::Options Options() const {
    GameHarness::Options o;
    o.utcNow = kRewardStart;
    o.giftTaken = giftTaken;
    const DateTime claimed = kRewardStart.ToLocalTime().AddDays(-lastClaimDaysAgo);
    o.store[DailyRewards::kTimestampKey] = std::to_string(claimed.ToBinary());
    o.store[DailyRewards::kDayKey] = day;
    o.store[DailyRewards::kLoopKey] = loop;
    return o;
  }
};

class RewardSceneTest : public GardenSceneTest {
 protected:
  explicit RewardSceneTest(RewardStart start = {}) : GardenSceneTest(start.Options()) {}
  // A second world owned (empty), as if bought on the map.
  static void OwnWorld(int32_t number) { data().worlds->set(number, std::make_shared<GameData_World>()); }
  static bool Listed(PlantType type, int world) {
    const auto kinds = PlantInfoManager::GetPlantInfos(world);
    return std::any_of(kinds->begin(), kinds->end(), [&](const auto& k) { return k->type == type; });
  }
};

}  // namespace verdelle
