// The clock-trust flags; both start false in every run.
#include "services/TimeCheatDetector.h"

namespace verdelle {

bool TimeCheatDetector::isChecking = false;
bool TimeCheatDetector::cheated = false;

}  // namespace verdelle
