// The base of the scene objects that stand on a floor place: plants and
// decorations.
#pragma once

#include <QGraphicsObject>
#include <QPointF>

#include "garden/FloorPlaceItemData.h"

namespace verdelle {

class FloorPlace;

class FloorPlaceItem : public QGraphicsObject {
  Q_OBJECT
 public:
  using QGraphicsObject::QGraphicsObject;
  FloorPlace* place = nullptr;
  // The saved record this object shows.
  virtual FloorPlaceItemData record() const = 0;
  // Unlinks the object from its record and place and deletes it.
  virtual void Remove() = 0;

 protected:
  // Press, drag and release go to the plant mover while it is active, else
  // start and end the long press; what differs per item is below.
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
  virtual void StartMover(QPointF worldAt) = 0;
  virtual void StartLongPress(QPointF worldAt) = 0;
  // A release that did not move and was not taken by the mover.
  virtual void Released(QGraphicsSceneMouseEvent*) {}
  bool moved() const { return moved_; }

 private:
  QPointF pressAt_;
  bool moved_ = false;
};

}  // namespace verdelle
