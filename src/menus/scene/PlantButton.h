// One row of the plant list on screen: the kind's thumbnail, title, level,
// production and progress, and its two action buttons. The rules of the row
// (PlantRow) decide; the row shows and forwards presses.
#pragma once

#include "menus/PlantRow.h"
#include "menus/scene/CheckButton.h"

class QSequentialAnimationGroup;

namespace verdelle {

class ArtItem;
class RichTextLabel;
class UpgradeButton;

class PlantButton final : public CheckButton {
  Q_OBJECT
 public:
  static constexpr double kWidth = 1000;
  static constexpr double kHeight = 200;

  PlantButton(QGraphicsItem* parent, const PlantInfo* info, int position);

  // Reads its copy from the current world.
  void Start();
  void Check() override;
  void UpdateLabels();
  void UpdateButton();
  void Upgrade();
  void Upgrade10x();
  bool CanBuyOrUpgrade() const { return row_.CanBuyOrUpgrade(); }
  bool CanBuy() const { return row_.CanBuy(); }
  void ReadyToPlace();
  // Points the row out: its card glows and fades back.
  void Highlight();

  const PlantRow& row() const { return row_; }
  PlantRow& row() { return row_; }

  QRectF boundingRect() const override { return {0, 0, kWidth, kHeight}; }

  ArtItem* icon;
  ArtItem* highlightBg;
  ArtItem* background;
  ArtItem* progressTrack;
  ArtItem* progress;
  RichTextLabel* titleLabel;
  RichTextLabel* levelLabel;
  RichTextLabel* descriptionLabel;
  UpgradeButton* buyButton;
  UpgradeButton* buy10xButton;
  QColor descriptionNormalColor{0x2F, 0x8A, 0x44};
  QColor descriptionSpecialColor{0xE0, 0x5A, 0x7A};

 private:
  void Handle(const PlantRow::Outcome& outcome);
  PlantRow row_;
  QColor descriptionColor_;
  QSequentialAnimationGroup* highlight_ = nullptr;
};

}  // namespace verdelle
