// Calendar, gift, event and world-choice art.
#include "platform/qt/art/RewardPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

namespace {

// Holds raw QRgb palette values; DayTile turns each one into a QColor before handing it to Card.
struct TileColours {
  QRgb top, bottom, edge;
};

// Future leaves the switch and shares the final return, so a value outside the three looks also
// gets the Future colours and the function returns on every path.
TileColours ColoursOf(DayTileLook look) {
  switch (look) {
    case DayTileLook::Past: return {Palette::kDayPastTop, Palette::kDayPastBottom, Palette::kPanelEdge};
    case DayTileLook::Present: return {Palette::kDayPresentTop, Palette::kDayPresentBottom, Palette::kDayPresentEdge};
    case DayTileLook::Future: break;
  }
  return {Palette::kDayFutureTop, Palette::kDayFutureBottom, Palette::kDayFutureEdge};
}

// Paints back to front: shadow, filled body, gloss, then the border over the gloss. The insets are
// fixed pixels while the corner radius follows the width, so a 200 wide card has a radius of 32.
// The gloss is 0.45 of the height less 12 pixels, which is only positive for cards taller than
// about 27.
void Card(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, const QColor& edge) {
  const double radius = r.width() * 0.16;
  Shapes::SoftShadow(p, QRectF(r.left() + 6, r.bottom() - 22, r.width() - 12, 30), QColor(58, 40, 18, 70));
  const QPainterPath body = Shapes::RoundedRect(r.adjusted(4, 4, -4, -10), radius);
  Shapes::FillVertical(p, body, top, bottom);
  Shapes::Gloss(p, r.adjusted(14, 12, -14, -r.height() * 0.55), radius * 0.6, 0.35);
  Shapes::Edge(p, body, edge, 5);
}

// A paper sack of plant food with a leaf on its front.
void Sack(QPainter& p, const QRectF& r) {
  const QColor bag = Color(Palette::kFertilizerBag);
  QPainterPath sack;
  // The outline runs clockwise from the top left corner, and the last curve ends on the starting
  // point, which closes it without a closeSubpath.
  sack.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.2);
  sack.lineTo(r.right() - r.width() * 0.22, r.top() + r.height() * 0.2);
  // The control point 0.08 from the edge is not on the curve. Halfway along, the side is 0.25 *
  // 0.22 + 0.5 * 0.08 + 0.25 * 0.14 = 0.13 of the width in from the edge, a slight bulge. The left
  // side mirrors these numbers.
  sack.quadTo(r.right() - r.width() * 0.08, r.center().y(), r.right() - r.width() * 0.14,
              r.bottom() - r.height() * 0.08);
  sack.lineTo(r.left() + r.width() * 0.14, r.bottom() - r.height() * 0.08);
  sack.quadTo(r.left() + r.width() * 0.08, r.center().y(), r.left() + r.width() * 0.22, r.top() + r.height() * 0.2);
  Shapes::FillVertical(p, sack, Lighter(bag, 0.25), Darker(bag, 0.1));
  Shapes::Edge(p, sack, Darker(bag, 0.4), r.width() * 0.03);
  p.setPen(QPen(Darker(bag, 0.35), r.width() * 0.035, Qt::SolidLine, Qt::RoundCap));
  // Four slanted strokes starting at 0.30, 0.43, 0.56 and 0.69 of the width. They run from 0.12 to
  // 0.22 of the height, so they cross the sack's top edge at 0.2 and have to come after its fill.
  for (int i = 0; i < 4; ++i) {
    const double x = r.left() + r.width() * (0.3 + 0.13 * i);
    p.drawLine(QPointF(x, r.top() + r.height() * 0.12), QPointF(x + r.width() * 0.04, r.top() + r.height() * 0.22));
  }
  // Without this the stroke pen above would also outline the leaf.
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kOxygen[0]));
  p.drawPath(Shapes::Leaf(QPointF(r.center().x(), r.top() + r.height() * 0.78), 20, r.height() * 0.42, r.width() * 0.26,
                          0.1, 0.35));
}

