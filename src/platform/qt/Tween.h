// Short forms of the game's tweens on Qt's animation framework: one property
// of one object to a value over seconds, with an ease, started at once and
// deleted when done. Durations are game seconds (the frame clock drives Qt).
#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVariant>
#include <functional>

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
// `loops` round trips to `to` and back (yoyo), each way over `seconds`.
QAbstractAnimation* Yoyo(QObject* target, const char* property, const QVariant& to, double seconds, int loops,
                         QEasingCurve ease = QEasingCurve::Linear);
// Calls `fn` after `seconds` of game time, unless `owner` is gone by then.
QAbstractAnimation* Delay(QObject* owner, double seconds, std::function<void()> fn);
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

}  // namespace verdelle::Tween
