// The shop window: buys with too few and just enough crystals, a cancelled
// confirmation, crystals spent before "yes", the oxygen packs, the free daily
// offers after completed videos, the guided first buy, and closing.
#include "menus/scene/ShopWindow.h"

#include <gtest/gtest.h>

#include "economy/Earnings.h"
#include "events/TutorialSeams.h"
#include "menus/scene/BoostersSceneFixture.h"
#include "menus/scene/ScrollView.h"
#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

// Buys in the shop window by simulated taps and checks crystals, oxygen, popups and stored items
// along the way. A paid purchase goes from the card's button to a confirmation and then to the
// charge, and a multiplier is then offered for use now or later. Balances are read between these
// stages to pin down where the charge falls. Free offers are paid for with completed videos
// instead. The cards lie in a scrolled view, so Buy brings a card into sight before tapping it,
// and short waits let popups and layout settle.
class ShopWindowTest : public BoostersSceneTest {
 protected:
  ShopWindowTest() {
    data().level = 5;
    list().CheckButtonsAvailable();  // as a level-up does
    H().Step();
  }
  static ShopWindow& shop() { return *ShopWindow::Instance(); }
  void OpenShop() {
    ASSERT_TRUE(H().Tap("List.Shop.Button"));
    H().StepSeconds(0.2);  // the content takes its height
    ASSERT_TRUE(shop().isOpen());
  }
  void ScrollTo(const QString& name) {
    const QGraphicsObject* o = H().Find(name);
    ASSERT_NE(o, nullptr) << name.toStdString();
    // Measured within the content, so the result does not depend on the current scroll position. A
    // card at 800 asks for an offset of 500, which leaves it 300 below the top of the view.
    const QPointF at = o->mapToItem(shop().content, QPointF());
    shop().scrollRect->SetOffset(at.y() - 300);
    H().Step();
  }
  // Tells only whether the button took the tap. A purchase refused for lack of crystals still
  // returns true.
  bool Buy(const QString& card) {
    ScrollTo(card);
    return H().Tap(card + ".Buy");
  }
  static bool Asking() { return ConfirmationPopup::Instance()->IsOpen(); }
  static bool Offering() { return NowLaterPopup::Instance()->IsOpen(); }
};

TEST_F(ShopWindowTest, ThirtyNineAndFortyCrystals) {
  // With videos available, the free multiplier would stand in place of the Multiplier0 card bought
  // here.
  SetAds(AdReadiness::Mode::Never);  // the free offers stand aside
  OpenShop();
  data().crystals = 39;
  ASSERT_TRUE(Buy("Shop.Multiplier0"));
  H().StepSeconds(0.5);
  EXPECT_EQ(Tip(), "水晶不足");
  EXPECT_FALSE(Asking());
  // Hidden so that the old tip does not linger over the second attempt.
  TipPopup::Instance()->HideImmediately();
  data().crystals = 40;
  ASSERT_TRUE(Buy("Shop.Multiplier0"));
  H().StepSeconds(0.5);
  ASSERT_TRUE(Asking());
  EXPECT_EQ(data().crystals, 40) << "nothing before yes";
  ASSERT_TRUE(H().Tap("ConfirmationPopup.Yes"));
  H().StepSeconds(0.5);
  EXPECT_EQ(data().crystals, 0);
  ASSERT_TRUE(Offering());
  EXPECT_EQ(NowLaterPopup::Instance()->item()->type, InventoryItemType::Multiplier2_1h);
  // Kept for later, it shows in the strip.
  ASSERT_TRUE(H().Tap("NowLaterPopup.UseLater"));
  H().Step();
  ASSERT_EQ(data().inventoryItems->size(), 1u);
  EXPECT_EQ(data().inventoryItems->back()->type, InventoryItemType::Multiplier2_1h);
}