// The spout and handle go first and the body over them, so that it hides where they join; the
// drops come last. Positions are fractions of `r` or of the body, apart from the spout's 4 pixel
// overlap.
void WateringCan(QPainter& p, const QRectF& r) {
  const QColor can = Color(Palette::kWaterCan);
  const QRectF body(r.left() + r.width() * 0.22, r.top() + r.height() * 0.36, r.width() * 0.46, r.height() * 0.5);
  const QPainterPath b = Shapes::RoundedRect(body, r.width() * 0.08);
  QPainterPath spout;
  // Both ends of the spout's base lie 4 pixels inside the body. The path is left open there, and
  // the body painted later covers the side that gets no stroke.
  spout.moveTo(body.left() + 4, body.top() + body.height() * 0.45);
  spout.lineTo(r.left() + r.width() * 0.05, r.top() + r.height() * 0.22);
  spout.lineTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.17);
  spout.lineTo(body.left() + 4, body.top() + body.height() * 0.22);
  p.setPen(QPen(Darker(can, 0.4), r.width() * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Darker(can, 0.05));
  p.drawPath(spout);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Darker(can, 0.25), r.width() * 0.07, Qt::SolidLine, Qt::RoundCap));
  // The arc's ellipse is centred on the height of the body's top edge, so both ends of the handle
  // stop level with it. Qt counts arc angles in sixteenths of a degree, anticlockwise from three
  // o'clock, so 0 to 180 * 16 is the upper half.
  p.drawArc(QRectF(body.center().x() - body.width() * 0.1, body.top() - body.height() * 0.45, body.width() * 0.7,
                   body.height() * 0.9),
            0, 180 * 16);
  Shapes::FillVertical(p, b, Lighter(can, 0.3), Darker(can, 0.1));
  Shapes::Edge(p, b, Darker(can, 0.4), r.width() * 0.03);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 210));
  // The drops step right and down from the spout's mouth: (0.05, 0.3), (0.09, 0.4), (0.13, 0.5) in
  // fractions of `r`.
  for (int i = 0; i < 3; ++i)
    p.drawEllipse(QPointF(r.left() + r.width() * (0.05 + 0.04 * i), r.top() + r.height() * (0.3 + 0.1 * i)),
                  r.width() * 0.03, r.width() * 0.045);
}

