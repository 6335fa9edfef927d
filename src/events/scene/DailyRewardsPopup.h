// The 25-day calendar: opened by the start-up and resume sequences when today's
// day is due; closing it by any Hide claims the day and pays its reward.
#pragma once

#include <array>

#include "events/DailyRewards.h"
#include "events/scene/Popup.h"
#include "events/scene/Popup_Base.h"

namespace verdelle {

class Button;
class DailyRewardsButton;
class PlantInfo;

class DailyRewardsPopup final : public Popup {
  Q_OBJECT
 public:
  explicit DailyRewardsPopup(QGraphicsItem* layer);
  ~DailyRewardsPopup() override;
  static DailyRewardsPopup* Instance() { return instance_; }

  std::array<DailyRewardsButton*, DailyReward::kDays> buttons{};
  Button* collectButton;

  // Opens the calendar if today's day is due.
  void Check();
  // Opens it on the progress as it stands, due or not.
  void Open();
  // Claims the current day, then closes (the base Hide).
  void Hide() override;
  // What the last claim was, for the screens that show it.
  const DailyRewards::Claim& lastClaim() const { return lastClaim_; }

 private:
  void Present(const DailyRewards::Claim& claim);
  void UpdatePlantInfos(const PlantInfo& info, bool choosingWorld);
  static inline DailyRewardsPopup* instance_ = nullptr;
  AutomaticPopupRegistration automatic_;
  DailyRewards::Claim lastClaim_;
};

}  // namespace verdelle
