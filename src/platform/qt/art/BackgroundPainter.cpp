// The room behind the shelves.
#include "platform/qt/art/BackgroundPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

namespace {

void Wallpaper(QPainter& p, const QRectF& r, const Palette::BackgroundTheme& t) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Color(t.pattern));
  switch (t.decor) {
    case 4:  // soft stripes
      for (double x = r.left(); x < r.right(); x += 120) p.drawRect(QRectF(x, r.top(), 52, r.height()));
      break;
    case 5:  // planks
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Color(t.pattern), 4));
      for (double y = r.top() + 140; y < r.bottom(); y += 140) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
      for (int row = 0; row * 140 < r.height(); ++row)
        for (double x = r.left() + (row % 2 ? 180 : 420); x < r.right(); x += 520)
          p.drawLine(QPointF(x, r.top() + row * 140), QPointF(x, r.top() + (row + 1) * 140));
      break;
    case 3:  // stars on a night wall
      for (int i = 0; i < 70; ++i) {
        const double x = r.left() + std::fmod(i * 397.0, r.width());
        const double y = r.top() + std::fmod(i * 211.0 + i * i * 7.0, r.height() * 0.8);
        p.drawEllipse(QPointF(x, y), 2.5 + (i % 3), 2.5 + (i % 3));
      }
      break;
    default:  // small dots
      for (double y = r.top() + 40, row = 0; y < r.bottom(); y += 90, ++row)
        for (double x = r.left() + (static_cast<int>(row) % 2 ? 45 : 0); x < r.right() + 45; x += 90)
          p.drawEllipse(QPointF(x, y), 7, 7);
      break;
  }
  p.restore();
}

