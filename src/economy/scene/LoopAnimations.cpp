// The star twinkle and the button shine.
#include "economy/scene/LoopAnimations.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <cmath>

#include "platform/Device.h"
#include "platform/qt/Tween.h"

namespace verdelle {

StarAnimation::StarAnimation(QGraphicsItem* parent, double size) : QGraphicsObject(parent), size_(size) {
  setAcceptedMouseButtons(Qt::NoButton);
  setFlag(ItemSendsGeometryChanges);
  if (isVisible()) Start();
}

QRectF StarAnimation::boundingRect() const { return {-size_ / 2, -size_ / 2, size_, size_}; }

void StarAnimation::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->setRenderHint(QPainter::Antialiasing);
  QPainterPath star;
  const double r = size_ / 2;
  star.moveTo(0, -r);
  star.quadTo(0, 0, r, 0);
  star.quadTo(0, 0, 0, r);
  star.quadTo(0, 0, -r, 0);
  star.quadTo(0, 0, 0, -r);
  p->setPen(Qt::NoPen);
  p->setBrush(QColor(255, 255, 240, 235));
  p->drawPath(star);
}

QVariant StarAnimation::itemChange(GraphicsItemChange change, const QVariant& value) {
  if (change == ItemVisibleHasChanged) value.toBool() ? Start() : Stop();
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

ShineAnimation::ShineAnimation(QGraphicsObject* parent, QSizeF area)
    : QGraphicsObject(parent), parent_(parent), area_(area) {
  setAcceptedMouseButtons(Qt::NoButton);
  setFlag(ItemClipsToShape, false);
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
  const QRectF r = boundingRect();
  // The band's centre runs across as the pivot goes from 2.5 to -2.5.
  const double x = -pivot_ / 5.0 * r.width() * 1.6;
  QPainterPath clip;
  clip.addRoundedRect(r.adjusted(8, 8, -8, -14), r.height() / 2.6, r.height() / 2.6);
  p->setClipPath(clip);
  p->setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(QPointF(x - 60, 0), QPointF(x + 60, 0));
  g.setColorAt(0, QColor(255, 255, 255, 0));
  g.setColorAt(0.5, QColor(255, 255, 255, 120));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p->setPen(Qt::NoPen);
  p->setBrush(g);
  QPolygonF band;
  band << QPointF(x - 40, r.bottom()) << QPointF(x + 10, r.top()) << QPointF(x + 70, r.top())
       << QPointF(x + 20, r.bottom());
  p->drawPolygon(band);
}

QVariant ShineAnimation::itemChange(GraphicsItemChange change, const QVariant& value) {
  if (change == ItemVisibleHasChanged) value.toBool() ? Start() : Stop();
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
