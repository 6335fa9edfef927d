// What the bird's popup offers: twenty minutes of away earnings twice, then
// 15 crystals, and again, counted over one run of the game; collected once.
#pragma once

#include <cstdint>
#include <string>

#include "core/GameData.h"

namespace verdelle {

class FlyingBonusOffer {
 public:
  static constexpr double kSecondsOfEarnings = 1200;
  static constexpr double kCrystals = 15;

  // Offers made in this run; never saved.
  static inline int32_t earnOxTimes = 0;
  // A new run of the game.
  static void Reset() { earnOxTimes = 0; }

  double earnings = 0;
  bool collected = false;
  bool earningCrystal = false;
  std::string earningsLabel;

  // The popup opens: the next offer of the run.
  void Open(const GameData& data);

  enum class Outcome { None, Crystals, Oxygen };
  // The collect button: pays once (crystals truncated to whole ones, oxygen
  // through the one oxygen entry point) and reports the reward.
  Outcome Collect(GameData& data);

  // "<sprite=0> " and the others by the island's oxygen.
  static std::string SpriteTag(BubbleType type);
};

}  // namespace verdelle
