// What a player did, counted over a session.
#pragma once

namespace verdelle {

struct PlayerCounts {
  int bought = 0;       // kinds bought
  int levelled = 0;     // levels bought
  int accelerated = 0;  // seeds grown at once
  int floorsBought = 0;
  int levelUps = 0;
  int taps = 0;
  int awayCollected = 0;
  int dailyClaimed = 0;
  int boostersUsed = 0;
  int itemsUsed = 0;  // time jumps and multipliers from the inventory
};

}  // namespace verdelle
