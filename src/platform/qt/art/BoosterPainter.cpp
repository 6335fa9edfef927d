// Booster and shop art.
#include "platform/qt/art/BoosterPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "platform/qt/Fonts.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

namespace {

// Both dimensions go into the text, so a 100 by 20 piece and a 20 by 100 piece get different keys.
QString SizeKey(QSizeF s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

void Outline(QPainter& p, const QPainterPath& path, const QColor& c, double w) {
  // Clearing the brush makes this a pure stroke that leaves the fill beneath alone. The pen and
  // the empty brush stay set afterwards, so a caller that fills next has to choose its own.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void Drop(QPainter& p, QPointF tip, double h, const QColor& c) {
  QPainterPath d;
  // The two curves mirror each other from the tip down to the round bottom. The widest part is
  // about 0.64 of the height, so a drop 100 tall is roughly 64 wide.
  d.moveTo(tip);
  d.cubicTo(tip + QPointF(h * 0.45, h * 0.5), tip + QPointF(h * 0.4, h), tip + QPointF(0, h));
  d.cubicTo(tip + QPointF(-h * 0.4, h), tip + QPointF(-h * 0.45, h * 0.5), tip);
  Shapes::FillVertical(p, d, Lighter(c, 0.45), c);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  // The highlight lies low and left of the middle, where the drop is wide enough to hold it.
  p.drawEllipse(tip + QPointF(-h * 0.1, h * 0.62), h * 0.08, h * 0.12);
}

// A sack of fertilizer with a sprout.
void Sack(QPainter& p, const QRectF& r) {
  // Vertical offsets are fractions of the width as well, here and in the other booster and pack
  // drawings, so these pictures expect a square rectangle.
  const double w = r.width();
  const QColor sack = Color(Palette::kFertilizerSack);
  QPainterPath s;
  s.moveTo(r.left() + w * 0.28, r.top() + w * 0.34);
  s.quadTo(r.left() + w * 0.5, r.top() + w * 0.28, r.left() + w * 0.72, r.top() + w * 0.34);
  s.quadTo(r.left() + w * 0.86, r.top() + w * 0.6, r.left() + w * 0.78, r.top() + w * 0.86);
  s.quadTo(r.left() + w * 0.5, r.top() + w * 0.94, r.left() + w * 0.22, r.top() + w * 0.86);
  s.quadTo(r.left() + w * 0.14, r.top() + w * 0.6, r.left() + w * 0.28, r.top() + w * 0.34);
  Shapes::FillVertical(p, s, Lighter(sack, 0.25), Darker(sack, 0.1));
  Outline(p, s, Darker(sack, 0.45), w * 0.03);
  // The tied neck.
  p.setPen(QPen(Darker(sack, 0.45), w * 0.035, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(r.left() + w * 0.34, r.top() + w * 0.36), QPointF(r.left() + w * 0.66, r.top() + w * 0.36));
  // A green label with a leaf.
  const QRectF label(r.left() + w * 0.32, r.top() + w * 0.52, w * 0.36, w * 0.24);
  Shapes::FillVertical(p, Shapes::RoundedRect(label, w * 0.05), Lighter(Color(Palette::kFertilizer), 0.2),
                       Color(Palette::kFertilizer));
  // The neck's dark pen would otherwise draw a rim around the white leaf.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawPath(Shapes::Leaf(QPointF(label.center().x(), label.bottom() - w * 0.03), 20, w * 0.18, w * 0.1, 0.05, 0.4));
  // The sprout on top.
  const QColor leaf = Color(Palette::kFertilizer);
  p.setBrush(leaf);
  // Both sprout leaves grow from one point just above the neck line and lean to opposite sides,
  // -40 and 35.
  p.drawPath(Shapes::Leaf(QPointF(r.left() + w * 0.5, r.top() + w * 0.32), -40, w * 0.22, w * 0.12, 0.1, 0.4));
  p.setBrush(Lighter(leaf, 0.15));
  p.drawPath(Shapes::Leaf(QPointF(r.left() + w * 0.5, r.top() + w * 0.32), 35, w * 0.26, w * 0.13, -0.1, 0.4));
  Shapes::Gloss(p, QRectF(r.left() + w * 0.26, r.top() + w * 0.4, w * 0.2, w * 0.3), w * 0.08, 0.3);
}

// A watering can with drops.
void Can(QPainter& p, const QRectF& r) {
  const double w = r.width();
  const QColor can = Color(Palette::kWatering);
  const QRectF body(r.left() + w * 0.22, r.top() + w * 0.42, w * 0.44, w * 0.42);
  // The spout and the handle are painted before the body. The spout starts 2% of the width inside
  // the body's right edge, so the body hides its cut end.
  QPainterPath spout;
  spout.moveTo(body.right() - w * 0.02, body.top() + w * 0.2);
  spout.lineTo(r.left() + w * 0.86, r.top() + w * 0.3);
  spout.lineTo(r.left() + w * 0.9, r.top() + w * 0.36);
  spout.lineTo(body.right() - w * 0.02, body.top() + w * 0.32);
  spout.closeSubpath();
  Shapes::FillVertical(p, spout, Lighter(can, 0.2), Darker(can, 0.1));
  Outline(p, spout, Darker(can, 0.45), w * 0.025);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Darker(can, 0.2), w * 0.06, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This one
  // starts at the top, 90, and sweeps 140 round the left side.
  p.drawArc(QRectF(body.left() - w * 0.1, body.top() - w * 0.14, w * 0.36, w * 0.38), 90 * 16, 140 * 16);
  const QPainterPath b = Shapes::RoundedRect(body, w * 0.07);
  Shapes::FillVertical(p, b, Lighter(can, 0.3), Darker(can, 0.12));
  Outline(p, b, Darker(can, 0.45), w * 0.03);
  Shapes::Gloss(p, body.adjusted(w * 0.05, w * 0.03, -w * 0.2, -w * 0.2), w * 0.05, 0.45);
  // The drops hang below the spout's mouth, whose lowest corner is at 0.36 of the width. The
  // second is smaller, lower and nearer the can.
  Drop(p, QPointF(r.left() + w * 0.86, r.top() + w * 0.44), w * 0.12, Lighter(can, 0.1));
  Drop(p, QPointF(r.left() + w * 0.76, r.top() + w * 0.58), w * 0.1, Lighter(can, 0.1));
}

// A spray bottle with its mist.
void Spray(QPainter& p, const QRectF& r) {
  const double w = r.width();
  const QColor c = Color(Palette::kRepellant);
  const QRectF bottle(r.left() + w * 0.3, r.top() + w * 0.44, w * 0.34, w * 0.46);
  const QPainterPath b = Shapes::RoundedRect(bottle, w * 0.08);
  Shapes::FillVertical(p, b, Lighter(c, 0.35), Darker(c, 0.1));
  Outline(p, b, Darker(c, 0.5), w * 0.03);
  // The neck reaches from 0.34 to 0.46, overlapping the bottle's top at 0.44, and the head's lower
  // edge meets it at 0.34. Shift one of the three and the others must follow.
  const QRectF neck(r.left() + w * 0.38, r.top() + w * 0.34, w * 0.18, w * 0.12);
  Shapes::FillVertical(p, Shapes::RoundedRect(neck, w * 0.03), QColor(0xF4, 0xF4, 0xF4), QColor(0xC8, 0xC8, 0xC8));
  QPainterPath head;
  head.moveTo(r.left() + w * 0.34, r.top() + w * 0.34);
  head.lineTo(r.left() + w * 0.34, r.top() + w * 0.22);
  head.lineTo(r.left() + w * 0.7, r.top() + w * 0.22);
  head.lineTo(r.left() + w * 0.72, r.top() + w * 0.3);
  head.lineTo(r.left() + w * 0.6, r.top() + w * 0.34);
  head.closeSubpath();
  Shapes::FillVertical(p, head, QColor(0xFF, 0x8A, 0x6A), QColor(0xE0, 0x5A, 0x44));
  Outline(p, head, QColor(0xA8, 0x3A, 0x2C), w * 0.025);
  // The mist.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    // The five puffs fan out from -30 to 30 degrees in steps of 15. As y grows downwards, the
    // negative angles are the upper ones.
    const double a = (-30 + i * 15) * M_PI / 180;
    // Odd puffs sit farther out, 0.14 of the width against 0.10, so the mist looks scattered and
    // not like a neat arc.
    const double d = w * (0.1 + 0.04 * (i % 2));
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(r.left() + w * 0.78 + std::cos(a) * d, r.top() + w * 0.26 + std::sin(a) * d), w * 0.035,
                  w * 0.035);
  }
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawPath(Shapes::Leaf(QPointF(bottle.center().x(), bottle.bottom() - w * 0.08), 0, w * 0.2, w * 0.12, 0, 0.5));
  // The large right inset turns the gloss into a narrow strip on the left: a bottle 0.34 wide less
  // 0.04 and 0.18 leaves 0.12.
  Shapes::Gloss(p, bottle.adjusted(w * 0.04, w * 0.04, -w * 0.18, -w * 0.2), w * 0.05, 0.45);
}

// Two arrows chasing each other around a video's play mark.
void Reload(QPainter& p, const QRectF& r) {
  const double w = r.width();
  const QColor c = Color(Palette::kReload);
  const QPointF centre = r.center() + QPointF(0, w * 0.04);
  const double rad = w * 0.3;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c, w * 0.09, Qt::SolidLine, Qt::RoundCap));
  const QRectF ring(centre.x() - rad, centre.y() - rad, 2 * rad, 2 * rad);
  // The arcs run from 20 to 150 degrees and from 200 to 330, which leaves two gaps of 50 degrees
  // in the ring.
  p.drawArc(ring, 20 * 16, 130 * 16);
  p.drawArc(ring, 200 * 16, 130 * 16);
  // Dropping the thick ring pen keeps the filled triangles below at their exact size.
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  for (double a : {150.0, 330.0}) {
    const double t = a * M_PI / 180;
    // Subtracting the sine turns Qt's anticlockwise arc angles into screen points, where y grows
    // downwards. At 150 degrees the point lies left of the centre and above it.
    const QPointF at(centre.x() + std::cos(t) * rad, centre.y() - std::sin(t) * rad);
    const QPointF dir(std::sin(t), std::cos(t));  // along the turn
    const QPointF out(std::cos(t), -std::sin(t));
    QPolygonF head;
    head << at + dir * (w * 0.13) << at + out * (w * 0.11) << at - out * (w * 0.11);
    p.drawPolygon(head);
  }
  QPolygonF play;
  // The play mark stays clear of the ring. Its corners are at most 0.14 of the width from the
  // centre, and the ring's inner edge is at 0.255.
  play << centre + QPointF(-w * 0.08, -w * 0.11) << centre + QPointF(w * 0.12, 0)
       << centre + QPointF(-w * 0.08, w * 0.11);
  p.setBrush(Darker(c, 0.1));
  p.drawPolygon(play);
}

