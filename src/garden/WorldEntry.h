// One world of the map: its state, its price and what a tap on it does, all
// from Evaluate(), so the entry's look, its price label and the purchase
// agree; Open() carries the tap out.
#pragma once

#include <cstdint>

#include "garden/WorldState.h"

namespace verdelle {

struct GameData;

class WorldEntry {
 public:
  static constexpr int32_t kWorldCount = 3;  // worlds 0, 1 and 2 have entries
  static constexpr double kPrice1 = 13409310;
  static constexpr double kPrice2 = 731258555;
  static constexpr int32_t kLevel1 = 120;  // world 1 is for sale from here, world 2 becomes known
  static constexpr int32_t kLevel2 = 245;  // world 2 is for sale from here

  enum class Tap {
    Nothing,
    NeedWorld1,  // "未满足解锁条件，\n请先解锁蔬菜果园"
    NeedLevel,   // "未满足解锁条件，等级不足"
    NeedOxygen,  // "未满足解锁条件，氧气不足"
    Buy,         // the world is bought and the map stays open
    Enter,       // the world becomes the current one and the map closes
  };

  struct Evaluation {
    WorldState state = WorldState::LockedAll;
    double price = 0;  // 0 when the world is not for sale
    Tap tap = Tap::Nothing;
  };

  // The entry of `world` (0-2) for the state as it is; `comingSoon` locks all.
  static Evaluation Evaluate(const GameData& data, int32_t world, bool comingSoon = false);

  struct Result {
    Tap tap = Tap::Nothing;
    bool switched = false;  // Enter only: the current world changed
  };
  // A tap on the entry: buys (Green spend, the new world's record after the
  // others, its kinds renumbered, its first shelf style owned, the unlock
  // report) or enters (the move report, `world` and `currentWorld`).
  static Result Open(GameData& data, int32_t world, bool comingSoon = false);

  // Bought: the state holds a record for the world.
  static bool Owned(const GameData& data, int32_t world);
  // The shelf style a world starts on once bought.
  static int32_t FirstShelf(int32_t world);
  // Worlds 0-2 that the state holds.
  static int32_t OwnedCount(const GameData& data);

 private:
  static void Buy(GameData& data, int32_t world, double price);
  static bool Enter(GameData& data, int32_t world);
};

}  // namespace verdelle
