// The device clock, as an interface so tests can set and move time.
#pragma once

#include "core/DateTime.h"

namespace verdelle {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  DateTime Now() const { return UtcNow().ToLocalTime(); }
  // Seconds of a monotonic real-time clock; never jumps when the device clock is set.
  virtual double MonotonicSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  // A time of the system clock (seconds and nanoseconds since 1970), saturated
  // at the minimum and maximum date-time: a clock set past year 2262 must not
  // wrap round to the past, as a count of nanoseconds would.
  static DateTime FromUnix(int64_t seconds, int64_t nanoseconds);
  double MonotonicSeconds() const override;
};

// A clock that only moves when told to; may also move backwards.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime utcNow = DateTime::FromCivilOrMin(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc))
      : now_(DateTime(utcNow.ToUniversalTime().Ticks(), DateTimeKind::Utc)) {}
  DateTime UtcNow() const override { return now_; }
  double MonotonicSeconds() const override { return monotonic_; }
  void Set(DateTime utc) { now_ = DateTime(utc.ToUniversalTime().Ticks(), DateTimeKind::Utc); }
  // Moves the wall clock and the monotonic clock together.
  void Advance(TimeSpan d) {
    now_ = now_ + d;
    monotonic_ += d.TotalSeconds();
  }
  // Moves only the wall clock, as a player setting the device time would.
  void SetWallClockOnly(DateTime utc) { Set(utc); }

 private:
  DateTime now_;
  double monotonic_ = 0;
};

}  // namespace verdelle
