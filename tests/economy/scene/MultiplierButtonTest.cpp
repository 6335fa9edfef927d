// The multiplier indicator on screen: shown as the configuration and the
// level say, its badges with x50 and x2, the refresh each second, the
// details popup, and with nothing running the boosters section instead.
#include "economy/scene/MultiplierButton.h"

#include <gtest/gtest.h>

#include "economy/Earnings.h"
#include "menus/scene/BoostersSceneFixture.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

// Tests write the expirations straight into the data and let the button find them, either by an
// explicit update or by its own refresh each second. Badges are addressed by index: 0 is x2, 2 is
// x10 and 3 is x50.
class MultiplierButtonTest : public BoostersSceneTest {
 protected:
  // Level 5 with shop type 2 is the lowest setting that shows the button. The button is evaluated
  // again when onValueChange is raised, so writing the two fields alone is not enough.
  MultiplierButtonTest() {
    data().level = 5;
    config().Shop_Type = 2;
    ZarnJsonData::onValueChange.Raise();
    H().Step();
  }
  static MultiplierButton& button() { return *MultiplierButton::Instance(); }
  DateTime Now() { return H().device.clock.UtcNow(); }
};

TEST_F(MultiplierButtonTest, ShownForThePlayersOfTheShopWindow) {
  EXPECT_TRUE(H().IsShown("MultiplierButton"));
  EXPECT_TRUE(H().IsShown("MultiplierButton.Empty"));
  EXPECT_FALSE(H().IsShown("MultiplierButton.TimeLeft"));
  const struct {
    int32_t type, level;
    // Each hidden case differs from the shown {2, 5} in one value only, so level and type are
    // tested separately.
    bool shown;
  } cases[] = {{2, 4, false}, {1, 5, false}, {2, 5, true}, {2, 30, true}};
  for (const auto& c : cases) {
    config().Shop_Type = c.type;
    data().level = c.level;
    ZarnJsonData::onValueChange.Raise();
    H().Step();
    EXPECT_EQ(H().IsShown("MultiplierButton"), c.shown) << c.type << "/" << c.level;
  }
}

TEST_F(MultiplierButtonTest, FiftyAndTwo) {
  data().multi_50_expiration = Now() + TimeSpan::FromMinutes(30);
  data().multi_2_expiration = Now() + TimeSpan::FromHours(3);
  // A use refreshes at once; both slide in from the right over a second.
  MultiplierButton::UpdateLabelsIfNeeded();
  EXPECT_TRUE(button().animating[3]);
  // Just over the one second that the slide takes.
  H().StepSeconds(1.1);
  EXPECT_FALSE(button().animating[3]);
  EXPECT_FALSE(button().bg_animating);
  const double U = MultiplierButton::kUnit;
  ArtItem* fifty = button().badges[3];
  ArtItem* two = button().badges[0];
  EXPECT_TRUE(fifty->isVisible());
  EXPECT_TRUE(two->isVisible());
  // The largest factor stands in front at full size. The next one sits five units further right,
  // at 7.3, and is scaled to 0.95.
  EXPECT_NEAR(fifty->x(), 2.3 * U, 1e-9);
  EXPECT_DOUBLE_EQ(fifty->scale(), 1.0);
  EXPECT_NEAR(two->x(), 7.3 * U, 1e-9);
  EXPECT_DOUBLE_EQ(two->scale(), 0.95);
  EXPECT_DOUBLE_EQ(button().backgroundWidth(), 32 / 0.9);
  EXPECT_FALSE(H().IsShown("MultiplierButton.Empty"));
  EXPECT_FALSE(button().badges[1]->isVisible());
  H().StepSeconds(1.0);
  // About two seconds of the 30 minutes have gone. Only the start of the text is compared, so the
  // exact second does not matter.
  EXPECT_TRUE(H().Label("MultiplierButton.TimeLeft").startsWith(QStringLiteral("29分 5")));  // the earliest end
  // The x50 run ends: the next refresh puts x2 in front at full size.
  H().device.clock.Advance(TimeSpan::FromMinutes(30));
  H().StepSeconds(1.1);
  EXPECT_FALSE(fifty->isVisible());
  EXPECT_NEAR(two->x(), 2.3 * U, 1e-9);
  // With one badge left the background is narrower, about 33.7 instead of 35.6.
  EXPECT_DOUBLE_EQ(button().backgroundWidth(), 32 / 0.95);
}

TEST_F(MultiplierButtonTest, TheDetailsPopup) {
  data().multi_2_expiration = Now() + TimeSpan::FromHours(1);
  data().multi_10_expiration = Now() + TimeSpan::FromMinutes(20);
  // Long enough for one refresh, which has to notice the running factors before the tap; otherwise
  // the tap would open the boosters.
  H().StepSeconds(1.1);
  ASSERT_TRUE(H().Tap("MultiplierButton.Button"));
  H().Step();
  ASSERT_TRUE(H().IsShown("MultiplierButton.Popup"));
  EXPECT_EQ(H().Label("MultiplierButton.Factors"),
            "<space=6> x2 奖励倍数\n<color=#2B2B2B>+<color=#00CE9D> x10 奖励倍数\n"
            "<color=#2B2B2B>=<color=#00CE9D> x12 奖励倍数\n");
  EXPECT_TRUE(H().Label("MultiplierButton.Durations").startsWith(QStringLiteral("59分")));
  // The popup shows the plain sum, 2 + 10 = 12. Earnings doubles it with the standing factor.
  EXPECT_EQ(Earnings::GetMultiplier(data()), 24);
  MultiplierButton::ClosePopupIfNeeded();
  EXPECT_FALSE(H().IsShown("MultiplierButton.Popup"));
}

TEST_F(MultiplierButtonTest, WithNothingRunningATapOpensTheBoosters) {
  // Checked first, so that the list being active later is due to the tap.
  ASSERT_FALSE(list().isActive);
  ASSERT_TRUE(H().Tap("MultiplierButton.Button"));
  H().StepSeconds(0.9);
  EXPECT_FALSE(H().IsShown("MultiplierButton.Popup"));
  EXPECT_TRUE(list().isActive);
  EXPECT_TRUE(boosters().isActive);
}

TEST_F(MultiplierButtonTest, AnItemUsedNowFromThePopupRefreshesTheBadges) {
  NowLaterPopup::Offer(
      std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{InventoryItemType::Multiplier10_1h}));
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("NowLaterPopup.UseNow"));
  // A single frame is far less than the refresh interval, so the use itself must have updated the
  // badges.
  H().Step();
  EXPECT_TRUE(button().badges[2]->isVisible());
  EXPECT_TRUE(button().animating[2]);
}

}  // namespace
}  // namespace verdelle
