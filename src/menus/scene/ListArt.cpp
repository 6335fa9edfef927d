// Drawing the bottom panel's pieces with the game's shapes and colours.
#include "menus/scene/ListArt.h"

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

// Describes each piece of the panel as an ArtRef: a text key, a size and a function that paints
// into a given rectangle. Whatever changes the look, such as size, icon, colour or highlight, goes
// into the key, so different looks keep different keys; a new parameter has to join it. The
// painters capture their values by copy, since they can run after the factory method has returned.
// Icons and glyphs measure from the rectangle's width, so they scale as a whole.
QString SizeKey(QSizeF s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// Paints from back to front: dark leaf, middle leaf, light leaf, then the pot. The leaves start at
// 0.58 of the width, inside the rim's band of 0.56 to 0.66, so the rim hides their feet.
void PlantsIcon(QPainter& p, const QRectF& r) {
  const double w = r.width();
  const QPointF base(r.center().x(), r.top() + w * 0.58);
  const QColor leaf = Color(Palette::kTabLeaf);
  p.setPen(Qt::NoPen);
  p.setBrush(Darker(leaf, 0.15));
  p.drawPath(Shapes::Leaf(base, -38, w * 0.42, w * 0.2, 0.12, 0.45));
  p.setBrush(leaf);
  p.drawPath(Shapes::Leaf(base, 34, w * 0.46, w * 0.22, -0.1, 0.45));
  p.setBrush(Lighter(leaf, 0.2));
  p.drawPath(Shapes::Leaf(base, 2, w * 0.36, w * 0.16, 0.0, 0.4));
  // The pot: a terracotta trapezium with a rim.
  const QRectF rim(r.left() + w * 0.24, r.top() + w * 0.56, w * 0.52, w * 0.1);
  QPainterPath pot;
  // The pot narrows from 0.42 of the width at the rim to 0.30 at the foot, which is about 57 to 41
  // units in an icon of 136.
  pot.moveTo(r.left() + w * 0.29, rim.bottom());
  pot.lineTo(r.left() + w * 0.71, rim.bottom());
  pot.lineTo(r.left() + w * 0.65, r.top() + w * 0.9);
  pot.lineTo(r.left() + w * 0.35, r.top() + w * 0.9);
  pot.closeSubpath();
  Shapes::FillVertical(p, pot, Color(Palette::kTabPotTop), Color(Palette::kTabPotBottom));
  // Drawn after the pot, the rim juts out by 0.05 of the width on both sides.
  Shapes::FillVertical(p, Shapes::RoundedRect(rim, w * 0.04), Color(Palette::kTabPotRimTop),
                       Color(Palette::kTabPotRimBottom));
}

void BoostersIcon(QPainter& p, const QRectF& r) {
  const double w = r.width();
  // A round flask with a cork and a lightning bolt.
  const QPointF c(r.center().x(), r.top() + w * 0.62);
  const QPainterPath body = Shapes::Circle(c, w * 0.27);
  // The neck ends at 0.42 and the round body begins at 0.35, so they overlap and can be united
  // into one shape with a single gradient and no seam.
  QPainterPath neck = Shapes::RoundedRect(QRectF(c.x() - w * 0.09, r.top() + w * 0.16, w * 0.18, w * 0.26), w * 0.03);
  Shapes::FillVertical(p, neck.united(body), Color(Palette::kFlaskTop), Color(Palette::kFlaskBottom));
  QPainterPath liquid;
  liquid.addEllipse(c, w * 0.27, w * 0.27);
  QPainterPath cut;
  // The cut starts just above the flask's centre, so the liquid fills a little over half of it and
  // keeps the round bottom.
  cut.addRect(QRectF(r.left(), c.y() - w * 0.04, w, w));
  Shapes::FillVertical(p, liquid.intersected(cut), Color(Palette::kFlaskLiquidTop), Color(Palette::kFlaskLiquidBottom));
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kCork));
  // The cork reaches 0.20 while the neck begins at 0.16, so it looks pushed in.
  p.drawRoundedRect(QRectF(c.x() - w * 0.11, r.top() + w * 0.08, w * 0.22, w * 0.12), w * 0.03, w * 0.03);
  // The last three points are the first three mirrored through the centre, so the bolt looks the
  // same after half a turn. Move points in pairs to keep that.
  QPolygonF bolt;
  bolt << QPointF(c.x() + w * 0.04, c.y() - w * 0.2) << QPointF(c.x() - w * 0.1, c.y() + w * 0.03)
       << QPointF(c.x(), c.y() + w * 0.03) << QPointF(c.x() - w * 0.04, c.y() + w * 0.2)
       << QPointF(c.x() + w * 0.1, c.y() - w * 0.03) << QPointF(c.x(), c.y() - w * 0.03);
  p.setBrush(Color(Palette::kBolt));
  p.setPen(QPen(Color(Palette::kBoltEdge), w * 0.02));
  p.drawPolygon(bolt);
  // The gloss comes last so that it lies over the glass, the liquid and the bolt alike.
  Shapes::Gloss(p, QRectF(c.x() - w * 0.2, c.y() - w * 0.24, w * 0.24, w * 0.18), w * 0.08, 0.5);
}

