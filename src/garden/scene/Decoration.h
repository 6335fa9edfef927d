// A decoration on its place: its art with a gentle looping sway, the drop
// when it is placed, and the hand-off of presses and drags to the mover.
#pragma once

#include <QPointF>
#include <memory>

#include "core/SceneViews.h"
#include "garden/scene/FloorPlaceItem.h"
#include "platform/qt/Tween.h"

class QVariantAnimation;

namespace verdelle {

class ArtItem;
class LayerItem;

class Decoration final : public FloorPlaceItem, public DecorationView {
  Q_OBJECT
 public:
  // The sway's widest turn, and the steps it turns in, in degrees. Each step
  // is a picture resampled anew; a fifth of a degree moves the top of a tall
  // decoration by about a pixel in a full-size window.
  static constexpr double kSwayDegrees = 1.6;
  static constexpr double kSwayStep = 0.2;
  Decoration(FloorPlace* place, std::shared_ptr<DecorationData> data);
  ~Decoration() override;

  std::shared_ptr<DecorationData> data;
  ArtItem* mesh;
  bool placing = false;

  FloorPlaceItemData record() const override { return FloorPlaceItemData(data); }
  void Remove() override;
  void RemoveFromScene() override { Remove(); }

  void SetData(std::shared_ptr<DecorationData> record);
  void Place();
  void Highlight();
  void UnHighlight();

  QRectF boundingRect() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  void StartMover(QPointF worldAt) override;
  void StartLongPress(QPointF worldAt) override;

 private:
  LayerItem* holder_;
  QVariantAnimation* sway_;
  Tween::Slot drop_;
};

}  // namespace verdelle
