// The breathing and pulsing chains.
#include "platform/qt/ButtonAnim.h"

#include <QGraphicsObject>
#include <QGraphicsScale>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace verdelle {
namespace {

// Gives items endless scale animations by appending a scale transform to each, centred on the
// item's bounding rectangle as it is at that moment. Start builds these transforms and two looping
// animation groups, whose value changes reach the transforms through Apply. Stop deletes the
// groups first and the transforms after them. Start and the destructor both go through Stop, so
// transforms from an earlier run do not pile up on an item.
QGraphicsScale* ScaleOf(QGraphicsItem* item) {
  auto* s = new QGraphicsScale();
  const QPointF c = item->boundingRect().center();
  s->setOrigin(QVector3D(static_cast<float>(c.x()), static_cast<float>(c.y()), 0));
  auto list = item->transformations();
  list.append(s);
  item->setTransformations(list);
  return s;
}

}  // namespace

ButtonAnim::ButtonAnim(const QList<QGraphicsObject*>& breathTrans, QGraphicsObject* scaleTran, QObject* parent)
    : QObject(parent), scaleTran_(scaleTran) {
  for (QGraphicsObject* o : breathTrans) breathTrans_.append(o);
}

ButtonAnim::~ButtonAnim() { Stop(); }

void ButtonAnim::Apply(const QList<QPointer<QGraphicsScale>>& scales, const QVector3D& s) {
  for (const auto& t : scales) {
    // The item may have been deleted, taking its transform with it.
    if (!t) continue;
    t->setXScale(s.x());
    t->setYScale(s.y());
  }
}

void ButtonAnim::Start() {
  Stop();
  if (!breathTrans_.isEmpty()) {
    for (const auto& item : breathTrans_)
      if (item) breathScales_.append(ScaleOf(item));
    breath_ = new QSequentialAnimationGroup(this);
    // Two legs of 500 ms make a one-second breath: with the default scales x goes from 1 to 1.1
    // and back, y from 1 to 1.2 and back. The values are copied here, so changed scales count from
    // the next Start.
    for (const auto& [from, to] : {std::pair{scale0, scale1}, std::pair{scale1, scale0}}) {
      auto* a = new QVariantAnimation(breath_);
      a->setStartValue(from);
      a->setEndValue(to);
      a->setDuration(500);
      a->setEasingCurve(QEasingCurve::OutQuad);
      connect(a, &QVariantAnimation::valueChanged, this,
              [this](const QVariant& v) { Apply(breathScales_, v.value<QVector3D>()); });
      breath_->addAnimation(a);
    }
    breath_->setLoopCount(-1);
    breath_->start();
  }
  if (scaleTran_) {
    ringScale_ = ScaleOf(scaleTran_);
    pulse_ = new QSequentialAnimationGroup(this);
    struct Step {
      QVector3D from, to;
      int scaleMs;
      qreal alpha;
      int alphaMs;
    };
    for (const Step& st : {Step{scale0, scale1, 500, 1.0, 400}, Step{scale1, scale2, 500, 0.0, 500}}) {
      auto* both = new QParallelAnimationGroup(pulse_);
      auto* grow = new QVariantAnimation(both);
      grow->setStartValue(st.from);
      grow->setEndValue(st.to);
      grow->setDuration(st.scaleMs);
      grow->setEasingCurve(QEasingCurve::OutQuad);
      connect(grow, &QVariantAnimation::valueChanged, this,
              [this](const QVariant& v) { Apply({ringScale_}, v.value<QVector3D>()); });
      // Without a start value each fade begins at the ring's opacity of that moment: up to 1 in
      // 400 ms, held for 100 ms while the growth finishes, then down to 0 in 500 ms.
      auto* fade = new QPropertyAnimation(scaleTran_, "opacity", both);
      fade->setEndValue(st.alpha);
      fade->setDuration(st.alphaMs);
      both->addAnimation(grow);
      both->addAnimation(fade);
      pulse_->addAnimation(both);
    }
    pulse_->setLoopCount(-1);
    pulse_->start();
  }
}

void ButtonAnim::Stop() {
  delete breath_;
  breath_ = nullptr;
  delete pulse_;
  pulse_ = nullptr;
  for (const auto& item : breathTrans_) {
    if (!item) continue;
    auto list = item->transformations();
    // Taken off the item before the delete below, or the item would keep a dangling pointer;
    // setTransformations does not delete what it drops.
    for (const auto& s : breathScales_) list.removeAll(s.data());
    item->setTransformations(list);
  }
  for (const auto& s : breathScales_) delete s.data();
  breathScales_.clear();
  if (scaleTran_ && ringScale_) {
    auto list = scaleTran_->transformations();
    list.removeAll(ringScale_.data());
    scaleTran_->setTransformations(list);
  }
  delete ringScale_.data();
  ringScale_ = nullptr;
}

}  // namespace verdelle