TEST_F(ShopWindowTest, ACancelledConfirmationOrCrystalsGoneBeforeYesCostNothing) {
  SetAds(AdReadiness::Mode::Never);
  OpenShop();
  data().crystals = 150;
  ASSERT_TRUE(Buy("Shop.TimeJump1"));
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("ConfirmationPopup.No"));
  H().StepSeconds(0.5);
  EXPECT_EQ(data().crystals, 150);
  EXPECT_FALSE(Offering());
  // The list of stored items may not exist before the first one is kept, so null counts as empty.
  EXPECT_TRUE(!data().inventoryItems || data().inventoryItems->empty());
  ASSERT_TRUE(Buy("Shop.TimeJump1"));
  H().StepSeconds(0.5);
  // The balance was sufficient when the card was tapped, so this refusal shows that it is checked
  // again at "yes".
  data().crystals = 99;  // spent elsewhere while it asked
  ASSERT_TRUE(H().Tap("ConfirmationPopup.Yes"));
  H().StepSeconds(0.5);
  EXPECT_EQ(data().crystals, 99);
  EXPECT_FALSE(Offering());
  EXPECT_EQ(Tip(), "水晶不足");
  // The spent callback does nothing a second time.
  data().crystals = 500;
  ConfirmationPopup::Instance()->Yes();
  EXPECT_EQ(data().crystals, 500);
}

TEST_F(ShopWindowTest, TheDayPackIsTheAwayRateWhateverTheMultiplier) {
  // 100 per second in the world at offline level 1: an away rate of 10.
  auto p = std::make_shared<PlantData>();
  p->index = 0;
  p->value = 100;
  world().AddPlantData(p);
  ASSERT_EQ(Earnings::GetWorldsEarningsPerSecond(island()), 10);
  data().multi_50_expiration = H().device.clock.UtcNow() + TimeSpan::FromHours(1);
  OpenShop();
  // The one-hour jump's label counts the multiplier: 36000 x 100.
  EXPECT_EQ(H().Label("Shop.TimeJump1.Caption").isEmpty(), false);
  EXPECT_EQ(shop().timeJumpLabels[0]->text(), "<sprite=0> 3.60m");
  // One crystal short of the pack's price of 430.
  data().crystals = 429;
  ASSERT_TRUE(Buy("Shop.Oxygen2"));
  H().StepSeconds(0.5);
  EXPECT_EQ(Tip(), "水晶不足");
  TipPopup::Instance()->HideImmediately();
  data().crystals = 430;
  H().Step();
  ASSERT_TRUE(Buy("Shop.Oxygen2"));
  H().StepSeconds(0.5);
  // Read after the popup has settled and just before "yes", so that earnings made during the waits
  // stay out of the difference.
  const double before = island().bubbles;
  ASSERT_TRUE(H().Tap("ConfirmationPopup.Yes"));
  // 10 per second x 86400 seconds. The running multiplier, which the time jump's label does count,
  // adds nothing here.
  EXPECT_EQ(island().bubbles - before, 864000);
  EXPECT_EQ(data().crystals, 0);
}

TEST_F(ShopWindowTest, TheFreeMultiplierTakesTwoVideos) {
  OpenShop();
  ScrollTo("Shop.FreeMultiplier");
  ASSERT_TRUE(H().IsShown("Shop.FreeMultiplier"));
  EXPECT_FALSE(H().IsShown("Shop.Multiplier0"));
  EXPECT_EQ(shop().freeMultipilerLabel->text(), "免费领取\n0/2");
  ASSERT_TRUE(H().Tap("Shop.FreeMultiplier.Buy"));
  WatchVideo();
  EXPECT_EQ(shop().freeMultipilerLabel->text(), "免费领取\n1/2");
  EXPECT_FALSE(Offering());
  ASSERT_TRUE(H().Tap("Shop.FreeMultiplier.Buy"));
  CloseVideoEarly();
  EXPECT_EQ(shop().freeMultipilerLabel->text(), "免费领取\n1/2") << "a video closed early counts nothing";
  ASSERT_TRUE(H().Tap("Shop.FreeMultiplier.Buy"));
  WatchVideo();
  H().StepSeconds(0.5);
  ASSERT_TRUE(Offering());
  EXPECT_EQ(NowLaterPopup::Instance()->item()->type, InventoryItemType::Multiplier2_1h);
  // Used now: the shop closes and the factor runs.
  ASSERT_TRUE(H().Tap("NowLaterPopup.UseNow"));
  H().Step();
  EXPECT_FALSE(shop().isOpen());
  EXPECT_EQ(Earnings::GetMultiplier(data()), 4);
}

