// Drawn art kept as pixmaps: each piece is drawn once per key and pixel size
// (which covers the device pixel ratio), then reused. Least recently used
// pieces go when the budget is full.
#pragma once

#include <QCache>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace verdelle {

// A piece of art: a key naming what it shows (kind, stage, colours...) and the
// function that draws it into a rectangle of its logical size.
struct ArtRef {
  QString key;
  QSizeF size;  // logical size, usually canvas or world units
  std::function<void(QPainter&, const QRectF&)> draw;
  bool valid() const { return !key.isEmpty() && static_cast<bool>(draw); }
};

class ArtCache {
 public:
  static constexpr qint64 kBudgetBytes = 160LL * 1024 * 1024;

  // The art drawn at `scale` device pixels per logical unit. Scales are
  // rounded up to quarter octaves so a zooming item reuses a few sizes.
  static QPixmap Get(const ArtRef& art, double scale);
  static QImage Render(const ArtRef& art, QSize pixels);
  static double BucketScale(double scale);
  static void Clear();
  static int count();
  static long long drawn() { return drawn_; }

 private:
  static QCache<QString, QPixmap>& Cache();
  static inline long long drawn_ = 0;
};

}  // namespace verdelle
