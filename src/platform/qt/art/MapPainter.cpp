// Drawing the world map.
#include "platform/qt/art/MapPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

namespace {

// Grey with a little warmth left, for worlds that cannot be had yet.
QColor Greyed(const QColor& c) {
  // qGray weighs the channels by how bright they look, so light and dark parts remain distinct.
  // The red 0xFFE2574C, for example, becomes grey 133 before the locked tint is mixed in.
  const int g = qGray(c.rgb());
  return Palette::Mix(QColor(g, g, g, c.alpha()), Color(Palette::kWorldLocked), 0.35);
}

// The world pictures pass every colour through this, so one drawing serves both the normal and the
// greyed look. A colour that skipped it would stay bright in a greyed world.
struct Ink {
  bool grey;
  QColor operator()(QRgb c) const { return grey ? Greyed(Color(c)) : Color(c); }
};

// `at` is the point on the ground: the shadow lies around it and the crown is placed 0.3 of the
// width above it. The shadow has to be painted first to stay beneath the leaves.
void Bush(QPainter& p, QPointF at, double w, unsigned seed, const QColor& leaf) {
  Shapes::SoftShadow(p, QRectF(at.x() - w * 0.55, at.y() - w * 0.08, w * 1.1, w * 0.22), QColor(40, 70, 30, 60));
  const QPainterPath crown = Shapes::Cloud(at + QPointF(0, -w * 0.3), w, w * 0.62, 5, seed);
  Shapes::FillVertical(p, crown, Lighter(leaf, 0.25), leaf);
}

// `at` is the foot of the trunk. The trunk is 0.45 h tall and the crown is a Bush based at 0.35 h,
// painted afterwards, so the leaves hide the trunk's upper end.
void Tree(QPainter& p, QPointF at, double h, unsigned seed) {
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kBark));
  p.drawRoundedRect(QRectF(at.x() - h * 0.06, at.y() - h * 0.45, h * 0.12, h * 0.45), h * 0.04, h * 0.04);
  Bush(p, at + QPointF(0, -h * 0.35), h * 0.75, seed, QColor(0x4F, 0xA2, 0x4E));
}

