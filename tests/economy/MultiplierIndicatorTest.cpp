// The multiplier indicator's figures: running factors, badge places and
// scales, the background's width, time left and the popup's lines.
#include "economy/MultiplierIndicator.h"

#include <gtest/gtest.h>

#include "economy/Earnings.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using MI = MultiplierIndicator;

// Checks the figures the indicator shows, from expirations in the game data to badge places and
// text lines. Active turns the expirations into four flags in the order x2, x4, x10, x50, and
// Place, Sum and FactorLines work on such flags. Place also takes the flags shown before, so that
// it can tell a new badge from one already there. The current time is passed in by the caller,
// here from the device clock.
class MultiplierIndicatorTest : public NewGameFixture {
 protected:
  DateTime Now() const { return device.clock.UtcNow(); }
  void Run(DateTime GameData::*expiration, TimeSpan left) { data().*expiration = Now() + left; }
};

TEST_F(MultiplierIndicatorTest, FiftyAndTwo) {
  Run(&GameData::multi_50_expiration, TimeSpan::FromMinutes(30));
  Run(&GameData::multi_2_expiration, TimeSpan::FromHours(3));
  const MI::Flags active = MI::Active(data(), Now());
  EXPECT_EQ(active, (MI::Flags{true, false, false, true}));
  // The same flags twice mean nothing new, hence no background animation below.
  const MI::Layout l = MI::Place(active, active);
  EXPECT_TRUE(l.badges[3].shown);
  // The highest running factor stands first at 2.3 and the next lower one follows 5 further on,
  // here x2 at 7.3.
  EXPECT_DOUBLE_EQ(l.badges[3].x, 2.3);
  EXPECT_DOUBLE_EQ(l.badges[3].scale, 1.0);
  EXPECT_TRUE(l.badges[0].shown);
  EXPECT_DOUBLE_EQ(l.badges[0].x, 7.3);
  EXPECT_DOUBLE_EQ(l.badges[0].scale, 0.95);
  EXPECT_DOUBLE_EQ(l.badges[0].y, 2.6);
  EXPECT_FALSE(l.badges[1].shown);
  EXPECT_FALSE(l.badges[2].shown);
  EXPECT_FALSE(l.emptyShown);
  // The divisor is 1 less 0.05 for each of the two badges.
  EXPECT_DOUBLE_EQ(l.backgroundWidth, 32 / 0.9);
  EXPECT_FALSE(l.animateBackground);
  EXPECT_EQ(MI::TimeLeft(data(), Now()), TimeSpan::FromMinutes(30));
}

// In the last row x4 already runs and x2 joins: x2 alone slides in, at 7.3 behind x4.
TEST_F(MultiplierIndicatorTest, PlacesScalesAndSlides) {
  const struct {
    MI::Flags previous, active;
    std::array<double, 4> x;  // 0: hidden
    double width;
    bool empty, animated;
  } cases[] = {
      {{}, {}, {0, 0, 0, 0}, 32, true, false},
      {{}, {true, false, false, false}, {2.3, 0, 0, 0}, 32 / 0.95, false, true},
      {{true, true, true, true}, {true, true, true, true}, {17.3, 12.3, 7.3, 2.3}, 32 / 0.8, false, false},
      {{false, true, false, false}, {true, true, false, false}, {7.3, 2.3, 0, 0}, 32 / 0.9, false, true},
  };
  for (const auto& c : cases) {
    const MI::Layout l = MI::Place(c.previous, c.active);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(l.badges[i].shown, c.x[i] != 0) << i;
      if (c.x[i] != 0) {
        EXPECT_DOUBLE_EQ(l.badges[i].x, c.x[i]) << i;
      }
      EXPECT_EQ(l.badges[i].slideIn, c.active[i] && !c.previous[i]) << i;
    }
    EXPECT_DOUBLE_EQ(l.backgroundWidth, c.width);
    EXPECT_EQ(l.emptyShown, c.empty);
    EXPECT_EQ(l.animateBackground, c.animated);
  }
}

// Even a single factor gets a sum line, and no factor gives an empty text.
TEST_F(MultiplierIndicatorTest, PopupLines) {
  const struct {
    MI::Flags active;
    const char* lines;
  } cases[] = {
      {{}, ""},
      {{true, false, false, false}, "<space=6> x2 奖励倍数\n<color=#2B2B2B>=<color=#00CE9D> x2 奖励倍数\n"},
      {{true, false, true, false},
       "<space=6> x2 奖励倍数\n<color=#2B2B2B>+<color=#00CE9D> x10 奖励倍数\n<color=#2B2B2B>=<color=#00CE9D> x12 "
       "奖励倍数\n"},
      {{false, true, false, true},
       "<space=6> x4 奖励倍数\n<color=#2B2B2B>+<color=#00CE9D> x50 奖励倍数\n<color=#2B2B2B>=<color=#00CE9D> x54 "
       "奖励倍数\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(MI::FactorLines(c.active), c.lines);
}

TEST_F(MultiplierIndicatorTest, DurationsInTheSameOrder) {
  Run(&GameData::multi_10_expiration, TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(30));
  Run(&GameData::multi_2_expiration, TimeSpan::FromHours(2));
  data().multi_4_expiration = Now();  // ends exactly now: no longer running
  // x2 comes first though it runs longer, as the lines follow the factors and not the time left.
  // The 2 hours show hours and minutes, the shorter time minutes and seconds.
  EXPECT_EQ(MI::DurationLines(data(), Now()), "2时 0分\n59分 30秒\n");
  // The plain sum 2 + 10; the production multiplier is twice that.
  EXPECT_EQ(MI::Sum(MI::Active(data(), Now())), 12);
  // x2 and x10 give production x24.
  EXPECT_EQ(Earnings::GetMultiplier(data()), 24);
}

TEST_F(MultiplierIndicatorTest, NothingRunning) {
  EXPECT_FALSE(MI::Any(MI::Active(data(), Now())));
  // No value at all, which a caller can tell from a time of zero.
  EXPECT_EQ(MI::TimeLeft(data(), Now()), std::nullopt);
  EXPECT_EQ(MI::DurationLines(data(), Now()), "");
}

}  // namespace
}  // namespace verdelle
