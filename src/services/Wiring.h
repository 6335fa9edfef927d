// The one place the game's parts are joined: Main's hooks, the service steps
// around them, what listens for a loaded state, and putting the process-wide
// service state back to a fresh start. The game, the scene-test harness, the
// crash test and the rules tests all start through it.
#pragma once

#include <memory>

#include "core/Event.h"
#include "core/Main.h"

namespace verdelle {

class NotificationCenter;

class Wiring {
 public:
  struct Options {
    // The earnings step joins every loaded state (first in each frame).
    bool earnings = true;
    // The service steps: the notification centre, the SDK bundle and the
    // publisher state at start; the crystal report, the reminders and the
    // clock check on pause, resume and the first frame.
    bool services = true;
  };

  Wiring();
  explicit Wiring(Options options);
  // Outlives the Main built with its hooks.
  ~Wiring();
  Wiring(const Wiring&) = delete;
  Wiring& operator=(const Wiring&) = delete;

  // The hooks to build Main with; they refer to this object.
  Main::Hooks Hooks();
  // The part of them the rules need whatever else runs (the loaded state's
  // boosters start), for the rules tests that build their own Main.
  static Main::Hooks RulesHooks();

  // The process-wide state of the services and the publisher glue back to a
  // fresh process: the network-time rounds, the test channel, the advert
  // facade, the ads, the clock check, the configuration.
  static void ResetServices();

 private:
  Options options_;
  Subscription stateLoaded_;
  std::unique_ptr<NotificationCenter> center_;
};

}  // namespace verdelle
