// The guided first steps. Each sequence's saved step moves only from its
// predecessor; a sequence's saved done flag is set with its first hint, the
// copy that gates it only at the start, so a begun sequence ends in this run
// and counts as done after a restart.
#include "events/TutorialSteps.h"

#include "core/Main.h"
#include "services/ZarnJsonData_Defaults.h"

namespace verdelle {
namespace {

// The first plant record of kind 0 in world 0 is in the storage room (a
// missing record is not).
bool FirstPlantStored(const GameData& data) {
  // Whatever is missing on the way to the record, the answer is false, and the callers then show
  // their hint.
  if (!data.worlds) return false;
  const auto world = data.worlds->find(0);
  if (world == data.worlds->end() || !world->second || !world->second->plants) return false;
  const auto list = world->second->plants->find(0);
  if (list == world->second->plants->end() || !list->second) return false;
  // The first record that is not null decides alone; later ones are not looked at.
  for (const auto& record : *list->second)
    if (record) return record->floor == -1;
  return false;
}

}  // namespace

TutorialSteps::TutorialSteps(View& view, FrameTasks& tasks) : view_(view), tasks_(tasks) {}

TutorialSteps::~TutorialSteps() {
  // The waiting tasks capture `this`, so none may outlive the object.
  Cancel(upgradeWait_);
  Cancel(levelUpWait_);
  Cancel(initial_);
}

// Takes the id by reference and sets it to 0, which means no task. Calling it again does nothing,
// and the guards that test the id allow a new wait.
void TutorialSteps::Cancel(FrameTasks::TaskId& id) {
  if (id) tasks_.Cancel(id);
  id = 0;
}

bool TutorialSteps::Start() {
  GameData* data = Main::data.get();
  if (!data) return false;
  // Moving plants is not guided.
  data->tutorialArchiveDone = true;
  // Filled by position, so the order must match the fields of done_. Activate asks these copies
  // whether a sequence is closed, because the saved flags turn true at the first hint while later
  // steps are still to come. The archive flag is set above so that its copy is true as well.
  done_ = {data->tutorialPlantsDone, data->tutorialPlantsUpgradeDone, data->tutorialLevelUpDone,
           data->tutorialBoostersDone, data->tutorialArchiveDone};
  // True only when world 0 is being played.
  return data->world == 0;
}

void TutorialSteps::Begin(bool firstLaunch) {
  GameData* data = Main::data.get();
  if (!data) return;
  if (data->tutorialPlantsStep == TutorialStep::None && firstLaunch) {
    // Must be set before the call below: Activate shows the first hint only when the saved step is
    // Initial.
    data->tutorialPlantsStep = TutorialStep::Initial;
    // The tab may not be laid out yet: the hint waits for it rather than the
    // sequence being lost for good.
    Activate(TutorialStep::Initial);
    // A hint that was shown has moved the step on to ClickOnPlantTab. Still being at Initial means
    // it was not shown, and the task tries again once no guide is up and the tab can be pointed
    // at.
    if (data->tutorialPlantsStep == TutorialStep::Initial && !done_.plants) {
      initial_ = tasks_.When([this] { return !view_.Guiding() && view_.HasTarget(GuideHint::PlantTab); },
                             [this] {
                               // The task has run, so its id is dropped before going on and a
                               // later Cancel has nothing to stop.
                               initial_ = 0;
                               Activate(TutorialStep::Initial);
                             });
    }
  }
  // Picks up an upgrade sequence left by an earlier run: a saved WaitForPlantUpdate starts waiting
  // for the badge again, and None changes nothing.
  Activate(data->tutorialPlantsUpgradeStep);
}

// The single place where the sequences move on. Most cases check the gate and the target, set the
// saved done flag, compare the saved step with its predecessor, store the new step and show the
// hint. The position matters only to ClickOnPlantTap.
void TutorialSteps::Activate(TutorialStep step, float x, float y) {
  GameData* data = Main::data.get();
  // A call made while a guide is up is dropped, not queued. That is why the waits below hold back
  // until Guiding() is false before they call here.
  if (!data || data->tutorialShowed || view_.Guiding()) return;
  // A hint without its target on screen is not shown and nothing moves on,
  // so the step can be taken once the target is there.
  auto needs = [this](GuideHint hint) { return view_.HasTarget(hint); };
  switch (step) {
    case TutorialStep::Initial:
    case TutorialStep::ClickOnPlantTab:
      if (done_.plants || !needs(GuideHint::PlantTab)) return;
      // Only the saved flag is set, not done_.plants, so the following steps of this run still
      // pass their gate.
      data->tutorialPlantsDone = true;
      if (data->tutorialPlantsStep != TutorialStep::Initial) return;
      data->tutorialPlantsStep = TutorialStep::ClickOnPlantTab;
      view_.Show(GuideHint::PlantTab, TutorialStep::ClickOnPlantTab);
      return;
    case TutorialStep::ClickOnPlantButton:
      if (done_.plants || !needs(GuideHint::PlantButton)) return;
      data->tutorialPlantsDone = true;
      if (data->tutorialPlantsStep != TutorialStep::ClickOnPlantTab) return;
      data->tutorialPlantsStep = TutorialStep::ClickOnPlantButton;
      view_.Show(GuideHint::PlantButton, step);
      return;
    // Asks for no target, so the step is taken even when there is nothing to point at.
    case TutorialStep::ClickOnPlacePlant:
      if (done_.plants) return;
      data->tutorialPlantsDone = true;
      if (data->tutorialPlantsStep != TutorialStep::ClickOnPlantButton) return;
      data->tutorialPlantsStep = TutorialStep::ClickOnPlacePlant;
      // Without a free place the step still advances, with no hint.
      if (!FirstPlantStored(*data)) view_.ShowPlacePlant(step);
      return;
    case TutorialStep::ClickOnPlantTap:
      if (done_.plants) return;
      // The last step of the planting sequence also closes the gate for this run, and its earlier
      // hints cannot come back.
      done_.plants = data->tutorialPlantsDone = true;
      if (data->tutorialPlantsStep != TutorialStep::ClickOnPlacePlant) return;
      data->tutorialPlantsStep = TutorialStep::ClickOnPlantTap;
      if (!FirstPlantStored(*data)) view_.ShowPlantTap(x, y, step);
      return;
    // Opens the upgrade sequence without a hint: the step is stored and the wait for the plant
    // badge begins.
    case TutorialStep::ClickOnPlant:
      if (done_.plantsUpgrade || data->tutorialPlantsUpgradeStep != TutorialStep::None) return;
      data->tutorialPlantsUpgradeStep = TutorialStep::WaitForPlantUpdate;
      StartUpgradeWait();
      return;
    // Keeps the step and only makes sure that a wait is running. Begin and
    // ShowListGesturesIfNeccessary come here with the saved step.
    case TutorialStep::WaitForPlantUpdate:
      if (done_.plantsUpgrade || data->tutorialPlantsUpgradeStep != TutorialStep::WaitForPlantUpdate) return;
      StartUpgradeWait();
      return;
    case TutorialStep::ClickOnPlantTab2:
      if (done_.plantsUpgrade || !needs(GuideHint::PlantTab)) return;
      data->tutorialPlantsUpgradeDone = true;
      if (data->tutorialPlantsUpgradeStep != TutorialStep::WaitForPlantUpdate) return;
      data->tutorialPlantsUpgradeStep = TutorialStep::ClickOnPlantTab2;
      view_.Show(GuideHint::PlantTab, step);
      return;
    case TutorialStep::ClickOnPlantButton2:
      // The predecessor is part of the first test here, so a call that comes too early leaves both
      // flags untouched.
      if (done_.plantsUpgrade || data->tutorialPlantsUpgradeStep != TutorialStep::ClickOnPlantTab2 ||
          !needs(GuideHint::PlantUpgradeButton))
        return;
      done_.plantsUpgrade = data->tutorialPlantsUpgradeDone = true;
      data->tutorialPlantsUpgradeStep = TutorialStep::ClickOnPlantButton2;
      view_.Show(GuideHint::PlantUpgradeButton, step);
      return;
    case TutorialStep::LevelUp:
      // A wait already running is not started twice; the saved step stays None until the hint is
      // really shown.
      if (done_.levelUp || data->tutorialLevelUpStep != TutorialStep::None || levelUpWait_) return;
      StartLevelUpWait();
      return;
    case TutorialStep::ClickOnLevelUp:
      if (done_.levelUp || !needs(GuideHint::LevelUpButton)) return;
      // This sequence has a single hint, so the saved flag and the gate close together.
      done_.levelUp = data->tutorialLevelUpDone = true;
      if (data->tutorialLevelUpStep == TutorialStep::ClickOnLevelUp) return;
      data->tutorialLevelUpStep = TutorialStep::ClickOnLevelUp;
      view_.HideLevelUpGesture();
      // When the step is reached by another way than the wait, the wait must not fire afterwards.
      // Called from the wait itself, the id is already 0 and nothing happens.
      Cancel(levelUpWait_);
      view_.Show(GuideHint::LevelUpButton, step);
      return;
    case TutorialStep::ClickedOnBoosterTab:
      if (done_.boosters || !needs(GuideHint::BoosterTab)) return;
      // As with the plant tab, the gate stays open for the button hint that follows; that one
      // closes it.
      data->tutorialBoostersDone = true;
      if (data->tutorialBoostersStep != TutorialStep::None) return;
      data->tutorialBoostersStep = TutorialStep::ClickedOnBoosterTab;
      view_.Show(GuideHint::BoosterTab, step);
      return;
    case TutorialStep::ClickedOnBoosterButton:
      if (done_.boosters || !needs(GuideHint::BoosterButton)) return;
      done_.boosters = data->tutorialBoostersDone = true;
      if (data->tutorialBoostersStep != TutorialStep::ClickedOnBoosterTab) return;
      data->tutorialBoostersStep = TutorialStep::ClickedOnBoosterButton;
      view_.Show(GuideHint::BoosterButton, step);
      return;
    // None and steps without a case change nothing, so callers may pass a saved step without
    // checking it first.
    default: return;
  }
}

void TutorialSteps::StartUpgradeWait() {
  // Covers both stages, since the id is not 0 in either of them.
  if (upgradeWait_) return;
  upgradeWait_ = tasks_.When([this] { return view_.PlantBadgeShown(); },
                             [this] {
                               // Saved games carry this: it is the plants step that is set here.
                               if (GameData* data = Main::data.get())
                                 data->tutorialPlantsStep = TutorialStep::WaitForPlantUpdate;
                               // The second stage takes over the same id, so Cancel reaches
                               // whichever task is waiting. It is needed because Activate would
                               // drop the step while another guide is up.
                               upgradeWait_ = tasks_.When([this] { return !view_.Guiding(); },
                                                          [this] {
                                                            // Cleared before the step is tried. If the tab
                                                            // cannot be pointed at, the saved step is still
                                                            // WaitForPlantUpdate, and a later Activate with it
                                                            // can start a new wait.
                                                            upgradeWait_ = 0;
                                                            Activate(TutorialStep::ClickOnPlantTab2);
                                                          });
                             });
}

void TutorialSteps::StartLevelUpWait() {
  const GameData* data = Main::data.get();
  // Only the first level-up is guided.
  if (!data || data->level > 1) return;
  // Two stages as in StartUpgradeWait: first the button has to appear, then any guide has to be
  // gone.
  levelUpWait_ = tasks_.When([this] { return view_.LevelUpButtonShown(); },
                             [this] {
                               levelUpWait_ = tasks_.When([this] { return !view_.Guiding(); },
                                                          [this] {
                                                            // Dropped first, so that the Cancel inside the
                                                            // ClickOnLevelUp case finds no task.
                                                            levelUpWait_ = 0;
                                                            Activate(TutorialStep::ClickOnLevelUp);
                                                          });
                             });
}

bool TutorialSteps::IsOnStep(TutorialStep step) const {
  const GameData* data = Main::data.get();
  // Once tutorialShowed is set no step counts as current, just as Activate then moves nothing.
  if (!data || data->tutorialShowed) return false;
  // The sequences keep separate steps, so several can be current at once and a match in one is
  // enough.
  for (TutorialStep s :
       {data->tutorialPlantsStep, data->tutorialLevelUpStep, data->tutorialBoostersStep, data->tutorialShopStep,
        data->tutorialCustomizationStep, data->tutorialDecorationsStep, data->tutorialMapStep})
    if (s == step) return true;
  return false;
}

void TutorialSteps::ActivateAtLevel(int32_t level, const ZarnJsonData_Defaults& defaults) {
  if (onWorld2_) return;
  // Equality, not "at least": a hint is tried at its unlock level and not at later ones. Unlocks
  // that share a level are tried in this order.
  if (level == defaults.Boosters_Lvl_Unlock) Activate(TutorialStep::ClickedOnBoosterTab);
  if (level == defaults.Customization_Lvl_Unlock && defaults.Customization_Enable)
    Activate(TutorialStep::ArchiveClickCustomizationTab);
  // FTUE_Enable governs the shop and decoration steps only; the boosters step above does not
  // depend on it.
  if (defaults.FTUE_Enable) {
    if (level == defaults.Shop_Lvl_Unlock) Activate(TutorialStep::ShowShopTab);
    if (level == defaults.Decoration_Lvl_Unlock) Activate(TutorialStep::ShowDecorationTab);
  }
}

void TutorialSteps::ShowListGesturesIfNeccessary() {
  if (onWorld2_) return;
  // With the step at WaitForPlantUpdate this restarts a wait that has ended without its hint; a
  // wait still running is left alone.
  if (const GameData* data = Main::data.get()) Activate(data->tutorialPlantsUpgradeStep);
}

void TutorialSteps::SavePosition(float x, float y) {
  if (onWorld2_) return;
  GameData* data = Main::data.get();
  if (!data) return;
  // Kept in the game data and also handed to the view, so a tap hint follows the plant to its new
  // place.
  data->tutorialPlantPosition = {x, y, 0.0f};
  view_.MovePlantTapGesture(x, y);
}

}  // namespace verdelle
