// A persistent countdown kept in the key-value store under its own key.
#pragma once

#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/TimeSpan.h"

namespace verdelle {

// Store layout of a timer with key K: K holds the decimal text of the binary
// form of expiryTime, K + "Timespan" the ticks of setTimeSpan. The stored keys
// are the truth across restarts; a timer object is rebuilt from them.
class Timer {
 public:
  // With forceInit the stored wait is dropped; otherwise it is restored and,
  // if there is one, the timer is active and listens to the frame event.
  explicit Timer(std::string initkey, bool forceInit = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Starts a wait unless the span is not positive or a wait is running.
  void ScheduleTimer(TimeSpan timeSpan);
  // Stops without completing: the keys are deleted and the store flushed.
  void Invalidate();
  TimeSpan GetTimeLeft() const;
  // The share of the wait already done, in [0, 1].
  float GetPercentage() const;

  const std::string& Key() const { return key; }
  bool IsListening() const { return frameStep_.Active(); }

  // Raised every frame while the timer listens to the frame event.
  Event OnUpdate;
  // Raised once when the wait has ended; the timer is inactive by then.
  Event OnComplete;

  DateTime expiryTime{0, DateTimeKind::Utc};
  TimeSpan setTimeSpan;
  bool isActive = false;

 private:
  void Restore();
  void Listen();
  void FrameStep();
  void DeleteKeys();
  // The time left folded into one span, so a clock moved back never shows more than a full wait.
  int64_t RemainderTicks() const;

  std::string key;
  Subscription frameStep_;
  // Cleared on destruction, so a step can tell that a handler destroyed the timer.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace verdelle
