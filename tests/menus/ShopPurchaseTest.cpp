// Buying in the shop: the catalogue as it stands, the confirmation's second
// count of the crystals, the guided buy, oxygen packs and time-jump labels.
#include "menus/ShopPurchase.h"

#include <gtest/gtest.h>

#include "economy/Earnings.h"
#include "platform/PlatformServices.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using T = InventoryItemType;

// Runs purchases against a new game's save and reads three things afterwards: the crystals left,
// what was handed over and which analytics events went out. A purchase has two stages. Ask only
// compares the balance with a price, while Confirm and ConfirmOxygen count again, charge and
// deliver. The guided buy does it all in one call. Item packs come back as an item pointer, null
// on failure, whereas oxygen goes straight into the island's bubbles.
class ShopPurchaseTest : public NewGameFixture {
 protected:
  // Keeps just the three spending events, in the order they were recorded. Tests can then compare
  // the whole result exactly without other analytics events getting in the way.
  std::vector<MemoryAnalyticsSink::Entry> Spent() {
    std::vector<MemoryAnalyticsSink::Entry> out;
    for (const auto& e : platform.analytics.events)
      if (e.name == "gems_spent" || e.name == "hc_spent" || e.name == "booster_bought") out.push_back(e);
    return out;
  }
  TestPlatformServices platform;
};

// The numbers in a label are not the price. Multiplier(0) costs 40 though its label ends in 50,
// and TimeJump(1) costs 100 against 150. Price and label are therefore checked separately, and
// neither may be derived from the other.
TEST_F(ShopPurchaseTest, TheCatalogue) {
  const struct {
    const ShopCatalogue::ItemPack* pack;
    int32_t crystals;
    T gives;
    const char* label;
  } cases[] = {
      {ShopCatalogue::Multiplier(0), 40, T::Multiplier2_1h, "sun_x2_1h_50"},
      {ShopCatalogue::Multiplier(1), 200, T::Multiplier2_12h, "sun_x2_12h_250"},
      {ShopCatalogue::Multiplier(2), 1800, T::Multiplier4_7d, "sun_x4_7d_1800"},
      {ShopCatalogue::Multiplier(3), 160, T::Multiplier10_1h, "sun_x10_1h_200"},
      {ShopCatalogue::Multiplier(4), 900, T::Multiplier10_12h, "sun_x10_12h_1200"},
      {ShopCatalogue::Multiplier(5), 2000, T::Multiplier50_1h, "sun_x50_1h_2000"},
      {ShopCatalogue::TimeJump(0), 20, T::TimeJump1h, "time_trav_1h_20"},
      {ShopCatalogue::TimeJump(1), 100, T::TimeJump8h, "time_trav_8h_150"},
      {ShopCatalogue::TimeJump(2), 1800, T::TimeJump3d, "time_trav_3d_1800"},
  };
  for (const auto& c : cases) {
    // Stops the test on a missing pack, since the next lines dereference the pointer.
    ASSERT_NE(c.pack, nullptr);
    EXPECT_EQ(c.pack->crystals, c.crystals);
    EXPECT_EQ(c.pack->gives, c.gives);
    EXPECT_STREQ(c.pack->label, c.label);
  }
  const struct {
    int32_t crystals;
    double seconds;
    const char* label;
  } oxygen[] = {{20, 3600, "oxy_bubble_1h_20"},       {150, 28800, "oxy_shoot_8h_150"},
                {430, 86400, "oxy_jar_24h_430"},      {1200, 259200, "oxy_bottle_72h_1200"},
                {2700, 604800, "oxy_tank_168h_2700"}, {5000, 1209600, "oxy_truck_336h_5000"}};
  // Indices run from 0 to 5 in rising price. The duration is in seconds, so the pack labelled 24h
  // must hold 86400.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ShopCatalogue::OxygenAt(i)->crystals, oxygen[i].crystals);
    EXPECT_EQ(ShopCatalogue::OxygenAt(i)->seconds, oxygen[i].seconds);
    EXPECT_STREQ(ShopCatalogue::OxygenAt(i)->label, oxygen[i].label);
  }
  // An index past either end gives null and is not clamped to the nearest pack, so callers have to
  // check before dereferencing.
  EXPECT_EQ(ShopCatalogue::Multiplier(6), nullptr);
  EXPECT_EQ(ShopCatalogue::Multiplier(-1), nullptr);
  EXPECT_EQ(ShopCatalogue::TimeJump(3), nullptr);
  EXPECT_EQ(ShopCatalogue::OxygenAt(6), nullptr);
}

