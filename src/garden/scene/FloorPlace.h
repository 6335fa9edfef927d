// One place of a floor: the empty-place marker with its touch area, and the
// plant or decoration standing on it.
#pragma once

#include <QGraphicsObject>
#include <memory>

#include "core/GameData.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class Decoration;
class Floor;
class FloorPlaceItem;
class Plant;

class FloorPlace final : public QGraphicsObject {
  Q_OBJECT
 public:
  FloorPlace(Floor* parent, int index);
  ~FloorPlace() override;

  Floor* parent;
  ArtItem* placeholder;
  FloorPlaceItem* item = nullptr;
  int index;
  float touchedTime = 0;
  bool dragging = false;

  // Puts the record's object on this place, linked both ways.
  Plant* LoadPlant(const std::shared_ptr<PlantData>& data);
  Decoration* LoadDecoration(const std::shared_ptr<DecorationData>& data);

  void ShowPlaceholder();
  void HidePlaceholder();
  void ActivateCollider();
  void DeactivateCollider();
  bool colliderActive() const { return collider_; }
  bool placeholderShown() const { return shown_; }

  void TouchDown();
  void StartDragging();
  void Tap();

  QRectF boundingRect() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  bool collider_ = false;
  bool shown_ = false;
  bool moved_ = false;
  QPointF pressAt_;
  Tween::Slot scale_, fade_;
};

}  // namespace verdelle
