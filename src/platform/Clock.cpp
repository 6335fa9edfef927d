// The system clock.
#include "platform/Clock.h"

#include <chrono>

namespace verdelle {

DateTime SystemClock::UtcNow() const {
  using namespace std::chrono;
  const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return DateTime(621355968000000000LL + ns / 100, DateTimeKind::Utc);
}

double SystemClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace verdelle