void ShopIcon(QPainter& p, const QRectF& r) {
  const double w = r.width();
  const QRectF bag(r.left() + w * 0.2, r.top() + w * 0.36, w * 0.6, w * 0.52);
  p.setPen(QPen(Color(Palette::kBagHandle), w * 0.05, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, so this is the upper half circle. Its middle
  // lies at 0.16 + 0.20 = 0.36, the bag's top edge, and the bag drawn next covers the ends of the
  // handle.
  p.drawArc(QRectF(bag.left() + w * 0.12, r.top() + w * 0.16, w * 0.36, w * 0.4), 0, 180 * 16);
  Shapes::FillVertical(p, Shapes::RoundedRect(bag, w * 0.08), Color(Palette::kBagTop), Color(Palette::kBagBottom));
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kBagTag));
  // A little leaf tag on the bag.
  p.drawPath(Shapes::Leaf(QPointF(bag.center().x(), bag.center().y() + w * 0.1), 0, w * 0.24, w * 0.14, 0, 0.5));
  Shapes::Gloss(p, bag.adjusted(w * 0.05, w * 0.02, -w * 0.05, 0), w * 0.06, 0.35);
}

void DecorationsIcon(QPainter& p, const QRectF& r) {
  const double w = r.width();
  // A garden lantern: roof, glowing body and base.
  const QPointF c(r.center().x(), r.top() + w * 0.52);
  // The gradient and the ellipse share one radius, so the edge colour is reached exactly at the
  // rim.
  QRadialGradient glow(c, w * 0.36);
  glow.setColorAt(0, Color(Palette::kLanternGlow));
  glow.setColorAt(1, Color(Palette::kLanternGlowEdge));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, w * 0.36, w * 0.36);
  QPolygonF roof;
  roof << QPointF(c.x(), r.top() + w * 0.1) << QPointF(c.x() + w * 0.3, r.top() + w * 0.34)
       << QPointF(c.x() - w * 0.3, r.top() + w * 0.34);
  p.setBrush(Color(Palette::kLanternWood));
  p.drawPolygon(roof);
  // The parts stack edge to edge: roof to 0.34, light to 0.66, sill to 0.74, post to 0.84, foot to
  // 0.91. A change to one height means moving everything below it.
  Shapes::FillVertical(p,
                       Shapes::RoundedRect(QRectF(c.x() - w * 0.17, r.top() + w * 0.34, w * 0.34, w * 0.32), w * 0.04),
                       Color(Palette::kLanternLightTop), Color(Palette::kLanternLightBottom));
  p.setBrush(Color(Palette::kLanternWood));
  p.drawRoundedRect(QRectF(c.x() - w * 0.22, r.top() + w * 0.66, w * 0.44, w * 0.08), w * 0.03, w * 0.03);
  p.drawRect(QRectF(c.x() - w * 0.05, r.top() + w * 0.74, w * 0.1, w * 0.1));
  p.drawRoundedRect(QRectF(c.x() - w * 0.16, r.top() + w * 0.84, w * 0.32, w * 0.07), w * 0.03, w * 0.03);
}