void Window(QPainter& p, const QRectF& w, const Palette::BackgroundTheme& t) {
  const QPainterPath glass = Shapes::RoundedRect(w, 60);
  Shapes::SoftShadow(p, w.adjusted(-30, w.height() - 20, 30, 60), QColor(70, 40, 10, 60));
  Shapes::FillVertical(p, glass, Color(t.skyTop), Color(t.skyBottom));
  p.save();
  p.setClipPath(glass);
  p.setPen(Qt::NoPen);
  if (t.decor == 3) {  // a moon
    p.setBrush(QColor(255, 247, 214));
    p.drawEllipse(QPointF(w.right() - 150, w.top() + 170), 70, 70);
    p.setBrush(Color(t.skyTop));
    p.drawEllipse(QPointF(w.right() - 120, w.top() + 150), 62, 62);
  } else {  // a low sun and soft clouds
    QRadialGradient sun(QPointF(w.right() - 140, w.top() + 160), 220);
    sun.setColorAt(0, QColor(255, 250, 220, 230));
    sun.setColorAt(0.25, QColor(255, 244, 200, 140));
    sun.setColorAt(1, QColor(255, 244, 200, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(w.right() - 140, w.top() + 160), 220, 220);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawPath(Shapes::Cloud(QPointF(w.left() + 200, w.top() + 300), 260, 90, 6, 5));
    p.drawPath(Shapes::Cloud(QPointF(w.right() - 220, w.top() + 470), 200, 70, 5, 9));
  }
  // Distant hills at the bottom of the window.
  QPainterPath hills(QPointF(w.left(), w.bottom()));
  hills.lineTo(w.left(), w.bottom() - 160);
  hills.quadTo(QPointF(w.left() + w.width() * 0.3, w.bottom() - 300), QPointF(w.center().x(), w.bottom() - 190));
  hills.quadTo(QPointF(w.right() - w.width() * 0.2, w.bottom() - 100), QPointF(w.right(), w.bottom() - 220));
  hills.lineTo(w.right(), w.bottom());
  hills.closeSubpath();
  const QColor hill = t.decor == 3 ? QColor(0x2E, 0x3F, 0x6E) : t.decor == 2 ? QColor(0xE8, 0x9A, 0x6A) : QColor(0x9F, 0xD9, 0x8E);
  Shapes::FillVertical(p, hills, Lighter(hill, 0.15), hill);
  p.restore();
  // The frame and the cross bars.
  const QColor frame = Color(t.frame);
  p.setPen(QPen(frame, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glass);
  p.setPen(QPen(frame, 18, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(w.center().x(), w.top() + 10), QPointF(w.center().x(), w.bottom() - 10));
  if (t.decor == 1) {  // greenhouse panes
    for (double y = w.top() + w.height() / 4; y < w.bottom() - 10; y += w.height() / 4)
      p.drawLine(QPointF(w.left() + 10, y), QPointF(w.right() - 10, y));
    p.drawLine(QPointF(w.left() + w.width() / 4, w.top() + 10), QPointF(w.left() + w.width() / 4, w.bottom() - 10));
    p.drawLine(QPointF(w.right() - w.width() / 4, w.top() + 10), QPointF(w.right() - w.width() / 4, w.bottom() - 10));
  } else {
    p.drawLine(QPointF(w.left() + 10, w.center().y()), QPointF(w.right() - 10, w.center().y()));
  }
  p.setPen(QPen(Darker(frame, 0.15), 3));
  p.drawPath(Shapes::RoundedRect(w.adjusted(-13, -13, 13, 13), 72));
  // Sill.
  const QRectF sill(w.left() - 50, w.bottom() + 6, w.width() + 100, 34);
  Shapes::FillVertical(p, Shapes::RoundedRect(sill, 14), Lighter(frame, 0.1), Darker(frame, 0.12));
}

}  // namespace

void BackgroundPainter::Draw(QPainter& p, const QRectF& r, int index) {
  const Palette::BackgroundTheme t = Palette::Background(index);
  p.fillRect(r, QBrush(Color(t.wallBottom)));
  QLinearGradient wall(r.topLeft(), r.bottomLeft());
  wall.setColorAt(0, Color(t.wallTop));
  wall.setColorAt(1, Color(t.wallBottom));
  p.fillRect(r, wall);
  Wallpaper(p, r, t);
  Window(p, QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.13, r.width() * 0.76, r.height() * 0.42), t);
  // Sunbeams across the wall.
  if (t.decor != 3) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
      QPainterPath beam;
      const double x = r.left() + r.width() * (0.25 + 0.22 * i);
      beam.moveTo(x, r.top() + r.height() * 0.2);
      beam.lineTo(x + 90, r.top() + r.height() * 0.2);
      beam.lineTo(x + 420, r.bottom());
      beam.lineTo(x + 180, r.bottom());
      beam.closeSubpath();
      QLinearGradient g(QPointF(0, r.top() + r.height() * 0.2), QPointF(0, r.bottom()));
      g.setColorAt(0, QColor(255, 255, 255, 50));
      g.setColorAt(1, QColor(255, 255, 255, 0));
      p.setBrush(g);
      p.drawPath(beam);
    }
    p.restore();
  }
  // The floor with a skirting board.
  const QRectF floor(r.left(), r.bottom() - r.height() * 0.11, r.width(), r.height() * 0.11);
  Shapes::FillVertical(p, Shapes::RoundedRect(floor, 0), Color(t.floor), Darker(Color(t.floor), 0.18));
  p.fillRect(QRectF(floor.left(), floor.top() - 18, floor.width(), 22), Lighter(Color(t.floor), 0.2));
  p.setPen(QPen(Darker(Color(t.floor), 0.12), 3));
  for (double x = floor.left() + 90; x < floor.right(); x += 230)
    p.drawLine(QPointF(x, floor.top() + 10), QPointF(x - 60, floor.bottom()));
}

ArtRef BackgroundPainter::Background(int index, QSizeF size) {
  return {QStringLiteral("background/%1").arg(index), size,
          [index](QPainter& p, const QRectF& r) { Draw(p, r, index); }};
}

}  // namespace verdelle
