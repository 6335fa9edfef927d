// The button of a popup's five-fold bonus for crystals: its label is the
// price (HC_Multiply), its colour says whether the crystals are there,
// whenever it is shown.
#pragma once

#include "events/scene/RewardButton.h"

namespace verdelle {

class CollectCrystalButton final : public RewardButton {
  Q_OBJECT
 public:
  // `caption` comes before the crystal sprite and the price ("x5 领取").
  CollectCrystalButton(QGraphicsItem* parent, const QString& name, const QString& caption, QSizeF size);

  // The price and the colour for the crystals held now.
  void OnEnable() override;
  bool affordable() const { return style() == kAvailable; }

  static constexpr Palette::ButtonStyle kAvailable = Palette::ButtonStyle::Blue;
  static constexpr Palette::ButtonStyle kNotAvailable = Palette::ButtonStyle::Grey;

 private:
  QString caption_;
  int shownPrice_ = -1;
};

}  // namespace verdelle