void WorldMapIcon(QPainter& p, const QRectF& r) {
  const double w = r.width();
  // A little globe of sea and land on a stand.
  const QPointF c(r.center().x(), r.top() + w * 0.44);
  const double R = w * 0.3;
  const QPainterPath globe = Shapes::Circle(c, R);
  Shapes::FillVertical(p, globe, Color(Palette::kGlobeSeaTop), Color(Palette::kGlobeSeaBottom));
  p.save();
  // The land shapes reach past the globe and are clipped to it. The restore below lifts the clip,
  // or the stand would be cut off as well.
  p.setClipPath(globe);
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kGlobeLand));
  p.drawPath(Shapes::Cloud(QPointF(c.x() - R * 0.3, c.y() - R * 0.25), R * 0.9, R * 0.6, 4, 11));
  p.drawPath(Shapes::Cloud(QPointF(c.x() + R * 0.45, c.y() + R * 0.35), R * 0.7, R * 0.5, 3, 5));
  p.restore();
  Shapes::Gloss(p, QRectF(c.x() - R * 0.7, c.y() - R * 0.85, R * 0.9, R * 0.6), R * 0.3, 0.45);
  p.setPen(QPen(Color(Palette::kGlobeStand), w * 0.05, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Runs 220 degrees anticlockwise from 160, under the globe and up to 20, so both ends stop
  // equally high. A radius of 1.2 R leaves a gap around the globe.
  p.drawArc(QRectF(c.x() - R * 1.2, c.y() - R * 1.2, R * 2.4, R * 2.4), -200 * 16, 220 * 16);
  // The stem starts at the bottom of the arc, 0.44 + 0.36 = 0.80, and ends at 0.86, behind the
  // foot that begins at 0.84.
  p.drawLine(QPointF(c.x(), c.y() + R * 1.2), QPointF(c.x(), r.top() + w * 0.86));
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kGlobeStand));
  p.drawRoundedRect(QRectF(c.x() - w * 0.18, r.top() + w * 0.84, w * 0.36, w * 0.08), w * 0.04, w * 0.04);
}

void AccelerateGlyph(QPainter& p, const QRectF& r) {
  const double w = r.width();
  p.setPen(QPen(Color(Palette::kGlyphEdge), w * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  for (int i = 0; i < 2; ++i) {
    // The triangles start at 0.16 and 0.48 and are 0.36 wide, so the second overlaps the first by
    // 0.04 and they read as one sign.
    const double x = r.left() + w * (0.16 + i * 0.32);
    QPolygonF t;
    t << QPointF(x, r.top() + w * 0.22) << QPointF(x + w * 0.36, r.center().y()) << QPointF(x, r.bottom() - w * 0.22);
    p.drawPolygon(t);
  }
}

void WatchVideoGlyph(QPainter& p, const QRectF& r) {
  const double w = r.width();
  const QRectF screen(r.left() + w * 0.1, r.top() + w * 0.2, w * 0.8, w * 0.58);
  p.setPen(QPen(Qt::white, w * 0.07));
  p.setBrush(Color(Palette::kGlyphScreen));
  p.drawRoundedRect(screen, w * 0.1, w * 0.1);
  QPolygonF t;
  // The triangle reaches 0.1 to the left of the middle but 0.16 to the right, which puts its
  // centre of mass near the screen's centre and makes it look centred.
  t << QPointF(screen.center().x() - w * 0.1, screen.center().y() - w * 0.14)
    << QPointF(screen.center().x() + w * 0.16, screen.center().y())
    << QPointF(screen.center().x() - w * 0.1, screen.center().y() + w * 0.14);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(t);
}

}  // namespace

ArtRef ListArt::Body(QSizeF size) {
  return {"list/body/" + SizeKey(size), size, [](QPainter& p, const QRectF& r) {
            const double R = Palette::kPanelRadius;
            QPainterPath body;
            // The path begins and ends one radius below the rectangle, which keeps the lower
            // outline out of it and leaves round corners at the top only.
            body.moveTo(r.left(), r.bottom() + R);
            body.lineTo(r.left(), r.top() + R);
            // The rectangle's corner is the control point of the curve, so the edges run into the
            // rounding without a kink.
            body.quadTo(r.topLeft(), QPointF(r.left() + R, r.top()));
            body.lineTo(r.right() - R, r.top());
            body.quadTo(r.topRight(), QPointF(r.right(), r.top() + R));
            body.lineTo(r.right(), r.bottom() + R);
            body.closeSubpath();
            Shapes::FillVertical(p, body, Color(Palette::kPanel), Color(Palette::kPanelInner));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Color(Palette::kTabGloss), 5));
            // The gloss line is the same path moved down by 9. It goes first, so the panel's
            // outline stays whole where the two meet.
            p.drawPath(body.translated(0, 9));
            p.setPen(QPen(Color(Palette::kPanelEdge), Palette::kOutline));
            p.drawPath(body);
          }};
}

