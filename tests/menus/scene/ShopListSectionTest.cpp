// The shop as a panel section (when it is not a window): its two tabs, a
// pack too dear switching to the crystals tab, a pack bought, and the free
// crystals in the crystals view.
#include "menus/scene/ShopListSection.h"

#include <gtest/gtest.h>

#include "menus/scene/BoostersSceneFixture.h"

namespace verdelle {
namespace {

class ShopListSectionTest : public BoostersSceneTest {
 protected:
  ShopListSectionTest() {
    data().level = 5;
    config().Shop_Type = 1;
    list().CheckButtonsAvailable();
    H().Step();
  }
  static ShopListSection& shop() { return *static_cast<ShopListSection*>(list().shop); }
};

TEST_F(ShopListSectionTest, TabsPacksAndTheFreeCrystals) {
  ASSERT_TRUE(H().Tap("List.Shop.Button"));
  H().StepSeconds(0.9);
  ASSERT_TRUE(shop().isActive);
  EXPECT_FALSE(ShopWindow::Instance()->isOpen());
  EXPECT_TRUE(H().IsShown("Shop.OxygenView"));
  EXPECT_FALSE(H().IsShown("Shop.CrystalsView"));
  data().crystals = 19;
  ASSERT_TRUE(H().Tap("Shop.Panel.Oxygen0.Buy"));
  H().Step();
  EXPECT_FALSE(ConfirmationPopup::Instance()->IsOpen());
  EXPECT_TRUE(H().IsShown("Shop.CrystalsView")) << "too few crystals: the crystals tab";
  EXPECT_TRUE(H().IsShown("Shop.Panel.FreeCrystal"));
  ASSERT_TRUE(H().Tap("Shop.Panel.FreeCrystal.Buy"));
  WatchVideo();
  EXPECT_EQ(data().crystals, 29);
  ASSERT_TRUE(H().Tap("Shop.OxygenTab"));
  H().Step();
  ASSERT_TRUE(H().Tap("Shop.Panel.Oxygen0.Buy"));
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("ConfirmationPopup.Yes"));
  EXPECT_EQ(data().crystals, 9);
}

}  // namespace
}  // namespace verdelle
