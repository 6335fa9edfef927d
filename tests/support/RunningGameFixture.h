// A new game's state with a Main for its frame tasks and timers: frames run
// with the wall clock moving along, and a restart loads the saved state.
#pragma once

#include <memory>

#include "economy/Boosters.h"
#include "services/Wiring.h"
#include "support/NewGameFixture.h"

namespace verdelle {

class RunningGameFixture : public NewGameFixture {
 protected:
  RunningGameFixture() { Restart(false); }
  ~RunningGameFixture() override { main.reset(); }

  // A new Main: from the saved state (a restart), or keeping the fixture's,
  // whose boosters then start as a load starts them.
  void Restart(bool fromSave) {
    std::unique_ptr<GameData> state;
    if (!fromSave) state = std::move(Main::data);
    main.reset();
    main = std::make_unique<Main>(Wiring::RulesHooks());
    if (state) {
      Main::data = std::move(state);
      Boosters::StartAll(data());
    }
  }
  // A table's next case: a new game on an empty store, not yet started.
  void StartCase() {
    main.reset();
    device.store.DeleteAll();
    device.store.Save();
    StartNewGame();
  }
  void Run(float seconds, float step = 1.0f / 60.0f) {
    for (float t = 0; t + step / 2 < seconds; t += step) {
      device.clock.Advance(TimeSpan::FromSeconds(step));
      main->Tick(step);
    }
  }
  GameData_Booster& Booster(BoosterType type) { return *island().GetBooster(type); }

  std::unique_ptr<Main> main;
};

}  // namespace verdelle
