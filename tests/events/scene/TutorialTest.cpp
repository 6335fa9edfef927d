// The guided first steps on the whole game offscreen: the hints of a new game,
// taps outside the hole, the back key and popups while a hint shows, the
// first plant guided to its end, restarts, the level-up and booster hints.
#include "events/scene/Tutorial.h"

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/OpenScreens.h"
#include "core/Main.h"
#include "economy/Boosters.h"
#include "economy/scene/TopBar.h"
#include "events/TutorialSeams.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/CurrencyGiftScreen.h"
#include "events/scene/ExitPopup.h"
#include "events/scene/GuideOverlay.h"
#include "events/scene/GuideScreen.h"
#include "events/scene/GuideTip.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/Plant.h"
#include "menus/PanelSeams.h"
#include "menus/scene/List.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/ListSection.h"
#include "menus/scene/StyleListSection.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Options for a game with the tutorial on. With no arguments it is a new game. A saved store and a
// time let a second harness go on where the first one stopped.
GameHarness::Options Guided(std::map<std::string, KeyValueStore::Value> store = {}, std::optional<DateTime> now = {}) {
  GameHarness::Options o;
  o.tutorial = true;
  o.store = std::move(store);
  o.utcNow = now;
  return o;
}

// Read through Main::data on each call, so after a restart within a test it gives the new game's
// data.
GameData& data() { return *Main::data; }
GuideScreen& guide() { return *GuideScreen::Instance(); }
// None means that no hint is up, or that there is no guide screen at all, so it can be asked at
// any point of a test.
TutorialStep shown() { return GuideScreen::Instance() ? guide().currStep() : TutorialStep::None; }
// The hole is in scene coordinates, which is why the tests compare it with sceneBoundingRect.
QRectF hole() { return guide().overlay()->hole(); }

// The scene's first frames and the tenth of a second before the first hint.
void StartUp(GameHarness& h) {
  h.Step(3);
  // 0.2 seconds is twice the delay of the first hint, so the hint is up when this returns, if
  // there is one to show.
  h.StepSeconds(0.2);
}

// The name of the free place the place hint stands on.
QString GuidedPlaceName() {
  // The place is null when the guide has none to offer. The name is then empty, and the caller
  // checks for that before tapping.
  FloorPlace* p = FloorBase::Instance()->GetPlaceHolderForGuide();
  return p ? p->objectName() : QString();
}

// A new game through the first plant: tab, buy, place, tap.
void GuideThroughTheFirstPlant(GameHarness& h) {
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  ASSERT_TRUE(h.Tap("List.Plants.Button"));
  EXPECT_TRUE(GuideScreen::haveMask());  // while the panel slides in
  // The next hint waits for the panel to finish its slide, so it is looked for after a full second
  // and not right after the tap.
  h.StepSeconds(1.0);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantButton);
  ASSERT_TRUE(h.Tap("PlantList.Row0.Buy"));
  h.StepSeconds(0.6);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlacePlant);
  // The name is kept before the tap, because the place stops being the guide's free one once the
  // plant stands on it.
  const QString place = GuidedPlaceName();
  ASSERT_FALSE(place.isEmpty());
  // Overlap is enough here: the hole need not cover the whole place, but a tap on it must get
  // through.
  EXPECT_TRUE(hole().intersects(h.Find(place)->sceneBoundingRect()));
  ASSERT_TRUE(h.Tap(place));
  h.Step();
  // The guided plant grows at once.
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantTap);
  // The bought plant is the first record in the list of plant index 0, the kind in the first row
  // of the panel.
  auto record = (*(*data().currentWorld->plants->get(0)))[0];
  ASSERT_TRUE(record->planted);
  EXPECT_EQ(record->level, 1);
  // The record holds the plant through a base type, and the cast gives the scene object whose name
  // the tap needs.
  auto* plant = dynamic_cast<Plant*>(record->plant);
  ASSERT_NE(plant, nullptr);
  h.StepSeconds(1.2);  // the landing and the growth
  ASSERT_TRUE(h.Tap(plant->objectName()));
  h.Step();
  // The tap on the grown plant ends the chain. Later hints come from other triggers.
  EXPECT_EQ(shown(), TutorialStep::None);
}

