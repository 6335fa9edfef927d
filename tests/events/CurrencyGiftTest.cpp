// The daily crystal gift's day rule on a fake local clock.
#include "events/CurrencyGift.h"

#include <gtest/gtest.h>

#include "support/NewGameFixture.h"
#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

// Passes chosen local times straight to IsDue and Claim, so the day rule is tested without waiting
// on a clock. zone_ holds New York time for the whole test, which makes every date below a New
// York date.
class CurrencyGiftTest : public NewGameFixture {
 protected:
  ScopedTimeZone zone_{"America/New_York"};
  DateTime Local(int y, int mo, int d, int h, int mi) {
    return DateTime::FromCivilOrMin(y, mo, d, h, mi, 0, DateTimeKind::Local);
  }
};

TEST_F(CurrencyGiftTest, OncePerLocalDayFiftyCrystals) {
  const DateTime evening = Local(2024, 11, 3, 23, 40);  // the night the clocks go back
  EXPECT_TRUE(CurrencyGift::IsDue(data(), evening)) << "never taken (0001-01-01)";
  EXPECT_EQ(CurrencyGift::Claim(data(), evening), 50);
  EXPECT_EQ(data().crystals, 50);
  EXPECT_EQ(data().giftCollectedTime.Kind(), DateTimeKind::Local);
  // Only the date counts, not the hours passed: 23:50 is still 3 November, while 00:05 is due just
  // 25 minutes after the claim.
  EXPECT_FALSE(CurrencyGift::IsDue(data(), evening.AddSeconds(10 * 60)));
  EXPECT_TRUE(CurrencyGift::IsDue(data(), Local(2024, 11, 4, 0, 5)));
  EXPECT_FALSE(CurrencyGift::IsDue(data(), Local(2024, 11, 3, 0, 0)));
}

TEST_F(CurrencyGiftTest, AGiftStampedInUtcIsComparedInLocalTime) {
  // 03:00 UTC is still the evening before in New York.
  data().giftCollectedTime = DateTime::FromCivilOrMin(2024, 6, 2, 3, 0, 0, DateTimeKind::Utc);
  // The stamp is 23:00 on 1 June in New York, so 22:00 that day is not due, although the stamp's
  // UTC date is 2 June.
  EXPECT_FALSE(CurrencyGift::IsDue(data(), Local(2024, 6, 1, 22, 0)));
  EXPECT_TRUE(CurrencyGift::IsDue(data(), Local(2024, 6, 2, 9, 0)));
}

TEST_F(CurrencyGiftTest, TheBalanceStopsAtItsLimit) {
  // Ten below the limit, so adding 50 would overflow int32.
  data().crystals = std::numeric_limits<int32_t>::max() - 10;
  CurrencyGift::Claim(data(), Local(2024, 6, 2, 9, 0));
  EXPECT_EQ(data().crystals, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace verdelle
