// Resampling a picture turned or scaled.
#include "platform/qt/art/ResampledPicture.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace verdelle {

template <typename Make>
void ResampledPicture::Remake(const QPixmap& picture, const QTransform& map, QSize area, Make&& make) {
  if (madeFrom_ == picture.cacheKey() && madeFor_ == map && shown_.size() == area) return;
  QImage source = picture.toImage();
  if (source.format() != QImage::Format_ARGB32_Premultiplied)
    source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Hold(area);
  make(source);
  madeFrom_ = picture.cacheKey();
  madeFor_ = map;
}

bool ResampledPicture::Draw(QPainter& painter, const QRectF& box, const QPixmap& picture, const QRectF& ink) {
  if (picture.isNull() || box.isEmpty()) return false;
  const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QTransform world = painter.worldTransform();
  const QTransform toDevice = world * QTransform::fromScale(dpr, dpr);
  if (toDevice.type() > QTransform::TxShear || toDevice.determinant() <= 0) return false;
  // Device pixels per picture pixel along the picture's rows and columns.
  const double across = std::hypot(toDevice.m11(), toDevice.m12()) * box.width() / picture.width();
  const double down = std::hypot(toDevice.m21(), toDevice.m22()) * box.height() / picture.height();
  if (across < kLeast || across > kMost || down < kLeast || down > kMost) return false;
  // Box to picture pixels, then device to picture through the inverse.
  const QTransform boxToPicture = QTransform::fromTranslate(-box.left(), -box.top()) *
                                  QTransform::fromScale(picture.width() / box.width(), picture.height() / box.height());
  bool invertible = false;
  const QTransform deviceToBox = toDevice.inverted(&invertible);
  if (!invertible) return false;
  // Beyond the ink every sample is clear: those pixels are left out.
  const QRect area = toDevice.mapRect(ink.isEmpty() ? box : ink & box).toAlignedRect();
  if (static_cast<qint64>(area.width()) * area.height() > kLargestArea) return false;
  const QTransform deviceToPicture = QTransform::fromTranslate(area.left(), area.top()) * deviceToBox * boxToPicture;
  Remake(picture, deviceToPicture, area.size(), [&](const QImage& source) { Resample(source, deviceToPicture); });
  Show(painter, area.topLeft(), dpr);
  return true;
}

bool ResampledPicture::DrawNearest(QPainter& painter, const QRectF& box, const QPixmap& picture, const QRectF& ink) {
  if (picture.isNull() || box.isEmpty()) return false;
  const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QTransform toDevice = painter.worldTransform() * QTransform::fromScale(dpr, dpr);
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0) return false;
  const QRect area = toDevice.mapRect(ink.isEmpty() ? box : ink & box).toAlignedRect();
  if (area.isEmpty() || static_cast<qint64>(area.width()) * area.height() > kLargestArea) return false;
  // Device pixels, from the area's corner, to picture pixels.
  const QRectF device = toDevice.mapRect(box);
  const QTransform deviceToPicture =
      QTransform::fromTranslate(area.left() - device.left(), area.top() - device.top()) *
      QTransform::fromScale(picture.width() / device.width(), picture.height() / device.height());
  Remake(picture, deviceToPicture, area.size(), [&](const QImage& source) { Sample(source, device, area.topLeft()); });
  Show(painter, area.topLeft(), dpr);
  return true;
}