// A moon over an oxygen bubble: what is made while the game sleeps.
void Offline(QPainter& p, const QRectF& r) {
  const double w = r.width();
  // The bubble is painted first so that the moon overlaps its upper left part.
  IconPainter::Draw(p, QRectF(r.left() + w * 0.28, r.top() + w * 0.34, w * 0.62, w * 0.62), Icon::OxygenGreen);
  QPainterPath moon;
  moon.addEllipse(QPointF(r.left() + w * 0.34, r.top() + w * 0.34), w * 0.22, w * 0.22);
  QPainterPath bite;
  bite.addEllipse(QPointF(r.left() + w * 0.44, r.top() + w * 0.26), w * 0.18, w * 0.18);
  // Cutting a smaller circle, shifted up and to the right, out of the moon leaves a crescent that
  // is thickest at the lower left. The bite reaches past the moon's edge there, so the crescent is
  // open on that side.
  moon = moon.subtracted(bite);
  const QColor c = Color(Palette::kOffline);
  Shapes::FillVertical(p, moon, Lighter(c, 0.3), c);
  Outline(p, moon, Darker(c, 0.35), w * 0.025);
}

void DrawBooster(QPainter& p, const QRectF& r, BoosterArt b) {
  // Each booster has its own case and there is no default, so a value outside the enum paints
  // nothing. A new booster needs a case here and another in Colour.
  switch (b) {
    case BoosterArt::Reload: Reload(p, r); break;
    case BoosterArt::Fertilizer: Sack(p, r); break;
    case BoosterArt::Watering: Can(p, r); break;
    case BoosterArt::Repellant: Spray(p, r); break;
    case BoosterArt::Offline: Offline(p, r); break;
  }
}

