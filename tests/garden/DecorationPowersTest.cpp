// The table of decoration powers and how it is read.
#include "garden/DecorationPowers.h"

#include <gtest/gtest.h>

#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Reads each power's value in the states a decoration can be in: not held, held, and held together
// with decoration 14, which strengthens the others. The fixture supplies a new game whose first
// world is the one Current looks at. Values are compared exactly, so single or double precision
// matters.
class DecorationPowersTest : public NewGameFixture {};

TEST_F(DecorationPowersTest, OneEntryPerPowerInOrder) {
  const auto& all = DecorationPowers::All();
  for (int32_t i = 0; i < DecorationPowers::Count; ++i) EXPECT_EQ(all[static_cast<size_t>(i)].index, i);
  // An index outside the table yields the strengthener's entry instead of reading past the end.
  EXPECT_EQ(DecorationPowers::Get(99).index, DecorationPowers::Strengthener);
}

TEST_F(DecorationPowersTest, EachPowerOnlyWhileHeldAndStrengthenedBy14) {
  for (int32_t i = 0; i < DecorationPowers::Strengthener; ++i) {
    // Clears the decorations of the previous round, which would otherwise still be held.
    StartNewGame();
    const DecorationPower& p = DecorationPowers::Get(i);
    PlaceDecoration(world0(), 14);
    EXPECT_EQ(DecorationPowers::Current(i), p.without) << i;  // 14 alone changes nothing
    PlaceDecoration(world0(), i);
    EXPECT_EQ(DecorationPowers::Current(i), p.heldWith14) << i;
    (*world0().decorations->get(14))->floor = -1;
    EXPECT_EQ(DecorationPowers::Current(i), p.held) << i;
    // The three values must differ, or the comparisons above could not tell the states apart.
    EXPECT_NE(p.held, p.without) << i;
    EXPECT_NE(p.heldWith14, p.held) << i;
  }
}

TEST_F(DecorationPowersTest, SinglePrecisionFactorsWhereTheRulesUseThem) {
  // This is 1.02f widened to double; a plain 1.02 would not compare equal.
  EXPECT_EQ(DecorationPowers::Get(8).held, 1.0199999809265137);
  EXPECT_EQ(DecorationPowers::Get(8).heldWith14, 1.0219999551773071);
  EXPECT_EQ(DecorationPowers::Get(6).held, 0.949999988079071);
  EXPECT_EQ(DecorationPowers::Get(2).held, 1.100000023841858);
  EXPECT_EQ(DecorationPowers::Get(7).held, 1.02);  // level progress uses 64-bit constants
  EXPECT_EQ(static_cast<float>(DecorationPowers::Get(9).held), 0.95f);
}

TEST_F(DecorationPowersTest, ABoughtDecorationCountsBeforeItIsPlaced) {
  PlaceDecoration(world0(), 3);  // floor 0, place 0, not planted yet
  EXPECT_EQ(DecorationPowers::Current(3), 0.97);
  // Without a world there is nothing to hold the power, so the neutral factor comes back.
  EXPECT_EQ(DecorationPowers::Value(3, nullptr), 1.0);
}

}  // namespace
}  // namespace verdelle