// The head reaches down to 0.40 of the height and the body starts at 0.38, so the body has to be
// painted after the head to cover its foot.
void SprayBottle(QPainter& p, const QRectF& r) {
  const QColor c = Color(Palette::kRepellentBottle);
  const QRectF body(r.left() + r.width() * 0.3, r.top() + r.height() * 0.38, r.width() * 0.4, r.height() * 0.52);
  const QPainterPath b = Shapes::RoundedRect(body, r.width() * 0.1);
  p.setPen(QPen(Darker(c, 0.45), r.width() * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Color(Palette::kPill));
  p.drawRoundedRect(
      QRectF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.16, r.width() * 0.3, r.height() * 0.24), 6, 6);
  p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.18, r.width() * 0.2, r.height() * 0.07));
  Shapes::FillVertical(p, b, Lighter(c, 0.3), Darker(c, 0.1));
  Shapes::Edge(p, b, Darker(c, 0.45), r.width() * 0.03);
  // A crossed-out bug on the label.
  const QPointF m(body.center().x(), body.center().y() + body.height() * 0.08);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawEllipse(m, body.width() * 0.3, body.width() * 0.3);
  p.setBrush(Color(Palette::kPill));
  p.drawEllipse(m, body.width() * 0.12, body.width() * 0.16);
  // The strike uses the bottle's own colour and comes after the bug so that it crosses it. Each
  // end is 0.2 * sqrt(2), about 0.28 body widths from the middle, just within the white disc's
  // radius of 0.3; only the round caps reach slightly past it.
  p.setPen(QPen(c, r.width() * 0.035, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(m + QPointF(-body.width() * 0.2, -body.width() * 0.2),
             m + QPointF(body.width() * 0.2, body.width() * 0.2));
}

// The moon and a clock: earnings while away.
void Night(QPainter& p, const QRectF& r) {
  const QColor sky = Color(Palette::kNightSky);
  const QPointF c = r.center();
  const double rad = r.width() * 0.38;
  // The light sits up and to the left of the centre. The opposite rim is about 1.42 radii from it,
  // beyond the gradient's 1.3, and there Qt carries on with the last colour.
  QRadialGradient g(c - QPointF(rad * 0.3, rad * 0.3), rad * 1.3);
  g.setColorAt(0, Lighter(sky, 0.35));
  g.setColorAt(1, Darker(sky, 0.1));
  p.setPen(QPen(Darker(sky, 0.4), r.width() * 0.03));
  p.setBrush(g);
  p.drawEllipse(c, rad, rad);
  // The crescent is one circle with another cut out of it. The centres are 0.34 `rad` apart and
  // 0.34 + 0.55 is more than 0.62, so the cut breaks through the upper right rim; a smaller shift
  // could leave a closed ring instead.
  QPainterPath moon = Shapes::Circle(c + QPointF(-rad * 0.12, 0), rad * 0.62);
  moon = moon.subtracted(Shapes::Circle(c + QPointF(rad * 0.18, -rad * 0.16), rad * 0.55));
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kMoon));
  p.drawPath(moon);
  p.setBrush(QColor(255, 255, 255, 220));
  // Offsets in units of `rad`, with y pointing down. Each is less than 0.64 long, which keeps the
  // stars on the disc.
  for (const QPointF& s : {QPointF(0.45, -0.45), QPointF(0.55, 0.25), QPointF(0.15, 0.55)})
    p.drawEllipse(c + QPointF(s.x() * rad, s.y() * rad), rad * 0.07, rad * 0.07);
}

// Heights are measured by the width too, so `r` should be about square, as Emblem makes it.
void Heart(QPainter& p, const QRectF& r, const QColor& c) {
  QPainterPath h;
  const double w = r.width(), t = r.top(), l = r.left();
  h.moveTo(l + w * 0.5, t + w * 0.88);
  // Runs from the bottom point round the left lobe to the notch; the next curve is its mirror
  // about 0.5 (-0.05 against 1.05, 0.12 against 0.88), so change both together. The control point
  // lies outside `r`, but the curve itself only reaches about 0.15 of the width.
  h.cubicTo(l - w * 0.05, t + w * 0.5, l + w * 0.12, t + w * 0.05, l + w * 0.5, t + w * 0.3);
  h.cubicTo(l + w * 0.88, t + w * 0.05, l + w * 1.05, t + w * 0.5, l + w * 0.5, t + w * 0.88);
  Shapes::FillVertical(p, h, Lighter(c, 0.3), Darker(c, 0.05));
  Shapes::Edge(p, h, Darker(c, 0.35), w * 0.035);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QPointF(l + w * 0.32, t + w * 0.36), w * 0.08, w * 0.05);
}

