// The button of a popup's extra bonus after a video: in its available colour
// whenever it is shown, greyed out once the bonus has been taken.
#pragma once

#include "events/scene/RewardButton.h"

namespace verdelle {

class CollectRewardButton final : public RewardButton {
  Q_OBJECT
 public:
  CollectRewardButton(QGraphicsItem* parent, const QString& name, const QString& text, QSizeF size);

  void OnEnable() override;
  void GreyOut();
  bool greyedOut() const { return style() == kNotAvailable; }

  static constexpr Palette::ButtonStyle kAvailable = Palette::ButtonStyle::Orange;
  static constexpr Palette::ButtonStyle kNotAvailable = Palette::ButtonStyle::Grey;
};

}  // namespace verdelle
