// Icons and sprites.
#include "platform/qt/art/IconPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "platform/qt/Fonts.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

namespace {

// Nearly every measure follows from rad, so the bubble keeps its look at any size. In a 100 unit
// square the centre is (54, 54) and rad is 40; the shift down and right makes room for the small
// bubble at (17, 20).
void Bubble(QPainter& p, const QRectF& r, const QColor& c) {
  const QPointF centre = r.center() + QPointF(r.width() * 0.04, r.height() * 0.04);
  const double rad = r.width() * 0.4;
  // The gradient's centre sits up and left of the bubble's, as if lit from there. The far rim is
  // about 1.53 rad away from it, beyond the gradient's 1.4 rad, so the lower right edge gets the
  // full dark stop.
  QRadialGradient g(centre - QPointF(rad * 0.35, rad * 0.4), rad * 1.4);
  g.setColorAt(0, Lighter(c, 0.55));
  g.setColorAt(0.55, c);
  g.setColorAt(1, Darker(c, 0.25));
  p.setPen(QPen(Darker(c, 0.35), rad * 0.07));
  p.setBrush(g);
  p.drawEllipse(centre, rad, rad);
  // Shine and a little companion bubble.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawEllipse(centre + QPointF(-rad * 0.38, -rad * 0.42), rad * 0.22, rad * 0.16);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(centre + QPointF(-rad * 0.05, -rad * 0.62), rad * 0.08, rad * 0.08);
  const QPointF small = r.topLeft() + QPointF(r.width() * 0.17, r.height() * 0.2);
  p.setPen(QPen(Darker(c, 0.3), rad * 0.05));
  p.setBrush(Lighter(c, 0.3));
  p.drawEllipse(small, rad * 0.2, rad * 0.2);
  // A leaf inside: oxygen made by plants.
  QPainterPath leaf = Shapes::Leaf(centre + QPointF(-rad * 0.1, rad * 0.42), 28, rad * 0.85, rad * 0.5, 0.05, 0.3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawPath(leaf);
  // The vein uses the leaf's own base point and angle with a shorter length, 0.75 against 0.85 of
  // rad, so it must be changed together with the leaf.
  p.setPen(QPen(Darker(c, 0.05), rad * 0.06, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Shapes::LeafMidrib(centre + QPointF(-rad * 0.1, rad * 0.42), 28, rad * 0.75));
}

// The corner points are fractions of r and are shared between neighbouring facets, so moving one
// point moves every facet that touches it and no gap opens.
void Gem(QPainter& p, const QRectF& r) {
  const double w = r.width(), h = r.height();
  const QPointF top(r.left() + w * 0.5, r.top() + h * 0.1);
  const QPointF tl(r.left() + w * 0.16, r.top() + h * 0.36), tr(r.left() + w * 0.84, r.top() + h * 0.36);
  const QPointF bottom(r.left() + w * 0.5, r.top() + h * 0.92);
  const QPointF il(r.left() + w * 0.36, r.top() + h * 0.36), ir(r.left() + w * 0.64, r.top() + h * 0.36);
  const QPointF crownL(r.left() + w * 0.32, r.top() + h * 0.14), crownR(r.left() + w * 0.68, r.top() + h * 0.14);
  const QColor light = Color(Palette::kCrystal), deep = Color(Palette::kCrystalDeep);
  auto facet = [&](std::initializer_list<QPointF> pts, const QColor& c) {
    QPolygonF poly(pts);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawPolygon(poly);
  };
  // This four-sided crown has to come first: the two corner triangles at the end of the list lie
  // inside it and are painted over it. The three facets that meet at the bottom point split the
  // lower half at il and ir.
  facet({crownL, crownR, tr, tl}, Lighter(light, 0.25));
  facet({crownL, top, crownR}, Lighter(light, 0.5));
  facet({tl, il, bottom}, light);
  facet({il, ir, bottom}, Lighter(light, 0.15));
  facet({ir, tr, bottom}, deep);
  facet({crownL, il, tl}, Lighter(light, 0.6));
  facet({crownR, tr, ir}, Lighter(light, 0.05));
  // The outline is stroked after the facets so that it covers their outer edges. The brush is
  // cleared first because facet leaves its last colour set.
  QPolygonF outline({crownL, crownR, tr, bottom, tl});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Darker(deep, 0.3), w * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(outline);
  p.setPen(QPen(QColor(255, 255, 255, 230), w * 0.04, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(r.left() + w * 0.26, r.top() + h * 0.44), QPointF(r.left() + w * 0.4, r.top() + h * 0.62));
}

void StarShape(QPainter& p, const QRectF& r) {
  QPainterPath s;
  // A five-pointed star reaches 0.46 of the width above its centre but only about 0.37 below, as
  // its lower points stand at 54 degrees. Moving the centre down by 0.04 evens out the space in a
  // square.
  const QPointF c = r.center() + QPointF(0, r.height() * 0.04);
  for (int i = 0; i < 10; ++i) {
    // Ten points at steps of 36 degrees, starting at -90, which is straight up because y grows
    // downwards. Even points are tips at 0.46 of the width and odd ones are notches at 0.22, so i
    // = 1 is a notch at -54 degrees.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = (i % 2 ? 0.22 : 0.46) * r.width();
    const QPointF q(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr);
    if (i == 0) {
      s.moveTo(q);
    } else {
      s.lineTo(q);
    }
  }
  s.closeSubpath();
  Shapes::FillVertical(p, s, Color(Palette::kStarTop), Color(Palette::kStarBottom));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Color(Palette::kStarText), r.width() * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(s);
}

// The rim is a full disc with a smaller face painted over it, so the visible ring is what the face
// leaves free: 0.22 of rad.
void ClockFace(QPainter& p, const QRectF& r, const QColor& rim) {
  const QPointF c = r.center();
  const double rad = r.width() * 0.42;
  p.setPen(QPen(Darker(rim, 0.3), rad * 0.1));
  p.setBrush(rim);
  p.drawEllipse(c, rad, rad);
  p.setPen(Qt::NoPen);
  p.setBrush(Color(Palette::kClockFace));
  p.drawEllipse(c, rad * 0.78, rad * 0.78);
  p.setPen(QPen(Color(Palette::kTextDark), rad * 0.12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, c + QPointF(0, -rad * 0.55));
  p.drawLine(c, c + QPointF(rad * 0.4, rad * 0.1));
}

// The outline takes 16 steps of 22.5 degrees, alternating between the outer and the inner radius,
// which gives eight teeth. Each step adds its start and its end at one radius, so the jump to the
// next step is a straight radial flank. Step 0 runs at R from 0 to 22.5 degrees, step 1 at r0 from
// 22.5 to 45, and closing the path draws the last flank.
void Gear(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const double R = r.width() * 0.44, r0 = r.width() * 0.33;
  QPainterPath g;
  g.moveTo(c + QPointF(R, 0));
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 8;
    const double rr = i % 2 ? r0 : R;
    g.lineTo(c + QPointF(std::cos(a0) * rr, std::sin(a0) * rr));
    g.lineTo(c + QPointF(std::cos(a1) * rr, std::sin(a1) * rr));
  }
  g.closeSubpath();
  g.addEllipse(c, r.width() * 0.14, r.width() * 0.14);
  // With the odd-even rule the circle inside the outline is a hole, whichever way either of them
  // runs. The same path is stroked below, so the hole gets an edge as well.
  g.setFillRule(Qt::OddEvenFill);
  Shapes::FillVertical(p, g, QColor(Qt::white), Color(Palette::kGearBottom));
  p.setPen(QPen(Color(Palette::kGearEdge), r.width() * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(g);
}

void Hand(QPainter& p, const QRectF& r) {
  // A gloved hand pointing up with its index finger.
  const double w = r.width();
  const QPointF o = r.topLeft();
  // Both axes are scaled by the width, so y and height are fractions of the width too, and the
  // hand keeps its shape if r is not square.
  auto rr = [&](double x, double y, double ww, double hh, double rad) {
    return Shapes::RoundedRect(QRectF(o.x() + x * w, o.y() + y * w, ww * w, hh * w), rad * w);
  };
  QPainterPath h;
  // The parts overlap, for example the finger down to 0.56 and the fist from 0.40. Under the
  // default odd-even rule such overlaps would turn into holes.
  h.setFillRule(Qt::WindingFill);
  h.addPath(rr(0.40, 0.04, 0.17, 0.52, 0.085));  // index finger
  h.addPath(rr(0.30, 0.40, 0.50, 0.40, 0.16));   // fist
  h.addPath(Shapes::Circle(o + QPointF(0.62 * w, 0.45 * w), 0.1 * w));
  h.addPath(Shapes::Circle(o + QPointF(0.73 * w, 0.5 * w), 0.09 * w));
  h.addPath(Shapes::Leaf(o + QPointF(0.36 * w, 0.72 * w), -55, 0.3 * w, 0.17 * w, 0, 0.9));  // thumb
  // Merging the parts into one shape removes the lines inside it, so the ink stroke follows only
  // the outside of the hand.
  h = h.simplified();
  const QColor ink = Color(Palette::kGloveInk);
  Shapes::FillVertical(p, h, QColor(Qt::white), Color(Palette::kGloveShade));
  p.setPen(QPen(ink, w * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(h);
  // The cuff starts at 0.78 while the fist ends at 0.80, so it has to be painted after the hand to
  // cover the wrist. Its outline uses the ink pen set above.
  const QPainterPath cuff = rr(0.33, 0.78, 0.44, 0.16, 0.06);
  Shapes::FillVertical(p, cuff, Color(Palette::kCuffTop), Color(Palette::kCuffBottom));
  p.drawPath(cuff);
}

// The text is never shrunk or wrapped to fit r, which only supplies the centre, so the caller has
// to choose a size that suits the text.
void Label(QPainter& p, const QRectF& r, const QString& text, double size, const QColor& fill, const QColor& outline) {
  QFont f = Fonts::Game(size, true);
  QPainterPath t;
  t.addText(0, 0, f, text);
  // Centring uses the bounds of the drawn glyphs and not the font's line height, so digits sit in
  // the visual middle of a badge.
  const QRectF b = t.boundingRect();
  t.translate(r.center() - b.center());
  // The outline goes under the fill. The pen is centred on the glyph edge and the fill hides its
  // inner half, so size 20 gives a 4.4 wide pen with 2.2 showing.
  p.setPen(QPen(outline, size * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(t);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(t);
}

}  // namespace

// Only Star, Multiplier and TimeJump use `text`, and only Multiplier uses `detail`; the others
// ignore both. The switch has no default, so an icon added without a case draws nothing. Saving
// and restoring around it keeps pens and brushes from leaking to the caller, so a case must leave
// with break and not return.
void IconPainter::Draw(QPainter& p, const QRectF& r, Icon icon, const QString& text, const QString& detail) {
  p.save();
  switch (icon) {
    case Icon::OxygenGreen: Bubble(p, r, Color(Palette::kOxygen[0])); break;
    case Icon::OxygenYellow: Bubble(p, r, Color(Palette::kOxygen[1])); break;
    case Icon::OxygenPurple: Bubble(p, r, Color(Palette::kOxygen[2])); break;
    case Icon::Crystal: Gem(p, r); break;
    case Icon::Star:
      StarShape(p, r);
      if (!text.isEmpty())
        Label(p, r.adjusted(0, r.height() * 0.06, 0, 0), text, r.width() * 0.26, Qt::white, Color(Palette::kStarText));
      break;
    case Icon::Clock: ClockFace(p, r, Color(Palette::kClockRim)); break;
    case Icon::Gear: Gear(p, r); break;
    case Icon::Hand: Hand(p, r); break;
    case Icon::Multiplier: {
      // A bubble badge with the factor, and the duration on a ribbon.
      Bubble(p, r.adjusted(r.width() * 0.04, 0, -r.width() * 0.04, -r.height() * 0.08), Color(Palette::kOxygen[0]));
      // The rectangle's middle is moved up by 9 percent to keep the factor clear of the ribbon: in
      // a 100 unit square the text is centred at y 41 and the ribbon covers 70 to 94.
      Label(p, r.adjusted(0, -r.height() * 0.08, 0, -r.height() * 0.1), text, r.width() * 0.32, Qt::white,
            Color(Palette::kTextGreen));
      if (!detail.isEmpty()) {
        const QRectF rib(r.left() + r.width() * 0.12, r.bottom() - r.height() * 0.3, r.width() * 0.76,
                         r.height() * 0.24);
        // A corner radius of half the height gives the ribbon fully round ends.
        Shapes::FillVertical(p, Shapes::RoundedRect(rib, rib.height() / 2), Color(Palette::kRibbonOrangeTop),
                             Color(Palette::kRibbonOrangeBottom));
        Label(p, rib, detail, r.width() * 0.15, Qt::white, Color(Palette::kRibbonOrangeText));
      }
      break;
    }
    case Icon::TimeJump: {
      ClockFace(p, r.adjusted(r.width() * 0.05, 0, -r.width() * 0.05, -r.height() * 0.1), Color(Palette::kTimeJumpRim));
      // Fast-forward arrows.
      p.setPen(Qt::NoPen);
      p.setBrush(Color(Palette::kFastForward));
      for (int i = 0; i < 2; ++i) {
        // Each arrow is 0.2 of the width long but the second starts only 0.16 further on, so they
        // span 0.56 to 0.76 and 0.72 to 0.92 and overlap slightly.
        const double x = r.left() + r.width() * (0.56 + 0.16 * i);
        QPolygonF tri({QPointF(x, r.top() + r.height() * 0.48),
                       QPointF(x + r.width() * 0.2, r.top() + r.height() * 0.6),
                       QPointF(x, r.top() + r.height() * 0.72)});
        p.drawPolygon(tri);
      }
      // The ribbon is painted after the arrows because it starts at 0.70 of the height and they
      // reach down to 0.72.
      if (!text.isEmpty()) {
        const QRectF rib(r.left() + r.width() * 0.12, r.bottom() - r.height() * 0.3, r.width() * 0.76,
                         r.height() * 0.24);
        Shapes::FillVertical(p, Shapes::RoundedRect(rib, rib.height() / 2), Color(Palette::kRibbonPurpleTop),
                             Color(Palette::kRibbonPurpleBottom));
        Label(p, rib, text, r.width() * 0.15, Qt::white, Color(Palette::kRibbonPurpleText));
      }
      break;
    }
  }
  p.restore();
}

// The key names everything the picture depends on apart from its size, which reaches Draw through
// r. Passing text and detail to one arg call fills both places at once, so a label containing
// something like "%3" is not expanded again. The lambda holds its own copies of the strings, so it
// can run after the caller's are gone.
ArtRef IconPainter::Get(Icon icon, double size, const QString& text, const QString& detail) {
  return {QStringLiteral("icon/%1/%2/%3").arg(static_cast<int>(icon)).arg(text, detail), QSizeF(size, size),
          [icon, text, detail](QPainter& p, const QRectF& r) { Draw(p, r, icon, text, detail); }};
}

ArtRef IconPainter::Sprite(int index, double size) {
  static constexpr Icon kSprites[kSpriteCount] = {Icon::OxygenGreen, Icon::Crystal, Icon::OxygenYellow,
                                                  Icon::OxygenPurple};
  // Numbers such as -1 or 4 must be caught before the table is read; they give an empty ArtRef.
  if (index < 0 || index >= kSpriteCount) return {};
  return Get(kSprites[index], size);
}

}  // namespace verdelle