// Like Heart, takes every measure from the width. The trunk is painted first so that the lowest
// tier covers its top.
void Tree(QPainter& p, const QRectF& r) {
  const QColor g = Color(Palette::kChristmas);
  const double w = r.width(), l = r.left(), t = r.top();
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kBark));
  p.drawRect(QRectF(l + w * 0.44, t + w * 0.78, w * 0.12, w * 0.14));
  // The tiers span 0.12 to 0.42, 0.32 to 0.62 and 0.52 to 0.82 of the width in height, widening
  // downwards. Going from top to bottom lets each tier cover the last 0.1 of the one above.
  for (int i = 0; i < 3; ++i) {
    const double y = t + w * (0.2 + 0.2 * i), half = w * (0.18 + 0.09 * i);
    QPolygonF tier({QPointF(l + w * 0.5, y - w * 0.08), QPointF(l + w * 0.5 + half, y + w * 0.22),
                    QPointF(l + w * 0.5 - half, y + w * 0.22)});
    QPainterPath path;
    path.addPolygon(tier);
    // addPolygon leaves the outline open; this adds the side from the lower left corner back to
    // the tip.
    path.closeSubpath();
    Shapes::FillVertical(p, path, Lighter(g, 0.2 - 0.05 * i), Darker(g, 0.1));
    Shapes::Edge(p, path, Darker(g, 0.4), w * 0.025);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kChristmasBerry));
  for (const QPointF& b : {QPointF(0.42, 0.36), QPointF(0.6, 0.52), QPointF(0.36, 0.7), QPointF(0.66, 0.74)})
    p.drawEllipse(QPointF(l + w * b.x(), t + w * b.y()), w * 0.04, w * 0.04);
  p.setBrush(Color(Palette::kStarTop));
  QPolygonF star;
  // Ten points 36 degrees apart, alternating between the outer radius 0.1 and the inner 0.045.
  // Starting at -90 degrees puts a point straight up, as y grows downwards: for k = 0 it lands at
  // 0.1 - 0.1 = 0, the top edge of `r`.
  for (int k = 0; k < 10; ++k) {
    const double a = (k * 36 - 90) * M_PI / 180, rad = (k % 2 ? 0.045 : 0.1) * w;
    star << QPointF(l + w * 0.5 + rad * std::cos(a), t + w * 0.1 + rad * std::sin(a));
  }
  p.drawPolygon(star);
}

void Pumpkin(QPainter& p, const QRectF& r) {
  const QColor c = Color(Palette::kHalloween);
  const double w = r.width(), l = r.left(), t = r.top();
  p.setPen(QPen(Darker(c, 0.45), w * 0.03));
  // The middle lobe comes last so that it overlaps both side lobes. It is also the slightly wider
  // one, chosen by comparing with the literal 0.0, which is exact here.
  for (const double dx : {-0.22, 0.22, 0.0}) {
    QRadialGradient g(QPointF(l + w * (0.45 + dx), t + w * 0.48), w * 0.4);
    g.setColorAt(0, Lighter(c, 0.35));
    g.setColorAt(1, Darker(c, 0.12));
    p.setBrush(g);
    p.drawEllipse(QPointF(l + w * (0.5 + dx), t + w * 0.58), w * (dx == 0 ? 0.22 : 0.2), w * 0.3);
  }
  p.setBrush(Color(Palette::kOxygen[0]));
  // Painted after the lobes, since its lower end at 0.32 overlaps the middle lobe, whose top is at
  // 0.28.
  p.drawRoundedRect(QRectF(l + w * 0.46, t + w * 0.16, w * 0.09, w * 0.16), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kHalloweenDark));
  for (const double dx : {-0.1, 0.1})
    p.drawPolygon(QPolygonF({QPointF(l + w * (0.5 + dx), t + w * 0.48), QPointF(l + w * (0.45 + dx), t + w * 0.58),
                             QPointF(l + w * (0.55 + dx), t + w * 0.58)}));
  QPainterPath mouth;
  // Two curves between the same corners make a crescent grin. At the middle they reach 0.73 and
  // 0.69, so it is 0.04 of the width thick there.
  mouth.moveTo(l + w * 0.36, t + w * 0.66);
  mouth.quadTo(l + w * 0.5, t + w * 0.8, l + w * 0.64, t + w * 0.66);
  mouth.quadTo(l + w * 0.5, t + w * 0.72, l + w * 0.36, t + w * 0.66);
  p.drawPath(mouth);
}

}  // namespace

