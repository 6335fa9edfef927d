// The use button of one booster: its icon on a plate, "已准备" or the
// cooldown's countdown and progress on the band below, and what a press does.
// The reload shows only while a video for it is ready.
#pragma once

#include <memory>

#include "core/Event.h"
#include "core/GameData.h"
#include "menus/scene/CheckButton.h"
#include "platform/qt/art/ArtCache.h"

namespace verdelle {

class ArtItem;
class Button;
class RichTextLabel;

class BoostersActivator final : public CheckButton {
  Q_OBJECT
 public:
  static constexpr double kWidth = 210, kHeight = 270;

  BoostersActivator(QGraphicsItem* parent, BoosterType type);

  void Check() override;
  void UpdateLabels();
  void SetReady();
  void SetCharging();
  void OnTimerUpdate();
  void OnTimerComplete();
  void Use();
  // The icon of the guided first-time look or the plain one, as the
  // configuration says now.
  void UpdateIcon();

  Button* icon;
  ArtItem* bottomBackground;
  RichTextLabel* label;
  ArtItem* progress;
  ArtRef available, notAvailable;
  BoosterType type;
  std::shared_ptr<GameData_Booster> booster;
  ArtRef spriteIconOld, spriteIconNew;

  QRectF boundingRect() const override { return {-kWidth / 2, -kHeight / 2, kWidth, kHeight}; }

 private:
  void SetBand(bool ready);
  void Fired(double shown);
  bool SectionShown() const;
  Subscription timerUpdate_, timerComplete_;
  int band_ = -1;
  bool reloadShown_ = true;
};

}  // namespace verdelle
