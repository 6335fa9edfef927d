// The padlock panel of the floor for sale: its price or level requirement,
// the press feedback and the fade when the floor is bought.
#pragma once

#include <QGraphicsObject>

#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class Floor;
class RichTextLabel;

class FloorLock final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit FloorLock(Floor* floor);

  ArtItem* background;
  ArtItem* padlock;
  RichTextLabel* label;
  double price = 0;
  int levelReq = 0;

  // "解锁新楼层" with the price once the level is reached, else "N级解锁".
  void UpdateLabels();
  // Fades the panel out after a purchase.
  void Unlock();
  // Press feedback of the panel.
  void PressTo(double scale);
  void StopPress();

  QRectF boundingRect() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  Floor* floor_;
  Tween::Slot press_;
  QPointF pressAt_;
  bool moved_ = false;
};

}  // namespace verdelle