// The string carries the size and the look, so a 120 by 140 Present tile is
// "reward/day/120x140/1". A new argument that changes the drawing belongs in it too, or different
// pictures would share a name. The look is captured by value because the lambda outlives this
// call.
ArtRef RewardPainter::DayTile(QSizeF size, DayTileLook look) {
  return {QStringLiteral("reward/day/%1x%2/%3").arg(size.width()).arg(size.height()).arg(static_cast<int>(look)), size,
          [look](QPainter& p, const QRectF& r) {
            const TileColours c = ColoursOf(look);
            Card(p, r, Color(c.top), Color(c.bottom), Color(c.edge));
          }};
}

ArtRef RewardPainter::Stamp(double size) {
  return {QStringLiteral("reward/stamp/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            const QColor c = Color(Palette::kStamp);
            const QRectF b = r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08);
            // The pen is centred on the ellipse's rim, which is inset by the same 0.08, so the
            // white ring covers 0.04 to 0.12 and stays inside `r`.
            p.setPen(QPen(Qt::white, r.width() * 0.08));
            QLinearGradient g(b.topLeft(), b.bottomLeft());
            g.setColorAt(0, Lighter(c, 0.25));
            g.setColorAt(1, Darker(c, 0.05));
            p.setBrush(g);
            p.drawEllipse(b);
            QPainterPath tick;
            tick.moveTo(b.left() + b.width() * 0.25, b.top() + b.height() * 0.52);
            tick.lineTo(b.left() + b.width() * 0.44, b.top() + b.height() * 0.7);
            tick.lineTo(b.left() + b.width() * 0.76, b.top() + b.height() * 0.32);
            // With the gradient brush still set, drawPath would fill the open tick as a triangle.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::white, r.width() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
          }};
}

ArtRef RewardPainter::Lock(double size, bool golden) {
  return {
      QStringLiteral("reward/lock/%1/%2").arg(size).arg(golden), QSizeF(size, size),
      [golden](QPainter& p, const QRectF& r) {
        const QColor body = golden ? Color(Palette::kCrownBottom) : Color(Palette::kLockBody);
        const QColor shackle = golden ? Color(Palette::kCrownEdge) : Color(Palette::kLockShackle);
        const double w = r.width();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shackle, w * 0.1, Qt::SolidLine, Qt::RoundCap));
        // The half circle ends at 0.37 of the width, the middle of its ellipse. The two straight
        // legs carry it down to 0.46, below the body's top at 0.42, so the body painted next hides
        // their ends.
        p.drawArc(QRectF(r.left() + w * 0.3, r.top() + w * 0.12, w * 0.4, w * 0.5), 0, 180 * 16);
        p.drawLine(QPointF(r.left() + w * 0.3, r.top() + w * 0.37), QPointF(r.left() + w * 0.3, r.top() + w * 0.46));
        p.drawLine(QPointF(r.left() + w * 0.7, r.top() + w * 0.37), QPointF(r.left() + w * 0.7, r.top() + w * 0.46));
        const QPainterPath b =
            Shapes::RoundedRect(QRectF(r.left() + w * 0.18, r.top() + w * 0.42, w * 0.64, w * 0.48), w * 0.1);
        Shapes::FillVertical(p, b, Lighter(body, 0.3), body);
        Shapes::Edge(p, b, Darker(body, 0.35), w * 0.035);
        p.setPen(Qt::NoPen);
        p.setBrush(Darker(body, 0.5));
        // The keyhole is a circle with a slot that starts inside it, at 0.64, so the two read as
        // one shape.
        p.drawEllipse(QPointF(r.center().x(), r.top() + w * 0.62), w * 0.06, w * 0.06);
        p.drawRect(QRectF(r.center().x() - w * 0.025, r.top() + w * 0.64, w * 0.05, w * 0.12));
      }};
}

