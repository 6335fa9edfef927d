// What the rules need from the scene objects of plants and decorations; the
// scene implements these, the rules only call them.
#pragma once

namespace verdelle {

class PlantView {
 public:
  virtual ~PlantView() = default;
  // A production tick of this plant credited `amount` oxygen.
  virtual void PlayProductionEffect(double amount) = 0;
  // The record's level rose: the level-up presentation, after the scroll to
  // the plant has started, or at once.
  virtual void LevelIncreased() {}
  virtual void LevelIncreasedNow() {}
  // A seed grows at once, for free: its wait ends, the level rises and the
  // plant shows that it has grown.
  virtual void Accelerate() {}
  // A watering tap reached this plant: the tap's presentation, no yield of its own.
  virtual void AutoTap() {}
};

class DecorationView {
 public:
  virtual ~DecorationView() = default;
  // Takes the decoration's object out of the scene (its record is being removed).
  virtual void RemoveFromScene() = 0;
};

}  // namespace verdelle
