// Shelf planks.
#include "platform/qt/art/ShelfPainter.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

void ShelfPainter::Draw(QPainter& p, int style) {
  const Palette::ShelfStyle s = Palette::Shelf(style);
  const QColor top = Color(s.top), front = Color(s.front), edge = Color(s.edge), bracket = Color(s.bracket);
  // Soft shadow on the wall below the plank.
  QLinearGradient shadow(QPointF(0, 70), QPointF(0, 128));
  shadow.setColorAt(0, QColor(60, 35, 15, 70));
  shadow.setColorAt(1, QColor(60, 35, 15, 0));
  p.fillRect(QRectF(30, 70, kWidth - 60, 58), shadow);
  // Brackets.
  for (double x : {130.0, kWidth - 130.0}) {
    QPainterPath b;
    b.moveTo(x - 16, 60);
    b.lineTo(x + 16, 60);
    b.lineTo(x + 16, 70);
    b.quadTo(QPointF(x + 16, 118), QPointF(x - 10, 122));
    b.lineTo(x - 16, 122);
    b.closeSubpath();
    Shapes::FillAlong(p, b, QPointF(x - 16, 0), QPointF(x + 16, 0), Lighter(bracket, 0.15), Darker(bracket, 0.15));
    Shapes::Edge(p, b, Darker(bracket, 0.35), 2);
  }
  // The top face, seen slightly from above, then the front edge.
  const QPainterPath topFace = Shapes::RoundedRect(QRectF(6, 14, kWidth - 12, 30), 10);
  Shapes::FillVertical(p, topFace, Lighter(top, 0.18), top);
  const QPainterPath frontFace = Shapes::RoundedRect(QRectF(0, 36, kWidth, 36), 12);
  Shapes::FillVertical(p, frontFace, front, Darker(front, 0.12));
  p.save();
  p.setClipPath(frontFace);
  p.setPen(Qt::NoPen);
  switch (s.grain) {
    case 1:  // wood grain
      p.setPen(QPen(Darker(front, 0.12), 2.2, Qt::SolidLine, Qt::RoundCap));
      for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 108.0;
        p.drawLine(QPointF(x, 46 + (i % 3) * 6), QPointF(x + 70, 46 + (i % 3) * 6));
      }
      break;
    case 2:  // bamboo joints
      p.setBrush(Darker(front, 0.18));
      for (double x = 90; x < kWidth; x += 150) p.drawRoundedRect(QRectF(x, 36, 8, 36), 3, 3);
      break;
    case 3:  // rivets
      p.setBrush(Lighter(front, 0.35));
      for (double x = 40; x < kWidth; x += 120) p.drawEllipse(QPointF(x, 54), 5, 5);
      break;
    default: break;
  }
  p.fillRect(QRectF(0, 36, kWidth, 7), QColor(255, 255, 255, 55));
  p.restore();
  Shapes::Edge(p, frontFace, edge, 2.5);
  Shapes::Edge(p, topFace, Darker(top, 0.25), 1.5);
}

ArtRef ShelfPainter::Shelf(int style, QSizeF size) {
  return {QStringLiteral("shelf/%1").arg(style), size, [style](QPainter& p, const QRectF& r) {
            p.scale(r.width() / kWidth, r.height() / kHeight);
            Draw(p, style);
          }};
}

}  // namespace verdelle
