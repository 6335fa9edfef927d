// The flying bonus: every Flying_Bonus_Freq seconds a bird with a parcel flies
// onto a random shelf of the world shown, waits there Flying_Bonus_Time
// seconds and flies off; a tap opens its popup. Arrows at the screen's top or
// bottom edge point to a bird scrolled out of view.
#pragma once

#include <QPointF>
#include <QPointer>

#include "core/Event.h"
#include "core/FrameTasks.h"
#include "events/FlyingBonusSchedule.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {

class Button;
class FlyingBird;

class FlyingBonus final : public LayerItem {
  Q_OBJECT
 public:
  static constexpr double kFlyInSeconds = 5;
  static constexpr double kFlyOffSeconds = 4;
  static constexpr double kDestroyDelay = 0.15;
  static inline const QPointF kFlyOff{8, -4};

  // It lives on the interface layer, below the bars and the panel, with its arrows.
  explicit FlyingBonus(QGraphicsItem* interfaceLayer);
  ~FlyingBonus() override;
  static FlyingBonus* Instance() { return instance_; }

  FlyingBonusSchedule schedule;
  Button* buttonUp;
  Button* buttonDown;
  // Where the bird was when tapped, in the floors' moving frame.
  QPointF collectedPosition;

  FlyingBird* bird() const;

  void UpdateValues();
  void OnUpdate();
  void DropPackage();
  void BirdEndedFlying();
  void FlyAway();
  void DestroyBird();
  void HitBird();
  void OpenPopup();
  void CheckBirdPosition();
  void MoveToBird();
  // The popup closed without collecting: a bird flies off from where it was.
  static void FlyAwayNotCollected();

 private:
  void Resumed();
  void CancelWait();
  static inline FlyingBonus* instance_ = nullptr;
  QPointer<FlyingBird> bird_;
  Subscription update_, config_, resumed_;
  FrameTasks::TaskId wait_ = 0;
};

}  // namespace verdelle
