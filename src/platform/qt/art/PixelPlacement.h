// Where an item's box lands in device pixels for one paint, and drawing a
// picture of it there: copied pixel for pixel when the picture has exactly the
// box's device size and the box is upright, scaled otherwise (smoothly unless
// the scale is within a few percent of 1).
#pragma once

#include <QRectF>
#include <QSize>
#include <QTransform>

class QPainter;
class QPixmap;

namespace verdelle {

class PixelPlacement {
 public:
  // How far from its drawn size a picture may be shown without filtering.
  static constexpr double kNearScale = 0.08;

  PixelPlacement(const QPainter& painter, const QRectF& box);
  // As a paint through `world` onto a device of ratio `dpr` would place it.
  PixelPlacement(const QTransform& world, double dpr, const QRectF& box);
  // The device pixels the box covers (its nearest whole size).
  QSize pixels() const { return pixels_; }
  // Device pixels per logical unit along the box's height.
  double scale() const { return scale_; }
  // No turn, shear or mirror on the way to the device.
  bool upright() const { return upright_; }
  // Upright and within kNearScale of the picture's size: Draw samples it
  // without filtering, which the raster engine does in place.
  bool Near(const QPixmap& picture) const;
  enum Mode { ExactOrScaled, OnlyExact };
  // True when the picture was copied pixel for pixel. OnlyExact draws
  // nothing unless it can copy.
  bool Draw(QPainter& painter, const QPixmap& picture, Mode mode = ExactOrScaled) const;

 private:
  QRectF box_;
  QRectF device_;
  QTransform world_;
  double dpr_ = 1;
  bool upright_ = false;
  QSize pixels_;
  double scale_ = 1;
};

}  // namespace verdelle
