// The daily crystal gift on screen: claimable only after 1.5 s, 50 crystals,
// once a day, and the start-up sequence waits for it even while another popup
// opens and closes.
#include "events/scene/CurrencyGiftScreen.h"

#include "app/Game.h"
#include "platform/qt/AppLifecycle.h"

#include "events/scene/DailyRewardsPopup.h"
#include "events/scene/RewardSceneFixture.h"
#include "events/scene/TipPopup.h"

namespace verdelle {
namespace {

// Runs the daily crystal gift inside the whole game, started with the gift not yet taken. The
// frames stepped in the constructor let the start-up sequence open it. From then on the gift keeps
// Popup::isActive set until it is claimed, and only then does the sequence go on to the calendar.
class CurrencyGiftScreenTest : public RewardSceneTest {
 protected:
  CurrencyGiftScreenTest() : RewardSceneTest({.giftTaken = false}) { H().Step(2); }
  static CurrencyGiftScreen& gift() { return *CurrencyGiftScreen::Instance(); }
};

TEST_F(CurrencyGiftScreenTest, ClaimableAfterOneAndAHalfSecondsForFiftyCrystals) {
  ASSERT_TRUE(gift().showing());
  EXPECT_TRUE(Popup::isActive);
  EXPECT_FALSE(H().IsShown("CurrencyGiftScreen.Claim"));
  const int crystals = data().crystals;
  // Calling Claim directly goes past the hidden button, so the method itself has to refuse an
  // early claim.
  gift().Claim();
  EXPECT_TRUE(gift().showing()) << "no claim before the button";
  EXPECT_EQ(data().crystals, crystals);
  H().StepSeconds(1.4);
  EXPECT_FALSE(H().IsShown("CurrencyGiftScreen.Claim"));
  // Brings the wait to 1.55 s, just over the limit of 1.5 s.
  H().StepSeconds(0.15);
  ASSERT_TRUE(H().Tap("CurrencyGiftScreen.Claim"));
  EXPECT_FALSE(gift().showing());
  EXPECT_EQ(data().crystals, crystals + 50);
  EXPECT_EQ(data().giftCollectedTime.Date(), H().device.clock.Now().Date());
  gift().Claim();
  EXPECT_EQ(data().crystals, crystals + 50);
}

TEST_F(CurrencyGiftScreenTest, TheSequenceWaitsForItWhilePopupsComeAndGo) {
  ASSERT_TRUE(gift().showing());
  TipPopup::Instance()->Show(QStringLiteral("x"));
  H().StepSeconds(0.3);
  TipPopup::Instance()->HideImmediately();
  EXPECT_TRUE(Popup::isActive) << "the gift still holds it";
  // Long enough for the claim button to appear, and for the calendar to open if the sequence were
  // not waiting.
  H().StepSeconds(2);
  EXPECT_FALSE(DailyRewardsPopup::Instance()->IsOpen()) << "the calendar waits for the gift";
  ASSERT_TRUE(H().Tap("CurrencyGiftScreen.Claim"));
  EXPECT_FALSE(Popup::isActive);
  H().Step(2);
  EXPECT_TRUE(DailyRewardsPopup::Instance()->IsOpen()) << "then comes the calendar";
}

TEST_F(CurrencyGiftScreenTest, OnceADay) {
  H().StepSeconds(1.6);
  ASSERT_TRUE(H().Tap("CurrencyGiftScreen.Claim"));
  H().game().lifecycle().Quit();
  // Each pass counts from the end of the one before, so the second starts about 26 hours after the
  // claim.
  for (const auto& [later, offered] :
       std::vector<std::pair<TimeSpan, bool>>{{TimeSpan::FromHours(2), false}, {TimeSpan::FromDays(1), true}}) {
    const auto stored = H().StoreContents();
    const DateTime now = H().device.clock.UtcNow();
    // The old game must be gone before the next is built, because screens are reached through a
    // single Instance().
    h.reset();
    GameHarness::Options o;
    o.store = stored;
    o.utcNow = now + later;
    o.giftTaken = false;
    h = std::make_unique<GameHarness>(o);
    H().Step(4);
    EXPECT_EQ(gift().showing(), offered) << later.TotalHours() << " h later";
    H().game().lifecycle().Quit();
  }
}

}  // namespace
}  // namespace verdelle
