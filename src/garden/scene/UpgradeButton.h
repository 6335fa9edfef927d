// The action button of a plant row in one of its twelve looks: label,
// colour and the accelerate or watch-to-unlock decoration.
#pragma once

#include <QSizeF>

#include "garden/UpgradeButtonModel.h"
#include "platform/qt/Button.h"
#include "platform/qt/art/Palette.h"

class QPropertyAnimation;

namespace verdelle {

class UpgradeButton final : public Button {
  Q_OBJECT
 public:
  UpgradeButton(QGraphicsItem* parent, const QString& name, QSizeF size);

  UpgradeButtonState state() const { return model_.state(); }
  const UpgradeButtonModel& model() const { return model_; }
  // Does nothing when neither the state nor the label would change.
  void SetState(UpgradeButtonState newState, const QString& text);
  // Fades in the first time after it was hidden.
  void Show();
  // Hides it; the next Show fades in again.
  void Disable();

  ArtItem* accelerate;
  ArtItem* watchToUnlock;
  Palette::ButtonStyle greenColor = Palette::ButtonStyle::Green;
  Palette::ButtonStyle blueColor = Palette::ButtonStyle::Blue;
  Palette::ButtonStyle orangeColor = Palette::ButtonStyle::Orange;
  Palette::ButtonStyle greyColor = Palette::ButtonStyle::Grey;
  bool isShowed = false;
  bool isAccelerateActive = false;
  bool isWatchToUnlockActive = false;

 private:
  Palette::ButtonStyle StyleOf(UpgradeButtonColor c) const;
  QSizeF size_;
  UpgradeButtonModel model_;
  QPropertyAnimation* fade_;
};

}  // namespace verdelle
