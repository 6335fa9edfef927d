// Turned and scaled pictures drawn through ResampledPicture look as Qt's own
// filtered drawing does (edges within a few levels), and the transforms it
// does not take are left to Qt.
#include "platform/qt/art/ResampledPicture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>

namespace verdelle {
namespace {

QPixmap Picture() {
  QImage img(64, 80, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 60, 30), 3));
  p.setBrush(QColor(220, 80, 70));
  p.drawEllipse(QRectF(8, 10, 48, 60));
  p.fillRect(QRectF(28, 4, 8, 72), QColor(40, 120, 200));
  p.end();
  return QPixmap::fromImage(img);
}

// The picture over a 32x40 box at `transform`, drawn by Qt or through ResampledPicture.
// `ink`: the part of the box the picture draws in, when the caller knows it.
QImage Shown(const QTransform& transform, bool resampled, bool* taken = nullptr, const QRectF& ink = {}) {
  QImage out(120, 120, QImage::Format_ARGB32_Premultiplied);
  out.fill(QColor(250, 240, 220));
  QPainter p(&out);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  p.setWorldTransform(transform);
  const QRectF box(-16, -40, 32, 40);
  ResampledPicture r;
  const bool drew = resampled && r.Draw(p, box, Picture(), ink);
  if (taken) *taken = drew;
  if (!drew) p.drawPixmap(box, Picture(), QRectF(Picture().rect()));
  p.end();
  return out;
}

// The share of pixels further apart than `levels` in some channel.
double Differing(const QImage& a, const QImage& b, int levels) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > levels || std::abs(qGreen(p) - qGreen(q)) > levels ||
          std::abs(qBlue(p) - qBlue(q)) > levels)
        ++n;
    }
  return static_cast<double>(n) / (a.width() * a.height());
}

QTransform At(double x, double y, double degrees, double sx, double sy) {
  QTransform t;
  t.translate(x, y);
  t.rotate(degrees);
  t.scale(sx, sy);
  return t;
}

TEST(ResampledPictureTest, TurnedOrScaledItLooksAsQtDrawsIt) {
  const QTransform poses[] = {At(60.3, 90.7, 1.6, 2, 2), At(60, 90, -1.4, 2, 2),  At(60.5, 100.25, 12, 1.7, 1.7),
                              At(61, 95, 0, 2.4, 2.1),   At(60, 95, 0, 1.6, 1.9), At(59.6, 94.4, -0.1, 2, 1.88)};
  for (const QTransform& t : poses) {
    bool taken = false;
    const QImage ours = Shown(t, true, &taken);
    ASSERT_TRUE(taken) << t.m11() << " " << t.m12();
    const QImage qt = Shown(t, false);
    // The same picture: only edge pixels differ, and by little.
    EXPECT_LT(Differing(ours, qt, 24), 0.01) << t.m11() << " " << t.m12();
    EXPECT_LT(Differing(ours, qt, 64), 0.001) << t.m11() << " " << t.m12();
    // Resampled only over the picture's ink, it looks the same.
    const QImage inked = Shown(t, true, nullptr, QRectF(-14, -39, 28, 38));
    EXPECT_EQ(Differing(ours, inked, 1), 0) << t.m11() << " " << t.m12();
  }
}

// A squash or a pulse: upright, near the drawn size, sampled without filtering.
TEST(ResampledPictureTest, NearItsSizeItLooksAsQtSamplesIt) {
  // The box's device size is the picture's (64x80) at a scale of 2; a squash
  // shortens it, a pulse changes both sides.
  const QTransform poses[] = {At(60, 100, 0, 2, 2 * 0.95), At(60.5, 99.3, 0, 2, 2 * 0.97), At(61, 98, 0, 2.1, 1.9)};
  for (const QTransform& t : poses) {
    auto shown = [&](bool ours) {
      QImage out(120, 120, QImage::Format_ARGB32_Premultiplied);
      out.fill(QColor(250, 240, 220));
      QPainter p(&out);
      p.setWorldTransform(t);
      const QRectF box(-16, -40, 32, 40);
      ResampledPicture r;
      if (!ours || !r.DrawNearest(p, box, Picture(), QRectF(-14, -39, 28, 38)))
        p.drawPixmap(box, Picture(), QRectF(Picture().rect()));
      return out;
    };
    // The same picture, ties between two picture pixels included.
    EXPECT_EQ(Differing(shown(true), shown(false), 0), 0) << t.m11() << " " << t.m22();
  }
  QImage out(120, 120, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&out);
  p.setWorldTransform(At(60, 90, 1.6, 2, 2));
  ResampledPicture turned;
  EXPECT_FALSE(turned.DrawNearest(p, QRectF(-16, -40, 32, 40), Picture()));
}

TEST(ResampledPictureTest, LeavesToQtWhatFilteringWouldNotDo) {
  QTransform shear;
  shear.translate(60, 90);
  shear.shear(0.3, 0);
  shear.scale(2, 2);
  const QTransform refused[] = {At(60, 90, 0, -2, 2), At(60, 90, 0, 0.5, 0.5), At(60, 90, 10, 6, 6)};
  for (const QTransform& t : refused) {
    bool taken = true;
    Shown(t, true, &taken);
    EXPECT_FALSE(taken) << t.m11() << " " << t.m22();
  }
  bool taken = false;
  Shown(shear, true, &taken);
  EXPECT_TRUE(taken);  // a shear is still affine
}

}  // namespace
}  // namespace verdelle
