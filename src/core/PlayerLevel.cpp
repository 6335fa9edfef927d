// The level requirement curve.
#include "core/PlayerLevel.h"

#include <cmath>

namespace verdelle {

double PlayerLevel::Requirement(int32_t level) { return std::pow(static_cast<double>(level), 1.75) * 500.0; }

}  // namespace verdelle
