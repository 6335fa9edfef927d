// The guided first steps on the whole game offscreen: the hints of a new game,
// taps outside the hole, the back key and popups while a hint shows, the
// first plant guided to its end, restarts, the level-up and booster hints.
#include "events/scene/Tutorial.h"

#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/Main.h"
#include "economy/scene/TopBar.h"
#include "events/TutorialSeams.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/ExitPopup.h"
#include "events/scene/GuideOverlay.h"
#include "events/scene/GuideScreen.h"
#include "events/scene/GuideTip.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/Plant.h"
#include "menus/PanelSeams.h"
#include "menus/scene/List.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/Canvas.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

GameHarness::Options Guided(std::map<std::string, KeyValueStore::Value> store = {}, std::optional<DateTime> now = {}) {
  GameHarness::Options o;
  o.tutorial = true;
  o.store = std::move(store);
  o.utcNow = now;
  return o;
}

GameData& data() { return *Main::data; }
GuideScreen& guide() { return *GuideScreen::Instance(); }
TutorialStep shown() { return GuideScreen::Instance() ? guide().currStep() : TutorialStep::None; }
QRectF hole() { return guide().overlay()->hole(); }

// The scene's first frames and the tenth of a second before the first hint.
void StartUp(GameHarness& h) {
  h.Step(3);
  h.StepSeconds(0.2);
}

// The name of the free place the place hint stands on.
QString GuidedPlaceName() {
  FloorPlace* p = FloorBase::Instance()->GetPlaceHolderForGuide();
  return p ? p->objectName() : QString();
}

// A new game through the first plant: tab, buy, place, tap.
void GuideThroughTheFirstPlant(GameHarness& h) {
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  ASSERT_TRUE(h.Tap("List.Plants.Button"));
  EXPECT_TRUE(GuideScreen::haveMask());  // while the panel slides in
  h.StepSeconds(1.0);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantButton);
  ASSERT_TRUE(h.Tap("PlantList.Row0.Buy"));
  h.StepSeconds(0.6);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlacePlant);
  const QString place = GuidedPlaceName();
  ASSERT_FALSE(place.isEmpty());
  EXPECT_TRUE(hole().intersects(h.Find(place)->sceneBoundingRect()));
  ASSERT_TRUE(h.Tap(place));
  h.Step();
  // The guided plant grows at once.
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantTap);
  auto record = (*(*data().currentWorld->plants->get(0)))[0];
  ASSERT_TRUE(record->planted);
  EXPECT_EQ(record->level, 1);
  auto* plant = dynamic_cast<Plant*>(record->plant);
  ASSERT_NE(plant, nullptr);
  h.StepSeconds(1.2);  // the landing and the growth
  ASSERT_TRUE(h.Tap(plant->objectName()));
  h.Step();
  EXPECT_EQ(shown(), TutorialStep::None);
}

TEST(TutorialTest, ANewGameShowsThePlantTabHintATenthOfASecondAfterTheStart) {
  GameHarness h(Guided());
  h.Step(3);
  EXPECT_EQ(shown(), TutorialStep::None);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::None);
  h.StepSeconds(0.2);
  EXPECT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::ClickOnPlantTab);
  EXPECT_TRUE(data().tutorialPlantsDone);
  EXPECT_TRUE(data().tutorialArchiveDone);
  EXPECT_TRUE(h.IsShown("GuideOverlay"));
  EXPECT_TRUE(h.IsShown("GuidePlantTab"));
  // One hole, on the tab, and smaller than the screen.
  const QRectF tab = h.Find("List.Plants.Button")->sceneBoundingRect();
  EXPECT_TRUE(hole().contains(tab.center()));
  EXPECT_LT(hole().width() * hole().height(), Canvas::kWidth * Canvas::kHeight / 10);
  EXPECT_TRUE(TutorialSeams::isGuiding());
}

TEST(TutorialTest, WhileAHintShowsTapsOutsideItsHoleTheBackKeyAndPopupsReachNothing) {
  GameHarness h(Guided());
  StartUp(h);
  ASSERT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  ASSERT_TRUE(h.Tap("List.Boosters.Button"));
  ASSERT_TRUE(h.Tap("TopBar.Settings"));
  h.StepSeconds(0.5);
  EXPECT_FALSE(List::Instance()->isActive);
  EXPECT_EQ(shown(), TutorialStep::ClickOnPlantTab);
  h.PressBack();
  h.ReleaseBack();
  h.StepSeconds(0.5);
  EXPECT_FALSE(ExitPopup::Instance() && ExitPopup::Instance()->IsOpen());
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
    ASSERT_EQ(shown(), TutorialStep::ClickOnPlantButton);
    h.game().lifecycle().Quit();
    store = h.StoreContents();
    now = h.device.clock.UtcNow();
  }
  GameHarness h(Guided(store, now));
  StartUp(h);
  EXPECT_TRUE(data().tutorialPlantsDone);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::ClickOnPlantButton);
  EXPECT_EQ(shown(), TutorialStep::None);
  ASSERT_TRUE(h.Tap("List.Plants.Button"));
  h.StepSeconds(1.0);
  EXPECT_EQ(shown(), TutorialStep::None);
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
    h.Step(1);
    h.game().lifecycle().Quit();
    store = h.StoreContents();
    now = h.device.clock.UtcNow();
  }
  GameHarness h(Guided(store, now + TimeSpan::FromHours(1)));
  StartUp(h);
  h.StepSeconds(1.0);
  EXPECT_EQ(data().tutorialPlantsStep, TutorialStep::None);
  EXPECT_EQ(shown(), TutorialStep::None);
}

TEST(TutorialTest, TutorialShowedTrueShowsNothingAndAnswersNoStep) {
  GameHarness::Options o = Guided();
  o.prepare = [](GameData& d) { d.tutorialShowed = true; };
  GameHarness h(o);
  StartUp(h);
  EXPECT_EQ(Tutorial::Instance(), nullptr);
  EXPECT_FALSE(TutorialSeams::isGuiding());
  for (int s = 0; s <= 37; ++s) EXPECT_FALSE(TutorialSeams::isOnStep(static_cast<TutorialStep>(s))) << s;
}

TEST(TutorialTest, APanelClosedDuringItsSlideLeavesNoBlocker) {
  GameHarness h(Guided());
  StartUp(h);
  ASSERT_TRUE(h.Tap("List.Plants.Button"));
  h.StepSeconds(0.1);
  ASSERT_TRUE(GuideScreen::haveMask());
  PanelSeams::hide();
  EXPECT_FALSE(GuideScreen::haveMask());
  h.StepSeconds(1.5);
  EXPECT_FALSE(TutorialSeams::isGuiding());
  EXPECT_FALSE(List::Instance()->isActive);
}

}  // namespace
}  // namespace verdelle
