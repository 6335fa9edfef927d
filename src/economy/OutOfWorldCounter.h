// What an owned world's counter on the map shows each second: the share of
// its away earnings that a visit would pay, and whether the world has been
// left long enough for its cap to be near.
#pragma once

#include "core/DateTime.h"
#include "core/TimeSpan.h"

namespace verdelle {

struct GameData;
struct GameData_World;

class OutOfWorldCounter {
 public:
  // From this long away the counter takes the locked colour.
  static TimeSpan LockedAfter() { return TimeSpan::FromHours(8); }

  struct Reading {
    double amount = 0;    // shown as "<sprite=0> " and the amount; 0 when cheated or set back
    bool locked = false;  // the locked colour
    bool stop = false;    // the clock was found manipulated: the counter ends
  };

  // Updates the world's away earnings to `now` first.
  static Reading Read(const GameData& data, GameData_World& world, DateTime now);
};

}  // namespace verdelle
