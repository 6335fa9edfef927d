// Leaves, blobs, shadows and fills.
#include "platform/qt/art/Shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace verdelle::Shapes {
namespace {

// Builds the outlines and paint effects that the plant, shelf and interface drawings share. Leaves
// and blades are laid out around the origin growing towards -y, and Frame then turns and moves
// them into place, while stems, clouds, circles and boxes are built directly in the caller's
// coordinates. The builders return a path and touch no painter; the shadow, fill, edge and gloss
// helpers paint at once with the painter they are given. Jitter gives Cloud its irregularity, so
// the same arguments and seed repeat the same outline.
constexpr double kDeg = std::numbers::pi / 180.0;

// QTransform applies the last call first, so points turn about the origin and then move to `base`.
// With the calls swapped, the base itself would swing round the origin. At angle 90 and base (100,
// 100), the point (0, -10) lands on (110, 100).
QTransform Frame(QPointF base, double angle) {
  QTransform t;
  t.translate(base.x(), base.y());
  t.rotate(angle);
  return t;
}

}  // namespace

QPointF Ahead(QPointF from, double angle, double length) {
  return {from.x() + std::sin(angle * kDeg) * length, from.y() - std::cos(angle * kDeg) * length};
}

QPainterPath Leaf(QPointF base, double angle, double length, double width, double bend, double roundness) {
  // Built pointing up (-y) with the base at the origin, then turned.
  const double L = length, W = width / 2, b = bend * L;
  const double at = 0.35 + 0.2 * roundness;  // where the leaf is widest
  // At roundness 0 the inner handles of both tip curves fall on the tip and the sides meet in a
  // point. Above 0 they spread level with it, so the outline rounds over the top.
  const double tipBlunt = roundness * W * 0.6;
  QPainterPath path(QPointF(0, 0));
  // The share of `b` grows from none at the base to all of it at the tip, which arcs the leaf
  // instead of shearing it. Curves stay inside their handles, so the leaf comes out narrower than
  // `width`.
  path.cubicTo(QPointF(-W * 0.9, -L * 0.1), QPointF(-W * 1.05 + b * 0.5, -L * at),
               QPointF(-W * 0.5 + b * 0.8 - tipBlunt * 0.3, -L * 0.82));
  path.cubicTo(QPointF(-W * 0.2 + b - tipBlunt, -L * 0.95), QPointF(b - tipBlunt * 0.5, -L), QPointF(b, -L));
  path.cubicTo(QPointF(b + tipBlunt * 0.5, -L), QPointF(W * 0.2 + b + tipBlunt, -L * 0.95),
               QPointF(W * 0.5 + b * 0.8 + tipBlunt * 0.3, -L * 0.82));
  path.cubicTo(QPointF(W * 1.05 + b * 0.5, -L * at), QPointF(W * 0.9, -L * 0.1), QPointF(0, 0));
  path.closeSubpath();
  return Frame(base, angle).map(path);
}

// Uses the same Frame and bend as Leaf, so it fits only when given the same base, angle, length
// and bend. It stops at 0.9 of the length and is an open line, meant to be stroked.
QPainterPath LeafMidrib(QPointF base, double angle, double length, double bend) {
  const double L = length, b = bend * L;
  QPainterPath path(QPointF(0, 0));
  path.quadTo(QPointF(b * 0.4, -L * 0.55), QPointF(b * 0.95, -L * 0.9));
  return Frame(base, angle).map(path);
}

QPainterPath HeartLeaf(QPointF base, double angle, double size) {
  const double s = size;
  QPainterPath path(QPointF(0, 0));
  path.cubicTo(QPointF(-s * 0.2, -s * 0.25), QPointF(-s * 0.75, -s * 0.25), QPointF(-s * 0.55, -s * 0.65));
  path.cubicTo(QPointF(-s * 0.4, -s * 0.95), QPointF(-s * 0.05, -s * 0.9), QPointF(0, -s * 0.72));
  path.cubicTo(QPointF(s * 0.05, -s * 0.9), QPointF(s * 0.4, -s * 0.95), QPointF(s * 0.55, -s * 0.65));
  path.cubicTo(QPointF(s * 0.75, -s * 0.25), QPointF(s * 0.2, -s * 0.25), QPointF(0, 0));
  path.closeSubpath();
  // Built with the tip at the base; `angle` points from the stem into the leaf.
  return Frame(base, angle + 180).map(path);
}

QPainterPath Blade(QPointF base, double angle, double length, double width, double bend) {
  const double L = length, W = width / 2, b = bend * L;
  QPainterPath path(QPointF(-W, 0));
  path.quadTo(QPointF(-W * 0.8 + b * 0.4, -L * 0.55), QPointF(b, -L));
  path.quadTo(QPointF(W * 0.8 + b * 0.45, -L * 0.5), QPointF(W, 0));
  path.closeSubpath();
  return Frame(base, angle).map(path);
}

