// Offering the current world's away earnings: what a check does, the three
// ways of taking the offer, and when the period closes — on a clock that
// is trusted, being checked, manipulated or set back.
#include "economy/AwayOffer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/TimeCheatDetector.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using Check = AwayOffer::Check;
using Outcome = AwayOffer::Outcome;

TimeSpan Minutes(double m) { return TimeSpan::FromMinutes(m); }
TimeSpan Hours(double h) { return TimeSpan::FromHours(h); }

// Tests describe an absence with Away(), let RunCheck() work out the offer, then take it or close
// the period. The offer object carries its earnings and its claimed and collected flags from one
// call to the next.
class AwayOfferTest : public NewGameFixture {
 protected:
  AwayOfferTest() { Reset(); }
  ~AwayOfferTest() override {
    // The detector flags and the start time are static, so they have to be put back for whatever
    // test follows.
    TimeCheatDetector::Reset();
    Main::startTime = DateTime();
  }
  // Tables call this for each row, so balance, crystals, decorations and the offer's flags don't
  // carry over.
  void Reset() {
    StartNewGame();
    TimeCheatDetector::Reset();
    // With the gardener on, the cap is ten hours, or eleven with power 0; the thirty-hour rows
    // below depend on it.
    ZarnJsonData::data.Defaults.Gardener = true;
    offer = AwayOffer{};
  }
  DateTime Now() const { return device.clock.UtcNow(); }
  // World 0 producing `v` per second; the app started `started` ago and the
  // period began `startToPeriod` before that start.
  void Away(double v, TimeSpan started, TimeSpan startToPeriod) {
    // Zero plants nothing, which is how a row gets a world that earns nothing.
    if (v > 0) AddPlant(world0(), 0, v);
    Main::startTime = Now() - started;
    // The time away is the sum of both spans. A negative second span puts the period after the
    // start: Hours(5) with -Hours(2) gives three hours away.
    world0().OOWTimestamp = Main::startTime - startToPeriod;
  }
  double Balance() { return island().bubbles; }

  AwayOffer offer;
};

TEST_F(AwayOfferTest, CheckOutcomesTable) {
  // The amounts are those of `verdelle-econ away` for the same worlds
  // (tests/scripts/verdelle_econ.sh): 100 per second, offline booster at 1.
  const struct Case {
    const char* what;
    // At 100 per second three hours make 1080000, and the offer is a tenth of that, 108000.
    double v;
    // A period that began shortly before the start gives JustStarted: 3:59 does, while 0:00 and
    // 4:00 are offered. The latter row is 184 minutes away, 1104000 earned and 110400 offered.
    TimeSpan started, startToPeriod;
    bool cheated, power0, power13;
    Check outcome;
    double earnings;
  } cases[] = {
      {"manipulated clock", 100, Hours(3), Hours(1), true, false, false, Check::Cheated, 0},
      {"period stamped at the start", 100, Hours(3), Minutes(0), false, false, false, Check::Offered, 108000},
      {"3:59 before the start", 100, Hours(3), Minutes(3 + 59.0 / 60), false, false, false, Check::JustStarted, 0},
      {"4:00 before the start", 100, Hours(3), Minutes(4), false, false, false, Check::Offered, 110400},
      {"period after the start", 100, Hours(5), -Hours(2), false, false, false, Check::Offered, 108000},
      {"nothing planted", 0, Hours(3), Hours(1), false, false, false, Check::NothingToPay, 0},
      {"two minutes", 100, Hours(1), -Minutes(58), false, false, false, Check::PaidSilently, 1200},
      {"three hours", 100, Minutes(30), Minutes(150), false, false, false, Check::Offered, 108000},
      {"thirty hours: cut to 10", 100, Hours(1), Hours(29), false, false, false, Check::Offered, 360000},
      {"thirty hours with power 0", 100, Hours(1), Hours(29), false, true, false, Check::Offered, 396000},
      {"three hours with power 13", 100, Hours(3), Minutes(0), false, false, true, Check::Offered,
       108000 * 1.0199999809265137},
  };
  for (const Case& c : cases) {
    Reset();
    Away(c.v, c.started, c.startToPeriod);
    if (c.power0) PlaceDecoration(world0(), 0);
    if (c.power13) PlaceDecoration(world0(), 13);
    TimeCheatDetector::cheated = c.cheated;
    // Stamp and balance are read before the check, since a silent payment changes both.
    const DateTime stamp = world0().OOWTimestamp;
    const double before = Balance();
    EXPECT_EQ(offer.RunCheck(data(), Now()), c.outcome) << c.what;
    // The remaining outcomes make no offer, so their earnings column is not compared.
    if (c.outcome == Check::Offered || c.outcome == Check::PaidSilently) {
      EXPECT_EQ(offer.earnings, c.earnings) << c.what;
    }
    // A silent payment does everything in one call: it credits the balance, restarts the period
    // and marks the offer claimed. An offer changes none of these until it is taken.
    if (c.outcome == Check::PaidSilently) {
      EXPECT_EQ(Balance(), before + c.earnings) << c.what;
      EXPECT_EQ(world0().OOWTimestamp, Now()) << c.what << ": a new period";
      EXPECT_EQ(world0().OOWEarnings, 0) << c.what;
      EXPECT_TRUE(offer.claimed) << c.what;
    } else {
      EXPECT_EQ(Balance(), before) << c.what;
      EXPECT_EQ(world0().OOWTimestamp, stamp) << c.what << ": the period stays open";
      EXPECT_FALSE(offer.claimed) << c.what;
    }
  }
}