void Bubbles(QPainter& p, const QRectF& r, int count, unsigned seed) {
  // The generator is built afresh from the seed on each call, so one heap of bubbles carries no
  // state over to the next. The callers pass different constants to get different arrangements.
  Shapes::Jitter j(seed);
  for (int i = 0; i < count; ++i) {
    // Bubble size follows the area's width, between 22% and 36% of it. The area therefore has to
    // be at least that tall for the vertical range below to hold.
    const double s = r.width() * j.Range(0.22, 0.36);
    // Keeping the centre half a bubble away from the edges holds the whole bubble inside. In an
    // area 100 wide, a bubble of 30 has its centre between 15 and 85.
    const QPointF c(j.Range(r.left() + s / 2, r.right() - s / 2), j.Range(r.top() + s / 2, r.bottom() - s / 2));
    IconPainter::Draw(p, QRectF(c.x() - s / 2, c.y() - s / 2, s, s), Icon::OxygenGreen);
  }
}

void Glass(QPainter& p, const QPainterPath& path, double w) {
  Shapes::FillVertical(p, path, QColor(255, 255, 255, 200), Color(Palette::kGlass));
  // The width passed in is that of the whole picture and not of the vessel, so the jar and the
  // bottle get rims of the same thickness.
  Outline(p, path, Color(Palette::kGlassEdge), w * 0.03);
}

