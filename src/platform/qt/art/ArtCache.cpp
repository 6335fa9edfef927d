// The art cache.
#include "platform/qt/art/ArtCache.h"

#include <QPainter>
#include <cmath>

namespace verdelle {

QCache<QString, QPixmap>& ArtCache::Cache() {
  // Costs are in kilobytes.
  static QCache<QString, QPixmap> cache(kBudgetBytes / 1024);
  return cache;
}

double ArtCache::BucketScale(double scale) {
  if (scale <= 0) return 0;
  return std::pow(2.0, std::ceil(std::log2(scale) * 4.0 - 1e-9) / 4.0);
}

QImage ArtCache::Render(const ArtRef& art, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  p.scale(pixels.width() / art.size.width(), pixels.height() / art.size.height());
  art.draw(p, QRectF(QPointF(0, 0), art.size));
  p.end();
  ++drawn_;
  return image;
}

QPixmap ArtCache::Get(const ArtRef& art, double scale) {
  if (!art.valid() || art.size.isEmpty()) return {};
  const double s = BucketScale(scale);
  const QSize px(std::max(1, static_cast<int>(std::ceil(art.size.width() * s))),
                 std::max(1, static_cast<int>(std::ceil(art.size.height() * s))));
  const QString key = art.key + QStringLiteral("@%1x%2").arg(px.width()).arg(px.height());
  if (QPixmap* hit = Cache().object(key)) return *hit;
  auto* pm = new QPixmap(QPixmap::fromImage(Render(art, px)));
  const QPixmap result = *pm;
  Cache().insert(key, pm, std::max<qsizetype>(1, static_cast<qsizetype>(px.width()) * px.height() * 4 / 1024));
  return result;
}

void ArtCache::Clear() { Cache().clear(); }

int ArtCache::count() { return static_cast<int>(Cache().count()); }

}  // namespace verdelle