TEST_F(AwayOfferTest, PowerThirteenIsNotRoundedAgain) {
  Away(1, Hours(1), Hours(2));  // 10800 away, 1080 paid before the power
  PlaceDecoration(world0(), 13);
  ASSERT_EQ(offer.RunCheck(data(), Now()), Check::Offered);
  // The factor is 1.02 in single precision widened to double, so the result is just under 1101.6.
  EXPECT_EQ(offer.earnings, 1080 * 1.0199999809265137);
  // Rounding up again would give 1102.
  EXPECT_NE(offer.earnings, std::ceil(offer.earnings));
}

TEST_F(AwayOfferTest, CheckComputesEveryWorld) {
  Away(100, Hours(3), Hours(1));
  GameData_World& other = AddWorld(1);
  AddPlant(other, 62, 10);
  other.OOWTimestamp = Now() - Hours(2);
  GameData_World& unnumbered = AddWorld(7);  // no map entry, still counted
  AddPlant(unnumbered, 62, 1);
  unnumbered.OOWTimestamp = Now() - Hours(1);
  offer.RunCheck(data(), Now());
  // Four hours, one since the start and three before it. These are full earnings, before the share
  // is taken.
  EXPECT_EQ(world0().OOWEarnings, 100 * 4 * 3600);
  EXPECT_EQ(other.OOWEarnings, 10 * 2 * 3600);
  EXPECT_EQ(unnumbered.OOWEarnings, 3600);
}

TEST_F(AwayOfferTest, SetBackClockGivesNothingAndLosesNothing) {
  // The start lies one hour back and the period three hours after it.
  Away(100, Hours(1), -Hours(3));  // the period began two hours from now
  const DateTime stamp = world0().OOWTimestamp;
  offer.claimed = true;  // an earlier offer was paid
  // The check also has to withdraw the earlier claim, as nothing was paid for this period.
  EXPECT_EQ(offer.RunCheck(data(), Now()), Check::NothingToPay);
  EXPECT_EQ(offer.earnings, 0);
  EXPECT_EQ(world0().OOWEarnings, 0);
  offer.ClosePeriod(data(), Now());  // going to the background
  offer.ClosePeriod(data(), Now());  // quitting
  // Save refuses a time before the stamp even with both detector flags clear. Moving the stamp
  // back would count those two hours as time away once the clock is right.
  EXPECT_FALSE(AwayOffer::Save(data(), Now()));
  EXPECT_EQ(world0().OOWTimestamp, stamp);
  // Once the clock is right again the time counts from that timestamp.
  device.clock.Advance(Hours(5));
  EXPECT_EQ(offer.RunCheck(data(), Now()), Check::Offered);
  // Five hours on, the stamp lies three hours back, which pays 108000. A stamp moved back would
  // have paid five hours, 180000.
  EXPECT_EQ(offer.earnings, 108000);
}

