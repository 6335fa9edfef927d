// The guided first steps: which hint a step shows, how the saved steps and
// done flags move on, and the two waits that arm later hints. What a hint
// looks like and where its target is belongs to the view.
#pragma once

#include <cstdint>

#include "core/FrameTasks.h"
#include "core/GameData.h"

namespace verdelle {

struct ZarnJsonData_Defaults;

enum class GuideHint : int32_t {
  PlantTab,
  PlantButton,
  PlantPlace,
  PlantTap,
  PlantUpgradeButton,
  LevelUpButton,
  BoosterTab,
  BoosterButton,
};

class TutorialSteps {
 public:
  class View {
   public:
    virtual ~View() = default;
    // A hint or the input blocker is up.
    virtual bool Guiding() const = 0;
    // The hint's target is on screen, so the hint can be shown.
    virtual bool HasTarget(GuideHint hint) const = 0;
    virtual void Show(GuideHint hint, TutorialStep step) = 0;
    // Shows the place hint on a free shelf place; false when there is none.
    virtual bool ShowPlacePlant(TutorialStep step) = 0;
    // The oxygen bar shown and the hand put above the plant standing at (x, y) (world units).
    virtual void ShowPlantTap(float x, float y, TutorialStep step) = 0;
    // The plant the tap hint points at stands at (x, y) now (a drag ended).
    virtual void MovePlantTapGesture(float x, float y) = 0;
    virtual void HideLevelUpGesture() = 0;
    // The plant tab shows a badge and the panel is not sliding.
    virtual bool PlantBadgeShown() const = 0;
    virtual bool LevelUpButtonShown() const = 0;
  };

  TutorialSteps(View& view, FrameTasks& tasks);
  ~TutorialSteps();
  TutorialSteps(const TutorialSteps&) = delete;
  TutorialSteps& operator=(const TutorialSteps&) = delete;

  // The object's start: the storage-room sequence counted done and the done
  // flags copied. Answers whether the first world's start (`Begin`) follows.
  bool Start();
  // 0.1 s after the start: the first-plant sequence on the first launch, then
  // the plant-upgrade wait resumed.
  void Begin(bool firstLaunch);

  void Activate(TutorialStep step, float x = 0, float y = 0);
  bool IsOnStep(TutorialStep step) const;
  void ActivateAtLevel(int32_t level, const ZarnJsonData_Defaults& defaults);
  void ShowListGesturesIfNeccessary();
  void SavePosition(float x, float y);

  // Read again when a world is loaded: the third world is never guided.
  void SetOnWorld2(bool on) { onWorld2_ = on; }
  bool onWorld2() const { return onWorld2_; }
  bool upgradeWaitRunning() const { return upgradeWait_ != 0; }
  bool levelUpWaitRunning() const { return levelUpWait_ != 0; }

  // The static copies of the done flags taken at the start.
  struct DoneCopies {
    bool plants = false, plantsUpgrade = false, levelUp = false, boosters = false, archive = false;
  };
  const DoneCopies& done() const { return done_; }

 private:
  void StartUpgradeWait();
  void StartLevelUpWait();
  void Cancel(FrameTasks::TaskId& id);

  View& view_;
  FrameTasks& tasks_;
  DoneCopies done_;
  bool onWorld2_ = false;
  FrameTasks::TaskId upgradeWait_ = 0;
  FrameTasks::TaskId levelUpWait_ = 0;
  FrameTasks::TaskId initial_ = 0;
};

}  // namespace verdelle
