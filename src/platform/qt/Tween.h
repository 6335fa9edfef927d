// Short forms of the game's tweens on Qt's animation framework: one property
// of one object to a value over seconds, with an ease, started at once and
// deleted when done. Durations are game seconds (the frame clock drives Qt).
#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVariant>
#include <functional>

#include "core/FrameTasks.h"

class QAbstractAnimation;
class QGraphicsObject;
class QSequentialAnimationGroup;

namespace verdelle::Tween {

// Builds (without starting) an animation of `property` from its current value
// (or `from` when valid) to `to`.
QPropertyAnimation* Make(QObject* target, const char* property, const QVariant& to, double seconds,
                         QEasingCurve ease = QEasingCurve::Linear, const QVariant& from = {});
// Builds and starts it; it is deleted when it stops.
QPropertyAnimation* To(QObject* target, const char* property, const QVariant& to, double seconds,
                       QEasingCurve ease = QEasingCurve::Linear, const QVariant& from = {});
// The same after `delay` seconds (a sequence of a pause and the tween).
QAbstractAnimation* After(double delay, QAbstractAnimation* animation);
// A pulse of `legs` one-way legs, each over `seconds`: to `to`, back, to `to`
// again... An even count ends where it began, an odd one at `to`; it lasts
// legs x seconds.
QAbstractAnimation* Yoyo(QObject* target, const char* property, const QVariant& to, double seconds, int legs,
                         QEasingCurve ease = QEasingCurve::Linear);
// Calls `fn` after `seconds` of game time on the frame tasks, unless `owner`
// is gone by then. Without a Main (no frame loop) nothing is scheduled.
FrameTasks::TaskId Delay(QObject* owner, double seconds, std::function<void()> fn);
// Runs `fn` when `animation` finishes (not when it is stopped early).
void OnFinished(QAbstractAnimation* animation, QObject* context, std::function<void()> fn);
int Ms(double seconds);

// A slot for one running animation of an object: starting a new one stops the old
// (kill), Complete() jumps the running one to its end first.
class Slot {
 public:
  void Start(QAbstractAnimation* a);
  void Kill();
  void Complete();
  bool Running() const;
  QAbstractAnimation* get() const { return anim_.data(); }

 private:
  QPointer<QAbstractAnimation> anim_;
};

// A slot for one pending Delay: starting a new one cancels the old; so does
// destroying the slot.
class DelaySlot {
 public:
  DelaySlot() = default;
  DelaySlot(const DelaySlot&) = delete;
  DelaySlot& operator=(const DelaySlot&) = delete;
  ~DelaySlot() { Kill(); }
  void Start(FrameTasks::TaskId id);
  void Kill();
  bool Running() const;

 private:
  FrameTasks::TaskId id_ = 0;
};

}  // namespace verdelle::Tween