void Pack(QPainter& p, const QRectF& r, int index) {
  const double w = r.width();
  // Packs 0 to 4 have cases of their own. The default draws pack 5, and also takes any other
  // number, negative ones included.
  switch (index) {
    case 0: IconPainter::Draw(p, r.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1), Icon::OxygenGreen); break;
    case 1: {
      // A sprout breathing bubbles.
      p.setPen(Qt::NoPen);
      p.setBrush(Color(Palette::kFertilizer));
      // Both leaves start from this point near the bottom, which makes them read as one plant.
      const QPointF base(r.left() + w * 0.5, r.top() + w * 0.84);
      p.drawPath(Shapes::Leaf(base, -35, w * 0.38, w * 0.2, 0.1, 0.4));
      p.setBrush(Lighter(Color(Palette::kFertilizer), 0.2));
      p.drawPath(Shapes::Leaf(base, 30, w * 0.44, w * 0.22, -0.1, 0.4));
      Bubbles(p, QRectF(r.left() + w * 0.1, r.top() + w * 0.05, w * 0.8, w * 0.45), 3, 7);
      break;
    }
    case 2: {
      const QRectF jar(r.left() + w * 0.22, r.top() + w * 0.3, w * 0.56, w * 0.6);
      const QPainterPath j = Shapes::RoundedRect(jar, w * 0.12);
      Glass(p, j, w);
      // The clip has to end before the lid is painted. The lid spans 0.18 to 0.32 of the width
      // while the jar begins at 0.30, so under the clip hardly more than a sliver of it would
      // show.
      p.save();
      p.setClipPath(j);
      // The side inset of 0.02 keeps the bubbles off the rim, whose inner half is 0.015 wide.
      Bubbles(p, jar.adjusted(w * 0.02, w * 0.06, -w * 0.02, -w * 0.02), 5, 11);
      p.restore();
      Shapes::FillVertical(
          p, Shapes::RoundedRect(QRectF(r.left() + w * 0.26, r.top() + w * 0.18, w * 0.48, w * 0.14), w * 0.04),
          QColor(0xE8, 0xB0, 0x70), QColor(0xB8, 0x80, 0x48));
      break;
    }
    case 3: {
      QPainterPath b;
      b.addRoundedRect(QRectF(r.left() + w * 0.26, r.top() + w * 0.36, w * 0.48, w * 0.56), w * 0.12, w * 0.12);
      b.addRoundedRect(QRectF(r.left() + w * 0.4, r.top() + w * 0.14, w * 0.2, w * 0.28), w * 0.05, w * 0.05);
      // Body and neck overlap between 0.36 and 0.42. Merging them removes the lines inside the
      // shape, and it also prevents a hole, because a path filled by Qt's default odd-even rule
      // leaves doubly covered areas empty.
      b = b.simplified();
      Glass(p, b, w);
      p.save();
      p.setClipPath(b);
      Bubbles(p, QRectF(r.left() + w * 0.26, r.top() + w * 0.4, w * 0.48, w * 0.5), 6, 13);
      // The clip is lifted here so that the cap, which starts above the neck, is painted whole.
      p.restore();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x5D, 0xBE, 0x58));
      p.drawRoundedRect(QRectF(r.left() + w * 0.38, r.top() + w * 0.08, w * 0.24, w * 0.1), w * 0.03, w * 0.03);
      break;
    }
    case 4: {
      const QRectF tank(r.left() + w * 0.14, r.top() + w * 0.3, w * 0.72, w * 0.5);
      // A corner radius of half the height rounds the ends fully and gives the tank its capsule
      // shape.
      const QPainterPath t = Shapes::RoundedRect(tank, tank.height() / 2);
      Shapes::FillVertical(p, t, Lighter(Color(Palette::kTank), 0.4), Darker(Color(Palette::kTank), 0.1));
      Outline(p, t, Darker(Color(Palette::kTank), 0.4), w * 0.03);
      // The bottom inset of 0.26 limits the gloss to a band 0.2 tall in the upper part of the
      // tank.
      Shapes::Gloss(p, tank.adjusted(w * 0.08, w * 0.04, -w * 0.08, -w * 0.26), w * 0.06, 0.5);
      IconPainter::Draw(p, QRectF(r.left() + w * 0.34, r.top() + w * 0.32, w * 0.32, w * 0.32), Icon::OxygenGreen);
      p.setPen(Qt::NoPen);
      p.setBrush(Darker(Color(Palette::kTank), 0.3));
      // The valve straddles the tank's right end at 0.86, reaching from 0.80 to 0.92, so it looks
      // attached.
      p.drawRoundedRect(QRectF(r.left() + w * 0.8, r.top() + w * 0.46, w * 0.12, w * 0.18), w * 0.03, w * 0.03);
      break;
    }
    default: {
      // A truck carrying a heap of bubbles.
      Bubbles(p, QRectF(r.left() + w * 0.08, r.top() + w * 0.14, w * 0.56, w * 0.36), 6, 17);
      const QRectF bed(r.left() + w * 0.06, r.top() + w * 0.46, w * 0.6, w * 0.24);
      const QRectF cab(r.left() + w * 0.66, r.top() + w * 0.36, w * 0.28, w * 0.34);
      const QColor c = Color(Palette::kTruck);
      Shapes::FillVertical(p, Shapes::RoundedRect(bed, w * 0.04), Lighter(c, 0.2), Darker(c, 0.1));
      Shapes::FillVertical(p, Shapes::RoundedRect(cab, w * 0.06), Lighter(c, 0.3), c);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xE6, 0xF6, 0xFF));
      p.drawRoundedRect(QRectF(cab.left() + w * 0.06, cab.top() + w * 0.05, w * 0.16, w * 0.12), w * 0.03, w * 0.03);
      // Two wheels sit under the bed and the third under the cab. Their centres at 0.74 are just
      // below the bodywork's lower edge at 0.70, so the tyres overlap it.
      for (double x : {0.22, 0.52, 0.8}) {
        p.setBrush(Color(Palette::kTyre));
        p.drawEllipse(QPointF(r.left() + w * x, r.top() + w * 0.74), w * 0.09, w * 0.09);
        p.setBrush(QColor(0xD8, 0xD8, 0xD8));
        p.drawEllipse(QPointF(r.left() + w * x, r.top() + w * 0.74), w * 0.035, w * 0.035);
      }
      break;
    }
  }
}