ArtRef RewardPainter::Booster(BoosterType type, double size) {
  return {QStringLiteral("reward/booster/%1/%2").arg(static_cast<int>(type)).arg(size), QSizeF(size, size),
          [type](QPainter& p, const QRectF& r) {
            // The last two types share one picture, though their names differ by the type's
            // number. A type without a case here would draw nothing.
            switch (type) {
              case BoosterType::Fertilizer: Sack(p, r); break;
              case BoosterType::Watering: WateringCan(p, r); break;
              case BoosterType::Repellant: SprayBottle(p, r); break;
              case BoosterType::OfflineEarnings:
              case BoosterType::ReloadBoosters: Night(p, r); break;
            }
          }};
}

ArtRef RewardPainter::Crystals(int stones, double size) {
  // Clamped before the name is built, so 0 shares the picture of 1 and 7 that of 3. The drawing
  // relies on it as well: `stones` picks the table and is the number of entries read from it.
  stones = std::clamp(stones, 1, 3);
  return {QStringLiteral("reward/crystals/%1/%2").arg(stones).arg(size), QSizeF(size, size),
          [stones](QPainter& p, const QRectF& r) {
            const ArtRef gem = IconPainter::Get(Icon::Crystal, r.width());
            const double w = r.width();
            struct Place {
              double x, y, s;
            };
            // `x` and `y` are a stone's centre and `s` its side, as fractions of the width. Later
            // entries are painted over earlier ones, so the big stone of three goes last, in
            // front.
            static const Place kOne[] = {{0.5, 0.5, 0.86}};
            static const Place kTwo[] = {{0.36, 0.56, 0.6}, {0.62, 0.46, 0.7}};
            static const Place kThree[] = {{0.28, 0.6, 0.5}, {0.72, 0.6, 0.5}, {0.5, 0.44, 0.66}};
            const Place* places = stones == 1 ? kOne : stones == 2 ? kTwo : kThree;
            for (int i = 0; i < stones; ++i) {
              // Turns the centre into a corner: at a width of 100 the last of three stones is 66
              // wide, with its left at 50 - 33 = 17 and its top at 44 - 33 = 11.
              const double s = places[i].s * w;
              gem.draw(p, QRectF(r.left() + places[i].x * w - s / 2, r.top() + places[i].y * w - s / 2, s, s));
            }
          }};
}

// The picture is 0.8 as high as it is wide, so points here take x from the width and y from the
// height, while the round jewels use the width for both radii.
ArtRef RewardPainter::Crown(double size) {
  return {QStringLiteral("reward/crown/%1").arg(size), QSizeF(size, size * 0.8), [](QPainter& p, const QRectF& r) {
            const double w = r.width(), h = r.height(), l = r.left(), t = r.top();
            QPainterPath crown;
            crown.moveTo(l + w * 0.12, t + h * 0.86);
            crown.lineTo(l + w * 0.06, t + h * 0.3);
            crown.lineTo(l + w * 0.32, t + h * 0.52);
            crown.lineTo(l + w * 0.5, t + h * 0.14);
            crown.lineTo(l + w * 0.68, t + h * 0.52);
            crown.lineTo(l + w * 0.94, t + h * 0.3);
            crown.lineTo(l + w * 0.88, t + h * 0.86);
            crown.closeSubpath();
            Shapes::SoftShadow(p, QRectF(l + w * 0.12, t + h * 0.8, w * 0.76, h * 0.14), QColor(58, 40, 18, 90));
            Shapes::FillVertical(p, crown, Color(Palette::kCrownTop), Color(Palette::kCrownBottom));
            Shapes::Edge(p, crown, Color(Palette::kCrownEdge), w * 0.025);
            p.setPen(Qt::NoPen);
            p.setBrush(Darker(Color(Palette::kCrownBottom), 0.1));
            p.drawRoundedRect(QRectF(l + w * 0.12, t + h * 0.72, w * 0.76, h * 0.14), 6, 6);
            p.setBrush(Color(Palette::kCrownJewel));
            p.drawEllipse(QPointF(l + w * 0.5, t + h * 0.6), w * 0.07, w * 0.07);
            p.setBrush(Color(Palette::kCrystal));
            p.drawEllipse(QPointF(l + w * 0.28, t + h * 0.66), w * 0.045, w * 0.045);
            p.drawEllipse(QPointF(l + w * 0.72, t + h * 0.66), w * 0.045, w * 0.045);
            p.setBrush(Color(Palette::kCrownTop));
            // These repeat the three peaks of the outline above and must move with them.
            for (const QPointF& tip : {QPointF(0.06, 0.3), QPointF(0.5, 0.14), QPointF(0.94, 0.3)})
              p.drawEllipse(QPointF(l + w * tip.x(), t + h * tip.y()), w * 0.05, w * 0.05);
            Shapes::Gloss(p, QRectF(l + w * 0.2, t + h * 0.4, w * 0.6, h * 0.16), 10, 0.4);
          }};
}

