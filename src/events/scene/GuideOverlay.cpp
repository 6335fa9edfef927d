// The guide's darkening with its one hole.
#include "events/scene/GuideOverlay.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

#include "platform/qt/Canvas.h"
#include "platform/qt/PainterState.h"

namespace verdelle {
namespace {

const QColor kDim(0, 0, 0, 180);
const QColor kRim(0xFF, 0xD5, 0x4F);
constexpr double kRimWidth = 8;
// Beyond the canvas: a wide window's bars are drawn over it anyway.
constexpr double kMargin = 2000;

}  // namespace

GuideOverlay::GuideOverlay(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setObjectName(QStringLiteral("GuideOverlay"));
  setAcceptedMouseButtons(Qt::AllButtons);
  setVisible(false);
}

QRectF GuideOverlay::boundingRect() const { return Canvas::Rect().adjusted(-kMargin, -kMargin, kMargin, kMargin); }

void GuideOverlay::SetHole(const QRectF& hole) {
  if (hole == hole_) return;
  // Only the strip that changed between the two holes needs drawing again,
  // but the union of both is a cheap and safe bound.
  const QRectF dirty = hole_.united(hole).adjusted(-kRimWidth, -kRimWidth, kRimWidth, kRimWidth);
  hole_ = hole;
  if (isVisible()) update(mapRectFromScene(dirty));
}

void GuideOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  PainterState state(*painter);
  // Bands with soft edges would leave a light seam where two of them meet.
  painter->setRenderHint(QPainter::Antialiasing, false);
  const QRectF all = boundingRect();
  const QRectF h = mapRectFromScene(hole_).intersected(all);
  if (h.isEmpty()) {
    painter->fillRect(all, kDim);
    return;
  }
  // Four bands around the hole, so nothing is filled twice.
  painter->fillRect(QRectF(all.left(), all.top(), all.width(), h.top() - all.top()), kDim);
  painter->fillRect(QRectF(all.left(), h.bottom(), all.width(), all.bottom() - h.bottom()), kDim);
  painter->fillRect(QRectF(all.left(), h.top(), h.left() - all.left(), h.height()), kDim);
  painter->fillRect(QRectF(h.right(), h.top(), all.right() - h.right(), h.height()), kDim);
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(kRim, kRimWidth));
  painter->drawRoundedRect(h.adjusted(-kRimWidth / 2, -kRimWidth / 2, kRimWidth / 2, kRimWidth / 2), 14, 14);
}

bool GuideOverlay::InHole(QPointF scenePos) const { return !hole_.isEmpty() && hole_.contains(scenePos); }

void GuideOverlay::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  // Ignored inside the hole: the scene offers the press to what lies below.
  if (InHole(e->scenePos()))
    e->ignore();
  else
    e->accept();
}

void GuideOverlay::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) { mousePressEvent(e); }

void GuideOverlay::wheelEvent(QGraphicsSceneWheelEvent* e) {
  if (InHole(e->scenePos()))
    e->ignore();
  else
    e->accept();
}

}  // namespace verdelle
