// Pots, bowls and their patterns.
#include "platform/qt/art/PlanterPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantPainter.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Darker;
using Palette::Lighter;

namespace {

// Draws a pot or hanging bowl from back to front: strings and hook or a ground shadow, then the
// body, its pattern, its shading, the rim and the soil. Body and Rim give fixed outlines in art
// box units, centred on kCx; they must keep agreeing with the soil points set in
// PlantPainter::Frame, or the plant would float or sink. DrawPattern repeats a named motif over
// the bounds of the path it is given and lets the clip trim it.
constexpr double kCx = PlantPainter::kWidth / 2;

// Makes a flat shape look round and lit from the left: brightest at 30% of the width, the plain
// colour at 62%, darkest at the right edge. The stops follow r, so it should be the bounds of the
// shape being filled.
QLinearGradient Cylinder(const QRectF& r, const QColor& c) {
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0.0, Lighter(c, 0.12));
  g.setColorAt(0.3, Lighter(c, 0.22));
  g.setColorAt(0.62, c);
  g.setColorAt(1.0, Darker(c, 0.2));
  return g;
}

QPainterPath Star(QPointF c, double r) {
  QPainterPath p;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it, starting
    // with a point straight up.
    const double rr = i % 2 ? r * 0.45 : r;
    const QPointF q(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr);
    if (i == 0) {
      p.moveTo(q);
    } else {
      p.lineTo(q);
    }
  }
  p.closeSubpath();
  return p;
}

QPainterPath Blossom(QPointF c, double r) {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    // Centres 0.55 r out with a radius of 0.45 r make the petals reach exactly r. They stop 0.1 r
    // short of the middle, which leaves a small gap there.
    p.addEllipse(c + QPointF(std::cos(a) * r * 0.55, std::sin(a) * r * 0.55), r * 0.45, r * 0.45);
  }
  return p.simplified();
}

}  // namespace

QPainterPath PlanterPainter::Body(bool hanging) {
  QPainterPath p;
  if (hanging) {
    p.moveTo(kCx - 50, 114);
    p.cubicTo(QPointF(kCx - 50, 160), QPointF(kCx - 28, 182), QPointF(kCx, 182));
    p.cubicTo(QPointF(kCx + 28, 182), QPointF(kCx + 50, 160), QPointF(kCx + 50, 114));
    p.closeSubpath();
    return p;
  }
  p.moveTo(kCx - 50, 238);
  p.lineTo(kCx + 50, 238);
  p.lineTo(kCx + 40, 286);
  p.quadTo(QPointF(kCx + 38, 294), QPointF(kCx + 30, 294));
  p.lineTo(kCx - 30, 294);
  p.quadTo(QPointF(kCx - 38, 294), QPointF(kCx - 40, 286));
  p.closeSubpath();
  return p;
}

// Both rims overlap the top of their body by 4 units (standing: the rim ends at 242, the body
// starts at 238), so no gap shows between them.
QPainterPath PlanterPainter::Rim(bool hanging) {
  return hanging ? Shapes::RoundedRect(QRectF(kCx - 56, 100, 112, 18), 9)
                 : Shapes::RoundedRect(QRectF(kCx - 57, 222, 114, 20), 9);
}

