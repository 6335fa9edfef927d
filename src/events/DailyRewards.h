// The 25-day calendar's progress in the store and its rules: which day is
// due, how the buttons look, and claiming a day with its reward. A special
// plant claimed while several worlds are owned waits in the store, with the
// claim, until the player has chosen its world.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "core/DateTime.h"
#include "core/GameData.h"
#include "events/DailyReward.h"

namespace verdelle {

class PlantInfo;

class DailyRewards {
 public:
  static constexpr const char* kDayKey = "DailyRewards-day";
  static constexpr const char* kLoopKey = "DailyRewards-loop";
  static constexpr const char* kTimestampKey = "DailyRewards-timestamp";
  static constexpr const char* kPendingPlantKey = "DailyRewards-pendingPlant";
  static constexpr const char* kPendingWorldKey = "DailyRewards-pendingWorld";
  // The last cycle whose labels (loop × 25 + 25) still fit 32 bits.
  static constexpr int32_t kMaxLoop = (std::numeric_limits<int32_t>::max() - DailyReward::kDays) / DailyReward::kDays;

  // The stored values, clamped: day to 0–25, loop to 0–kMaxLoop.
  static int32_t day();
  static int32_t loop();
  // The last claim (local); absent when the key is missing or does not read.
  static std::optional<DateTime> timestamp();

  // The calendar comes into being: without a claim on record, today counts as claimed.
  static void StampInstallDay(DateTime nowLocal);

  // Whether the calendar opens now. A finished cycle starts the next one first,
  // whether or not today was claimed; today's claim keeps it shut.
  static bool Check(const GameData& data, DateTime nowLocal);

  enum class Look { Past, Present, Future };
  static Look LookOf(int32_t button, int32_t day);
  // The number a button shows in cycle `loop`: 1–25, 26–50, ...
  static int32_t LabelOf(int32_t button, int32_t loop);

  struct Claim {
    int32_t day = 0;   // the day claimed, 1–25
    int32_t loop = 0;  // its cycle
    DailyReward reward;
    // The plant waits for the world choice; nothing was inserted.
    bool choosingWorld = false;
  };
  // Claims the next day at `nowLocal` and pays its reward into `data`, then
  // commits the claim and the state in one save. A special plant goes into the
  // world played when it is the only world owned, else it waits as pending.
  static Claim ClaimDay(GameData& data, DateTime nowLocal);

  struct Pending {
    const PlantInfo* plant = nullptr;  // the catalogue's special kind
    int32_t world = 0;
  };
  // A special plant claimed and not yet given a world.
  static std::optional<Pending> pending();
  // The player moved the choice; kept at once, so a killed process keeps it too.
  static void SetPendingWorld(int32_t world);
  // Inserts the pending plant into its world and forgets it, in one save.
  // Answers the world it went to; nullopt when nothing was pending.
  static std::optional<int32_t> GrantPending(GameData& data);

  // The worlds a plant can go to: those the player owns, in number order.
  static std::vector<int32_t> OwnedWorlds(const GameData& data);
};

}  // namespace verdelle
