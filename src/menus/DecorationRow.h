// One row of the decorations tab as rules: what a press does (take a new
// record or place the existing one), whether the placed marker shows, and
// taking a decoration.
#pragma once

#include <cstdint>
#include <memory>

namespace verdelle {

class DecorationInfo;
struct DecorationData;
struct GameData;
struct GameData_World;

class DecorationRow {
 public:
  enum class Action { Take, Place };
  struct State {
    Action action = Action::Take;
    bool placed = false;       // the bought marker
    bool guideColour = false;  // the tutorial's colour on decoration 0
  };

  // `guidingDecorationTab`: the tutorial is on the decorations-tab step,
  // which offers decoration 0 as a new one whatever the world holds.
  static State For(int32_t index, const GameData_World& world, bool guidingDecorationTab);
  // A new record (floor 0, place 0, not planted) in the current world, whose
  // power counts at once; decoration 0 also joins the owned list. A record
  // that exists already is answered unchanged.
  static std::shared_ptr<DecorationData> Take(GameData& data, const DecorationInfo& info);
};

}  // namespace verdelle
