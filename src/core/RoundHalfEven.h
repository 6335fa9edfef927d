// Rounding to the nearest integer with exact halves going to the even
// neighbour, the rounding of every price formula.
#pragma once

#include <cmath>

namespace verdelle {

// Does not depend on the floating-point rounding mode in force. Infinities and
// NaN come back unchanged.
inline double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double lower = std::floor(x);
  const double diff = x - lower;  // exact for every double
  if (diff < 0.5) return lower;
  if (diff > 0.5) return lower + 1.0;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace verdelle
