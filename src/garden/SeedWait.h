// A seed's growth wait on its timer: starting or resuming it, the countdown
// text, and finishing it at once.
#pragma once

#include <cstdint>
#include <string>

#include "core/TimeSpan.h"

namespace verdelle {

struct GameData_World;
struct PlantData;

class SeedWait {
 public:
  enum class Start {
    NotASeed,   // the record has grown already: nothing to wait for
    Resumed,    // a wait stored before (a restart, a world switch) goes on
    Scheduled,  // a new wait of Seconds() started
  };
  // Gives the record its timer if it has none (its completion raises the
  // level once) and starts a wait of the growth time unless one is running.
  static Start StartWait(PlantData& record, const GameData_World* world);

  // "HH:mm:ss" of the time left.
  static std::string Countdown(TimeSpan left);

  // Ends a seed's wait now: the timer is dropped and the level raised. False
  // (and nothing changes) for a record that is not a seed. It costs nothing.
  static bool Accelerate(PlantData& record);
};

}  // namespace verdelle
