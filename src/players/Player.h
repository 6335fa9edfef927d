// A simulated player: the habits of one turn and how it spends its time
// (always at the game, or coming back now and then).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/Habits.h"

namespace verdelle {

class PlayerHands;
struct PlayerCounts;

class Player {
 public:
  std::string name;
  // One turn runs every habit in order.
  std::vector<Habits::Habit> habits;
  // Seconds of play between turns.
  double turnSeconds = 1.0;
  // Zero: the game stays open the whole time. Otherwise the player plays
  // for `visitSeconds`, closes the game and comes back this many hours later.
  double awayHours = 0.0;
  double visitSeconds = 60.0;

  void Turn(PlayerHands& hands, PlayerCounts& counts) const;

  // Buys and levels what pays back soonest, buys floors, takes every level-up
  // and every day of the calendar, uses the boosters whenever they are ready
  // and what the inventory holds at once.
  static Player Greedy();
  // Never taps; comes back every 8 hours, collects the away earnings and
  // spends them as the greedy player would.
  static Player Idle();
  // The greedy player who also taps a plant every second.
  static Player Tapper();

  static std::optional<Player> Named(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace verdelle