ArtRef RewardPainter::Rays(double size) {
  return {QStringLiteral("reward/rays/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            const QPointF c = r.center();
            const double rad = r.width() / 2;
            QRadialGradient g(c, rad);
            g.setColorAt(0, Color(Palette::kRays));
            // Fully transparent at the rim, so the rays fade out and the straight outer sides of
            // the wedges do not show.
            g.setColorAt(1, QColor(255, 243, 176, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            // Twelve wedges, one every 30 degrees and each 12 wide, leaving gaps of 18: the first
            // covers -6 to 6 degrees, the second 24 to 36.
            for (int i = 0; i < 12; ++i) {
              const double a0 = (i * 30 - 6) * M_PI / 180, a1 = (i * 30 + 6) * M_PI / 180;
              p.drawPolygon(QPolygonF({c, c + QPointF(rad * std::cos(a0), rad * std::sin(a0)),
                                       c + QPointF(rad * std::cos(a1), rad * std::sin(a1))}));
            }
            // Fills the gaps near the centre. It uses the same gradient, which is fixed to the
            // picture and not to the shape, so its fade lines up with that of the wedges.
            p.drawEllipse(c, rad * 0.45, rad * 0.45);
          }};
}

ArtRef RewardPainter::Emblem(EventEmblem emblem, double size) {
  return {QStringLiteral("reward/emblem/%1/%2").arg(static_cast<int>(emblem)).arg(size), QSizeF(size, size),
          [emblem](QPainter& p, const QRectF& r) {
            switch (emblem) {
              case EventEmblem::Heart: Heart(p, r, Color(Palette::kValentine)); break;
              case EventEmblem::Tree: Tree(p, r); break;
              case EventEmblem::Pumpkin: Pumpkin(p, r); break;
            }
          }};
}

ArtRef RewardPainter::WorldCard(QSizeF size, int world) {
  return {QStringLiteral("reward/world/%1x%2/%3").arg(size.width()).arg(size.height()).arg(world), size,
          [world](QPainter& p, const QRectF& r) {
            // The clamp has to come before the cast, as a negative world would turn into a huge
            // index. The name keeps the number as given, so world 5 looks like world 2 but is
            // named apart.
            const QColor tint = Color(Palette::kOxygen[static_cast<size_t>(std::clamp(world, 0, 2))]);
            Card(p, r, Lighter(tint, 0.7), Lighter(tint, 0.35), Darker(tint, 0.2));
          }};
}

ArtRef RewardPainter::WorldFrame(QSizeF size) {
  return {QStringLiteral("reward/worldframe/%1x%2").arg(size.width()).arg(size.height()), size,
          [](QPainter& p, const QRectF& r) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Color(Palette::kWorldChosen), 12));
            // Follows Card's shape, with the same radius factor and insets 2 pixels smaller on
            // each side, so a change to Card's body needs one here. Half of the 12 pixel pen falls
            // inwards, to 8 pixels from the left, past the card's border at 4.
            p.drawPath(Shapes::RoundedRect(r.adjusted(2, 2, -2, -8), r.width() * 0.16));
          }};
}

}  // namespace verdelle
