// One oxygen pack of the shop: its picture, what it is worth now, and its
// crystal price on a button that is orange when the crystals reach. A buy
// asks for confirmation; short of crystals it does what its place says.
#pragma once

#include <functional>

#include "menus/scene/CheckButton.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {

class Button;
class RichTextLabel;

class ShopOxygenButton final : public CheckButton {
  Q_OBJECT
 public:
  static constexpr double kWidth = 320, kHeight = 330;

  // `shortOfCrystals` runs when a press finds too few crystals; names start with `prefix`.
  ShopOxygenButton(QGraphicsItem* parent, const QString& prefix, int index, std::function<void()> shortOfCrystals);

  void Check() override;
  void Buy();

  int index;
  int32_t price = 0;
  double timeValue = 0;
  Palette::ButtonStyle orangeColor = Palette::ButtonStyle::Orange;
  Palette::ButtonStyle greyColor = Palette::ButtonStyle::Grey;
  Button* button;
  RichTextLabel* amountLabel;

  QRectF boundingRect() const override { return {-kWidth / 2, -kHeight / 2, kWidth, kHeight}; }

 private:
  std::function<void()> shortOfCrystals_;
  int shownStyle_ = -1;
};

}  // namespace verdelle