void Glasshouse(QPainter& p, const QRectF& r, Ink ink) {
  // The roof is built from this rectangle and juts out past it by 0.04 of the width on each side,
  // so moving the walls moves the roof with them.
  const QRectF body(r.left() + r.width() * 0.12, r.top() + r.height() * 0.38, r.width() * 0.76, r.height() * 0.5);
  QPainterPath roof;
  roof.moveTo(body.left() - r.width() * 0.04, body.top());
  roof.lineTo(body.center().x(), r.top() + r.height() * 0.1);
  roof.lineTo(body.right() + r.width() * 0.04, body.top());
  roof.closeSubpath();
  Shapes::FillVertical(p, roof, ink(0xFFE8F7FF), ink(0xFFB5E1F2));
  Shapes::Edge(p, roof, ink(0xFF5D8FA8), r.width() * 0.025);
  const QPainterPath walls = Shapes::RoundedRect(body, r.width() * 0.03);
  Shapes::FillVertical(p, walls, ink(0xFFDDF3FC), ink(0xFFA9D8EC));
  Shapes::Edge(p, walls, ink(0xFF5D8FA8), r.width() * 0.025);
  p.setPen(QPen(ink(0xFF5D8FA8), r.width() * 0.015));
  // Two bars divide the wall into three equal panes. The pots below stand at (i + 0.5) / 3, the
  // middle of each pane: with a width of 100 the bars are at about 37.3 and 62.7 and the pots at
  // 24.7, 50 and 75.3.
  for (int i = 1; i < 3; ++i) {
    const double x = body.left() + body.width() * i / 3;
    p.drawLine(QPointF(x, body.top()), QPointF(x, body.bottom()));
  }
  // Three potted plants behind the glass.
  for (int i = 0; i < 3; ++i) {
    const QPointF pot(body.left() + body.width() * (i + 0.5) / 3, body.bottom() - r.height() * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(ink(Palette::kTerracotta));
    p.drawRoundedRect(
        QRectF(pot.x() - r.width() * 0.07, pot.y() - r.height() * 0.08, r.width() * 0.14, r.height() * 0.1),
        r.width() * 0.02, r.width() * 0.02);
    p.setBrush(ink(i == 1 ? 0xFF3F8A3C : 0xFF5DAE4F));
    // Three leaves start from one point near the rim of the pot at -32, 0 and 32 degrees, which
    // spreads them like a fan.
    for (int k = -1; k <= 1; ++k)
      p.drawPath(
          Shapes::Leaf(pot + QPointF(0, -r.height() * 0.07), k * 32, r.height() * 0.2, r.width() * 0.07, 0.1, 0.4));
  }
}

// The painting order makes the heap: fruit first, then the carrot and leaves, and the basket last.
// The basket's top edge is at the centre line, so it hides the bottoms of the fruit. With a width
// of 100 the red one reaches 9 units below that line.
void Basket(QPainter& p, const QRectF& r, Ink ink) {
  // Fruit and vegetables heaped over a woven basket.
  const QPointF c = r.center();
  const double u = r.width();
  // The fruit, carrot and leaves have no outline, so the pen stays off until the weave lines need
  // it.
  p.setPen(Qt::NoPen);
  p.setBrush(ink(0xFFE2574C));
  p.drawEllipse(QPointF(c.x() - u * 0.17, c.y() - u * 0.06), u * 0.16, u * 0.15);
  p.setBrush(ink(0xFFF7A83A));
  p.drawEllipse(QPointF(c.x() + u * 0.16, c.y() - u * 0.08), u * 0.15, u * 0.15);
  p.setBrush(ink(0xFF8E5BC9));
  p.drawEllipse(QPointF(c.x(), c.y() - u * 0.2), u * 0.12, u * 0.12);
  // A carrot leaning out.
  QPainterPath carrot;
  carrot.moveTo(c.x() + u * 0.02, c.y() - u * 0.05);
  carrot.lineTo(c.x() + u * 0.36, c.y() - u * 0.34);
  carrot.lineTo(c.x() + u * 0.1, c.y() + u * 0.02);
  carrot.closeSubpath();
  p.setBrush(ink(0xFFF08426));
  p.drawPath(carrot);
  p.setBrush(ink(0xFF4DB449));
  p.drawPath(Shapes::Leaf(QPointF(c.x() + u * 0.35, c.y() - u * 0.33), 40, u * 0.16, u * 0.06, 0.1, 0.3));
  p.drawPath(Shapes::Leaf(QPointF(c.x() + u * 0.35, c.y() - u * 0.33), 80, u * 0.14, u * 0.05, -0.1, 0.3));
  p.drawPath(Shapes::Leaf(QPointF(c.x() - u * 0.17, c.y() - u * 0.2), -20, u * 0.12, u * 0.06, 0.1, 0.4));
  const QRectF basket(r.left() + u * 0.12, c.y(), u * 0.76, r.height() * 0.36);
  QPainterPath b;
  b.moveTo(basket.topLeft());
  b.lineTo(basket.topRight());
  b.lineTo(basket.right() - u * 0.08, basket.bottom());
  b.lineTo(basket.left() + u * 0.08, basket.bottom());
  b.closeSubpath();
  Shapes::FillVertical(p, b, ink(0xFFD9A45E), ink(0xFFB07A3A));
  p.setPen(QPen(ink(0xFF8A5A2C), u * 0.018));
  for (int i = 1; i < 4; ++i) {
    // The sides of the basket lean in by 0.02 u for each quarter of its height, and the lines are
    // shortened by 0.03 u per step. That keeps their ends inside the slanted sides: at i = 3 they
    // are 0.09 u in, where the side is at 0.06 u.
    const double y = basket.top() + basket.height() * i / 4;
    p.drawLine(QPointF(basket.left() + u * 0.03 * i, y), QPointF(basket.right() - u * 0.03 * i, y));
  }
  // The rim is stroked last so that it lies over the weave lines.
  Shapes::Edge(p, b, ink(0xFF8A5A2C), u * 0.02);
}

// Everything is placed relative to `base`, the point where the stems meet, in fractions of the
// width; negative y goes up. Stems come first, then flowers, then the paper.
void Bouquet(QPainter& p, const QRectF& r, Ink ink) {
  const double u = r.width();
  const QPointF base(r.center().x(), r.bottom() - r.height() * 0.12);
  p.setPen(QPen(ink(0xFF3F8A3C), u * 0.025, Qt::SolidLine, Qt::RoundCap));
  // Flower i takes its place from `heads` and its colour from `petals`, so both lists must keep
  // the same length and order, and the loop's count of 5 must match them.
  const QPointF heads[] = {{-0.2, -0.52}, {0.0, -0.64}, {0.2, -0.5}, {-0.08, -0.36}, {0.12, -0.34}};
  const QRgb petals[] = {0xFFFF8FB1, 0xFFFFD13F, 0xFFB383F2, 0xFFFF6F61, 0xFFFFFFFF};
  // A stem ends 0.1 u below the middle of its flower. The petals reach out to about 0.06 + 0.055 =
  // 0.115 u and are painted afterwards, so they meet the stem and cover its tip.
  for (const QPointF& h : heads) p.drawLine(base, base + QPointF(h.x() * u, h.y() * u + u * 0.1));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    const QPointF at = base + QPointF(heads[i].x() * u, heads[i].y() * u);
    p.setBrush(ink(petals[i]));
    for (int k = 0; k < 6; ++k) p.drawEllipse(Shapes::Ahead(at, k * 60, u * 0.06), u * 0.055, u * 0.055);
    p.setBrush(ink(Palette::kBlossomHeart));
    p.drawEllipse(at, u * 0.04, u * 0.04);
  }
  // A paper wrap around the stems.
  QPainterPath wrap;
  // The wrap is painted last to hide the point where the stems meet. Its upper edge at -0.2 u
  // stays just below the lowest petals, which end near -0.34 + 0.115 = -0.225 u, so no flower is
  // cut off.
  wrap.moveTo(base + QPointF(-u * 0.2, -u * 0.2));
  wrap.lineTo(base + QPointF(u * 0.2, -u * 0.2));
  wrap.lineTo(base + QPointF(u * 0.05, u * 0.1));
  wrap.lineTo(base + QPointF(-u * 0.05, u * 0.1));
  wrap.closeSubpath();
  Shapes::FillVertical(p, wrap, ink(0xFFFFF1D6), ink(0xFFF2D7A8));
  Shapes::Edge(p, wrap, ink(0xFFC9A36A), u * 0.015);
}