void BadgeText(QPainter& p, const QRectF& r, const QString& text, double size, const QColor& ink) {
  QPainterPath t;
  t.addText(0, 0, Fonts::Game(size, true), text);
  // The text is laid out from its baseline at the origin and then moved by the centre of its
  // actual outline. That way the visible glyphs are centred, whatever their number or the font's
  // spacing.
  t.translate(r.center() - t.boundingRect().center());
  // The stroke is centred on the glyph outline, so half of it shows outside and the white fill
  // painted afterwards covers the inner half. At text size 50 the pen is 11 wide and about 5.5
  // remains visible.
  p.setPen(QPen(ink, size * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(t);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(t);
}

}  // namespace

QColor BoosterPainter::Colour(BoosterArt booster) {
  switch (booster) {
    case BoosterArt::Reload: return Color(Palette::kReload);
    case BoosterArt::Fertilizer: return Color(Palette::kFertilizer);
    case BoosterArt::Watering: return Color(Palette::kWatering);
    case BoosterArt::Repellant: return Color(Palette::kRepellant);
    case BoosterArt::Offline: return Color(Palette::kOffline);
  }
  // The switch covers the whole enum. This return serves a value cast from outside it, which gets
  // the fertilizer colour.
  return Color(Palette::kFertilizer);
}

ArtRef BoosterPainter::Icon(BoosterArt booster, double size, bool disc) {
  // The booster goes into the key as its number, so reordering the enum changes which key belongs
  // to which picture. The disc flag is part of it because the two styles differ at the same size.
  return {QStringLiteral("booster/icon/%1/%2/%3").arg(static_cast<int>(booster)).arg(size).arg(disc),
          QSizeF(size, size), [booster, disc](QPainter& p, const QRectF& r) {
            // The booster drawings leave their own pens and brushes set, and the restore below
            // clears these away for both styles.
            p.save();
            if (disc) {
              const QColor c = Colour(booster);
              // The inset leaves room for the white rim. At size 100 the edge lies 4 in and the
              // pen is 5 wide, so the rim begins 1.5 from the border.
              const QRectF d = r.adjusted(r.width() * 0.04, r.width() * 0.04, -r.width() * 0.04, -r.width() * 0.04);
              QRadialGradient g(d.center() + QPointF(0, -d.height() * 0.2), d.width() * 0.7);
              g.setColorAt(0, Lighter(c, 0.75));
              g.setColorAt(1, Lighter(c, 0.35));
              p.setPen(QPen(Qt::white, r.width() * 0.05));
              p.setBrush(g);
              p.drawEllipse(d);
              // Insets of 10% left and right, 6% above and 14% below take 20% off both directions.
              // The area stays square, as the drawings expect, and sits 4% above the middle.
              DrawBooster(p, r.adjusted(r.width() * 0.1, r.width() * 0.06, -r.width() * 0.1, -r.width() * 0.14),
                          booster);
            } else {
              DrawBooster(p, r, booster);
            }
            p.restore();
          }};
}

ArtRef BoosterPainter::Fog(BoosterArt booster, QSizeF size) {
  return {QStringLiteral("booster/fog/%1/%2").arg(static_cast<int>(booster)).arg(SizeKey(size)), size,
          [booster](QPainter& p, const QRectF& r) {
            // Watering has a fog of its own, and any other booster passed in gets the fertilizer
            // fog.
            const QColor c = Color(booster == BoosterArt::Watering ? Palette::kWateringFog : Palette::kFertilizerFog);
            // Thick at the edges of the view, clear in its middle.
            QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.62);
            QColor clear = c;
            clear.setAlpha(0);
            g.setColorAt(0, clear);
            // The gradient's radius is 0.62 of the longer side. In a 1080 by 1920 view that is
            // about 1190, so this stop at 0.45 falls near the middle of the left and right edges,
            // and the corners, some 1101 away, come close to the full colour.
            g.setColorAt(0.45, QColor(c.red(), c.green(), c.blue(), 90));
            g.setColorAt(1, c);
            p.fillRect(r, g);
          }};
}

