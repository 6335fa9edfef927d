// The fifteen decoration powers: what each changes, and the one place every
// rule reads its factor from.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace verdelle {

struct GameData_World;

struct DecorationPower {
  int32_t index;
  double without;     // the rule's own value when the power is not held
  double held;        // with the power held
  double heldWith14;  // with power 14 held too
  std::string_view effect;
};

class DecorationPowers {
 public:
  static constexpr int32_t Count = 15;
  // Power 14 has no effect of its own; it strengthens the others.
  static constexpr int32_t Strengthener = 14;

  static const std::array<DecorationPower, Count>& All();
  // Entry `index`; out-of-range indices get the inert entry of power 14.
  static const DecorationPower& Get(int32_t index);

  // The value of power `index` for a rule applied in `world` (null: not held).
  static double Value(int32_t index, const GameData_World* world);
  // As above with the power tested on `holder` and power 14 on
  // `strengthener`: the away-earnings cap of a world asks its own power 0
  // but the current world's power 14.
  static double Value(int32_t index, const GameData_World* holder, const GameData_World* strengthener);
  // Tested on the current world of Main::data.
  static double Current(int32_t index);
};

}  // namespace verdelle