ArtRef ListArt::Tab(TabIcon icon, double size) {
  return {QStringLiteral("list/tab/%1/%2").arg(static_cast<int>(icon)).arg(size), QSizeF(size, size),
          [icon](QPainter& p, const QRectF& r) {
            // The shadow is painted before the icon, which then stands on it.
            Shapes::SoftShadow(
                p,
                QRectF(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.16, r.width() * 0.6, r.height() * 0.12),
                Color(Palette::kSoftShadow));
            switch (icon) {
              case TabIcon::Plants: PlantsIcon(p, r); break;
              case TabIcon::Boosters: BoostersIcon(p, r); break;
              case TabIcon::Shop: ShopIcon(p, r); break;
              case TabIcon::Decorations: DecorationsIcon(p, r); break;
              case TabIcon::WorldMap: WorldMapIcon(p, r); break;
            }
          }};
}

ArtRef ListArt::Badge(const QColor& colour, double size) {
  // The colour enters the key as hexadecimal with its alpha, so badges that differ only in opacity
  // stay apart.
  return {QStringLiteral("list/badge/%1/%2").arg(colour.rgba(), 0, 16).arg(size), QSizeF(size, size),
          [colour](QPainter& p, const QRectF& r) {
            // The ring's pen is 10 percent wide and half of it falls outside the ellipse. The
            // inset of 8 percent holds that: at size 58, 4.6 units against 2.9.
            const QRectF b = r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08);
            QLinearGradient g(b.topLeft(), b.bottomLeft());
            g.setColorAt(0, Lighter(colour, 0.25));
            g.setColorAt(1, colour);
            p.setPen(QPen(Qt::white, r.width() * 0.1));
            p.setBrush(g);
            p.drawEllipse(b);
            p.setPen(QPen(Qt::white, r.width() * 0.13, Qt::SolidLine, Qt::RoundCap));
            const QPointF c = b.center();
            // An exclamation mark: a stroke from above the centre to just below it, then a dot.
            // The round cap is what makes the single point a round dot as wide as the stroke.
            p.drawLine(c + QPointF(0, -b.height() * 0.24), c + QPointF(0, b.height() * 0.06));
            p.drawPoint(c + QPointF(0, b.height() * 0.24));
          }};
}

ArtRef ListArt::RowCard(QSizeF size, bool highlight) {
  // The flag goes into the key as 1 or 0, so a plain and a highlighted card of equal size stay
  // separate.
  return {QStringLiteral("list/row/%1/%2").arg(SizeKey(size)).arg(highlight), size,
          [highlight](QPainter& p, const QRectF& r) {
            const QRectF c = r.adjusted(6, 4, -6, -10);
            const double R = 38;
            // The shadow starts 16 above the card's lower edge and is 24 high, so 8 units show
            // beneath it, within the 10 left free at the bottom.
            Shapes::SoftShadow(p, QRectF(c.left() + 20, c.bottom() - 16, c.width() - 40, 24),
                               Color(Palette::kRowShadow));
            const QPainterPath card = Shapes::RoundedRect(c, R);
            if (highlight) {
              Shapes::FillVertical(p, card, Color(Palette::kRowHighlightTop), Color(Palette::kRowHighlightBottom));
            } else {
              Shapes::FillVertical(p, card, Color(Palette::kRowTop), Color(Palette::kRowBottom));
            }
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(highlight ? Color(Palette::kHighlightEdge) : Color(Palette::kPanelEdge), 4));
            p.drawPath(card);
          }};
}

