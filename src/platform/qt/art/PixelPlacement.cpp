// Placing pictures on the device pixel grid.
#include "platform/qt/art/PixelPlacement.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace verdelle {

PixelPlacement::PixelPlacement(const QPainter& painter, const QRectF& box)
    : PixelPlacement(painter.worldTransform(), painter.device() ? painter.device()->devicePixelRatioF() : 1.0, box) {}

PixelPlacement::PixelPlacement(const QTransform& world, double dpr, const QRectF& box)
    : box_(box), world_(world), dpr_(dpr) {
  const QTransform toDevice = world_ * QTransform::fromScale(dpr_, dpr_);
  upright_ = std::fabs(toDevice.m12()) < 1e-9 && std::fabs(toDevice.m21()) < 1e-9 && toDevice.m11() > 0 &&
             toDevice.m22() > 0 && toDevice.type() <= QTransform::TxScale;
  if (upright_) {
    device_ = toDevice.mapRect(box);
    scale_ = toDevice.m22();
    pixels_ = QSize(std::max(1, static_cast<int>(std::lround(device_.width()))),
                    std::max(1, static_cast<int>(std::lround(device_.height()))));
  } else {
    scale_ = std::sqrt(std::fabs(toDevice.determinant()));
    pixels_ = QSize(std::max(1, static_cast<int>(std::lround(box.width() * scale_))),
                    std::max(1, static_cast<int>(std::lround(box.height() * scale_))));
  }
}

bool PixelPlacement::Near(const QPixmap& picture) const {
  if (!upright_ || picture.isNull()) return false;
  const double sx = device_.width() / picture.width(), sy = device_.height() / picture.height();
  return std::fabs(sx - 1) < kNearScale && std::fabs(sy - 1) < kNearScale;
}

bool PixelPlacement::Draw(QPainter& painter, const QPixmap& picture, Mode mode) const {
  if (upright_ && picture.size() == pixels_) {
    // A translation only, and no smoothing asked for: the raster engine then
    // copies the rows itself instead of handing spans to its thread pool.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth) painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setWorldTransform(QTransform::fromScale(1.0 / dpr_, 1.0 / dpr_));
    painter.drawPixmap(QPointF(std::round(device_.left()), std::round(device_.top())), picture);
    painter.setWorldTransform(world_);
    if (smooth) painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return true;
  }
  if (mode == OnlyExact) return false;
  // Upright and within a few percent of its drawn size (a squash, a pulse):
  // sampled without filtering, which the eye does not tell apart in motion;
  // further off, filtered.
  const bool smooth = Near(picture) && painter.testRenderHint(QPainter::SmoothPixmapTransform);
  if (smooth) painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawPixmap(box_, picture, QRectF(picture.rect()));
  if (smooth) painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  return false;
}

}  // namespace verdelle