TEST(TutorialTest, ANewGameShowsThePlantTabHintATenthOfASecondAfterTheStart) {
  GameHarness h(Guided());
  // Three frames are shorter than the tenth of a second, so neither the screen nor the saved step
  // may have moved yet.
  h.Step(3);
  EXPECT_EQ(shown(), TutorialStep::None);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::None);
  h.StepSeconds(0.2);
  EXPECT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::ClickOnPlantTab);
  // The flag is set when the first hint shows, not when the plant has been guided to its end. The
  // restart test below depends on that.
  EXPECT_TRUE(data().tutorialPlantsDone);
  EXPECT_TRUE(data().tutorialArchiveDone);
  EXPECT_TRUE(h.IsShown("GuideOverlay"));
  EXPECT_TRUE(h.IsShown("GuidePlantTab"));
  // One hole, on the tab, and smaller than the screen.
  const QRectF tab = h.Find("List.Plants.Button")->sceneBoundingRect();
  EXPECT_TRUE(hole().contains(tab.center()));
  // The hole must cover less than a tenth of the screen's area, so an overlay that is open
  // everywhere does not pass.
  EXPECT_LT(hole().width() * hole().height(), Canvas::kWidth * Canvas::kHeight / 10);
  EXPECT_TRUE(TutorialSeams::isGuiding());
}

TEST(TutorialTest, WhileAHintShowsTapsOutsideItsHoleTheBackKeyAndPopupsReachNothing) {
  GameHarness h(Guided());
  StartUp(h);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  // Tap answers true even though nothing reacts: it tells that the tap was made, not that the
  // button received it. The proof is in the state checked below.
  ASSERT_TRUE(h.Tap("List.Boosters.Button"));
  ASSERT_TRUE(h.Tap("TopBar.Settings"));
  h.StepSeconds(0.5);
  EXPECT_FALSE(List::Instance()->isActive);
  EXPECT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  h.PressBack();
  h.ReleaseBack();
  h.StepSeconds(0.5);
  // Both outcomes are fine: no exit popup was ever made, or there is one and it is closed.
  EXPECT_FALSE(ExitPopup::Instance() && ExitPopup::Instance()->IsOpen());
  // Asked directly from code, because the rule holds for popups the game opens itself and not just
  // for those behind a tap.
  ConfirmationPopup::Instance()->AskQuestion(QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("是"),
                                             QStringLiteral("否"), nullptr, nullptr);
  h.StepSeconds(0.5);
  EXPECT_FALSE(ConfirmationPopup::Instance()->IsOpen());
  EXPECT_EQ(shown(), TutorialStep::ClickOnPlantTab);
}

TEST(TutorialTest, TheFirstPlantIsGuidedFromTheTabToTheTap) {
  GameHarness h(Guided());
  StartUp(h);
  GuideThroughTheFirstPlant(h);
  // The saved step stays on the last hint of the chain and does not go back to None. The upgrade
  // hints keep their own step, which now waits for an affordable plant.
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::ClickOnPlantTap);
  EXPECT_EQ(data().tutorialPlantsUpgradeStep, TutorialStep::WaitForPlantUpdate);
  EXPECT_TRUE(data().tutorialPlantsDone);
  EXPECT_FALSE(TutorialSeams::isGuiding());
  EXPECT_FALSE(h.IsShown("GuideOverlay"));
}

TEST(TutorialTest, ARestartInTheMiddleShowsNoFurtherHintsWithTheFlagSaved) {
  std::map<std::string, KeyValueStore::Value> store;
  DateTime now;
  {
    GameHarness h(Guided());
    StartUp(h);
    ASSERT_TRUE(h.Tap("List.Plants.Button"));
    h.StepSeconds(1.0);
    // The quit falls in the middle of the chain, with the tab already tapped and the buy button
    // waiting for its tap.
    ASSERT_EQ(shown(), TutorialStep::ClickOnPlantButton);
    h.game().lifecycle().Quit();
    store = h.StoreContents();
    // The second run starts at the moment the first one ended, so no time away plays a part.
    now = h.device.clock.UtcNow();
  }
  GameHarness h(Guided(store, now));
  StartUp(h);
  // The flag was saved with the first hint, so the chain is not taken up again although its step
  // is unfinished.
  EXPECT_TRUE(data().tutorialPlantsDone);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::ClickOnPlantButton);
  EXPECT_EQ(shown(), TutorialStep::None);
  ASSERT_TRUE(h.Tap("List.Plants.Button"));
  h.StepSeconds(1.0);
  EXPECT_EQ(shown(), TutorialStep::None);
  // The player can still buy without guidance, and the saved step stays where the quit left it.
  ASSERT_TRUE(h.Tap("PlantList.Row0.Buy"));
  h.StepSeconds(0.6);
  EXPECT_EQ(shown(), TutorialStep::None);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::ClickOnPlantButton);
}