ArtRef BoosterPainter::Spark(Particle particle, double size) {
  return {
      QStringLiteral("booster/spark/%1/%2").arg(static_cast<int>(particle)).arg(size), QSizeF(size, size),
      [particle](QPainter& p, const QRectF& r) {
        const double w = r.width();
        p.setPen(Qt::NoPen);
        switch (particle) {
          case Particle::Shine: {
            QPainterPath star;
            const QPointF c = r.center();
            for (int i = 0; i < 8; ++i) {
              const double a = i * M_PI / 4;
              // Even steps reach far out and odd ones stay close in, which gives a star with four
              // points. At size 100 the radii are 48 and 12.
              const double rr = i % 2 ? w * 0.12 : w * 0.48;
              const QPointF q(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr);
              if (i == 0)
                star.moveTo(q);
              else
                star.lineTo(q);
            }
            star.closeSubpath();
            p.setBrush(QColor(0xFF, 0xF6, 0xB0, 235));
            p.drawPath(star);
            break;
          }
          case Particle::Drop:
            // The drop begins 5% below the top and is 90% tall, leaving the same margin at the
            // bottom.
            Drop(p, QPointF(r.center().x(), r.top() + w * 0.05), w * 0.9, Color(Palette::kWatering));
            break;
          case Particle::Leaf:
            p.setBrush(Color(Palette::kFertilizer));
            p.drawPath(Shapes::Leaf(QPointF(r.center().x(), r.bottom() - w * 0.1), 25, w * 0.8, w * 0.42, 0.1, 0.4));
            break;
          case Particle::Spark: {
            QRadialGradient g(r.center(), w / 2);
            g.setColorAt(0, QColor(0xFF, 0xFF, 0xE0, 255));
            g.setColorAt(0.4, Color(Palette::kRepellant));
            // The glow reaches zero opacity exactly at the circle's edge, so no hard border shows.
            g.setColorAt(1, QColor(0xF2, 0xB8, 0x2E, 0));
            p.setBrush(g);
            p.drawEllipse(r);
            break;
          }
        }
      }};
}

