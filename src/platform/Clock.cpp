// The system clock.
#include "platform/Clock.h"

#include <time.h>

#include <chrono>

namespace verdelle {

// Builds UTC date-times from the real-time clock through FromUnix, and reads elapsed time from a
// separate steady clock.
DateTime SystemClock::UtcNow() const {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return FromUnix(t.tv_sec, t.tv_nsec);
}

DateTime SystemClock::FromUnix(int64_t seconds, int64_t nanoseconds) {
  constexpr int64_t kEpochTicks = 621355968000000000LL;  // 1970-01-01 in ticks
  constexpr int64_t kLastSecond = (DateTime::MaxTicks - kEpochTicks) / TimeSpan::TicksPerSecond;
  constexpr int64_t kFirstSecond = -kEpochTicks / TimeSpan::TicksPerSecond;
  // Bounds are checked before multiplying, because a far-off second count would overflow int64 in
  // the tick sum.
  if (seconds > kLastSecond) return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
  if (seconds < kFirstSecond) return DateTime(0, DateTimeKind::Utc);
  const int64_t ticks = kEpochTicks + seconds * TimeSpan::TicksPerSecond + nanoseconds / 100;
  // Catches nanoseconds that cross a bound: kFirstSecond with -100 ns gives tick -1, which becomes
  // 0.
  return DateTime(ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks), DateTimeKind::Utc);
}

double SystemClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace verdelle
