// The seasonal popups as level-up follow-ups: none in the first minute,
// Valentine before Christmas, the shop-unlock gift before both, one
// acceptance, and a refusal that leaves the plant's row in the list.
#include "events/scene/SeasonalEventPopup.h"

#include "events/TutorialSeams.h"
#include "events/scene/RewardSceneFixture.h"
#include "events/scene/StartupGiftPopup.h"
#include "menus/scene/List.h"
#include "menus/scene/PlantButton.h"
#include "menus/scene/PlantListSection.h"
#include "services/LogEvents.h"

namespace verdelle {
namespace {

using K = SeasonalEvent::Kind;

// A test turns a level-up into whatever popup follows it and reads back which one came. Being
// listed and being owned are kept apart here: InPlantRows looks at the rows of the plant list,
// Records at the seeds the world holds.
class SeasonalEventPopupTest : public RewardSceneTest {
 protected:
  SeasonalEventPopupTest() : RewardSceneTest({.lastClaimDaysAgo = 0}) {
    // The flying bonus is switched off and all three events are switched on, so the order the
    // tests see does not come from an event being disabled.
    config().Flying_Bonus = false;
    config().Valentine_Event = config().Christmas_Event = config().Halloween_Event = true;
  }
  // A level-up collected plainly; answers the event popup open after it, if any.
  SeasonalEventPopup* LevelUpAndCollect() {
    // The bar is filled to its maximum and the top bar refreshed by hand, so the level-up button
    // can be tapped without stepping frames first.
    data().levelValue = data().levelValueMax;
    TopBar::UpdateProgress();
    if (!H().Tap("TopBar.LevelUp")) return nullptr;
    H().StepSeconds(0.6);
    if (!H().Tap("LevelUpPopup.Collect")) return nullptr;
    H().StepSeconds(0.6);
    // nullptr stands both for a tap that failed and for no event popup. An open popup of an
    // earlier kind in this list hides a later one, so tests hide the popup they got before
    // levelling up again. All three instances must exist, since they are used directly.
    for (K k : {K::Valentine, K::Christmas, K::Halloween})
      if (SeasonalEventPopup::Instance(k)->IsOpen()) return SeasonalEventPopup::Instance(k);
    return nullptr;
  }
  // Reads the live row buttons of the plants section, so a plant counts as listed even when the
  // player owns no seed of it.
  static bool InPlantRows(PlantType type) {
    const auto& rows = List::Instance()->plants->rows();
    return std::any_of(rows.begin(), rows.end(), [&](PlantButton* b) { return b->row().info().type == type; });
  }
  static size_t Records(PlantType type) {
    const PlantInfo* own = PlantInfoManager::GetPlantInfo(type, 0);
    // The world's plants are keyed by the index in PlantInfo, not by PlantType. An unknown plant,
    // a missing list and a null list all count as 0 seeds.
    const auto* list = own && world().plants ? world().plants->get(own->index) : nullptr;
    return list && *list ? (*list)->size() : 0;
  }
};

TEST_F(SeasonalEventPopupTest, NoneInTheFirstMinuteThenValentineThenChristmasThenHalloween) {
  // The helper steps 1.2 seconds in all, well inside the minute. The unset appeared mark on the
  // next line shows that the suppressed popup has not been used up.
  EXPECT_EQ(LevelUpAndCollect(), nullptr);
  EXPECT_FALSE(SeasonalEvent::appeared(K::Valentine));
  H().StepSeconds(60);
  SeasonalEventPopup* first = LevelUpAndCollect();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kind, K::Valentine);
  EXPECT_EQ(H().device.store.GetInt("valentine_popup_appeared"), 1);
  EXPECT_EQ(H().device.store.GetInt("valentine_popup_appearedInWorld"), 0);
  EXPECT_TRUE(InPlantRows(PlantType::SweetheartHoya)) << "listed from the moment it shows";
  // Without this Hide the next LevelUpAndCollect would find Valentine still open and return it
  // again.
  first->Hide();
  SeasonalEventPopup* second = LevelUpAndCollect();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->kind, K::Christmas);
  second->Hide();
  SeasonalEventPopup* third = LevelUpAndCollect();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->kind, K::Halloween);
  third->Hide();
  EXPECT_EQ(LevelUpAndCollect(), nullptr) << "each shows once per installation";
}