ArtRef ListArt::Glyph(ButtonGlyph glyph, double size) {
  return {QStringLiteral("list/glyph/%1/%2").arg(static_cast<int>(glyph)).arg(size), QSizeF(size, size),
          [glyph](QPainter& p, const QRectF& r) {
            // Any glyph other than Accelerate is drawn as the video screen, so a new glyph needs
            // its own branch here.
            if (glyph == ButtonGlyph::Accelerate) {
              AccelerateGlyph(p, r);
            } else {
              WatchVideoGlyph(p, r);
            }
          }};
}

ArtRef ListArt::BarTrack(QSizeF size) {
  return {"list/bar/track/" + SizeKey(size), size, [](QPainter& p, const QRectF& r) {
            p.setPen(Qt::NoPen);
            p.setBrush(Color(Palette::kBarTrack));
            // A radius of half the height gives fully round ends. BarFill rounds the same way, so
            // a fill of equal height follows the track.
            p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
          }};
}

ArtRef ListArt::BarFill(QSizeF size, const QColor& colour) {
  return {QStringLiteral("list/bar/fill/%1/%2").arg(SizeKey(size)).arg(colour.rgba(), 0, 16), size,
          [colour](QPainter& p, const QRectF& r) {
            const QPainterPath bar = Shapes::RoundedRect(r, r.height() / 2);
            Shapes::FillVertical(p, bar, Lighter(colour, 0.25), colour);
            // The gloss is drawn in by 0.3 of the height at both ends, clear of the round caps.
            Shapes::Gloss(p, r.adjusted(r.height() * 0.3, 0, -r.height() * 0.3, 0), r.height() / 2, 0.4);
          }};
}

ArtRef ListArt::ThumbFrame(double size) {
  return {QStringLiteral("list/thumb/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            const QRectF c = r.adjusted(4, 4, -4, -4);
            // The bright spot sits a tenth of the height above the middle, as if lit from above.
            QRadialGradient g(c.center() + QPointF(0, -c.height() * 0.1), c.width() * 0.6);
            g.setColorAt(0, Color(Palette::kThumbCentre));
            g.setColorAt(1, Color(Palette::kThumbEdge));
            p.setPen(QPen(Color(Palette::kThumbRing), 4));
            p.setBrush(g);
            p.drawRoundedRect(c, 34, 34);
          }};
}

ArtRef ListArt::OfferBubble(QSizeF size) {
  return {"list/offer/" + SizeKey(size), size, [](QPainter& p, const QRectF& r) {
            const double tail = r.height() * 0.14;
            // At a height of 200 the tail measures 28, so the bubble ends 34 above the bottom and
            // the tip reaches 6 above it.
            const QRectF b = r.adjusted(8, 6, -8, -tail - 6);
            QPainterPath path = Shapes::RoundedRect(b, 34);
            QPolygonF t;
            // The tail begins 2 units inside the bubble. That overlap lets simplified merge both
            // into one outline; otherwise the bubble's edge would be drawn across the tail.
            t << QPointF(b.center().x() - tail, b.bottom() - 2) << QPointF(b.center().x() + tail, b.bottom() - 2)
              << QPointF(b.center().x(), r.bottom() - 6);
            path.addPolygon(t);
            path = path.simplified();
            Shapes::SoftShadow(p, QRectF(b.left() + 20, r.bottom() - 22, b.width() - 40, 18),
                               Color(Palette::kSoftShadow));
            Shapes::FillVertical(p, path, Color(Palette::kOfferTop), Color(Palette::kOfferBottom));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Color(Palette::kHighlightEdge), 6));
            p.drawPath(path);
          }};
}

}  // namespace verdelle
