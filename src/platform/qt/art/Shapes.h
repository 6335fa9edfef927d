// Drawing primitives shared by the painters: leaves, blobs, soft shadows,
// glossy rounded boxes. Angles are in degrees, 0 pointing up, clockwise.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace verdelle::Shapes {

// The point `length` away from `from` in direction `angle`.
QPointF Ahead(QPointF from, double angle, double length);

// A pointed leaf from `base` towards `angle`; `bend` curves the midrib
// sideways (fraction of the length, positive clockwise); `roundness` from
// 0 (lance) to 1 (egg-shaped with a blunt tip).
QPainterPath Leaf(QPointF base, double angle, double length, double width, double bend = 0, double roundness = 0.3);
// The midrib of the same leaf, for veins and highlights.
QPainterPath LeafMidrib(QPointF base, double angle, double length, double bend = 0);
// A heart-shaped leaf hanging from `base` (vines).
QPainterPath HeartLeaf(QPointF base, double angle, double size);
// A thin curved blade (grass, tulip leaves).
QPainterPath Blade(QPointF base, double angle, double length, double width, double bend);
// A stem as a filled tapering ribbon along a quadratic curve.
QPainterPath Stem(QPointF from, QPointF control, QPointF to, double width0, double width1);
// A cloud made of overlapping circles (bushes, bonsai pads).
QPainterPath Cloud(QPointF centre, double width, double height, int lumps, unsigned seed);
QPainterPath Circle(QPointF centre, double radius);
QPainterPath RoundedRect(const QRectF& r, double radius);

// A soft blurred ellipse shadow.
void SoftShadow(QPainter& p, const QRectF& ellipse, const QColor& colour);
// Fills a path with a vertical gradient from `top` to `bottom`.
void FillVertical(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom);
// A gradient along an axis: `from` colour at a, `to` colour at b.
void FillAlong(QPainter& p, const QPainterPath& path, QPointF a, QPointF b, const QColor& from, const QColor& to);
// A thin darker edge that gives flat shapes definition.
void Edge(QPainter& p, const QPainterPath& path, const QColor& colour, double width);
// A white gloss streak over the upper part of a box.
void Gloss(QPainter& p, const QRectF& box, double radius, double alpha);

// A small deterministic random source for shape jitter.
class Jitter {
 public:
  explicit Jitter(unsigned seed) : s_(seed ? seed : 1) {}
  // Uniform in [-1, 1].
  double Next();
  // Uniform in [lo, hi].
  double Range(double lo, double hi) { return lo + (hi - lo) * (Next() + 1) / 2; }

 private:
  unsigned s_;
};

}  // namespace verdelle::Shapes
