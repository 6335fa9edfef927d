// Drawing the palette and straw-hat badges.
#include "economy/scene/TopBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {
namespace {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

// A glossy round badge in `c`, drawn in a 100-unit box.
void Badge(QPainter& p, const QColor& c) {
  // Leaves the painter without a pen, so the shadow and later the gloss get no outline. Each icon
  // sets its own pen and brush after this call.
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kBadgeDrop));
  // The shadow reaches down to y = 98. The ring's outer edge, radius 42 plus half the pen of 5,
  // stops at 94.5, so a thin crescent of shadow stays visible below the badge.
  p.drawEllipse(QPointF(50, 54), 44, 44);
  // The light sits up and to the left of the badge's centre. The farthest point of the disc is 20
  // + 42 = 62 units away, just inside the radius of 64, so the dark end is reached almost exactly
  // at the lower right rim.
  QRadialGradient g(QPointF(38, 34), 64);
  g.setColorAt(0, Lighter(c, 0.35));
  g.setColorAt(1, Darker(c, 0.1));
  p.setBrush(g);
  p.setPen(QPen(Color(Palette::kBadgeRing), 5));
  p.drawEllipse(QPointF(50, 50), 42, 42);
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kBadgeGloss));
  p.drawEllipse(QRectF(24, 14, 40, 18));
}

}  // namespace

ArtRef TopBarIcons::Customization(double size) {
  return {QStringLiteral("topbar/customization"), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            // From here on all coordinates and pen widths are in the 100-unit box. At 50 pixels
            // the factor is 0.5, and a pen of 3 is drawn 1.5 wide.
            p.scale(r.width() / 100, r.height() / 100);
            Badge(p, Color(Palette::kBlue));
            QPainterPath palette;
            palette.addEllipse(QRectF(22, 28, 58, 46));
            QPainterPath thumb;
            thumb.addEllipse(QRectF(52, 52, 14, 12));
            p.setBrush(Color(Palette::kPaletteBoard));
            p.setPen(QPen(Color(Palette::kPaletteBoardEdge), 3));
            // Subtracting cuts a real hole: the badge shows through it, and the edge pen outlines
            // the hole as well as the board.
            p.drawPath(palette.subtracted(thumb));
            p.setPen(Qt::NoPen);
            const QColor dots[] = {Color(Palette::kRed), Color(Palette::kGold), Color(Palette::kGreen),
                                   Color(Palette::kBlue)};
            const QPointF at[] = {{34, 44}, {46, 36}, {60, 38}, {68, 48}};
            // The limit must match the length of both arrays; another dot needs a colour, a place
            // and a higher limit.
            for (int i = 0; i < 4; ++i) {
              p.setBrush(dots[i]);
              p.drawEllipse(at[i], 5.5, 5.5);
            }
          }};
}

ArtRef TopBarIcons::CustomizationOld(double size) {
  return {QStringLiteral("topbar/customization-old"), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            p.scale(r.width() / 100, r.height() / 100);
            Badge(p, Color(Palette::kGold));
            // Four arrows out of the middle: the older customisation only moves plants.
            p.setPen(QPen(Color(Palette::kPaletteBoardEdge), 3));
            p.setBrush(Color(Palette::kPaletteBoard));
            QPainterPath arrow;
            // The arrow pointing up, with its tip at (50, 18). Its shaft is 10 wide and ends at y
            // = 45, where the hub begins.
            arrow.moveTo(50, 18);
            arrow.lineTo(62, 32);
            arrow.lineTo(55, 32);
            arrow.lineTo(55, 45);
            arrow.lineTo(45, 45);
            arrow.lineTo(45, 32);
            arrow.lineTo(38, 32);
            arrow.closeSubpath();
            QPainterPath cross;
            for (int k = 0; k < 4; ++k) {
              QTransform turn;
              // The calls apply to a point in reverse: it is moved so that the centre is the
              // origin, turned, and moved back. For k = 1 the tip (50, 18) becomes (0, -32), then
              // (32, 0), and lands at (82, 50), pointing right.
              turn.translate(50, 50);
              turn.rotate(90 * k);
              turn.translate(-50, -50);
              cross = cross.united(turn.map(arrow));
            }
            // The hub fills the square between the four shafts. Uniting everything before drawing
            // gives one shape, so the pen follows the outer contour and draws no seams across the
            // middle.
            cross = cross.united([] {
              QPainterPath hub;
              hub.addRect(QRectF(45, 45, 10, 10));
              return hub;
            }());
            p.drawPath(cross);
          }};
}

ArtRef TopBarIcons::Gardener(double size) {
  return {QStringLiteral("topbar/gardener"), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            p.scale(r.width() / 100, r.height() / 100);
            Badge(p, Color(Palette::kGreen));
            // A straw hat with a red band.
            p.setPen(QPen(Color(Palette::kStrawHatEdge), 3));
            p.setBrush(Color(Palette::kStrawHat));
            // The hat is built from back to front: brim, crown, band, leaf. The crown's base at y
            // = 60 is the middle of the brim, so the crown hides the brim's back edge.
            p.drawEllipse(QRectF(16, 50, 68, 20));
            QPainterPath crown;
            crown.moveTo(32, 60);
            // The control points at y = 30 are not touched by the curve: the crown's top lies at y
            // = 37.5.
            crown.cubicTo(30, 30, 70, 30, 68, 60);
            crown.closeSubpath();
            p.drawPath(crown);
            p.setPen(Qt::NoPen);
            p.setBrush(Color(Palette::kRed));
            // As wide as the crown's base, from x = 32 to 68, and drawn without a pen over both
            // crown and brim.
            p.drawRect(QRectF(32, 50, 36, 7));
            p.setBrush(Color(Palette::kMarkerPlus));
            p.drawPath(Shapes::Leaf(QPointF(62, 50), 40, 18, 9, 0.1, 0.4));
          }};
}

}  // namespace verdelle
