// The game's rules running with nobody looking: a simulated device (a clock
// that moves with the frames, a store in memory, a seeded random source), its
// own catalogue, Main wired as the game is, and the headless garden.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/TimeSpan.h"
#include "platform/Device.h"
#include "players/HeadlessGarden.h"
#include "players/ProgressRow.h"

namespace verdelle {

class Main;
class PlantInfoManager;
class Wiring;

class Simulation {
 public:
  struct Options {
    uint64_t seed = 1;
    // A saved game to continue (a document that reads cleanly); empty: a new garden.
    std::string document;
  };

  explicit Simulation(const Options& options);
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  // One frame of `dt` seconds of play; the wall clock moves with it.
  void Step(float dt);
  // The game goes to the background, as a closed window would...
  void Leave();
  // ...the wall clock moves on while no frame runs...
  void Pass(TimeSpan span);
  // ...and it comes back, with away earnings waiting.
  void Return();
  bool away() const { return away_; }

  HeadlessGarden& garden() { return *garden_; }
  // Wall-clock time since the start.
  double seconds() const { return seconds_; }
  ProgressRow Measure() const;

  // The moment the clock starts at: the save's last moment when it is later
  // than the clock's own start, so a save's periods do not lie in the future.
  static DateTime StartTime(const std::string& document);

 private:
  TestDevice device_;
  std::unique_ptr<PlantInfoManager> catalogue_;
  std::unique_ptr<Wiring> wiring_;  // outlives Main
  std::unique_ptr<Main> main_;
  std::unique_ptr<HeadlessGarden> garden_;
  double seconds_ = 0;
  bool away_ = false;
};

}  // namespace verdelle
