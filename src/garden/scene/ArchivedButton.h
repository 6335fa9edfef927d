// One row of the storage room: a stored plant (thumbnail, title, level) or
// decoration (thumbnail, title) and the button that places it again.
#pragma once

#include "garden/FloorPlaceItemData.h"
#include "menus/scene/CheckButton.h"

namespace verdelle {

class ArtItem;
class Button;
class RichTextLabel;

class ArchivedButton final : public CheckButton {
  Q_OBJECT
 public:
  static constexpr double kWidth = 1000;
  static constexpr double kHeight = 140;
  // Named `prefix` + "Row" + position; `width` for a narrower list.
  ArchivedButton(QGraphicsItem* parent, FloorPlaceItemData record, int position,
                 const QString& prefix = QStringLiteral("Storage."), double width = kWidth);

  FloorPlaceItemData data;
  ArtItem* icon;
  RichTextLabel* titleLabel;
  RichTextLabel* levelLabel = nullptr;
  Button* placeButton;

  void Place();
  QRectF boundingRect() const override { return {0, 0, width_, kHeight}; }

 private:
  double width_;
};

}  // namespace verdelle
