// Growth stages of a plant: which of the six looks a level shows, and when a
// level-up changes the look.
#pragma once

#include <cstdint>
#include <optional>

namespace verdelle {

class PlantGrowth {
 public:
  static constexpr int32_t kSkinCount = 5;      // stages after the seed
  static constexpr int32_t kStepsInLevel = 10;  // levels per stage
  static constexpr int32_t kMaxLevel = kSkinCount * kStepsInLevel;

  // 0 for a seed, level / 10 + 1 for levels 1-49, 5 from level 50 on.
  static int32_t StageForLevel(int32_t level);

  struct StageChange {
    int32_t stage = 0;
    bool crossFade = true;
  };
  // The look a level-up to `level` switches to: only at multiples of ten; the
  // step to 50 keeps stage 5 (reached at 40) and shows no cross-fade.
  static std::optional<StageChange> StageChangeAt(int32_t level);
};

}  // namespace verdelle
