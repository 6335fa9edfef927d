// The simulated players.
#include "players/Player.h"

#include "players/PlayerHands.h"

namespace verdelle {

// Habits run in list order on the same hands and counts; notices are closed once, after the last
// habit.
void Player::Turn(PlayerHands& hands, PlayerCounts& counts) const {
  for (Habits::Habit habit : habits) habit(hands, counts);
  hands.CloseNotices();
}

Player Player::Greedy() {
  Player p;
  p.name = "greedy";
  // Rewards and level-ups come before the purchase, so what they pay can be spent in the same
  // turn.
  p.habits = {Habits::TakeDailyReward, Habits::TakeLevelUp, Habits::UseBoosters,           Habits::UseStoredItems,
              Habits::GrowSeeds,       Habits::PlaceSeeds,  Habits::BuyWhatPaysBackSoonest};
  return p;
}

Player Player::Idle() {
  Player p = Greedy();
  p.name = "idle";
  // Goes first, so the away earnings are already paid when the buying habit runs.
  p.habits.insert(p.habits.begin(), Habits::CollectAwayEarnings);
  p.awayHours = 8.0;
  return p;
}

Player Player::Tapper() {
  Player p = Greedy();
  p.name = "tapper";
  p.habits.push_back(Habits::TapBestPlant);
  return p;
}

// Names match exactly, case included; a player added here must also be listed in Names().
std::optional<Player> Player::Named(std::string_view name) {
  if (name == "greedy") return Greedy();
  if (name == "idle") return Idle();
  if (name == "tapper") return Tapper();
  return std::nullopt;
}

std::vector<std::string> Player::Names() { return {"greedy", "idle", "tapper"}; }

}  // namespace verdelle
