// The level-up popup: the reward of the level just completed, taken plain,
// three times over after a video, or five times over for crystals, and the
// popup that follows it.
#pragma once

#include "economy/LevelUpFollowUp.h"
#include "economy/LevelUpReward.h"
#include "events/scene/Popup.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class Button;
class CollectCrystalButton;
class RichTextLabel;

class LevelUpPopup final : public Popup {
  Q_OBJECT
 public:
  explicit LevelUpPopup(QGraphicsItem* layer);
  ~LevelUpPopup() override;
  static LevelUpPopup* Instance() { return instance_; }

  LevelUpReward reward;
  RichTextLabel* title;
  RichTextLabel* rewardLabel;
  RichTextLabel* rewardLabel2;
  RichTextLabel* multiplyLabel;
  RichTextLabel* notice;
  Button* collectButton;
  Button* collectx2Button;
  CollectCrystalButton* crystalsButton;
  int layout = 1;

  // The layout for Multiply_Earnings_Type: 1 plain and triple, 2 all three,
  // 3 plain and five-fold; 2 and 3 fall back to 1 without a crystal bar.
  static int LayoutFor(int multiplyEarningsType, bool crystalBarExists);

  void Show() override;
  void Collect();
  void TapCollectx2();
  void Collectx2();
  void Collectx2AnimationComplete();
  void CollectCrystals();
  void CollectCrystalsAnimationComplete();
  void FollowUpPopup();

 private:
  void Arrange();
  void SetRewardText(double amount);
  static inline LevelUpPopup* instance_ = nullptr;
  Tween::Slot noticeFade_;
};

}  // namespace verdelle
