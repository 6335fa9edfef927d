// The world camera's transform.
#include "platform/qt/WorldCamera.h"

#include <QGraphicsItem>

#include "platform/qt/Canvas.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {
namespace {

// Places the camera's position at the canvas centre. World y points up and canvas y down, so the
// mapping methods negate y outside this transform, and the camera's own y is added instead of
// subtracted. The steps act on a point in reverse order: with the camera at y 2 and 192 units,
// world y 3 enters as -3, becomes -1, then 960 - 192 = 768.
QTransform Transform(QPointF pos, double ppu) {
  QTransform t;
  t.translate(Canvas::kWidth / 2.0, Canvas::kHeight / 2.0);
  t.scale(ppu, ppu);
  t.translate(-pos.x(), pos.y());
  return t;
}

}  // namespace

WorldCamera::WorldCamera(LayerItem* root) : root_(root) { Apply(); }

void WorldCamera::SetPosition(QPointF world) {
  position_ = world;
  Apply();
}

void WorldCamera::SetOrthographicSize(double size) {
  // Other sizes keep the old one, as pixelsPerUnit() divides by it.
  if (size > 0) size_ = size;
  Apply();
}

double WorldCamera::pixelsPerUnit() const { return Canvas::kHeight / (2.0 * size_); }

void WorldCamera::Apply() { root_->setTransform(Transform(position_, pixelsPerUnit())); }

QPointF WorldCamera::WorldToCanvas(QPointF world) const {
  return Transform(position_, pixelsPerUnit()).map(QPointF(world.x(), -world.y()));
}

QPointF WorldCamera::CanvasToWorld(QPointF canvas) const {
  const QPointF q = Transform(position_, pixelsPerUnit()).inverted().map(canvas);
  return {q.x(), -q.y()};
}

void WorldCamera::Place(QGraphicsItem* item, double x, double y) { item->setPos(x, -y); }

QPointF WorldCamera::WorldPosition(const QGraphicsItem* item) { return {item->pos().x(), -item->pos().y()}; }

}  // namespace verdelle