TEST(TutorialTest, ASecondLaunchWithTheStepStillNoneShowsNoHint) {
  std::map<std::string, KeyValueStore::Value> store;
  DateTime now;
  {
    GameHarness h(Guided());
    // One frame only, so the quit comes before the tenth of a second is over and the step is saved
    // as None.
    h.Step(1);
    h.game().lifecycle().Quit();
    store = h.StoreContents();
    now = h.device.clock.UtcNow();
  }
  GameHarness h(Guided(store, now + TimeSpan::FromHours(1)));
  StartUp(h);
  // Well past the delay of the first hint, so a hint that was merely late would be seen.
  h.StepSeconds(1.0);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::None);
  EXPECT_EQ(shown(), TutorialStep::None);
}

TEST(TutorialTest, TutorialShowedTrueShowsNothingAndAnswersNoStep) {
  GameHarness::Options o = Guided();
  o.prepare = [](GameData& d) { d.tutorialShowed = true; };
  GameHarness h(o);
  StartUp(h);
  // With tutorialShowed set there is no Tutorial object in the scene, and the seams have to answer
  // without one.
  EXPECT_EQ(Tutorial::Instance(), nullptr);
  EXPECT_FALSE(TutorialSeams::isGuiding());
  // The loop starts at 0, so even None must not be reported as the current step.
  for (int s = 0; s <= 37; ++s) EXPECT_FALSE(TutorialSeams::isOnStep(static_cast<TutorialStep>(s))) << s;
}

TEST(TutorialTest, APanelClosedDuringItsSlideLeavesNoBlocker) {
  GameHarness h(Guided());
  StartUp(h);
  ASSERT_TRUE(h.Tap("List.Plants.Button"));
  // A tenth of a second leaves the panel on its way up, with the mask blocking taps.
  h.StepSeconds(0.1);
  ASSERT_TRUE(GuideScreen::haveMask());
  PanelSeams::hide();
  // Checked without stepping a frame: the mask has to fall with the hide itself, or taps would
  // stay blocked.
  EXPECT_FALSE(GuideScreen::haveMask());
  // Long enough for the interrupted slide to have ended, so a hint raised by its end would show up
  // here.
  h.StepSeconds(1.5);
  EXPECT_FALSE(TutorialSeams::isGuiding());
  EXPECT_FALSE(List::Instance()->isActive);
}

TEST(TutorialTest, AnAffordablePlantAfterTheFirstTapGuidesToTheUpgradeButton) {
  GameHarness h(Guided());
  StartUp(h);
  GuideThroughTheFirstPlant(h);
  // The tap on the first plant starts this wait, which watches for something the player can
  // afford.
  ASSERT_TRUE(Tutorial::Instance()->steps().upgradeWaitRunning());
  // Nothing affordable yet: the wait waits.
  h.StepSeconds(0.5);
  EXPECT_EQ(shown(), TutorialStep::None);
  // A million bubbles make the upgrade affordable, and the running wait has to notice that by
  // itself within the next second.
  data().currentIsland->bubbles = 1e6;
  h.StepSeconds(1.0);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantTab2);
  // Written as it always was: the wait sets the plants step.
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::WaitForPlantUpdate);
  EXPECT_EQ(data().tutorialPlantsUpgradeStep, TutorialStep::ClickOnPlantTab2);
  // The wait has done its work once the hint is up and must not fire a second time.
  EXPECT_FALSE(Tutorial::Instance()->steps().upgradeWaitRunning());
  ASSERT_TRUE(h.Tap("List.Plants.Button"));
  h.StepSeconds(1.0);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantButton2);
  EXPECT_EQ(data().tutorialPlantsUpgradeStep, TutorialStep::ClickOnPlantButton2);
  EXPECT_TRUE(data().tutorialPlantsUpgradeDone);
  // The plant-upgrade step is not one IsOnStep reads.
  EXPECT_FALSE(TutorialSeams::isOnStep(TutorialStep::ClickOnPlantButton2));
  // The upgrade sits on the same button as the first purchase, in row 0.
  EXPECT_TRUE(hole().intersects(h.Find("PlantList.Row0.Buy")->sceneBoundingRect()));
  ASSERT_TRUE(h.Tap("PlantList.Row0.Buy"));
  h.Step();
  EXPECT_EQ(shown(), TutorialStep::None);
}

