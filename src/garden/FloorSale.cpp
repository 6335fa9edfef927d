// Floor prices.
#include "garden/FloorSale.h"

#include <cmath>

#include "core/RoundHalfEven.h"
#include "garden/DecorationPowers.h"

namespace verdelle {

// The discount multiplies the already rounded base, and the product is not rounded again. Floor 2
// of world 0 has base 2^4 x 2500 = 40000.
double FloorSale::Price(int32_t world, int32_t floor, const GameData_World* holder) {
  const double base = RoundHalfEven(std::pow(static_cast<double>(floor) + 5.0 * world, 4.0) * 2500.0);
  return base * DecorationPowers::Value(6, holder);
}

}  // namespace verdelle