QPainterPath Stem(QPointF from, QPointF control, QPointF to, double width0, double width1) {
  // Sample the curve and offset both sides.
  constexpr int kSteps = 16;
  QPolygonF left, right;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const QPointF p = (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
    const QPointF d = 2 * (1 - t) * (control - from) + 2 * t * (to - control);
    const double len = std::hypot(d.x(), d.y());
    // The tangent vanishes where the control point coincides with an end, and a fixed sideways
    // normal then avoids dividing by zero.
    const QPointF n = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(1, 0);
    const double w = (width0 + (width1 - width0) * t) / 2;
    left << p + n * w;
    right << p - n * w;
  }
  QPainterPath path;
  path.moveTo(left.first());
  for (int i = 1; i < left.size(); ++i) path.lineTo(left[i]);
  // The right side runs backwards so that the outline goes up one side and down the other; in
  // forward order it would cross itself.
  for (int i = static_cast<int>(right.size()) - 1; i >= 0; --i) path.lineTo(right[i]);
  path.closeSubpath();
  return path;
}

QPainterPath Circle(QPointF centre, double radius) {
  QPainterPath p;
  p.addEllipse(centre, radius, radius);
  return p;
}

QPainterPath Cloud(QPointF centre, double width, double height, int lumps, unsigned seed) {
  Jitter j(seed);
  QPainterPath path;
  // Overlapping circles would cut holes in each other under the default odd-even rule. Winding
  // fill keeps them solid until simplified() merges them.
  path.setFillRule(Qt::WindingFill);
  path.addEllipse(centre, width * 0.38, height * 0.36);
  for (int i = 0; i < lumps; ++i) {
    const double a = (static_cast<double>(i) / lumps) * 2 * std::numbers::pi + j.Next() * 0.3;
    const double r = std::min(width, height) * j.Range(0.2, 0.28);
    // Taking `r` off the half extents keeps each lump inside the width by height box.
    const QPointF c(centre.x() + std::cos(a) * (width / 2 - r), centre.y() + std::sin(a) * (height / 2 - r) * 0.9);
    path.addEllipse(c, r, r);
  }
  return path.simplified();
}

QPainterPath RoundedRect(const QRectF& r, double radius) {
  QPainterPath p;
  p.addRoundedRect(r, radius, radius);
  return p;
}

void SoftShadow(QPainter& p, const QRectF& e, const QColor& colour) {
  QRadialGradient g(e.center(), e.width() / 2);
  g.setColorAt(0, colour);
  QColor clear = colour;
  clear.setAlpha(0);
  g.setColorAt(1, clear);
  p.save();
  p.translate(e.center());
  // The gradient is circular, so it is squashed about the centre: a 100 by 28 shadow scales y by
  // 0.28. The width is the divisor and must not be zero.
  p.scale(1, e.height() / e.width());
  p.translate(-e.center());
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(e.center(), e.width() / 2, e.width() / 2);
  p.restore();
}

void FillVertical(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom) {
  const QRectF b = path.boundingRect();
  FillAlong(p, path, b.topLeft(), b.bottomLeft(), top, bottom);
}

void FillAlong(QPainter& p, const QPainterPath& path, QPointF a, QPointF b, const QColor& from, const QColor& to) {
  QLinearGradient g(a, b);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  p.fillPath(path, g);
}

void Edge(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

void Gloss(QPainter& p, const QRectF& box, double radius, double alpha) {
  const QRectF g(box.left() + box.width() * 0.08, box.top() + box.height() * 0.07, box.width() * 0.84,
                 box.height() * 0.38);
  QLinearGradient lg(g.topLeft(), g.bottomLeft());
  lg.setColorAt(0, QColor(255, 255, 255, static_cast<int>(255 * alpha)));
  lg.setColorAt(1, QColor(255, 255, 255, 0));
  // The corner radius shrinks by the top inset to follow the box's corner, and stops at 0: radius
  // 20 in a box 100 high gives 13.
  p.fillPath(RoundedRect(g, std::max(0.0, radius - box.height() * 0.07)), lg);
}

double Jitter::Next() {
  // Xorshift never leaves a state of 0, which is why the constructor replaces a zero seed with 1.
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  // The remainder runs from 0 to 20000, giving -1 to 1 in steps of 0.0001; 15000 becomes 0.5.
  return (static_cast<double>(s_ % 20001) / 10000.0) - 1.0;
}

}  // namespace verdelle::Shapes
