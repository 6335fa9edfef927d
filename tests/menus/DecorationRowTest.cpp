// The decorations tab's rows: take, place, the placed marker, the tutorial's
// decoration 0, and taking a record.
#include <gtest/gtest.h>

#include "garden/DecorationInfo.h"
#include "menus/DecorationRow.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using Action = DecorationRow::Action;

// Follows a decoration from being offered, through being taken, to standing in the garden. For
// reads the world and returns the row's action and marker, while Take adds a record to the current
// world and raises onDecorationAdded. The tests then edit that same record and ask For again, so
// the row's state comes from the record and not from anything the row remembers.
class DecorationRowTest : public NewGameFixture {
 protected:
  DecorationRowTest() {
    for (int32_t i = 0; i < 7; ++i) {
      // A taken record points at its entry in this array, so the array has to stay in place as
      // long as the record is used.
      infos[static_cast<size_t>(i)].index = i;
    }
  }
  std::array<DecorationInfo, 7> infos;
};

TEST_F(DecorationRowTest, TakeThenPlaceThenPlacedMarker) {
  GameData_World& w = *data().currentWorld;
  EXPECT_EQ(DecorationRow::For(6, w, false).action, Action::Take);
  const double before = w.HasPower(6);
  int raised = 0;
  Subscription s = w.onDecorationAdded.Subscribe([&] { ++raised; });
  auto record = DecorationRow::Take(data(), infos[6]);
  ASSERT_TRUE(record);
  EXPECT_FALSE(before);
  EXPECT_TRUE(w.HasPower(6));  // at once, before it stands anywhere
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(record->floor, 0);
  EXPECT_EQ(record->place, 0);
  EXPECT_FALSE(record->planted);
  EXPECT_EQ(record->info, &infos[6]);
  auto state = DecorationRow::For(6, w, false);
  EXPECT_EQ(state.action, Action::Place);
  EXPECT_FALSE(state.placed);

  // Taking it again is not possible: the same record comes back, nothing is raised.
  EXPECT_EQ(DecorationRow::Take(data(), infos[6]), record);
  EXPECT_EQ(raised, 1);

  // The marker needs planted as well as a floor that is not negative. The fresh record already had
  // floor 0 but was not planted, so it was not marked.
  record->planted = true;
  record->floor = 1;
  state = DecorationRow::For(6, w, false);
  EXPECT_EQ(state.action, Action::Place);
  EXPECT_TRUE(state.placed);
  record->floor = -1;  // stored: offered for placing, not marked
  EXPECT_FALSE(DecorationRow::For(6, w, false).placed);
}

TEST_F(DecorationRowTest, TutorialOffersDecorationZeroAsNewAndItJoinsTheOwnedList) {
  GameData_World& w = *data().currentWorld;
  DecorationRow::Take(data(), infos[0]);
  // The tutorial flag changes the answer for decoration 0 although it is owned; without the flag
  // it is offered for placing.
  const auto guided = DecorationRow::For(0, w, true);
  EXPECT_EQ(guided.action, Action::Take);
  EXPECT_TRUE(guided.guideColour);
  EXPECT_EQ(DecorationRow::For(0, w, false).action, Action::Place);
  EXPECT_EQ(DecorationRow::For(3, w, true).action, Action::Take);
  ASSERT_TRUE(data().decorationsBought);
  EXPECT_EQ(std::count(data().decorationsBought->begin(), data().decorationsBought->end(), 0), 1);
  // Taking decoration 0 again must not enter it twice. Decoration 2, taken next, does not join the
  // list at all, so the size stays 1.
  DecorationRow::Take(data(), infos[0]);
  EXPECT_EQ(std::count(data().decorationsBought->begin(), data().decorationsBought->end(), 0), 1);
  DecorationRow::Take(data(), infos[2]);
  EXPECT_EQ(data().decorationsBought->size(), 1u);
}

}  // namespace
}  // namespace verdelle