void ResampledPicture::Hold(QSize area) {
  if (shown_.size() == area) return;
  const auto bytes = static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()) * 4;
  if (pixels_.size() < bytes) pixels_.resize(bytes);
  shown_ = QImage(pixels_.data(), area.width(), area.height(), area.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

void ResampledPicture::Show(QPainter& painter, QPoint at, double dpr) const {
  // Copied as it is: no smoothing asked for, or the raster engine filters it anyway.
  const QTransform world = painter.worldTransform();
  const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  if (smooth) painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setWorldTransform(QTransform::fromScale(1.0 / dpr, 1.0 / dpr));
  painter.drawImage(at, shown_);
  painter.setWorldTransform(world);
  if (smooth) painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// Two of a pixel's channels (0 and 2, or 1 and 3) in the low bytes of two
// 32-bit lanes: blending both at once needs no more than 24 bits a lane.
inline quint64 Lanes(quint32 c) { return (c & 0xffu) | (static_cast<quint64>(c & 0xff0000u) << 16); }

inline quint32 Blend(quint32 c00, quint32 c10, quint32 c01, quint32 c11, quint32 wx, quint32 wy) {
  constexpr quint64 kByte = 0x000000ff000000ffull;
  auto mix = [&](quint64 a, quint64 b, quint64 c, quint64 d) {
    const quint64 top = a * (256 - wx) + b * wx, bottom = c * (256 - wx) + d * wx;
    return ((top * (256 - wy) + bottom * wy) >> 16) & kByte;
  };
  const quint64 even = mix(Lanes(c00), Lanes(c10), Lanes(c01), Lanes(c11));
  const quint64 odd = mix(Lanes(c00 >> 8), Lanes(c10 >> 8), Lanes(c01 >> 8), Lanes(c11 >> 8));
  return static_cast<quint32>(even | (even >> 16) | (odd << 8) | (odd >> 8));
}

#if defined(__SSE2__)
// The same blend, all four channels at once. `row` holds c00 c10 and `below`
// c01 c11, as they lie in the picture; the sums are those above, exactly.
inline quint32 BlendWide(__m128i row, __m128i below, quint32 wx, quint32 wy) {
  const __m128i zero = _mm_setzero_si128();
  // 256 - wx for the left pixel's channels, wx for the right one's.
  const __m128i across =
      _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wx)), _mm_set1_epi16(static_cast<short>(wx)));
  // Each product and each pair's sum stays within 16 bits (255 * 256).
  __m128i top = _mm_mullo_epi16(_mm_unpacklo_epi8(row, zero), across);
  __m128i bottom = _mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), across);
  top = _mm_add_epi16(top, _mm_srli_si128(top, 8));
  bottom = _mm_add_epi16(bottom, _mm_srli_si128(bottom, 8));
  // Down the column in 32 bits: the low and high halves of each product.
  const __m128i up = _mm_set1_epi16(static_cast<short>(256 - wy)), down = _mm_set1_epi16(static_cast<short>(wy));
  const __m128i t = _mm_unpacklo_epi16(_mm_mullo_epi16(top, up), _mm_mulhi_epu16(top, up));
  const __m128i b = _mm_unpacklo_epi16(_mm_mullo_epi16(bottom, down), _mm_mulhi_epu16(bottom, down));
  const __m128i sum = _mm_srli_epi32(_mm_add_epi32(t, b), 16);
  return static_cast<quint32>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(sum, zero), zero)));
}
#endif

}  // namespace

