// Drawing the padlock panels, markers and the selection arrow.
#include "platform/qt/art/GardenPainter.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {
namespace {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;
namespace G = Palette;

// Every piece is drawn in a box of 100 units on its shorter side.
void Box(QPainter& p, const QRectF& r, double w, double h) { p.scale(r.width() / w, r.height() / h); }

// The caller must already have scaled the painter with Box, since every coordinate here is in
// units of a 100 by 100 box. The shackle is painted before the body, so when closed both legs run
// down to y 50 and vanish under the body, whose top is at y 44.
void DrawPadlock(QPainter& p, bool open) {
  // Shackle.
  QPainterPath shackle;
  const double lift = open ? 14 : 0;
  shackle.moveTo(30, 50 - lift);
  shackle.lineTo(30, 34 - lift);
  shackle.cubicTo(30, 8 - lift, 70, 8 - lift, 70, 34 - lift);
  // When open, the right leg ends at 40 - 14 = 26, just 6 units below the end of the curve at 34 -
  // 14 = 20, which makes it the shorter leg.
  shackle.lineTo(70, open ? 40 - lift : 50);
  QPen pen(Color(G::kFloorLockShackle), 11, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(shackle);
  // The same path is stroked again with a thin light pen, which leaves a highlight along the
  // middle of the 11 unit bar.
  pen.setColor(Lighter(Color(G::kFloorLockShackle), 0.5));
  pen.setWidthF(3.5);
  p.setPen(pen);
  p.drawPath(shackle);
  // Body.
  p.setPen(Qt::NoPen);
  const QRectF body(18, 44, 64, 50);
  Shapes::FillVertical(p, Shapes::RoundedRect(body, 13), Color(G::kFloorLockBody), Color(G::kFloorLockBodyDark));
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawPath(Shapes::RoundedRect(QRectF(24, 48, 52, 12), 6));
  // Keyhole.
  p.setBrush(Darker(Color(G::kFloorLockBodyDark), 0.35));
  p.drawEllipse(QPointF(50, 66), 7, 7);
  // The slot starts at y 68, inside the circle that reaches down to 73, and shares its brush, so
  // the two read as one keyhole.
  QPainterPath slot;
  slot.moveTo(46.5, 68);
  slot.lineTo(53.5, 68);
  slot.lineTo(52, 82);
  slot.lineTo(48, 82);
  slot.closeSubpath();
  p.drawPath(slot);
}

}  // namespace

ArtRef GardenPainter::LockCard(QSizeF size) {
  const QString key = QStringLiteral("garden/lockcard/%1x%2").arg(size.width()).arg(size.height());
  return {key, size, [size](QPainter& p, const QRectF& r) {
            // The box is as wide as the card's proportions ask, so both axes get the same scale
            // and corners stay round. A 300 by 150 card gives w = 200, and Box then scales by 1.5
            // both ways.
            const double w = 100 * size.width() / size.height(), h = 100;
            Box(p, r, w, h);
            const QRectF card(3, 5, w - 6, h - 10);
            Shapes::SoftShadow(p, card.adjusted(2, 8, -2, 10), Color(Palette::kPanelShadow));
            p.setPen(QPen(Color(G::kLockCardEdge), 3.5));
            p.setBrush(Color(G::kLockCard));
            p.drawPath(Shapes::RoundedRect(card, 22));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawPath(Shapes::RoundedRect(card.adjusted(6, 5, -6, -h * 0.55), 16));
          }};
}

ArtRef GardenPainter::Padlock(double size, bool open) {
  // The flag goes into the key as 0 or 1, so the open and the closed picture never share an entry.
  return {QStringLiteral("garden/padlock/%1").arg(open), QSizeF(size, size), [open](QPainter& p, const QRectF& r) {
            Box(p, r, 100, 100);
            DrawPadlock(p, open);
          }};
}

ArtRef GardenPainter::Marker(double size) {
  return {QStringLiteral("garden/marker"), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            Box(p, r, 100, 100);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 30));
            p.drawEllipse(QRectF(14, 84, 72, 12));
            p.setBrush(Color(G::kMarkerFill));
            QPen ring(Color(G::kMarkerRing), 6, Qt::DashLine, Qt::RoundCap);
            // Dash lengths are multiples of the pen width: 2.2 * 6 = 13.2 units drawn and 9.6
            // skipped. The round caps take 3 units from each end of a gap, leaving about 3.6
            // visible.
            ring.setDashPattern({2.2, 1.6});
            p.setPen(ring);
            p.drawEllipse(QPointF(50, 50), 40, 40);
            p.setPen(QPen(Color(G::kMarkerPlus), 11, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(50, 32), QPointF(50, 68));
            p.drawLine(QPointF(32, 50), QPointF(68, 50));
          }};
}

ArtRef GardenPainter::Selector(double size) {
  return {QStringLiteral("garden/selector"), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            Box(p, r, 100, 100);
            QPainterPath arrow;
            arrow.moveTo(50, 92);
            arrow.lineTo(14, 48);
            arrow.lineTo(34, 48);
            arrow.lineTo(34, 10);
            arrow.quadTo(34, 4, 40, 4);
            arrow.lineTo(60, 4);
            arrow.quadTo(66, 4, 66, 10);
            arrow.lineTo(66, 48);
            arrow.lineTo(86, 48);
            arrow.closeSubpath();
            // This pen is meant for the drawPath at the end. The brush is cleared before that
            // call, because a brush still set would paint over the gradient.
            p.setPen(QPen(Color(G::kSelectorEdge), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            Shapes::FillVertical(p, arrow, Lighter(Color(G::kSelector), 0.3), Color(G::kSelector));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arrow);
          }};
}

}  // namespace verdelle