TEST(TutorialTest, TheLevelUpHintShowsOnlyFromLevelOne) {
  struct Case {
    int32_t level;
    bool hint;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{5, false}}) {
    GameHarness::Options o = Guided();
    // The lambda captures the case by reference, which holds because the game is built and started
    // within the same round of the loop.
    o.prepare = [&](GameData& d) {
      d.level = c.level;
      d.tutorialPlantsDone = true;  // no first-plant hint in the way
    };
    GameHarness h(o);
    StartUp(h);
    ASSERT_EQ(shown(), TutorialStep::None) << c.level;
    // A full bar is enough: the half second lets the running game notice it and show the button.
    data().levelValue = data().levelValueMax;
    h.StepSeconds(0.5);
    ASSERT_TRUE(h.IsShown("TopBar.LevelUp")) << c.level;
    // Comparing the outcome with c.hint checks both ways at once. At levels 2 and 5 the button
    // appears, but there is no hint and neither the flag nor the step is touched.
    EXPECT_EQ(shown() == TutorialStep::ClickOnLevelUp, c.hint) << c.level;
    EXPECT_EQ(data().tutorialLevelUpDone, c.hint) << c.level;
    EXPECT_EQ(data().tutorialLevelUpStep == TutorialStep::ClickOnLevelUp, c.hint) << c.level;
    if (c.hint) {
      EXPECT_TRUE(hole().intersects(h.Find("TopBar.LevelUp")->sceneBoundingRect()));
      ASSERT_TRUE(h.Tap("TopBar.LevelUp"));
      h.Step();
      EXPECT_EQ(shown(), TutorialStep::None);
      // The tap through the hole reaches the real button, so the level goes from 1 to 2.
      EXPECT_EQ(data().level, 2);
    }
  }
}

TEST(TutorialTest, TheBoosterLevelGuidesToTheTabAndThenToTheFertilizer) {
  GameHarness::Options o = Guided();
  o.prepare = [](GameData& d) {
    d.level = 3;
    d.tutorialPlantsDone = true;
  };
  GameHarness h(o);
  StartUp(h);
  // The configured level is set to 3 here so that the two calls below fall on either side of the
  // comparison: 2 starts nothing and 3 starts the hint.
  ZarnJsonData::data.Defaults.Boosters_Lvl_Unlock = 3;
  // Another level than the configured one starts nothing.
  TutorialSeams::activateAtLevel(2);
  h.Step();
  EXPECT_EQ(shown(), TutorialStep::None);
  TutorialSeams::activateAtLevel(3);
  h.Step();
  ASSERT_EQ(shown(), TutorialStep::ClickedOnBoosterTab);
  EXPECT_TRUE(TutorialSeams::isOnStep(TutorialStep::ClickedOnBoosterTab));
  EXPECT_TRUE(data().tutorialBoostersDone);
  ASSERT_TRUE(h.Tap("List.Boosters.Button"));
  h.StepSeconds(1.0);
  // The second hint of the chain comes when the boosters panel is up, with its hole on the
  // fertilizer.
  ASSERT_EQ(shown(), TutorialStep::ClickedOnBoosterButton);
  EXPECT_EQ(data().tutorialBoostersStep, TutorialStep::ClickedOnBoosterButton);
  EXPECT_TRUE(hole().intersects(h.Find("Boosters.Activator.Fertilizer.Button")->sceneBoundingRect()));
  ASSERT_TRUE(h.Tap("Boosters.Activator.Fertilizer.Button"));
  h.Step();
  EXPECT_EQ(shown(), TutorialStep::None);
  // The guided tap does the real work as well: the booster is used, not just the hint closed.
  EXPECT_TRUE(Boosters::HasBeenUsed(*data().currentIsland->GetBooster(BoosterType::Fertilizer)));
}

