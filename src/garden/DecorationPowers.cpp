// The table of decoration powers. Where a rule has always computed with
// single-precision constants, the table keeps them widened from float, so
// results stay exactly those of stored games.
#include "garden/DecorationPowers.h"

#include "core/GameData.h"
#include "core/Main.h"

namespace verdelle {
namespace {

constexpr double F(float f) { return static_cast<double>(f); }

constexpr std::array<DecorationPower, DecorationPowers::Count> kPowers{{
    {0, 0.0, 1.0, 2.0, "offline-earnings cap, hours added"},
    {1, 1.0, 0.9, 0.89, "seed growth time factor"},
    {2, 1.0, F(1.1f), F(1.11f), "level-up reward factor"},
    {3, 1.0, 0.97, 0.967, "plant purchase price factor"},
    {4, 1.0, 0.98, 0.978, "plant level-up price factor"},
    {5, 1.0, 0.98, 0.978, "booster price factor"},
    {6, 1.0, F(0.95f), F(0.945f), "price factor of the floor for sale"},
    {7, 1.0, 1.02, 1.022, "level progress factor per tick"},
    {8, 1.0, F(1.02f), F(1.022f), "factor on every oxygen change"},
    {9, F(1.0f), F(0.95f), F(0.945f), "production tick interval, seconds"},
    {10, 3.0, 3.02, 3.022, "fertiliser production factor"},
    // With power 14 the tap interval is shortened by a tenth more, as every
    // other power is strengthened: 0.1 - 0.0002 * 1.1.
    {11, F(0.1f), F(0.0998f), F(0.09978f), "watering tap interval, seconds"},
    {12, 1.0, F(1.02f), F(1.022f), "repellant oxygen factor"},
    {13, 1.0, F(1.02f), F(1.022f), "collected out-of-world earnings factor"},
    {14, 1.0, 1.0, 1.0, "strengthens the other powers"},
}};

bool Holds(const GameData_World* world, int32_t index) { return world && world->HasPower(index); }

}  // namespace

const std::array<DecorationPower, DecorationPowers::Count>& DecorationPowers::All() { return kPowers; }

const DecorationPower& DecorationPowers::Get(int32_t index) {
  if (index < 0 || index >= Count) return kPowers[Strengthener];
  return kPowers[static_cast<size_t>(index)];
}

double DecorationPowers::Value(int32_t index, const GameData_World* world) { return Value(index, world, world); }

double DecorationPowers::Value(int32_t index, const GameData_World* holder, const GameData_World* strengthener) {
  const DecorationPower& p = Get(index);
  if (!Holds(holder, index)) return p.without;
  return Holds(strengthener, Strengthener) ? p.heldWith14 : p.held;
}

double DecorationPowers::Current(int32_t index) {
  return Value(index, Main::data ? Main::data->currentWorld : nullptr);
}

}  // namespace verdelle
