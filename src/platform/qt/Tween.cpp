// The tween helpers.
#include "platform/qt/Tween.h"

#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <cmath>

namespace verdelle::Tween {

int Ms(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * 1000.0))); }

QPropertyAnimation* Make(QObject* target, const char* property, const QVariant& to, double seconds,
                         QEasingCurve ease, const QVariant& from) {
  auto* a = new QPropertyAnimation(target, property, target);
  if (from.isValid()) a->setStartValue(from);
  a->setEndValue(to);
  a->setDuration(Ms(seconds));
  a->setEasingCurve(ease);
  return a;
}

QPropertyAnimation* To(QObject* target, const char* property, const QVariant& to, double seconds,
                       QEasingCurve ease, const QVariant& from) {
  QPropertyAnimation* a = Make(target, property, to, seconds, ease, from);
  a->start(QAbstractAnimation::DeleteWhenStopped);
  return a;
}

QAbstractAnimation* After(double delay, QAbstractAnimation* animation) {
  auto* seq = new QSequentialAnimationGroup(animation->parent());
  seq->addPause(Ms(delay));
  seq->addAnimation(animation);
  seq->start(QAbstractAnimation::DeleteWhenStopped);
  return seq;
}

QAbstractAnimation* Yoyo(QObject* target, const char* property, const QVariant& to, double seconds, int loops,
                         QEasingCurve ease) {
  auto* seq = new QSequentialAnimationGroup(target);
  const QVariant from = target->property(property);
  for (int i = 0; i < loops; ++i) {
    seq->addAnimation(Make(target, property, to, seconds, ease, from));
    seq->addAnimation(Make(target, property, from, seconds, ease, to));
  }
  seq->start(QAbstractAnimation::DeleteWhenStopped);
  return seq;
}

QAbstractAnimation* Delay(QObject* owner, double seconds, std::function<void()> fn) {
  auto* pause = new QPauseAnimation(Ms(seconds), owner);
  QObject::connect(pause, &QAbstractAnimation::finished, owner, std::move(fn));
  pause->start(QAbstractAnimation::DeleteWhenStopped);
  return pause;
}

void OnFinished(QAbstractAnimation* animation, QObject* context, std::function<void()> fn) {
  QObject::connect(animation, &QAbstractAnimation::finished, context, std::move(fn));
}

void Slot::Start(QAbstractAnimation* a) {
  Kill();
  anim_ = a;
}

void Slot::Kill() {
  if (anim_) anim_->stop();
  anim_ = nullptr;
}

void Slot::Complete() {
  if (!anim_) return;
  QAbstractAnimation* a = anim_;
  anim_ = nullptr;
  a->setCurrentTime(a->totalDuration() < 0 ? a->currentTime() : a->totalDuration());
  a->stop();
}

bool Slot::Running() const { return anim_ && anim_->state() == QAbstractAnimation::Running; }

}  // namespace verdelle::Tween
