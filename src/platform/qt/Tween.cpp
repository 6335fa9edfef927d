// The tween helpers.
#include "platform/qt/Tween.h"

#include <QSequentialAnimationGroup>
#include <cmath>

#include "core/Main.h"

namespace verdelle::Tween {

// Builds Qt property animations and starts them with DeleteWhenStopped, so a finished one
// disappears by itself and a Slot's QPointer turns null. Make only builds; To, After and Yoyo also
// start. Delay goes through the frame tasks instead and returns an id that a DelaySlot can hold.
// Durations are rounded to whole milliseconds, negative ones to 0.
int Ms(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * 1000.0))); }

QPropertyAnimation* Make(QObject* target, const char* property, const QVariant& to, double seconds, QEasingCurve ease,
                         const QVariant& from) {
  // Parented to the target, so it cannot outlive the object it animates.
  auto* a = new QPropertyAnimation(target, property, target);
  if (from.isValid()) a->setStartValue(from);
  a->setEndValue(to);
  a->setDuration(Ms(seconds));
  a->setEasingCurve(ease);
  return a;
}

QPropertyAnimation* To(QObject* target, const char* property, const QVariant& to, double seconds, QEasingCurve ease,
                       const QVariant& from) {
  QPropertyAnimation* a = Make(target, property, to, seconds, ease, from);
  a->start(QAbstractAnimation::DeleteWhenStopped);
  return a;
}

QAbstractAnimation* After(double delay, QAbstractAnimation* animation) {
  auto* seq = new QSequentialAnimationGroup(animation->parent());
  seq->addPause(Ms(delay));
  // The group takes ownership here, so the tween is deleted with it.
  seq->addAnimation(animation);
  seq->start(QAbstractAnimation::DeleteWhenStopped);
  return seq;
}

QAbstractAnimation* Yoyo(QObject* target, const char* property, const QVariant& to, double seconds, int legs,
                         QEasingCurve ease) {
  auto* seq = new QSequentialAnimationGroup(target);
  const QVariant from = target->property(property);
  for (int i = 0; i < legs; ++i) {
    const bool out = i % 2 == 0;
    // Both ends are fixed from the value read before the loop: from 1 to 1.2 with three legs runs
    // 1 to 1.2, 1.2 to 1, 1 to 1.2.
    seq->addAnimation(Make(target, property, out ? to : from, seconds, ease, out ? from : to));
  }
  seq->start(QAbstractAnimation::DeleteWhenStopped);
  return seq;
}

FrameTasks::TaskId Delay(QObject* owner, double seconds, std::function<void()> fn) {
  // Not a QPauseAnimation: Qt times a lone pause by the wall clock.
  if (!Main::HasTasks()) return 0;
  return Main::Tasks().AfterSeconds(static_cast<float>(seconds),
                                    [alive = QPointer<QObject>(owner), fn = std::move(fn)] {
                                      if (alive) fn();
                                    });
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
  // Emptied before the jump, because reaching the end emits finished, and a handler may start a
  // new animation in this slot.
  anim_ = nullptr;
  // A total of -1 means no defined end: the time stays put and only stop() acts. Deletion is
  // deferred, so the pointer is still valid there.
  a->setCurrentTime(a->totalDuration() < 0 ? a->currentTime() : a->totalDuration());
  a->stop();
}

bool Slot::Running() const { return anim_ && anim_->state() == QAbstractAnimation::Running; }

void DelaySlot::Start(FrameTasks::TaskId id) {
  Kill();
  id_ = id;
}

void DelaySlot::Kill() {
  // Id 0 stands for no delay; the destructor may also come here when no Main exists.
  if (id_ && Main::HasTasks()) Main::Tasks().Cancel(id_);
  id_ = 0;
}

bool DelaySlot::Running() const { return id_ && Main::HasTasks() && Main::Tasks().IsPending(id_); }

}  // namespace verdelle::Tween
