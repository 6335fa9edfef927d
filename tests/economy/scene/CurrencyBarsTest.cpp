// The oxygen and crystal bars on screen: the label that follows the balance,
// the count-up of a reward, floating amounts and the shop shortcuts.
#include "core/StringExtension.h"
#include "economy/Bubbles.h"
#include "economy/scene/BubbleBar.h"
#include "economy/scene/CrystalsBar.h"
#include "economy/scene/Plus.h"
#include "events/scene/TipPopup.h"
#include "garden/scene/GardenSceneFixture.h"
#include "menus/PanelSeams.h"
#include "menus/scene/List.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"

namespace verdelle {
namespace {

// The tests change the balance in the data and read the result from the labels, stepping frames in
// between. The animations take their amount separately from the balance, which must already
// include it.
class CurrencyBarsTest : public GardenSceneTest {
 protected:
  QString Oxygen() { return H().Label("BubbleBar.Label"); }
};

TEST_F(CurrencyBarsTest, TheOxygenLabelFollowsTheBalanceEveryFrame) {
  // Only the balance changes here. No call refreshes the label, so the single frame after it has
  // to.
  Bubbles::Update(BubbleType::Green, 123456);
  H().Step();
  EXPECT_EQ(Oxygen().toStdString(), StringExtension::ToCurrency(123456));
}

TEST_F(CurrencyBarsTest, ARewardCountsUpFromWhatTheBalanceWas) {
  island().bubbles = 12345;
  H().Step();
  Bubbles::Update(BubbleType::Green, 5000);
  ASSERT_EQ(island().bubbles, 17345);
  // The reward is already in the balance, so the count starts at 17345 - 5000 = 12345 and ends on
  // the balance itself.
  BubbleBar::AddAnimate(5000);
  EXPECT_EQ(Oxygen(), "12.34k");
  EXPECT_TRUE(BubbleBar::Instance()->animating());
  H().Step(3);
  EXPECT_EQ(Oxygen(), "12.34k");  // held while the label grows
  H().StepSeconds(1.2);
  EXPECT_FALSE(BubbleBar::Instance()->animating());
  EXPECT_EQ(Oxygen(), "17.34k");
}

// The 2000 stands for a balance that already holds the reward of 1000. While the popup is open the
// label stays at 2000; once it has closed, the label drops to 2000 - 1000 and counts up again.
TEST_F(CurrencyBarsTest, ACountUpWaitsForThePopupToClose) {
  island().bubbles = 2000;
  TipPopup::NeedOxygen();
  H().Step();
  BubbleBar::AddAnimate(1000);
  H().StepSeconds(1.0);
  EXPECT_EQ(Oxygen(), "2000");  // the label keeps the balance meanwhile
  // A waiting count-up already reports itself as animating.
  EXPECT_TRUE(BubbleBar::Instance()->animating());
  TipPopup::Instance()->HideImmediately();
  H().Step(2);
  EXPECT_EQ(Oxygen(), "1000");
  H().StepSeconds(1.2);
  EXPECT_EQ(Oxygen(), "2000");
}

TEST_F(CurrencyBarsTest, CrystalsAndFloatingAmounts) {
  data().crystals = 95;
  CrystalsBar::UpdateLabel();
  EXPECT_EQ(H().Label("CrystalsBar.Label"), "95");
  CrystalsBar::AddAnimate(20);
  // As with oxygen, the count starts below the balance: 95 - 20 = 75.
  EXPECT_EQ(H().Label("CrystalsBar.Label"), "75");
  H().StepSeconds(1.2);
  EXPECT_EQ(H().Label("CrystalsBar.Label"), "95");
  // Earlier steps may have created some already, so only the difference is checked.
  const size_t before = PlusPool::Interface()->created();
  BubbleBar::AddImmediately(250);
  EXPECT_EQ(PlusPool::Interface()->created(), before + 1);
}

TEST_F(CurrencyBarsTest, TheOxygenPlusLeadsToTheShopFromItsLevelOnly) {
  int shops = 0;
  // The panel is the seam's provider; a fake takes its place.
  delete List::Instance();
  // Declared after the counter that its lambda captures by reference, so the binding is destroyed
  // first.
  SeamBinding shop = PanelSeams::showShopOxygen.Bind([&] { ++shops; });
  data().level = config().Shop_Lvl_Unlock - 1;
  // Called directly, without the button, to show that the level is checked in ShowShop itself and
  // not only by hiding the "+".
  BubbleBar::Instance()->ShowShop();
  EXPECT_EQ(shops, 0);
  data().level = config().Shop_Lvl_Unlock;
  // The bars do not pick up a level written straight into the data; this call shows or hides them
  // for it.
  TopBar::Instance()->SwitchTopBars();
  EXPECT_TRUE(H().IsShown("BubbleBar.Plus"));
  EXPECT_TRUE(H().IsShown("CrystalsBar"));
  ASSERT_TRUE(H().Tap("BubbleBar.Plus"));
  EXPECT_EQ(shops, 1);
}

TEST_F(CurrencyBarsTest, BelowTheShopLevelThereIsNoCrystalBar) {
  data().level = 1;
  TopBar::Instance()->SwitchTopBars();
  EXPECT_FALSE(H().IsShown("CrystalsBar"));
  EXPECT_FALSE(H().IsShown("BubbleBar.Plus"));
  EXPECT_TRUE(H().IsShown("BubbleBar"));
}

// Every length ToCurrency produces fits between the icon and the "+" (or the
// pill's end without the shop), and short amounts keep the full size.
TEST_F(CurrencyBarsTest, EveryAmountFitsInItsBar) {
  // The values cover zero, a negative amount, both sides of a change of suffix and sizes up to
  // 1e300.
  const double amounts[] = {0, 9999, 12345, 113560, 999999.99, 123456789, 1.5e20, 9.99e56, 1e57, 1e300, -9999};
  for (bool shop : {true, false}) {
    data().level = shop ? config().Shop_Lvl_Unlock : 1;
    TopBar::Instance()->SwitchTopBars();
    BubbleBar* bar = BubbleBar::Instance();
    const QRectF pill = bar->sceneBoundingRect();
    const double right = shop ? bar->plusButton->sceneBoundingRect().left() : pill.right();
    // The left limit is the middle of the icon, so the label may reach over its right half but no
    // further.
    const double left = bar->icon->sceneBoundingRect().center().x();
    for (double amount : amounts) {
      island().bubbles = amount;
      H().Step();
      const QString text = Oxygen();
      SCOPED_TRACE(text.toStdString() + (shop ? " with the shop" : " alone"));
      // The text is checked first, since the measurements below mean nothing if the label still
      // shows another amount.
      ASSERT_EQ(text.toStdString(), StringExtension::ToCurrency(amount));
      const QRectF label = bar->label->sceneBoundingRect();
      EXPECT_LE(label.right(), right);
      EXPECT_GE(label.left(), left);
      // A long amount may be shrunk to fit, but not below 35 % of the pill's height.
      EXPECT_GE(label.height(), pill.height() * 0.35);
      if (text.size() <= 4) {
        EXPECT_EQ(bar->label->fontSize(), 46);
      }
    }
  }
}

}  // namespace
}  // namespace verdelle