TEST(TutorialTest, AHintWhoseTargetIsNotOnScreenChangesNothing) {
  GameHarness::Options o = Guided();
  o.prepare = [](GameData& d) { d.tutorialPlantsDone = true; };
  GameHarness h(o);
  StartUp(h);
  // The tab button is hidden, so the hint has nothing on screen to point at.
  List::Instance()->boosters->button->setVisible(false);
  TutorialSeams::activate(TutorialStep::ClickedOnBoosterTab);
  h.Step();
  EXPECT_EQ(shown(), TutorialStep::None);
  // Neither the flag nor the step may be written for a hint that was not shown, or the hint would
  // count as done and could not be shown later.
  EXPECT_FALSE(data().tutorialBoostersDone);
  EXPECT_EQ(data().tutorialBoostersStep, TutorialStep::None);
  EXPECT_FALSE(h.IsShown("GuideOverlay"));
  // Once the tab is back, the same call shows the hint.
  List::Instance()->boosters->button->setVisible(true);
  TutorialSeams::activate(TutorialStep::ClickedOnBoosterTab);
  h.Step();
  EXPECT_EQ(shown(), TutorialStep::ClickedOnBoosterTab);
}

TEST(TutorialTest, AStepNoStepHasIsKeptFromTheSaveAndMatchesNothing) {
  std::map<std::string, KeyValueStore::Value> store;
  DateTime now;
  {
    GameHarness::Options o = Guided();
    o.prepare = [](GameData& d) {
      d.tutorialPlantsDone = true;
      // 99 lies outside the steps the tutorial knows. It stands for a value read from a save that
      // no step matches.
      d.tutorialShopStep = static_cast<TutorialStep>(99);
    };
    GameHarness h(o);
    h.Step(3);
    h.game().lifecycle().Quit();
    store = h.StoreContents();
    now = h.device.clock.UtcNow();
  }
  GameHarness h(Guided(store, now + TimeSpan::FromHours(1)));
  StartUp(h);
  // The number comes through saving and loading unchanged. It is neither rejected nor replaced by
  // None.
  EXPECT_EQ(static_cast<int>(data().tutorialShopStep), 99);
  // The loop starts at 1, unlike the one for a finished tutorial, so nothing is claimed about None
  // here.
  for (int s = 1; s <= 37; ++s) EXPECT_FALSE(TutorialSeams::isOnStep(static_cast<TutorialStep>(s))) << s;
  // Activating the unknown step must show nothing and leave the saved number alone.
  TutorialSeams::activate(static_cast<TutorialStep>(99));
  h.Step();
  EXPECT_EQ(shown(), TutorialStep::None);
  EXPECT_EQ(static_cast<int>(data().tutorialShopStep), 99);
}

// A new player guided through the first plant, with the settings changed,
// quits; the next run starts from the saved steps and shows no hint.
TEST(TutorialTest, AGuidedFirstPlantThenARestartKeepsTheStepsAndTheSettings) {
  std::map<std::string, KeyValueStore::Value> store;
  DateTime now;
  {
    GameHarness h(Guided());
    StartUp(h);
    GuideThroughTheFirstPlant(h);
    // The gear can be tapped now because no hint is up after the first plant.
    ASSERT_TRUE(h.Tap("TopBar.Settings"));
    h.StepSeconds(0.5);
    ASSERT_TRUE(h.Tap("SettingsPopup.Music"));
    ASSERT_TRUE(h.Tap("SettingsPopup.Vibration"));
    h.StepSeconds(0.5);
    h.game().lifecycle().Quit();
    store = h.StoreContents();
    now = h.device.clock.UtcNow();
  }
  GameHarness h(Guided(store, now + TimeSpan::FromMinutes(10)));
  StartUp(h);
  h.StepSeconds(1.0);
  // The steps come back as the quit left them: the chain at its last hint, and the upgrade still
  // waiting and not yet done.
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::ClickOnPlantTap);
  EXPECT_TRUE(data().tutorialPlantsDone);
  EXPECT_EQ(data().tutorialPlantsUpgradeStep, TutorialStep::WaitForPlantUpdate);
  EXPECT_FALSE(data().tutorialPlantsUpgradeDone);
  EXPECT_EQ(data().tutorialLevelUpStep, TutorialStep::None);
  EXPECT_TRUE(data().tutorialArchiveDone);
  EXPECT_EQ(shown(), TutorialStep::None);
  // The upgrade wait resumes at the start.
  EXPECT_TRUE(Tutorial::Instance()->steps().upgradeWaitRunning());
  // Sound was not touched, so it must stay on while music and vibration come back off. The three
  // settings are saved apart from each other.
  EXPECT_TRUE(SoundBase::hasSound());
  EXPECT_FALSE(SoundBase::hasMusic());
  EXPECT_FALSE(data().hasVibrations);
}

