// The star twinkle and the button shine.
#include "economy/scene/LoopAnimations.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <cmath>

#include "platform/Device.h"
#include "platform/qt/PainterState.h"
#include "platform/qt/Tween.h"
#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PixelPlacement.h"

namespace verdelle {

StarAnimation::StarAnimation(QGraphicsItem* parent, double size) : QGraphicsObject(parent), size_(size) {
  setAcceptedMouseButtons(Qt::NoButton);
  setFlag(ItemSendsGeometryChanges);
  if (isVisible()) Start();
}

QRectF StarAnimation::boundingRect() const { return {-size_ / 2, -size_ / 2, size_, size_}; }

void StarAnimation::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  // The star is a sprite; it twinkles by scale, so it is drawn scaled from its full size.
  static const ArtRef star{QStringLiteral("effect/star"), QSizeF(1, 1), [](QPainter& sp, const QRectF& box) {
                             QPainterPath path;
                             const QPointF c = box.center();
                             const double r = box.width() / 2;
                             path.moveTo(c + QPointF(0, -r));
                             path.quadTo(c, c + QPointF(r, 0));
                             path.quadTo(c, c + QPointF(0, r));
                             path.quadTo(c, c + QPointF(-r, 0));
                             path.quadTo(c, c + QPointF(0, -r));
                             sp.setPen(Qt::NoPen);
                             sp.setBrush(Palette::Color(Palette::kTwinkle));
                             sp.drawPath(path);
                           }};
  const PixelPlacement place(*p, boundingRect());
  const QSize full = ArtCache::PixelSize(QSizeF(size_, size_), place.scale() / std::max(0.01, scale()));
  if (sprite_.size() != full) sprite_ = ArtCache::Get(star, full);
  place.Draw(*p, sprite_);
}

QVariant StarAnimation::itemChange(GraphicsItemChange change, const QVariant& value) {
  // Qt also reports "shown" to an item joining the scene under a hidden
  // parent: the loop follows whether it shows now.
  if (change == ItemVisibleHasChanged) isVisible() ? Start() : Stop();
  return QGraphicsObject::itemChange(change, value);
}

void StarAnimation::Start() {
  Stop();
  Random& r = Device::effectsRandom();
  const double to = r.Range(0.0f, 0.5f);
  const double seconds = r.Range(1.0f, 1.5f);
  setScale(1);
  auto* seq = new QSequentialAnimationGroup(this);
  seq->addAnimation(Tween::Make(this, "scale", to, seconds, QEasingCurve::InOutSine, 1.0));
  seq->addAnimation(Tween::Make(this, "scale", 1.0, seconds, QEasingCurve::InOutSine, to));
  seq->setLoopCount(-1);
  seq->start(QAbstractAnimation::DeleteWhenStopped);
  // Stars start at different points of their loop.
  seq->setCurrentTime(Tween::Ms(r.Range(0.0f, 1.0f)));
  loop_ = seq;
}

void StarAnimation::Stop() {
  if (loop_) loop_->stop();
  loop_ = nullptr;
}

namespace {

// The rounded rectangle as a convex polygon, corners in `steps` segments.
QPolygonF RoundedPolygon(const QRectF& r, double radius, int steps) {
  QPolygonF out;
  const QPointF centres[] = {{r.right() - radius, r.top() + radius},
                             {r.right() - radius, r.bottom() - radius},
                             {r.left() + radius, r.bottom() - radius},
                             {r.left() + radius, r.top() + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      const double a = (corner - 1 + static_cast<double>(i) / steps) * M_PI / 2;
      out << centres[corner] + QPointF(std::cos(a) * radius, std::sin(a) * radius);
    }
  }
  return out;
}

// Sutherland-Hodgman: the part of the convex `subject` inside the convex,
// clockwise (in y-down coordinates) `frame` shifted by `dx`. Fixed buffers.
constexpr int kMaxPoints = 96;
int ClipConvex(const QPointF* subject, int n, const QPolygonF& frame, double dx, QPointF* out) {
  QPointF a[kMaxPoints], b[kMaxPoints];
  std::copy(subject, subject + n, a);
  QPointF* in = a;
  QPointF* res = b;
  const int edges = static_cast<int>(frame.size());
  for (int e = 0; e < edges && n > 0; ++e) {
    const QPointF p0 = frame[e] - QPointF(dx, 0);
    const QPointF p1 = frame[(e + 1) % edges] - QPointF(dx, 0);
    const QPointF d = p1 - p0;
    auto side = [&](QPointF q) { return d.x() * (q.y() - p0.y()) - d.y() * (q.x() - p0.x()); };
    int m = 0;
    for (int i = 0; i < n && m < kMaxPoints - 1; ++i) {
      const QPointF cur = in[i], prev = in[(i + n - 1) % n];
      const double sc = side(cur), sp = side(prev);
      if ((sc >= 0) != (sp >= 0)) res[m++] = prev + (cur - prev) * (sp / (sp - sc));
      if (sc >= 0) res[m++] = cur;
    }
    std::swap(in, res);
    n = m;
  }
  std::copy(in, in + n, out);
  return n;
}

}  // namespace