TEST_F(ShopWindowTest, FiveFreeCrystalsThenNoneUntilTheNextLocalDay) {
  // Fixes the local day, which would otherwise turn at an hour set by the machine's own zone.
  ScopedTimeZone tz("Asia/Shanghai");
  OpenShop();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(H().IsShown("Shop.FreeCrystal")) << i;
    ASSERT_TRUE(H().Tap("Shop.FreeCrystal.Buy"));
    WatchVideo();
  }
  // Five videos at 10 crystals each.
  EXPECT_EQ(data().crystals, 50);
  EXPECT_FALSE(H().IsShown("Shop.FreeCrystal"));
  H().StepSeconds(0.2);
  // The content is 220 shorter without the free crystals, and the height returns to 900 with them.
  EXPECT_DOUBLE_EQ(shop().contentHeight(), 680);
  // Noon UTC is 20:00 in Shanghai: the local day turns at 16:00 UTC.
  H().device.clock.Advance(TimeSpan::FromHours(3.9));
  shop().Close();
  OpenShop();
  EXPECT_FALSE(H().IsShown("Shop.FreeCrystal"));
  H().device.clock.Advance(TimeSpan::FromHours(0.2));
  shop().Close();
  OpenShop();
  H().StepSeconds(0.2);
  EXPECT_TRUE(H().IsShown("Shop.FreeCrystal"));
  EXPECT_DOUBLE_EQ(shop().contentHeight(), 900);
}

TEST_F(ShopWindowTest, TheGuidedFirstBuy) {
  // Declared before the bindings and so destroyed after them, because the second callback writes
  // to it by reference.
  std::vector<TutorialStep> activated;
  SeamBinding step = TutorialSeams::isOnStep.Bind([](TutorialStep s) { return s == TutorialStep::ClickedOnShopTab; });
  SeamBinding activate = TutorialSeams::activate.Bind([&](TutorialStep s) { activated.push_back(s); });
  OpenShop();
  EXPECT_FALSE(H().IsShown("Shop.FreeMultiplier")) << "no free multiplier on this step";
  data().crystals = 45;
  ASSERT_TRUE(Buy("Shop.Multiplier0"));
  H().StepSeconds(0.5);
  EXPECT_FALSE(Asking());
  // 45 - 40 = 5: on this step the card charges at once, without the confirmation.
  EXPECT_EQ(data().crystals, 5);
  ASSERT_TRUE(Offering());
  // Other steps may be activated as well, so the test looks for this one anywhere in the list.
  EXPECT_NE(std::find(activated.begin(), activated.end(), TutorialStep::ClickedOnShopButton), activated.end());
}

TEST_F(ShopWindowTest, ClosedByItsButtonOrTheBackKey) {
  OpenShop();
  ASSERT_TRUE(H().Tap("ShopWindow.Close"));
  EXPECT_FALSE(shop().isOpen());
  OpenShop();
  H().StepSeconds(0.3);
  H().PressBack();
  H().Step();
  H().ReleaseBack();
  H().Step();
  EXPECT_FALSE(shop().isOpen());
  // The crystal bar opens it with the tip, crystals or not.
  data().crystals = 5000;
  ASSERT_TRUE(H().Tap("CrystalsBar"));
  H().StepSeconds(0.5);
  EXPECT_TRUE(shop().isOpen());
  EXPECT_EQ(Tip(), "水晶不足");
}

}  // namespace
}  // namespace verdelle