// This picture is the same for every world, and its colours are fixed and do not go through Ink.
void Mystery(QPainter& p, const QRectF& r) {
  const QPainterPath cloud =
      Shapes::Cloud(r.center() + QPointF(0, r.height() * 0.05), r.width() * 0.8, r.height() * 0.55, 5, 11);
  Shapes::FillVertical(p, cloud, QColor(0xF4, 0xF1, 0xEA), QColor(0xD0, 0xC8, 0xBA));
  Shapes::Edge(p, cloud, QColor(0xA8, 0x9E, 0x8E), r.width() * 0.02);
  QFont f;
  f.setBold(true);
  // Setting the size in pixels ties the question mark to the height of the box and not to the
  // screen's resolution. The value is cut to a whole number, so a height of 100 gives 42.
  f.setPixelSize(static_cast<int>(r.height() * 0.42));
  p.setFont(f);
  p.setPen(QColor(0x9A, 0x8F, 0x7E));
  p.drawText(r.translated(0, r.height() * 0.04), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

// The layers are painted from back to front: sky, meadow, river, path, plants, clouds. Moving a
// block changes what covers what; the path, for instance, crosses over the river because it comes
// later.
ArtRef MapPainter::Land(QSizeF size) {
  return {
      QStringLiteral("map/land/%1x%2").arg(size.width()).arg(size.height()), size, [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        // One unit is 1/1080 of the width, on both axes. At 540 wide u is 0.5 and the land begins
        // at the left at y 180. A taller map does not stretch the scenery; it only adds meadow and
        // a longer path at the bottom.
        const double u = r.width() / 1080;
        // The sky reaches its lightest colour at 420 u. The meadow's edge curves between 300 and
        // 420 u, so the gradient ends behind the land and no flat band shows above it.
        QLinearGradient sky(r.topLeft(), QPointF(r.left(), r.top() + 420 * u));
        sky.setColorAt(0, Color(Palette::kMapSky));
        sky.setColorAt(1, Lighter(Color(Palette::kMapSky), 0.5));
        p.fillRect(r, sky);
        QPainterPath land;
        land.moveTo(r.left(), r.top() + 360 * u);
        land.cubicTo(QPointF(r.left() + 300 * u, r.top() + 300 * u), QPointF(r.left() + 700 * u, r.top() + 420 * u),
                     QPointF(r.right(), r.top() + 330 * u));
        land.lineTo(r.bottomRight());
        land.lineTo(r.bottomLeft());
        land.closeSubpath();
        Shapes::FillVertical(p, land, Color(Palette::kMapMeadowTop), Color(Palette::kMapMeadowBottom));
        // A river across the lower meadow.
        QPainterPath river;
        river.moveTo(r.left(), r.top() + 1500 * u);
        river.cubicTo(QPointF(r.left() + 360 * u, r.top() + 1400 * u), QPointF(r.left() + 620 * u, r.top() + 1640 * u),
                      QPointF(r.right(), r.top() + 1540 * u));
        // Without this, drawPath would also fill the area between the open curve and the line
        // joining its ends. It holds for the path further down as well.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Color(Palette::kMapWater), 70 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(river);
        // The same curve is stroked again with a thin, half-clear dashed pen, which puts glints
        // along the middle of the water.
        p.setPen(QPen(QColor(255, 255, 255, 110), 10 * u, Qt::DashLine, Qt::RoundCap));
        p.drawPath(river);
        // The path from plot to plot, bottom to top.
        QPainterPath path;
        // The path starts at the real bottom edge and not at a fixed unit, so it reaches the edge
        // of a map of any height.
        path.moveTo(r.left() + 540 * u, r.bottom());
        path.cubicTo(QPointF(r.left() + 200 * u, r.top() + 1500 * u), QPointF(r.left() + 900 * u, r.top() + 1150 * u),
                     QPointF(r.left() + 540 * u, r.top() + 950 * u));
        // The handles on either side of the joint at (540, 950) point almost the same way, by
        // (-360, -200) and (-360, -190), so the bend has no kink. Moving one of them calls for
        // moving the other.
        path.cubicTo(QPointF(r.left() + 180 * u, r.top() + 760 * u), QPointF(r.left() + 860 * u, r.top() + 640 * u),
                     QPointF(r.left() + 540 * u, r.top() + 420 * u));
        // A wider, darker stroke under the path gives it a border of (92 - 76) / 2 = 8 units on
        // each side.
        p.setPen(QPen(Darker(Color(Palette::kMapPath), 0.12), 92 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(Color(Palette::kMapPath), 76 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        // Positions are in the 1080 unit grid and mark the foot of each plant. The loop counts are
        // written out by hand, so they must change with the lists. Each plant gets a seed of its
        // own, 3 to 8 for the trees and 20 to 23 for the bushes.
        const QPointF trees[] = {{110, 520}, {960, 560}, {90, 1020}, {980, 1250}, {150, 1750}, {930, 1820}};
        for (int i = 0; i < 6; ++i) Tree(p, r.topLeft() + trees[i] * u, 170 * u, 3 + i);
        const QPointF bushes[] = {{300, 700}, {800, 880}, {260, 1330}, {760, 1700}};
        for (int i = 0; i < 4; ++i) Bush(p, r.topLeft() + bushes[i] * u, 120 * u, 20 + i, QColor(0x5D, 0xAE, 0x4F));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        // The clouds are painted last and are partly see-through, so whatever lies behind them
        // still shows faintly.
        p.drawPath(Shapes::Cloud(r.topLeft() + QPointF(220, 280) * u, 260 * u, 80 * u, 4, 5));
        p.drawPath(Shapes::Cloud(r.topLeft() + QPointF(860, 250) * u, 200 * u, 64 * u, 4, 9));
      }};
}

ArtRef MapPainter::World(int world, WorldIcon look, double size) {
  // World, look and size are all in the key, so a world whose look changes gets a new entry and
  // does not show its earlier picture.
  return {QStringLiteral("map/world/%1/%2/%3").arg(world).arg(static_cast<int>(look)).arg(size), QSizeF(size, size),
          [world, look](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            // An unknown world leaves here, before the shadow and before the world number is
            // looked at, so the picture does not give away which world it is.
            if (look == WorldIcon::Unknown) {
              Mystery(p, r);
              return;
            }
            const Ink ink{look == WorldIcon::NotAvailable};
            Shapes::SoftShadow(
                p,
                QRectF(r.left() + r.width() * 0.15, r.bottom() - r.height() * 0.14, r.width() * 0.7, r.height() * 0.12),
                QColor(40, 60, 30, 80));
            // A world number other than 0, 1 or 2 leaves just the shadow, so a new world needs its
            // own line here.
            if (world == 0) Glasshouse(p, r, ink);
            if (world == 1) Basket(p, r, ink);
            if (world == 2) Bouquet(p, r, ink);
          }};
}

ArtRef MapPainter::Card(QSizeF size, QRgb colour) {
  // The colour is part of the key, written in hexadecimal, since cards of one size can differ only
  // by colour: 0xFF5DAE4F becomes "ff5dae4f".
  return {QStringLiteral("map/card/%1x%2/%3").arg(size.width()).arg(size.height()).arg(colour, 8, 16), size,
          [colour](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            // These margins are fixed amounts and do not grow with the card. The 22 at the bottom
            // makes room for the shadow, which reaches 18 below the card's edge and would
            // otherwise be cut off.
            const QRectF b = r.adjusted(14, 8, -14, -22);
            Shapes::SoftShadow(p, QRectF(b.left() + 20, b.bottom() - 18, b.width() - 40, 36), QColor(40, 60, 30, 90));
            const QPainterPath card = Shapes::RoundedRect(b, 44);
            const QColor c = Color(colour);
            Shapes::FillVertical(p, card, Lighter(c, 0.35), c);
            Shapes::Gloss(p, b.adjusted(16, 8, -16, 0), 36, 0.35);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, 220), 6));
            // The inner line is inset by 8 and its radius is 44 - 8 = 36, so its corners run
            // parallel to those of the card.
            p.drawPath(Shapes::RoundedRect(b.adjusted(8, 8, -8, -8), 36));
            Shapes::Edge(p, card, Darker(c, 0.3), 5);
          }};
}

ArtRef MapPainter::Padlock(double size) {
  return {QStringLiteral("map/padlock/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            const double u = r.width();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(0x8E, 0x93, 0x9A), u * 0.1, Qt::SolidLine, Qt::RoundCap));
            // drawArc counts in sixteenths of a degree, so this is the upper half of the oval. It
            // ends at 0.1 + 0.25 = 0.35 u, and the round caps add half the pen's 0.1 u, which
            // brings the shackle down to the body's top at 0.4 u.
            p.drawArc(QRectF(r.left() + u * 0.27, r.top() + u * 0.1, u * 0.46, u * 0.5), 0, 180 * 16);
            const QRectF body(r.left() + u * 0.16, r.top() + u * 0.4, u * 0.68, u * 0.5);
            const QPainterPath b = Shapes::RoundedRect(body, u * 0.1);
            Shapes::FillVertical(p, b, QColor(0xFF, 0xD7, 0x6A), QColor(0xE0, 0xA2, 0x2C));
            Shapes::Edge(p, b, QColor(0xA8, 0x72, 0x1C), u * 0.04);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x6E, 0x47, 0x2E));
            // The circle reaches 0.03 u below the body's middle, where the rectangle starts, so
            // the overlapping shapes form a single keyhole.
            p.drawEllipse(QPointF(body.center().x(), body.center().y() - u * 0.04), u * 0.07, u * 0.07);
            p.drawRect(QRectF(body.center().x() - u * 0.03, body.center().y(), u * 0.06, u * 0.14));
          }};
}

