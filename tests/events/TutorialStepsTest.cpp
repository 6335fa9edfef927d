// The guide's steps against a recording view: each step taken only from its
// predecessor, the saved done flag against the copy taken at the start, the
// place and tap steps without a hint, the waits started at most once.
#include "events/TutorialSteps.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/FrameClock.h"
#include "core/FrameTasks.h"
#include "services/ZarnJsonData.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Runs TutorialSteps against a view that records calls instead of drawing hints. A test calls
// Start, then Activate with the step it wants, and reads the result from the view and from the
// step fields of the game data. A hint that goes up sets guiding, which blocks further steps until
// it is cleared, so tests take the hint down between steps. The waits run as frame tasks and move
// on only when Frame updates them.
class RecordingView : public TutorialSteps::View {
 public:
  bool guiding = false;
  bool targets = true;
  bool freePlace = true;
  bool badge = false;
  bool levelUpButton = false;
  std::vector<GuideHint> shown;
  int places = 0;
  float tapX = 0, tapY = 0;

  bool Guiding() const override { return guiding; }
  bool HasTarget(GuideHint) const override { return targets; }
  void Show(GuideHint hint, TutorialStep) override {
    shown.push_back(hint);
    guiding = true;
  }
  // Counts the call even when there is no free place; false then leaves guiding untouched, which
  // is how a step can advance without a hint.
  bool ShowPlacePlant(TutorialStep) override {
    ++places;
    if (!freePlace) return false;
    guiding = true;
    return true;
  }
  void ShowPlantTap(float x, float y, TutorialStep) override {
    tapX = x;
    tapY = y;
    guiding = true;
  }
  void MovePlantTapGesture(float x, float y) override {
    tapX = x;
    tapY = y;
  }
  void HideLevelUpGesture() override {}
  bool PlantBadgeShown() const override { return badge; }
  bool LevelUpButtonShown() const override { return levelUpButton; }
};

class TutorialStepsTest : public NewGameFixture {
 protected:
  // Members are built in the order they are declared, whatever the order here, so clock must stay
  // above tasks, and view and tasks above steps.
  TutorialStepsTest() : tasks(clock), steps(view, tasks) {}
  // Looks up Main::data on each call instead of keeping a reference, so a test that calls
  // StartNewGame midway reads the current game.
  GameData& d() { return *Main::data; }
  // The clock moves before the tasks run, so they see the new frame's time.
  void Frame() {
    clock.Advance(1.0f / 60);
    tasks.Update();
  }
  // A hint taken down by the player's tap.
  void Tap() { view.guiding = false; }

  FrameClock clock;
  FrameTasks tasks;
  RecordingView view;
  TutorialSteps steps;
};

TEST_F(TutorialStepsTest, TheFirstPlantSequenceMovesOnlyFromEachPredecessor) {
  ASSERT_TRUE(steps.Start());
  steps.Begin(true);
  ASSERT_EQ(view.shown, std::vector<GuideHint>{GuideHint::PlantTab});
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::ClickOnPlantTab);
  // Out of order: nothing, even once the hint is down.
  Tap();
  // The saved step is still the tab, while placing a plant must follow the plant button, so this
  // call changes nothing.
  steps.Activate(TutorialStep::ClickOnPlacePlant);
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::ClickOnPlantTab);
  steps.Activate(TutorialStep::ClickOnPlantButton);
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::ClickOnPlantButton);
  Tap();
  view.freePlace = false;
  steps.Activate(TutorialStep::ClickOnPlacePlant);
  // No free place: the step still advances, with no hint.
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::ClickOnPlacePlant);
  EXPECT_EQ(view.places, 1);
  EXPECT_FALSE(view.guiding);
  // No Tap is needed first: without a free place no hint went up, so guiding is still false.
  steps.Activate(TutorialStep::ClickOnPlantTap, 1.5f, 2.0f);
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::ClickOnPlantTap);
  EXPECT_FLOAT_EQ(view.tapX, 1.5f);
  EXPECT_FLOAT_EQ(view.tapY, 2.0f);
  // The tap step ends the sequence: it marks the plants as done in the copy as well and sets the
  // saved archive flag along with it.
  EXPECT_TRUE(steps.done().plants);
  EXPECT_TRUE(d().tutorialArchiveDone);
}

TEST_F(TutorialStepsTest, WhileAHintIsUpEveryStepIsIgnored) {
  steps.Start();
  // Set by hand to stand for a hint of some other sequence. The block comes before the saved done
  // flag is touched, hence the check that it stays false.
  view.guiding = true;
  d().tutorialPlantsStep = TutorialStep::Initial;
  steps.Activate(TutorialStep::Initial);
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::Initial);
  EXPECT_FALSE(d().tutorialPlantsDone);
  EXPECT_TRUE(view.shown.empty());
}

TEST_F(TutorialStepsTest, TheSavedFlagIsSetWhenTheCopyAllowsEvenIfTheStepDoesNot) {
  steps.Start();
  // The plants step is not at the tab step's predecessor.
  steps.Activate(TutorialStep::ClickOnPlantButton);
  // The saved flag changes although the step was refused, so the flag alone does not prove that a
  // step was taken; the copy and the step field tell the two apart.
  EXPECT_TRUE(d().tutorialPlantsDone);
  EXPECT_FALSE(steps.done().plants);
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::None);
  EXPECT_TRUE(view.shown.empty());
}

