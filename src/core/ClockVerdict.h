// Whether the device clock can be trusted, as the clock check last found it:
// the timers read it, services/TimeCheatDetector writes it.
#pragma once

namespace verdelle {

struct ClockVerdict {
  // A check is under way: timers hold their completion until it answers.
  static inline bool checking = false;
  // The clock was found set forward: timers show an hour and never end.
  static inline bool cheated = false;
};

}  // namespace verdelle