ArtRef BoosterPainter::OxygenPack(int index, double size) {
  return {QStringLiteral("shop/oxygen/%1/%2").arg(index).arg(size), QSizeF(size, size),
          [index](QPainter& p, const QRectF& r) {
            // Pack changes pens and brushes freely and relies on this pair to put the painter
            // back.
            p.save();
            Pack(p, r, index);
            p.restore();
          }};
}

ArtRef BoosterPainter::FactorBadge(int factor, double size) {
  return {QStringLiteral("side/badge/%1/%2").arg(factor).arg(size), QSizeF(size, size),
          [factor](QPainter& p, const QRectF& r) {
            p.save();
            // Icon before the two colons finds the icon type and not the Icon function of this
            // struct, because C++ ignores functions when it looks up a name in that position.
            IconPainter::Draw(p, r, Icon::OxygenGreen);
            // Lowering the top of the rectangle by 8% moves the text's centre down by 4%. Factors
            // from 10 up use smaller text, 30 instead of 36 at size 100, to fit the extra digit.
            BadgeText(p, r.adjusted(0, r.height() * 0.08, 0, 0), QStringLiteral("x%1").arg(factor),
                      r.width() * (factor >= 10 ? 0.3 : 0.36), Color(Palette::kSideBadge));
            p.restore();
          }};
}

