// Factory functions of TimeSpan that need floating-point rounding.
#include "core/TimeSpan.h"

#include <cmath>
#include <limits>

namespace verdelle {

TimeSpan TimeSpan::FromSeconds(double s) {
  double millis = s * 1000.0;
  if (std::isnan(millis)) return TimeSpan(0);
  // Half a unit away from zero, then the truncating cast, rounds to nearest: 1.2346 s gives
  // 1234.6, then 1235.1, then 1235 ms.
  millis += millis >= 0 ? 0.5 : -0.5;
  constexpr double kLimit = static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
  // Saturates, since casting an out-of-range double to int64_t is undefined.
  if (millis >= kLimit) return TimeSpan(std::numeric_limits<int64_t>::max());
  if (millis <= -kLimit) return TimeSpan(std::numeric_limits<int64_t>::min());
  return TimeSpan(static_cast<int64_t>(millis) * TicksPerMillisecond);
}

}  // namespace verdelle