TEST_F(AwayOfferTest, SaveWaitsForATrustedClock) {
  Away(100, Hours(3), Hours(1));
  const DateTime stamp = world0().OOWTimestamp;
  // A marker: it must survive each refused save and be zeroed by the one that goes through.
  world0().OOWEarnings = 5;
  const struct {
    // Either flag alone blocks the save. The row that moves the stamp comes last because the rows
    // share one world.
    bool checking, cheated, moves;
  } cases[] = {{true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}};
  for (const auto& c : cases) {
    TimeCheatDetector::isChecking = c.checking;
    TimeCheatDetector::cheated = c.cheated;
    EXPECT_EQ(AwayOffer::Save(data(), Now()), c.moves);
    EXPECT_EQ(world0().OOWTimestamp, c.moves ? Now() : stamp) << c.checking << c.cheated;
    EXPECT_EQ(world0().OOWEarnings, c.moves ? 0 : 5);
  }
  // Without a current world Save reports false and has nothing to stamp.
  data().currentWorld = nullptr;
  EXPECT_FALSE(AwayOffer::Save(data(), Now()));
}

TEST_F(AwayOfferTest, PeriodClosesOnlyOnceClaimed) {
  Away(100, Hours(3), Hours(1));
  ASSERT_EQ(offer.RunCheck(data(), Now()), Check::Offered);
  const DateTime stamp = world0().OOWTimestamp;
  offer.ClosePeriod(data(), Now());
  EXPECT_EQ(world0().OOWTimestamp, stamp) << "an offer not taken keeps its period";
  device.clock.Advance(Hours(1));
  ASSERT_EQ(offer.RunCheck(data(), Now()), Check::Offered);
  // Four hours plus the one just added: 1800000 earned, a tenth offered.
  EXPECT_EQ(offer.earnings, 180000) << "and the next check pays the longer time";
  ASSERT_EQ(offer.Collect(data(), Now()), Outcome::Paid);
  device.clock.Advance(Minutes(10));
  offer.ClosePeriod(data(), Now());
  // Collect already restarted the period, and closing moves it on by ten minutes, so time spent in
  // the app after the payment doesn't count as away.
  EXPECT_EQ(world0().OOWTimestamp, Now()) << "a paid period starts again when the app leaves";
}

struct TakeCase {
  const char* what;
  int option;  // 1 plain, 3 triple, 5 five-fold
  int32_t crystals;
  bool cheated;
  // `chosen` answers the choice, `paid` the payment that follows it. When the choice doesn't
  // return Started there is no payment step, and both hold the same outcome.
  Outcome chosen, paid;
  // The whole credit, not an extra on top: factor 3 pays 432000 for an offer of 144000.
  double factor;  // of the offer credited
  int32_t crystalsAfter;
};

