// A signed duration in 100-nanosecond ticks.
#pragma once

#include <compare>
#include <cstdint>

namespace verdelle {

// A value type around one signed tick count. The integer components split that count into clock
// parts, while the Total functions express the whole of it in a single unit. Comparison is by
// ticks, so spans order as their lengths do, negative ones first.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare integer is not silently taken for a duration in ticks.
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
  // Rounds to the nearest millisecond, as the platform's own factory functions do.
  static TimeSpan FromSeconds(double s);
  // The coarser factories go through FromSeconds and share its millisecond rounding, its zero for
  // NaN and its clamping at the range ends.
  static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
  static constexpr TimeSpan Zero() { return TimeSpan(0); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components truncate toward zero, so a negative span has non-positive components.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // The remainder drops whole days: for 90061 seconds Days, Hours, Minutes and Seconds are each 1,
  // whereas TotalHours is about 25.02.
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  // The division is done in double, so fractions survive: minus 90 seconds has TotalMinutes -1.5,
  // but Minutes -1 and Seconds -30.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  // Plain 64-bit arithmetic without the clamping of FromSeconds; the caller must keep results
  // within range.
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  // clang-format off
  constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
  // clang-format on
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace verdelle
