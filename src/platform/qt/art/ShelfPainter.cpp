// Shelf boards.
#include "platform/qt/art/ShelfPainter.h"

#include <QLinearGradient>
#include <QPainter>

#include "garden/ShelfInfo.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Darker;
using Palette::Lighter;

namespace {

// Paints a shelf board in a fixed 1000 by 130 unit space and wraps it as a named, sized piece of
// art. Shelf copies the colour and style name out of the shelf's info into a drawing function,
// which scales the painter to the target box and calls Draw. Draw turns the style name into a
// texture, then paints from back to front: shadow, brackets, top face, front face, texture and
// edges. The texture picks the pattern on the front, and for iron also the curled brackets and
// tighter corners.
enum class Texture { Plain, Grain, Crate, Bamboo, Iron, Marble, Dots };

// Names must match exactly, and an unknown one gives a plain board rather than failing. The three
// woods share one grain and differ only through the board colour.
Texture TextureOf(const QString& look) {
  if (look == "plain_wood" || look == "white_oak" || look == "walnut") return Texture::Grain;
  if (look == "crate_board") return Texture::Crate;
  if (look == "bamboo") return Texture::Bamboo;
  if (look == "wrought_iron") return Texture::Iron;
  if (look == "marble") return Texture::Marble;
  if (look == "pastel") return Texture::Dots;
  return Texture::Plain;
}

// The bracket starts at y 60, above the front face's lower edge at 72, so it has to be drawn
// before that face, which hides the joint.
void Bracket(QPainter& p, double x, const QColor& c, bool curl) {
  QPainterPath b;
  b.moveTo(x - 16, 60);
  b.lineTo(x + 16, 60);
  b.lineTo(x + 16, 70);
  b.quadTo(QPointF(x + 16, 118), QPointF(x - 10, 122));
  b.lineTo(x - 16, 122);
  b.closeSubpath();
  Shapes::FillAlong(p, b, QPointF(x - 16, 0), QPointF(x + 16, 0), Lighter(c, 0.15), Darker(c, 0.15));
  Shapes::Edge(p, b, Darker(c, 0.35), 2);
  if (curl) {
    p.setPen(QPen(Darker(c, 0.1), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so this is three quarters of a circle.
    p.drawArc(QRectF(x - 40, 74, 36, 36), 0, 270 * 16);
  }
}

}  // namespace

void ShelfPainter::Draw(QPainter& p, const QColor& board, const QString& look) {
  const Palette::ShelfColors c = Palette::Shelf(board);
  const Texture tex = TextureOf(look);
  QLinearGradient shadow(QPointF(0, 70), QPointF(0, 128));
  shadow.setColorAt(0, QColor(60, 35, 15, 70));
  shadow.setColorAt(1, QColor(60, 35, 15, 0));
  p.fillRect(QRectF(30, 70, kWidth - 60, 58), shadow);
  for (double x : {130.0, kWidth - 130.0}) Bracket(p, x, c.bracket, tex == Texture::Iron);
  const QPainterPath topFace = Shapes::RoundedRect(QRectF(6, 14, kWidth - 12, 30), 10);
  Shapes::FillVertical(p, topFace, Lighter(c.top, 0.1), c.top);
  const QPainterPath frontFace = Shapes::RoundedRect(QRectF(0, 36, kWidth, 36), tex == Texture::Iron ? 6 : 12);
  Shapes::FillVertical(p, frontFace, c.front, Darker(c.front, 0.12));
  p.save();
  // The clip keeps rivets, veins and the highlight within the rounded front, so the loops below
  // may run up to the board's end.
  p.setClipPath(frontFace);
  p.setPen(Qt::NoPen);
  switch (tex) {
    case Texture::Grain:
      p.setPen(QPen(Darker(c.front, 0.14), 2.2, Qt::SolidLine, Qt::RoundCap));
      for (int i = 0; i < 9; ++i) {
        // The ninth stroke starts at 60 + 8 * 108 = 924 and ends at 994, just inside the board.
        const double x = 60 + i * 108.0;
        p.drawLine(QPointF(x, 46 + (i % 3) * 6), QPointF(x + 70, 46 + (i % 3) * 6));
      }
      break;
    case Texture::Crate:
      p.fillRect(QRectF(0, 53, kWidth, 3), Darker(c.front, 0.3));
      p.setBrush(Darker(c.front, 0.4));
      for (double x : {40.0, 330.0, 670.0, 960.0}) {
        p.drawEllipse(QPointF(x, 45), 3.5, 3.5);
        p.drawEllipse(QPointF(x, 63), 3.5, 3.5);
      }
      break;
    case Texture::Bamboo:
      p.setBrush(Darker(c.front, 0.18));
      for (double x = 90; x < kWidth; x += 150) p.drawRoundedRect(QRectF(x, 36, 8, 36), 3, 3);
      break;
    case Texture::Iron:
      p.setBrush(Lighter(c.front, 0.35));
      for (double x = 40; x < kWidth; x += 120) p.drawEllipse(QPointF(x, 54), 5, 5);
      break;
    case Texture::Marble: {
      p.setPen(QPen(Darker(c.front, 0.18), 1.8, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 6; ++i) {
        QPainterPath v(QPointF(80 + i * 160, 38));
        v.cubicTo(QPointF(120 + i * 160, 50), QPointF(60 + i * 160, 58), QPointF(130 + i * 160, 72));
        p.drawPath(v);
      }
      break;
    }
    case Texture::Dots:
      p.setBrush(QColor(255, 255, 255, 110));
      for (double x = 30; x < kWidth; x += 60) p.drawEllipse(QPointF(x, 55), 4, 4);
      break;
    case Texture::Plain: break;
  }
  p.fillRect(QRectF(0, 36, kWidth, 7), QColor(255, 255, 255, 55));
  // The clip has to go before the edges are stroked, or the outer half of the front's outline
  // would be cut off.
  p.restore();
  Shapes::Edge(p, frontFace, c.edge, 2.5);
  Shapes::Edge(p, topFace, Darker(c.top, 0.25), 1.5);
}

ArtRef ShelfPainter::Shelf(const ShelfInfo& info, QSizeF size) {
  const QColor board = QColor::fromRgba(info.color);
  const QString look = QString::fromStdString(info.log);
  // The name carries the colour and the style, the two inputs that change the picture besides the
  // size.
  return {QStringLiteral("shelf/%1/%2").arg(info.color, 8, 16).arg(look), size,
          [board, look](QPainter& p, const QRectF& r) {
            // Width and height scale separately, so a box of other proportions stretches the
            // board. At 500 by 65 both factors are 0.5.
            p.scale(r.width() / kWidth, r.height() / kHeight);
            Draw(p, board, look);
          }};
}

}  // namespace verdelle
