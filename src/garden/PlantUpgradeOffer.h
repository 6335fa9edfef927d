// The timed offer of free levels over one grown plant at a time: which plant
// gets it, its 20 seconds, the cool-down after it, and the levels it grants
// after a watched video. The offer is shared by all plants and not saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.h"

namespace verdelle {

class FloorColumn;
struct PlantData;

class PlantUpgradeOffer {
 public:
  static constexpr float duration = 20.0f;  // seconds an offer runs
  static constexpr float CD = 20.0f;        // seconds of cool-down after one
  static constexpr int32_t kMaxLevels = 10;

  // Game time before which no offer starts; the first comes 20 s after start.
  static inline float timeWillStart = 20.0f;
  static inline float timeWaited = 0.0f;   // age of the running offer
  static inline int32_t upgradeLevel = 0;  // levels the running offer grants
  static inline bool isWaitingUpgrade = false;
  static bool isWaitingCD();

  // The record the running offer is for; null when none runs.
  static const std::shared_ptr<PlantData>& offered() { return offered_; }

  // The floors' per-frame choice: among grown plants below the top level on
  // open floors, the one of the highest kind index (then copy) gets the offer.
  static void CheckPlantUpgrade(const FloorColumn& column);
  // Starts an offer for `record` when a video is ready; false otherwise.
  static bool StartWait(std::shared_ptr<PlantData> record);
  // Ends a running offer and starts the cool-down; nothing when none runs.
  static void StopWait();
  // The tap on the bubble: the offer ends, and a watched video grants the levels.
  static void Upgrade();
  // The offered plant's scene object went away (a world switch, a rebuilt column).
  static void PlantGone(const PlantData* record);

  // What the bubble shows.
  static std::string TimeText();   // "HH:mm:ss" of the whole seconds left
  static float Progress();         // share of the 20 s gone
  static std::string LevelText();  // "+5级"

  // Raised when an offer starts or ends.
  static inline Event OnChanged;

  // Back to a fresh start of the process (tests, a new run).
  static void Reset();

 private:
  static void OnTimerUpdate();
  static void Grant(const std::shared_ptr<PlantData>& record, int32_t levels);

  static inline std::shared_ptr<PlantData> offered_;
  static inline Subscription refresh_;
};

}  // namespace verdelle