ArtRef MapPainter::Marker(double size) {
  // The picture is 1.3 times as high as it is wide, and `size` is the width. At 100 the box is 100
  // by 130, with the tip at (50, 126) and the centre of the head at (50, 42).
  return {QStringLiteral("map/marker/%1").arg(size), QSizeF(size, size * 1.3), [](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            const double u = r.width();
            const QPointF tip(r.center().x(), r.bottom() - u * 0.04);
            const QPointF head(r.center().x(), r.top() + u * 0.42);
            QPainterPath pin;
            pin.moveTo(tip);
            // The two curves are mirror images, from the tip up the left side to the top and down
            // the right side again. Changing a handle on one side needs the same change, with x
            // negated, on the other.
            pin.cubicTo(head + QPointF(-u * 0.5, u * 0.2), head + QPointF(-u * 0.48, -u * 0.5),
                        head + QPointF(0, -u * 0.38));
            pin.cubicTo(head + QPointF(u * 0.48, -u * 0.5), head + QPointF(u * 0.5, u * 0.2), tip);
            Shapes::FillVertical(p, pin, Lighter(Color(Palette::kBadge), 0.2), Color(Palette::kBadge));
            // The white rim is stroked over the filled pin, so half of its width lies inside the
            // red shape's edge and half outside.
            p.setPen(QPen(Qt::white, u * 0.06));
            p.setBrush(Qt::NoBrush);
            p.drawPath(pin);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(head, u * 0.15, u * 0.15);
          }};
}

}  // namespace verdelle
