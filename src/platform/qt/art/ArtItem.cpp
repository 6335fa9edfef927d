// Drawing and hit-testing cached art.
#include "platform/qt/art/ArtItem.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace verdelle {

ArtItem::ArtItem(ArtRef art, QGraphicsItem* parent) : QGraphicsObject(parent), art_(std::move(art)) {
  // Pictures let taps through; buttons and other interactive items turn input on.
  setAcceptedMouseButtons(Qt::NoButton);
}

void ArtItem::SetArt(ArtRef art) {
  prepareGeometryChange();
  art_ = std::move(art);
  update();
}

void ArtItem::SetAnchor(QPointF anchor) {
  prepareGeometryChange();
  anchor_ = anchor;
}

void ArtItem::SetTint(const QColor& c) {
  tint_ = c;
  update();
}

QRectF ArtItem::boundingRect() const {
  const QSizeF s = art_.size;
  return {-anchor_.x() * s.width(), -anchor_.y() * s.height(), s.width(), s.height()};
}

QPainterPath ArtItem::shape() const {
  QPainterPath p;
  p.addRect(boundingRect());
  return p;
}

bool ArtItem::contains(const QPointF& point) const {
  const QRectF r = boundingRect();
  if (!r.contains(point)) return false;
  if (alphaThreshold_ <= 0) return true;
  const QImage img = ArtCache::Get(art_, lastScale_).toImage();
  if (img.isNull()) return false;
  const int x = std::clamp(static_cast<int>((point.x() - r.left()) / r.width() * img.width()), 0, img.width() - 1);
  const int y = std::clamp(static_cast<int>((point.y() - r.top()) / r.height() * img.height()), 0, img.height() - 1);
  return qAlpha(img.pixel(x, y)) >= alphaThreshold_ * 255.0;
}

void ArtItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!art_.valid()) return;
  const QTransform& t = painter->worldTransform();
  const double lod = std::sqrt(std::fabs(t.determinant()));
  const double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  lastScale_ = std::max(0.01, lod * dpr);
  QPixmap pm = ArtCache::Get(art_, lastScale_);
  if (pm.isNull()) return;
  const QRectF target = boundingRect();
  if (tint_ == Qt::white) {
    painter->drawPixmap(target, pm, QRectF(pm.rect()));
    return;
  }
  QImage img = pm.toImage();
  QPainter tp(&img);
  tp.setCompositionMode(QPainter::CompositionMode_Multiply);
  tp.fillRect(img.rect(), tint_);
  tp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  tp.drawPixmap(0, 0, pm);
  tp.end();
  painter->drawImage(target, img);
}

}  // namespace verdelle