// Pins the boundary: one crystal short is refused and the exact price is enough. Ask takes
// nothing, because the 40 crystals are still there for Confirm to charge.
TEST_F(ShopPurchaseTest, ThirtyNineAndFortyCrystals) {
  const ShopCatalogue::ItemPack& pack = *ShopCatalogue::Multiplier(0);
  data().crystals = 39;
  EXPECT_EQ(ShopPurchase::Ask(data(), pack.crystals), ShopPurchase::Press::NeedCrystals);
  data().crystals = 40;
  EXPECT_EQ(ShopPurchase::Ask(data(), pack.crystals), ShopPurchase::Press::Confirm);
  auto item = ShopPurchase::Confirm(data(), pack);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->type, T::Multiplier2_1h);
  EXPECT_EQ(data().crystals, 0);  // 40 charged, not the 50 of the label
  // Comparing the whole list also shows that an item pack reports neither hc_spent nor
  // booster_bought, unlike an oxygen pack.
  EXPECT_EQ(Spent(), (std::vector<MemoryAnalyticsSink::Entry>{
                         {"gems_spent", EventParameters{{"sink", std::string("sun_x2_1h_50")}}}}));
}

// The pack costs 100, so Ask passes at 100 and Confirm must fail at 60. A failed confirmation is
// all or nothing: null comes back, the 60 crystals stay and no spending event is sent.
TEST_F(ShopPurchaseTest, CrystalsSpentWhileTheConfirmationWasOpenAreCountedAgain) {
  const ShopCatalogue::ItemPack& pack = *ShopCatalogue::TimeJump(1);
  data().crystals = 100;
  ASSERT_EQ(ShopPurchase::Ask(data(), pack.crystals), ShopPurchase::Press::Confirm);
  data().crystals = 60;  // spent elsewhere before "yes"
  EXPECT_EQ(ShopPurchase::Confirm(data(), pack), nullptr);
  EXPECT_EQ(data().crystals, 60);
  EXPECT_TRUE(Spent().empty());
}

// Charges the same 40 crystals as Multiplier(0), so 45 leaves 5. With 39 it returns null and
// leaves the balance alone.
TEST_F(ShopPurchaseTest, TheGuidedBuy) {
  data().crystals = 39;
  EXPECT_EQ(ShopPurchase::BuyGuided(data()), nullptr);
  EXPECT_EQ(data().crystals, 39);
  data().crystals = 45;
  auto item = ShopPurchase::BuyGuided(data());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->type, T::Multiplier2_1h);
  EXPECT_EQ(data().crystals, 5);
  EXPECT_TRUE(Spent().empty());  // the guided buy reports nothing
}

TEST_F(ShopPurchaseTest, OxygenPacksPayTheAwayRateWhateverTheMultiplier) {
  // 100 per second at offline level 1 is an away rate of 10 per second.
  AddPlant(world0(), 0, 100);
  ASSERT_EQ(Earnings::GetWorldsEarningsPerSecond(island()), 10);
  // The x50 run is active during the purchase, yet the credit stays at 10 x 86400 = 864000.
  data().multi_50_expiration = device.clock.UtcNow() + TimeSpan::FromHours(1);
  data().crystals = 430;
  double credited = 0;
  EXPECT_EQ(ShopPurchase::ConfirmOxygen(data(), 2, &credited), ShopPurchase::Oxygen::Bought);
  EXPECT_EQ(credited, 864000);
  EXPECT_EQ(island().bubbles, 864000);
  EXPECT_EQ(data().crystals, 0);
  // Order matters here: the sink comes first, then the booster, then the amount, which is the real
  // price of 430.
  const auto spent = Spent();
  ASSERT_EQ(spent.size(), 3u);
  EXPECT_EQ(spent[0],
            (MemoryAnalyticsSink::Entry{"gems_spent", EventParameters{{"sink", std::string("oxy_jar_24h_430")}}}));
  EXPECT_EQ(spent[1].name, "booster_bought");
  EXPECT_EQ(spent[2], (MemoryAnalyticsSink::Entry{"hc_spent", EventParameters{{"amount", 430}}}));
  // The balance is now 0 and pack 0 costs 20. The credited pointer may be left out, and a refused
  // purchase adds no bubbles.
  EXPECT_EQ(ShopPurchase::ConfirmOxygen(data(), 0), ShopPurchase::Oxygen::NeedCrystals);
  EXPECT_EQ(island().bubbles, 864000);
  // The balance is still 0, so Refused instead of NeedCrystals shows that a bad index takes
  // precedence over a lack of crystals.
  EXPECT_EQ(ShopPurchase::ConfirmOxygen(data(), 6), ShopPurchase::Oxygen::Refused);
  // The time jump's label counts the multiplier: 36000 x (2 x 50).
  EXPECT_EQ(ShopPurchase::TimeJumpLabel(data(), 3600), "<sprite=0> 3.60m");
}

}  // namespace
}  // namespace verdelle
