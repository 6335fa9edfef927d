// The rules of a seed's growth display: starting or resuming the growth
// timer, and the countdown text.
#pragma once

#include <cstdint>
#include <string>

#include "core/TimeSpan.h"

namespace verdelle {

struct GameData_World;
struct PlantData;

class GrowthWait {
 public:
  enum class Start {
    NotASeed,   // the record has grown already: nothing to wait for
    Resumed,    // a wait stored before (a restart, a world switch) goes on
    Scheduled,  // a new wait of Seconds() started
  };
  // Gives the record its timer if it has none (its completion raises the
  // level once) and starts a wait of the growth time unless one is running.
  static Start StartWait(PlantData& record, const GameData_World* world);
  // A seed grows at once: its wait is dropped and its level rises. False for
  // a record that has grown already.
  static bool GrowNow(PlantData& record);

  // The store key of a seed's growth timer: "plantWaiting" + kind + value.
  static std::string TimerKey(const PlantData& record);

  // "HH:mm:ss" of the time left.
  static std::string Countdown(TimeSpan left);
};

}  // namespace verdelle