ArtRef BoosterPainter::EmptyFactorBadge(double size) {
  return {QStringLiteral("side/badge/empty/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            p.save();
            p.setOpacity(0.55);
            IconPainter::Draw(p, r, Icon::OxygenGreen);
            // The fading is meant for the bubble alone, so full opacity comes back before the grey
            // text is painted.
            p.setOpacity(1);
            BadgeText(p, r.adjusted(0, r.height() * 0.08, 0, 0), QStringLiteral("x2"), r.width() * 0.36,
                      QColor(0x8A, 0x8A, 0x8A));
            p.restore();
          }};
}

ArtRef BoosterPainter::ActivatorPlate(double size) {
  return {QStringLiteral("booster/plate/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            // The insets and pen widths here are fixed units, not fractions, so they keep their
            // size when the plate grows. The shadow below ends 6 under the card, right at the
            // art's lower edge.
            const QRectF c = r.adjusted(6, 6, -6, -6);
            Shapes::SoftShadow(p, QRectF(c.left() + 20, c.bottom() - 18, c.width() - 40, 24), QColor(58, 40, 18, 60));
            const QPainterPath card = Shapes::RoundedRect(c, c.width() * 0.22);
            Shapes::FillVertical(p, card, QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF4, 0xE0));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Color(Palette::kPanelEdge), 4));
            p.drawPath(card);
          }};
}

ArtRef BoosterPainter::ActivatorBand(QSizeF size, bool available) {
  return {QStringLiteral("booster/band/%1/%2").arg(SizeKey(size)).arg(available), size,
          [available](QPainter& p, const QRectF& r) {
            const QColor c = Color(available ? Palette::kActivatorReady : Palette::kActivatorCharging);
            // The inset of 2 holds the outer half of the 3 wide rim, which reaches 1.5 past the
            // band.
            const QPainterPath band = Shapes::RoundedRect(r.adjusted(2, 2, -2, -2), r.height() / 2);
            Shapes::FillVertical(p, band, Lighter(c, 0.2), c);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Darker(c, 0.25), 3));
            p.drawPath(band);
          }};
}

ArtRef BoosterPainter::ShopCard(QSizeF size, const QColor& accent) {
  // The accent enters the key as a hexadecimal number with its alpha, so cards that differ only in
  // colour get separate keys. The lambda keeps its own copy of the colour.
  return {QStringLiteral("shop/card/%1/%2").arg(SizeKey(size)).arg(accent.rgba(), 0, 16), size,
          [accent](QPainter& p, const QRectF& r) {
            // The larger inset at the bottom leaves space for the shadow, which extends 8 below
            // the card and so stays 2 inside the art.
            const QRectF c = r.adjusted(6, 4, -6, -10);
            Shapes::SoftShadow(p, QRectF(c.left() + 16, c.bottom() - 14, c.width() - 32, 22), QColor(58, 40, 18, 50));
            const QPainterPath card = Shapes::RoundedRect(c, 34);
            Shapes::FillVertical(p, card, QColor(0xFF, 0xFF, 0xFF), Lighter(accent, 0.82));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Lighter(accent, 0.3), 5));
            p.drawPath(card);
          }};
}

ArtRef BoosterPainter::TitleRibbon(QSizeF size, const QColor& colour) {
  return {QStringLiteral("booster/ribbon/%1/%2").arg(SizeKey(size)).arg(colour.rgba(), 0, 16), size,
          [colour](QPainter& p, const QRectF& r) {
            // The radius is half the height of the inset shape, which makes the ends exact half
            // circles. A ribbon 80 tall gives a band of 72 with radius 36.
            const QPainterPath rib = Shapes::RoundedRect(r.adjusted(4, 4, -4, -4), r.height() / 2 - 4);
            Shapes::FillVertical(p, rib, Lighter(colour, 0.2), colour);
            // Taking 45% off the bottom keeps the gloss on the upper half, and the side insets
            // keep it away from the round ends.
            Shapes::Gloss(p, r.adjusted(r.height() * 0.4, 6, -r.height() * 0.4, -r.height() * 0.45), r.height() / 3,
                          0.35);
          }};
}

}  // namespace verdelle