TEST_F(AwayOfferTest, TakingTheOfferTable) {
  const TakeCase cases[] = {
      {"plain", 1, 0, false, Outcome::Paid, Outcome::Paid, 1, 0},
      {"plain, manipulated clock", 1, 0, true, Outcome::ClosedUnpaid, Outcome::ClosedUnpaid, 0, 0},
      {"triple", 3, 0, false, Outcome::Started, Outcome::Paid, 3, 0},
      {"triple, manipulated clock", 3, 0, true, Outcome::ClosedUnpaid, Outcome::ClosedUnpaid, 0, 0},
      {"five-fold", 5, 20, false, Outcome::Started, Outcome::Paid, 5, 5},
      {"five-fold, manipulated clock", 5, 15, true, Outcome::Started, Outcome::Paid, 5, 0},
      {"five-fold without crystals", 5, 14, false, Outcome::NotEnoughCrystals, Outcome::NotEnoughCrystals, 0, 14},
  };
  for (const TakeCase& c : cases) {
    Reset();
    Away(100, Hours(3), Hours(1));
    ASSERT_EQ(offer.RunCheck(data(), Now()), Check::Offered);
    // The five-fold option costs 15 here, so 20 leaves 5, 15 leaves none and 14 is one short.
    data().crystals = c.crystals;
    // Set only after the check, which would otherwise answer Cheated and make no offer.
    TimeCheatDetector::cheated = c.cheated;
    const DateTime stamp = world0().OOWTimestamp;
    const double before = Balance();
    // No row expects Ignored, so a row whose option matches none of the branches fails.
    Outcome chosen = Outcome::Ignored, paid = Outcome::Ignored;
    if (c.option == 1) paid = chosen = offer.Collect(data(), Now());
    if (c.option == 3) {
      chosen = offer.ChooseTriple();
      paid = chosen == Outcome::Started ? offer.PayTriple(data(), Now()) : chosen;
    }
    if (c.option == 5) {
      chosen = offer.ChooseFiveFold(data(), 15);
      paid = chosen == Outcome::Started ? offer.PayFiveFold(data(), 15, Now()) : chosen;
    }
    EXPECT_EQ(chosen, c.chosen) << c.what;
    EXPECT_EQ(paid, c.paid) << c.what;
    EXPECT_EQ(offer.earnings, 144000) << c.what;
    EXPECT_EQ(Balance(), before + offer.earnings * c.factor) << c.what;
    EXPECT_EQ(data().crystals, c.crystalsAfter) << c.what;
    // The five-fold option pays even on a manipulated clock, but the period keeps its old stamp
    // because Save refuses that clock.
    const bool restarted = paid == Outcome::Paid && !c.cheated;
    EXPECT_EQ(world0().OOWTimestamp, restarted ? Now() : stamp) << c.what;
    // An offer closed unpaid counts as claimed too, so the flag means the offer is settled, not
    // that it was credited.
    EXPECT_EQ(offer.claimed, paid != Outcome::NotEnoughCrystals) << c.what;
    // A second choice changes nothing, except after a refusal for crystals.
    const bool usable = paid == Outcome::NotEnoughCrystals;
    EXPECT_EQ(offer.collected, !usable) << c.what;
    if (!usable) {
      EXPECT_EQ(offer.Collect(data(), Now()), Outcome::Ignored) << c.what;
      EXPECT_EQ(offer.ChooseTriple(), Outcome::Ignored) << c.what;
      // At a price of 0 a lack of crystals can't be the reason for the refusal.
      EXPECT_EQ(offer.ChooseFiveFold(data(), 0), Outcome::Ignored) << c.what;
    }
  }
}

TEST_F(AwayOfferTest, CrystalsSpentDuringTheAnimationLeaveTheOfferUsable) {
  Away(100, Hours(3), Hours(1));
  ASSERT_EQ(offer.RunCheck(data(), Now()), Check::Offered);
  data().crystals = 15;
  ASSERT_EQ(offer.ChooseFiveFold(data(), 15), Outcome::Started);
  // Drops the crystals below the price between choice and payment, so the payment has to check
  // them again.
  data().crystals = 3;
  EXPECT_EQ(offer.PayFiveFold(data(), 15, Now()), Outcome::NotEnoughCrystals);
  // The flag must be clear after the refusal, or the plain Collect below would be ignored.
  EXPECT_FALSE(offer.collected);
  EXPECT_FALSE(offer.claimed);
  EXPECT_EQ(offer.Collect(data(), Now()), Outcome::Paid);
}

TEST_F(AwayOfferTest, CountUpLabels) {
  offer.earnings = 1600;
  // The steps have to add up to the full offer, so the count ends on the amount itself.
  EXPECT_EQ(offer.CountUpStep() * AwayOffer::kCountUpSteps, 1600);
  EXPECT_EQ(offer.TripleLabel(0), 1600);
  // Step 0 shows the plain offer and the last step three times that, 1600 + 3200.
  EXPECT_EQ(offer.TripleLabel(AwayOffer::kMultiplySteps), 4800);
  // Each step adds 400, a quarter of the offer. At that pace the rise of 6400 to the five-fold
  // 8000 takes sixteen steps.
  EXPECT_EQ(offer.FiveFoldLabel(8), 1600 + 8 * 400);
  EXPECT_EQ(offer.FiveFoldLabel(AwayOffer::kMultiplySteps), 8000);
}

}  // namespace
}  // namespace verdelle