void PlanterPainter::DrawPattern(QPainter& p, const QPainterPath& clip, const QColor& colour, const QString& pattern,
                                 double scale) {
  // The position in this list is the case number in the switch below, so the two must be changed
  // together.
  static const QStringList kKnown = {"stripes", "dots", "zigzag", "flowers", "stars", "waves", "checks"};
  const int kind = static_cast<int>(kKnown.indexOf(pattern));
  if (kind < 0) return;  // "none", or a motif this painter does not know
  const QColor ink = Palette::OverlayColor(colour);
  const QRectF b = clip.boundingRect();
  p.save();
  // Intersecting keeps any clip the caller has set; restore() at the end brings back that clip,
  // the pen and the brush.
  p.setClipPath(clip, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // The unit all motifs are measured in: 12 art units at scale 1, against a standing body 56 high.
  const double s = 12 * scale;
  switch (kind) {
    case 0:  // stripes
      // On the standing pot at scale 1 the stripes start at 245.2, 264.4 and 283.6, each 6.6 high.
      for (double y = b.top() + s * 0.6; y < b.bottom(); y += s * 1.6)
        p.drawRect(QRectF(b.left(), y, b.width(), s * 0.55));
      break;
    case 1:  // dots
      // r counts the rows; odd ones shift by half a step, which staggers the dots. It is a double
      // only because it shares y's declaration, hence the cast before the remainder.
      for (double y = b.top() + s * 0.8, r = 0; y < b.bottom(); y += s * 1.4, ++r)
        for (double x = b.left() + (static_cast<int>(r) % 2 ? s * 0.7 : 0); x < b.right() + s; x += s * 1.4)
          p.drawEllipse(QPointF(x, y), s * 0.3, s * 0.3);
      break;
    case 2: {  // zigzag
      QPainterPath z;
      for (double y = b.top() + s; y < b.bottom(); y += s * 1.8) {
        z.moveTo(b.left(), y);
        // Corners lie half a unit past each x and alternate up and down. With s = 12 and a line
        // starting at (100, 250) they are (106, 244), (118, 256), (130, 244).
        for (double x = b.left(); x < b.right() + s; x += s)
          z.lineTo(x + s / 2, y + (static_cast<int>((x - b.left()) / s) % 2 ? s * 0.5 : -s * 0.5));
      }
      // The line is open, and a brush would fill the areas between its ends.
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(ink, s * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(z);
      break;
    }
    case 3:  // little flowers
      for (double y = b.top() + s * 1.1, r = 0; y < b.bottom(); y += s * 1.9, ++r)
        for (double x = b.left() + (static_cast<int>(r) % 2 ? s : 0); x < b.right() + s; x += s * 2)
          p.drawPath(Blossom(QPointF(x, y), s * 0.55));
      break;
    case 4:  // stars
      for (double y = b.top() + s * 1.1, r = 0; y < b.bottom(); y += s * 1.9, ++r)
        for (double x = b.left() + (static_cast<int>(r) % 2 ? s : 0); x < b.right() + s; x += s * 2)
          p.drawPath(Star(QPointF(x, y), s * 0.55));
      break;
    case 5: {  // waves
      QPainterPath w;
      for (double y = b.top() + s; y < b.bottom(); y += s * 1.7) {
        w.moveTo(b.left() - s, y);
        // Each pass adds one crest and one trough, 2 s wide together. A quadratic curve reaches
        // half its control point's offset, so the wave swings 0.25 s each way.
        for (double x = b.left() - s; x < b.right() + s; x += s * 2) {
          w.quadTo(QPointF(x + s / 2, y - s * 0.5), QPointF(x + s, y));
          w.quadTo(QPointF(x + s * 1.5, y + s * 0.5), QPointF(x + s * 2, y));
        }
      }
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(ink, s * 0.32, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(w);
      break;
    }
    // Only "checks" gets here, as unknown names have returned above. Squares of 1.2 s repeat every
    // 2.4 s, and odd rows shift by one square.
    default:  // checks
      for (double y = b.top(), r = 0; y < b.bottom(); y += s * 1.2, ++r)
        for (double x = b.left() + (static_cast<int>(r) % 2 ? s * 1.2 : 0); x < b.right(); x += s * 2.4)
          p.drawRect(QRectF(x, y, s * 1.2, s * 1.2));
      break;
  }
  p.restore();
}

void PlanterPainter::Draw(QPainter& p, const QColor& colour, const QString& pattern, bool hanging) {
  const QPainterPath body = Body(hanging);
  const QPainterPath rim = Rim(hanging);
  const QColor edge = Darker(colour, 0.35);
  if (hanging) {
    // The strings and the hook it hangs from.
    p.setPen(QPen(Palette::Color(Palette::kHangerString), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The strings end at 104, inside the rim's band of 100 to 118, so the rim painted later covers
    // their ends.
    p.drawLine(QPointF(kCx, 12), QPointF(kCx - 48, 104));
    p.drawLine(QPointF(kCx, 12), QPointF(kCx + 48, 104));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::Color(Palette::kHook), 3));
    p.drawEllipse(QPointF(kCx, 7), 5, 5);
  } else {
    Shapes::SoftShadow(p, QRectF(kCx - 62, 286, 124, 16), QColor(60, 35, 15, 90));
  }
  p.fillPath(body, Cylinder(body.boundingRect(), colour));
  // Painted before the shadow and gloss, so that they fall on the pattern too.
  DrawPattern(p, body, colour, pattern, 1.0);
  // The shadow the rim casts on the body, and a soft gloss down the left.
  const QRectF bb = body.boundingRect();
  p.save();
  p.setClipPath(body);
  QLinearGradient under(bb.topLeft(), bb.topLeft() + QPointF(0, 12));
  under.setColorAt(0, QColor(40, 20, 10, 70));
  under.setColorAt(1, QColor(40, 20, 10, 0));
  p.fillRect(QRectF(bb.left(), bb.top(), bb.width(), 12), under);
  p.fillPath(
      Shapes::RoundedRect(QRectF(bb.left() + bb.width() * 0.14, bb.top() + 14, bb.width() * 0.1, bb.height() * 0.6), 5),
      QColor(255, 255, 255, 60));
  // The clip must be gone before the outline is drawn, or the outer half of its stroke would be
  // cut off.
  p.restore();
  Shapes::Edge(p, body, edge, 2.2);
  p.fillPath(rim, Cylinder(rim.boundingRect(), Lighter(colour, 0.06)));
  const QRectF rb = rim.boundingRect();
  p.fillPath(Shapes::RoundedRect(QRectF(rb.left() + 8, rb.top() + 3, rb.width() - 16, 4), 2),
             QColor(255, 255, 255, 90));
  // Soil seen over the rim.
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Color(Palette::kSoilInPot));
  // The ellipse reaches 1.7 units above the rim's top edge; the rim's outline goes on last, over
  // the soil.
  p.drawEllipse(QPointF(kCx, rb.top() + 1.5), rb.width() / 2 - 9, 3.2);
  Shapes::Edge(p, rim, edge, 2.2);
}

}  // namespace verdelle