TEST_F(TutorialStepsTest, ASequenceBegunBeforeTheStartCountsAsDone) {
  // Both fields must be set before Start, which takes the copy. The step requested below would
  // otherwise be the proper successor of the tab step.
  d().tutorialPlantsDone = true;
  d().tutorialPlantsStep = TutorialStep::ClickOnPlantTab;
  steps.Start();
  steps.Activate(TutorialStep::ClickOnPlantButton);
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::ClickOnPlantTab);
  EXPECT_TRUE(view.shown.empty());
}

TEST_F(TutorialStepsTest, TheUpgradeWaitRunsOnceAndSetsThePlantsStep) {
  steps.Start();
  steps.Activate(TutorialStep::ClickOnPlant);
  EXPECT_EQ(d().tutorialPlantsUpgradeStep, TutorialStep::WaitForPlantUpdate);
  ASSERT_TRUE(steps.upgradeWaitRunning());
  // Taken while the wait is already running, so a second wait started by either of the next two
  // calls would raise the count.
  const size_t pending = tasks.PendingCount();
  steps.Activate(TutorialStep::WaitForPlantUpdate);
  steps.Activate(TutorialStep::ClickOnPlant);
  EXPECT_EQ(tasks.PendingCount(), pending);
  Frame();
  EXPECT_TRUE(view.shown.empty());
  view.badge = true;
  view.guiding = true;  // another hint up: the wait waits for it
  Frame();
  // The badge alone moves the plants step on, even with another hint up; just the tab hint is held
  // back until guiding is false.
  EXPECT_EQ(d().tutorialPlantsStep, TutorialStep::WaitForPlantUpdate);
  Frame();
  EXPECT_TRUE(view.shown.empty());
  view.guiding = false;
  // With the other hint gone, one more frame shows the tab hint, moves the upgrade step on and
  // ends the wait.
  Frame();
  EXPECT_EQ(view.shown, std::vector<GuideHint>{GuideHint::PlantTab});
  EXPECT_EQ(d().tutorialPlantsUpgradeStep, TutorialStep::ClickOnPlantTab2);
  EXPECT_FALSE(steps.upgradeWaitRunning());
}

TEST_F(TutorialStepsTest, TheLevelUpWaitGuidesOnlyTheFirstLevel) {
  struct Case {
    int32_t level;
    bool hint;
  };
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    // Each case gets its own game, view and steps, so a step reached by the first cannot make the
    // second pass.
    StartNewGame();
    RecordingView v;
    TutorialSteps s(v, tasks);
    d().level = c.level;
    s.Start();
    s.Activate(TutorialStep::LevelUp);
    EXPECT_EQ(s.levelUpWaitRunning(), c.hint) << c.level;
    v.levelUpButton = true;
    Frame();
    Frame();
    EXPECT_EQ(v.shown.size(), c.hint ? 1u : 0u) << c.level;
    EXPECT_EQ(d().tutorialLevelUpStep == TutorialStep::ClickOnLevelUp, c.hint) << c.level;
    // v and s are destroyed at the end of the pass while tasks lives on, so the wait must have
    // ended by here.
    EXPECT_FALSE(s.levelUpWaitRunning());
  }
}

TEST_F(TutorialStepsTest, LevelsStartTheirSequencesAsConfigured) {
  steps.Start();
  ZarnJsonData_Defaults defaults;
  // Level 1 is below this unlock level and starts nothing; level 3 matches it and brings up the
  // booster tab.
  defaults.Boosters_Lvl_Unlock = 3;
  steps.ActivateAtLevel(1, defaults);
  EXPECT_TRUE(view.shown.empty());
  steps.ActivateAtLevel(3, defaults);
  EXPECT_EQ(view.shown, std::vector<GuideHint>{GuideHint::BoosterTab});
  // The third world is never guided.
  StartNewGame();
  RecordingView v;
  TutorialSteps third(v, tasks);
  third.Start();
  // The same level 3 that gave a hint above now gives none, and SavePosition leaves the stored
  // position at zero.
  third.SetOnWorld2(true);
  third.ActivateAtLevel(3, defaults);
  third.SavePosition(4, 5);
  EXPECT_TRUE(v.shown.empty());
  EXPECT_EQ(d().tutorialPlantPosition, Vector3{});
}

TEST_F(TutorialStepsTest, IsOnStepReadsSevenFieldsAndNothingWhenSwitchedOff) {
  steps.Start();
  d().tutorialPlantsUpgradeStep = TutorialStep::ClickOnPlantButton2;
  d().tutorialArchiveStep = TutorialStep::ArchiveDrag;
  d().tutorialMapStep = TutorialStep::ShowMapInfo;
  // The upgrade and archive steps are set but are not among the fields that are read, so both
  // answers are false; the map step is one of those read.
  EXPECT_FALSE(steps.IsOnStep(TutorialStep::ClickOnPlantButton2));
  EXPECT_FALSE(steps.IsOnStep(TutorialStep::ArchiveDrag));
  EXPECT_TRUE(steps.IsOnStep(TutorialStep::ShowMapInfo));
  // The map step is still set, yet the answer turns false because this flag is tested as well.
  d().tutorialShowed = true;
  EXPECT_FALSE(steps.IsOnStep(TutorialStep::ShowMapInfo));
}

}  // namespace
}  // namespace verdelle
