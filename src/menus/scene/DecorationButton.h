// One row of the decorations tab: thumbnail, title, the power it grants, the
// action button and the placed marker. DecorationRow decides what a press does.
#pragma once

#include <memory>

#include "menus/DecorationRow.h"
#include "menus/scene/CheckButton.h"

namespace verdelle {

class ArtItem;
class Button;
class DecorationInfo;
class RichTextLabel;

class DecorationButton final : public CheckButton {
  Q_OBJECT
 public:
  static constexpr double kWidth = 1000;
  static constexpr double kHeight = 200;

  DecorationButton(QGraphicsItem* parent, const DecorationInfo* info, int position);

  const DecorationInfo* info;
  std::shared_ptr<DecorationData> data;
  ArtItem* icon;
  ArtItem* background;
  ArtItem* highlightBackground;
  ArtItem* bought;
  RichTextLabel* titleLabel;
  RichTextLabel* descriptionLabel;
  Button* buyButton;

  void Check() override;
  void Buy();
  void DecorationBought();
  DecorationRow::Action action() const { return action_; }

  QRectF boundingRect() const override { return {0, 0, kWidth, kHeight}; }

 private:
  void Place();
  DecorationRow::Action action_ = DecorationRow::Action::Take;
};

}  // namespace verdelle
