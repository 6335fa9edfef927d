// The affordable-row count and when it raises the plants badge.
#include "menus/PlantBuyCount.h"

#include <gtest/gtest.h>

#include "garden/PlantLevels.h"
#include "menus/PlantRow.h"
#include "support/PlantingFixture.h"

namespace verdelle {
namespace {

// Runs the count frame by frame over three rows. Update counts the rows whose purchase or upgrade
// is affordable, keeps the number in buyCount and compares it with the one left by the previous
// call. The badge is raised when the number has grown and the player is not already looking at the
// plants. Because buyCount carries over, the order of frames matters in each test.
class PlantBuyCountTest : public PlantingFixture {
 protected:
  PlantBuyCountTest() {
    data().level = 4;  // the first two kinds are unlocked, the third is not
    for (int32_t p = 0; p < 3; ++p) rows.emplace_back(&Kind(p));
    for (auto& r : rows) r.Start();
  }
  // The pointers lead into rows, which must not grow after the constructor has filled it.
  std::vector<const PlantRow*> All() const {
    std::vector<const PlantRow*> out;
    for (const auto& r : rows) out.push_back(&r);
    return out;
  }
  PlantBuyCount::Badge Frame(bool listActive = false, bool plantsShown = false) {
    return count.Update(All(), listActive, plantsShown);
  }
  PlantData& Starter() { return *(*world().plants->get(0))->front(); }

  std::vector<PlantRow> rows;
  PlantBuyCount count;
};

TEST_F(PlantBuyCountTest, TheBadgeRisesOnlyWhenTheCountGrows) {
  Place(Starter(), 0, 0);
  Starter().level = 1;
  const double upgrade = PlantLevels::GetPrice(0, 1);
  const double buy = PlantLevels::GetPrice(1, 1);
  // The upgrade has to be cheaper than the purchase, or the oxygen could not reach one without the
  // other.
  ASSERT_LT(upgrade, buy);
  const struct {
    double oxygen;
    int32_t count;
    bool raise;
    bool newPlant;
  } frames[] = {
      {0, 0, false, false},       {upgrade, 1, true, false},   // the upgrade came within reach
      {upgrade, 1, false, false},                              // unchanged
      {buy, 2, true, true},                                    // and a kind not bought yet
      {buy + 1, 2, false, true},  {upgrade, 1, false, false},  // shrinking raises nothing
      {buy, 2, true, true},
  };
  // Each frame is judged against the one before: dropping from 2 to 1 raises nothing, but the
  // return to 2 raises again. newPlant is compared just where something is counted.
  for (const auto& f : frames) {
    SCOPED_TRACE(f.oxygen);
    island().bubbles = f.oxygen;
    const PlantBuyCount::Badge b = Frame();
    EXPECT_EQ(count.buyCount, f.count);
    EXPECT_EQ(b.raise, f.raise);
    if (f.count > 0) {
      EXPECT_EQ(b.newPlant, f.newPlant);
    }
  }
}

TEST_F(PlantBuyCountTest, NotRaisedWhileThePlantsSectionIsShownInAnOpenPanel) {
  island().bubbles = 1e9;
  EXPECT_FALSE(Frame(true, true).raise);
  EXPECT_EQ(count.buyCount, 1);  // kind 1; the starter is not placed, kind 2 is locked
  // The count was updated although the badge stayed down, so it has to be reset by hand for the
  // next frame to show growth.
  count.buyCount = 0;
  EXPECT_TRUE(Frame(true, false).raise) << "another section is shown";
  count.buyCount = 0;
  EXPECT_TRUE(Frame(false, true).raise) << "the panel is closed";
}

TEST_F(PlantBuyCountTest, SeedsAndLockedKindsNeverCount) {
  island().bubbles = 1e12;
  Place(Starter(), 0, 0);  // a growing seed
  Frame();
  // Just kind 1 counts: the starter is still a seed and kind 2 is locked, however much oxygen
  // there is.
  EXPECT_EQ(count.buyCount, 1);
  EXPECT_EQ(rows[2].state, UpgradeButtonState::RequireLevel);
  EXPECT_FALSE(rows[2].CanBuyOrUpgrade());
}

TEST_F(PlantBuyCountTest, NoRowsCountNothing) {
  // Falling from 3 to 0 is a change but not growth.
  count.buyCount = 3;
  EXPECT_FALSE(count.Update({}, false, false).raise);
  EXPECT_EQ(count.buyCount, 0);
}

}  // namespace
}  // namespace verdelle
