// The reward of one level-up: its amount and the three ways to take it
// (plain, three times over, five times over for crystals).
#pragma once

#include <cstdint>

namespace verdelle {

struct GameData;

class LevelUpReward {
 public:
  static constexpr int kFiveFoldSteps = 16;  // label count-up steps of the five-fold reward

  enum class Outcome {
    Ignored,  // a choice was already made
    Paid,
    Started,            // the reward is taken; it is paid when its animation ends
    NotEnoughCrystals,  // nothing taken, the popup stays usable
  };

  double earnings = 0;   // the base reward of this level-up
  double earnings2 = 0;  // shown by the second label set only
  bool collected = false;

  // The requirement of the level being left at the current multiplier, with
  // power 2 of the current world. Call before the level changes.
  void Open(const GameData& data);

  // The plain reward: credits `earnings` through Bubbles::Update.
  Outcome Collect();
  // The triple reward is chosen at once and paid by PayTriple a moment later.
  Outcome ChooseTriple();
  void PayTriple() const;
  // The five-fold reward checks the crystals before its animation.
  Outcome ChooseFiveFold(const GameData& data, int32_t crystalPrice);
  // After the animation: spends the crystals and credits five times the reward.
  Outcome PayFiveFold(GameData& data, int32_t crystalPrice) const;

  // The amount the five-fold labels show after count-up step k (0-16).
  static double FiveFoldLabel(double earnings, int k);
  double Credit(double factor) const;
};

}  // namespace verdelle
