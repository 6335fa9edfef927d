// The upgrade row of one booster: its icon, level and what it does at this
// level, and the button with the next level's price (or the free level).
#pragma once

#include <memory>

#include "core/GameData.h"
#include "menus/BoosterRow.h"
#include "menus/scene/CheckButton.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {

class ArtItem;
class Button;
class RichTextLabel;

class BoosterButton final : public CheckButton {
  Q_OBJECT
 public:
  static constexpr double kWidth = 1000, kHeight = 200;

  BoosterButton(QGraphicsItem* parent, BoosterType type);

  void Check() override { UpdateButton(); }
  void UpdateButton();
  void UpdateLabels();
  void Upgrade();

  BoosterType type;
  std::shared_ptr<GameData_Booster> booster;
  RichTextLabel* levelLabel;
  RichTextLabel* descriptionLabel;
  RichTextLabel* priceLabel;
  Button* button;
  Palette::ButtonStyle greenColor = Palette::ButtonStyle::Green;
  Palette::ButtonStyle availableColor = Palette::ButtonStyle::Blue;
  Palette::ButtonStyle notAvailableColor = Palette::ButtonStyle::Grey;

  QRectF boundingRect() const override { return {0, 0, kWidth, kHeight}; }

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  int shownLook_ = -1;
};

}  // namespace verdelle