ShineAnimation::ShineAnimation(QGraphicsObject* parent, QSizeF area)
    : QGraphicsObject(parent), parent_(parent), area_(area) {
  setAcceptedMouseButtons(Qt::NoButton);
  setFlag(ItemClipsToShape, false);
  const QRectF r = boundingRect();
  frame_ = RoundedPolygon(r.adjusted(8, 8, -8, -14), r.height() / 2.6, 8);
  QLinearGradient g(QPointF(-60, 0), QPointF(60, 0));
  g.setColorAt(0, Palette::Color(Palette::kShineEdge));
  g.setColorAt(0.5, Palette::Color(Palette::kShineCore));
  g.setColorAt(1, Palette::Color(Palette::kShineEdge));
  band_ = QBrush(g);
  if (isVisible()) Start();
}

void ShineAnimation::SetPivot(double p) {
  pivot_ = p;
  update();
}

QRectF ShineAnimation::boundingRect() const {
  return {-area_.width() / 2, -area_.height() / 2, area_.width(), area_.height()};
}

void ShineAnimation::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const PainterState keep(*p);
  const QRectF r = boundingRect();
  // The band's centre runs across as the pivot goes from 2.5 to -2.5; it is
  // cut to the rounded area by geometry, so the shared painter gets no clip.
  const double x = -pivot_ / 5.0 * r.width() * 1.6;
  const QPointF band[] = {{-40, r.bottom()}, {10, r.top()}, {70, r.top()}, {20, r.bottom()}};
  QPointF shown[kMaxPoints];
  const int n = ClipConvex(band, 4, frame_, x, shown);
  if (n < 3) return;
  p->translate(x, 0);
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(Qt::NoPen);
  p->setBrush(band_);
  p->drawPolygon(shown, n);
}

QVariant ShineAnimation::itemChange(GraphicsItemChange change, const QVariant& value) {
  // Qt also reports "shown" to an item joining the scene under a hidden
  // parent: the loop follows whether it shows now.
  if (change == ItemVisibleHasChanged) isVisible() ? Start() : Stop();
  return QGraphicsObject::itemChange(change, value);
}

void ShineAnimation::Start() {
  Stop();
  auto* sweep = Tween::Make(this, "pivot", toPivot, 3.5, QEasingCurve::Linear, fromPivot);
  sweep->setLoopCount(-1);
  sweep->start(QAbstractAnimation::DeleteWhenStopped);
  sweep_ = sweep;
  auto* pulse = new QSequentialAnimationGroup(this);
  pulse->addAnimation(Tween::Make(parent_, "scale", 1.025, 0.5, QEasingCurve::InOutSine, 1.0));
  pulse->addAnimation(Tween::Make(parent_, "scale", 1.0, 0.5, QEasingCurve::InOutSine, 1.025));
  pulse->addPause(2000);
  pulse->setLoopCount(-1);
  pulse->start(QAbstractAnimation::DeleteWhenStopped);
  pulse_ = pulse;
}

void ShineAnimation::Stop() {
  if (sweep_) sweep_->stop();
  if (pulse_) pulse_->stop();
  sweep_ = pulse_ = nullptr;
  if (parent_) parent_->setScale(1);
}

}  // namespace verdelle