TEST(TutorialTest, TheDailyGiftCoversTheFirstHintAndTakesItsTapsAboveIt) {
  GameHarness::Options o = Guided();
  // The gift has not been taken today, so its screen comes up at the start together with the first
  // hint.
  o.giftTaken = false;
  GameHarness h(o);
  StartUp(h);
  ASSERT_TRUE(CurrencyGiftScreen::Instance()->showing());
  EXPECT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  // The gift lies above the tutorial. The order decides who gets the taps, because the hint's
  // overlay would otherwise block the Claim button.
  EXPECT_GT(CurrencyGiftScreen::Instance()->zValue(), Tutorial::Instance()->zValue());
  const int crystals = data().crystals;
  // The Claim button is tapped after the gift screen has had 1.6 seconds to come up.
  h.StepSeconds(1.6);
  ASSERT_TRUE(h.Tap("CurrencyGiftScreen.Claim"));
  EXPECT_EQ(data().crystals, crystals + 50);
  // Claiming gives the 50 crystals and leaves the hint waiting. The tap is not passed on to what
  // lies below.
  EXPECT_EQ(shown(), TutorialStep::ClickOnPlantTab);
}

TEST(TutorialTest, AHintWhoseTargetLeavesTheScreenIsTakenDown) {
  GameHarness h(Guided());
  StartUp(h);
  ASSERT_TRUE(h.Tap("List.Plants.Button"));
  h.StepSeconds(1.0);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantButton);
  // The panel goes down under the hint (no tap of the player's can do that).
  List::Instance()->Hide();
  // Gives the panel time to slide out, after which the button the hint stood on is off the screen.
  h.StepSeconds(1.5);
  EXPECT_EQ(shown(), TutorialStep::None);
  EXPECT_FALSE(h.IsShown("GuideOverlay"));
  // An overlay left up with no target would block the whole screen, so the guide has to let go
  // completely.
  EXPECT_FALSE(TutorialSeams::isGuiding());
}

TEST(TutorialTest, ACustomisationPanelLoweredDuringItsSlideLeavesNoBlocker) {
  GameHarness::Options o = Guided();
  // The first-plant hints are marked as done, so a mask seen below belongs to this panel's slide.
  o.prepare = [](GameData& d) { d.tutorialPlantsDone = true; };
  GameHarness h(o);
  StartUp(h);
  ListCustomization& panel = *ListCustomization::Instance();
  panel.Activate();
  h.StepSeconds(0.5);
  panel.Set(panel.backgroundsSection);
  // Two frames put the section at the start of its slide, while taps are blocked.
  h.Step(2);
  ASSERT_TRUE(GuideScreen::haveMask());
  panel.Hide();
  // As with the other list, the mask goes at once with Hide, and the wait after it shows that
  // nothing comes back.
  EXPECT_FALSE(GuideScreen::haveMask());
  h.StepSeconds(1.5);
  EXPECT_FALSE(TutorialSeams::isGuiding());
}

TEST(TutorialTest, OpenTutorialShowsTheFirstHintWithoutMovingTheSteps) {
  {
    GameHarness::Options o = Guided();
    o.prepare = [](GameData& d) { d.tutorialPlantsDone = true; };
    GameHarness h(o);
    StartUp(h);
    ASSERT_EQ(shown(), TutorialStep::None);
    // open answers with an empty text when the screen was opened, and with a message when it could
    // not be.
    EXPECT_TRUE(OpenScreens::Find(QStringLiteral("tutorial"))->open(h.game(), {}).isEmpty());
    h.Step();
    EXPECT_EQ(shown(), TutorialStep::ClickOnPlantTab);
    EXPECT_TRUE(h.IsShown("GuidePlantTab"));
    // The hint on screen and the saved step differ on purpose here: the overlay shows
    // ClickOnPlantTab while the data holds Initial.
    EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::Initial);
  }
  GameHarness::Options o = Guided();
  // With the tutorial over there is no Tutorial to open, so the same call has to report that with
  // a message.
  o.prepare = [](GameData& d) { d.tutorialShowed = true; };
  GameHarness h(o);
  StartUp(h);
  EXPECT_FALSE(OpenScreens::Find(QStringLiteral("tutorial"))->open(h.game(), {}).isEmpty());
}

}  // namespace
}  // namespace verdelle