TEST_F(SeasonalEventPopupTest, AResumeStartsTheMinuteAgain) {
  H().StepSeconds(61);
  H().Minimise();
  H().Restore();
  // 91 seconds have passed since the start but just 30 since the restore, so the minute is counted
  // from the resume.
  H().StepSeconds(30);
  EXPECT_EQ(LevelUpAndCollect(), nullptr);
  // 30 seconds, the helper's 1.2 and these 31 make 62.2 seconds since the restore, which is past
  // the minute.
  H().StepSeconds(31);
  EXPECT_NE(LevelUpAndCollect(), nullptr);
}

TEST_F(SeasonalEventPopupTest, TheShopGiftWinsAtTheShopsLevelInTheTutorial) {
  H().StepSeconds(61);
  SeamBinding onStep = TutorialSeams::isOnStep.Bind([](TutorialStep s) { return s == TutorialStep::ShowShopTab; });
  // One level below the unlock, so that the level-up lands exactly on it.
  data().level = config().Shop_Lvl_Unlock - 1;
  // The helper returns nullptr because it looks for seasonal popups and the one open now is the
  // gift. Valentine stays unmarked and can still come later.
  EXPECT_EQ(LevelUpAndCollect(), nullptr);
  ASSERT_TRUE(StartupGiftPopup::Instance()->IsOpen());
  EXPECT_FALSE(SeasonalEvent::appeared(K::Valentine));
  EXPECT_EQ(H().Label("StartupGiftPopup.Label"),
            QStringLiteral("Awesome! Here is another gift for reaching level %1!").arg(config().Shop_Lvl_Unlock));
  // Read after the level-up has been collected, so the difference of 70 is the gift's alone.
  const int crystals = data().crystals;
  ASSERT_TRUE(H().Tap("StartupGiftPopup.Collect"));
  EXPECT_EQ(data().crystals, crystals + 70);
  EXPECT_FALSE(StartupGiftPopup::Instance()->IsOpen());
  EXPECT_TRUE(H().IsShown("TopBar.Info"));
  EXPECT_EQ(H().Label("TopBar.Info"), QStringLiteral("你可以在商店花费 <color=#E15CA1><sprite=1>水晶</color>"));
  H().StepSeconds(5.1);
  EXPECT_FALSE(H().IsShown("TopBar.Info"));
}

TEST_F(SeasonalEventPopupTest, AcceptingGivesOneSeedAndTheThanksPanel) {
  H().StepSeconds(61);
  SeasonalEventPopup* popup = LevelUpAndCollect();
  ASSERT_NE(popup, nullptr);
  // The event count is taken before the acceptance, and the test asks just that it grows, not
  // which events were sent.
  const size_t rewarded = H().platform.analytics.events.size();
  ASSERT_TRUE(H().Tap("ValentinePopup.Accept"));
  EXPECT_TRUE(popup->IsOpen()) << "the popup stays open with its thanks";
  EXPECT_TRUE(Popup::isActive);
  EXPECT_TRUE(H().IsShown("ValentinePopup.ThanksButton"));
  EXPECT_FALSE(H().IsShown("ValentinePopup.Accept"));
  EXPECT_EQ(Records(PlantType::SweetheartHoya), 1u);
  const auto& seed =
      (*world().plants->get(PlantInfoManager::GetPlantInfo(PlantType::SweetheartHoya, 0)->index))->front();
  EXPECT_EQ(seed->level, 0);
  EXPECT_FALSE(seed->planted);
  EXPECT_GT(H().platform.analytics.events.size(), rewarded);
  // Watch is called directly because the Accept button is hidden by now and could not be tapped a
  // second time.
  popup->Watch();  // a second acceptance cannot happen
  EXPECT_EQ(Records(PlantType::SweetheartHoya), 1u);
  // Popup::isActive stays set through the thanks panel and is cleared by this button, not by the
  // acceptance.
  ASSERT_TRUE(H().Tap("ValentinePopup.ThanksButton"));
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(Popup::isActive);
  EXPECT_TRUE(InPlantRows(PlantType::SweetheartHoya));
}

TEST_F(SeasonalEventPopupTest, ARefusalLeavesTheRowAndGrantsNothing) {
  H().StepSeconds(61);
  SeasonalEventPopup* popup = LevelUpAndCollect();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(H().Tap("ValentinePopup.Close"));
  EXPECT_FALSE(popup->IsOpen());
  // No seed and yet a row: the row came with the showing of the popup, so closing it does not take
  // the row back.
  EXPECT_EQ(Records(PlantType::SweetheartHoya), 0u);
  EXPECT_TRUE(InPlantRows(PlantType::SweetheartHoya));
  // A refused event is used up like an accepted one. The next level-up moves on to Christmas with
  // no further minute to wait.
  SeasonalEventPopup* next = LevelUpAndCollect();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->kind, K::Christmas);
}

}  // namespace
}  // namespace verdelle