// Bilinear, in premultiplied colour, with transparency beyond the picture's
// edges (the edges fade over a pixel as an antialiased edge would).
void ResampledPicture::Resample(const QImage& source, const QTransform& toPicture) {
  const int sw = source.width(), sh = source.height();
  const auto* src = reinterpret_cast<const quint32*>(source.constBits());
  const qsizetype stride = source.bytesPerLine() / 4;
  auto at = [&](int x, int y) -> quint32 { return x < 0 || y < 0 || x >= sw || y >= sh ? 0u : src[y * stride + x]; };
  // Fixed point, 16 bits of fraction: one step right in the output is this
  // step in the picture (the map is affine).
  constexpr double kOne = 65536.0;
  const auto stepX = static_cast<qint64>(std::llround(toPicture.m11() * kOne));
  const auto stepY = static_cast<qint64>(std::llround(toPicture.m12() * kOne));
  const int width = shown_.width(), height = shown_.height();
  auto* rows = shown_.bits();
  const qsizetype rowBytes = shown_.bytesPerLine();
  for (int y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<quint32*>(rows + y * rowBytes);
    // The row's first pixel centre, in picture pixels whose centres are whole numbers.
    const QPointF first = toPicture.map(QPointF(0.5, y + 0.5)) - QPointF(0.5, 0.5);
    auto px = static_cast<qint64>(std::llround(first.x() * kOne));
    auto py = static_cast<qint64>(std::llround(first.y() * kOne));
    for (int x = 0; x < width; ++x, px += stepX, py += stepY) {
      const auto x0 = static_cast<int>(px >> 16), y0 = static_cast<int>(py >> 16);
      if (x0 < -1 || y0 < -1 || x0 >= sw || y0 >= sh) {
        out[x] = 0;
        continue;
      }
      const auto wx = static_cast<quint32>((px >> 8) & 0xff), wy = static_cast<quint32>((py >> 8) & 0xff);
      quint32 c00, c10, c01, c11;
      if (x0 >= 0 && y0 >= 0 && x0 + 1 < sw && y0 + 1 < sh) {
        // Inside: the four neighbours without a bounds check each.
        const quint32* p = src + y0 * stride + x0;
#if defined(__SSE2__)
        const __m128i row = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        const __m128i below = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride));
        // Clear all round: most of a turned picture's box.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_unpacklo_epi64(row, below), _mm_setzero_si128())) == 0xffff) {
          out[x] = 0;
          continue;
        }
        out[x] = BlendWide(row, below, wx, wy);
        continue;
#else
        c00 = p[0], c10 = p[1], c01 = p[stride], c11 = p[stride + 1];
#endif
      } else {
        c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
      }
      if ((c00 | c10 | c01 | c11) == 0) {
        out[x] = 0;
        continue;
      }
      out[x] = Blend(c00, c10, c01, c11, wx, wy);
    }
  }
}

namespace {

// The picture pixel each device pixel along one side shows, picked as the
// raster engine's own unfiltered scaling picks it (16.16 steps from the first
// pixel centre, ties to the lower pixel), or -1 beyond the box.
void Pick(double boxStart, double boxEnd, int areaStart, int count, int pictureSize, int* out) {
  const int step = static_cast<int>(65536.0 * pictureSize / (boxEnd - boxStart));
  const int first = qRound(boxStart), end = qRound(boxEnd);
  const qint64 start = static_cast<qint64>(std::ceil((first + 0.5 - boxStart) * step)) - 1;
  for (int i = 0; i < count; ++i) {
    const int d = areaStart + i;
    const qint64 p = d < first || d >= end ? -1 : (start + static_cast<qint64>(d - first) * step) >> 16;
    out[i] = p < 0 || p >= pictureSize ? -1 : static_cast<int>(p);
  }
}

}  // namespace

void ResampledPicture::Sample(const QImage& source, const QRectF& device, QPoint origin) {
  const int width = shown_.width(), height = shown_.height();
  if (picks_.size() < static_cast<size_t>(width + height)) picks_.resize(static_cast<size_t>(width + height));
  int* columns = picks_.data();
  int* rowsShown = columns + width;
  Pick(device.left(), device.right(), origin.x(), width, source.width(), columns);
  Pick(device.top(), device.bottom(), origin.y(), height, source.height(), rowsShown);
  // Shown at its own width (a squash only shortens it), the columns are one
  // run of the picture's: each row is then a copy.
  int first = -1, last = -1;
  bool run = true;
  for (int x = 0; x < width; ++x) {
    if (columns[x] < 0) continue;
    if (first >= 0 && (last != x - 1 || columns[x] != columns[last] + 1)) run = false;
    if (first < 0) first = x;
    last = x;
  }
  auto* rows = shown_.bits();
  const qsizetype rowBytes = shown_.bytesPerLine();
  for (int y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<quint32*>(rows + y * rowBytes);
    if (rowsShown[y] < 0 || first < 0) {
      std::fill(out, out + width, 0u);
      continue;
    }
    const auto* row = reinterpret_cast<const quint32*>(source.constScanLine(rowsShown[y]));
    if (run) {
      std::fill(out, out + first, 0u);
      std::copy(row + columns[first], row + columns[last] + 1, out + first);
      std::fill(out + last + 1, out + width, 0u);
      continue;
    }
    for (int x = 0; x < width; ++x) out[x] = columns[x] < 0 ? 0u : row[columns[x]];
  }
}

}  // namespace verdelle
