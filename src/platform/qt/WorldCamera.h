// The orthographic camera of the world: world units (y up, floors 2.5 apart)
// mapped onto the 1080 x 1920 interface canvas. World items are children of
// root() and are placed with Place(), which turns y upwards.
#pragma once

#include <QPointF>
#include <QTransform>
#include <cmath>

#include "platform/qt/Canvas.h"

class QGraphicsItem;

namespace verdelle {

class LayerItem;

class WorldCamera {
 public:
  // Half the visible height in world units.
  static constexpr double kOrthographicSize = 5.0;
  // Canvas units per world unit at that size (192): the one figure every
  // layout that mixes the world and the interface uses.
  static constexpr double kCanvasPerUnit = Canvas::kHeight / (2.0 * kOrthographicSize);

  explicit WorldCamera(LayerItem* root);

  LayerItem* root() const { return root_; }
  QPointF position() const { return position_; }
  void SetPosition(QPointF world);
  double orthographicSize() const { return size_; }
  void SetOrthographicSize(double size);
  // Canvas units per world unit.
  double pixelsPerUnit() const;

  // Whether a point at canvas height `canvasY` (scene units) lies in view or
  // within `reach` world units above or below it.
  bool Shows(double canvasY, double reach) const {
    return std::fabs(canvasY - Canvas::kHeight / 2.0) <= Canvas::kHeight / 2.0 + reach * pixelsPerUnit();
  }

  QPointF WorldToCanvas(QPointF world) const;
  QPointF CanvasToWorld(QPointF canvas) const;
  static void Place(QGraphicsItem* item, double x, double y);
  static QPointF WorldPosition(const QGraphicsItem* item);

 private:
  void Apply();
  LayerItem* root_;
  QPointF position_{0, 0};
  double size_ = kOrthographicSize;
};

}  // namespace verdelle
