// One player at a simulated game for a span of time: frames of a quarter
// second, a turn every `turnSeconds` of play, and for a player who comes and
// goes, visits with the game closed in between. Rows of the table are taken
// on the hour of simulated time.
#pragma once

#include <functional>

#include "players/Player.h"
#include "players/PlayerCounts.h"
#include "players/ProgressRow.h"

namespace verdelle {

class Simulation;

class PlaySession {
 public:
  static constexpr float kFrame = 0.25f;  // every rule of the economy is timed in seconds

  PlaySession(Simulation& simulation, Player player);

  // One frame of play, then the player's turn when one is due.
  void Frame();

  // Plays until `seconds` of simulated time have passed since the start.
  // `row` gets the start, every full hour and the end; `progress` the share done, now and then.
  void PlayUntil(double seconds, const std::function<void(const ProgressRow&)>& row,
                 const std::function<void(double)>& progress = {});

  const Player& player() const { return player_; }
  const PlayerCounts& counts() const { return counts_; }

 private:
  // Plays (or stays away) until simulated time `until`, no further.
  void Advance(double until);

  Simulation& sim_;
  Player player_;
  PlayerCounts counts_;
  long frames_ = 0;
  long turnFrames_;
  // For a player who comes and goes: when the current visit ends and the next begins.
  double visitEnds_ = 0;
  double nextVisit_ = 0;
};

}  // namespace verdelle
