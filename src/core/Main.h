// The object that lives for the whole run: owns the state, the frame event,
// the frame tasks and the autosave, and reacts to pause, resume and quit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/FrameClock.h"
#include "core/FrameTasks.h"
#include "core/GameData.h"

namespace verdelle {

class Main {
 public:
  // Seams for the services that join the start-up, pause, resume and quit
  // steps. Unset hooks are skipped.
  struct Hooks {
    std::function<void()> loadConfigurationBackup;  // before the state is loaded
    // The loaded state's boosters: their timers, prices and resumed effects,
    // with `data` the loaded state, just before OnStateLoaded.
    std::function<void()> startBoosters;
    std::function<void()> loadPlantInfoPositions;  // after the state is loaded
    std::function<void()> attachServices;          // notification centre, configuration reader
    std::function<void()> checkClock;              // first frame and every resume
    std::function<void()> reportCrystals;          // going to the background
    std::function<void()> scheduleNotifications;
    std::function<void()> cancelNotifications;
  };

  // Runs the creation steps at once. Only one Main exists at a time.
  explicit Main(Hooks hooks = {});
  ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  static Main* Instance() { return instance_; }
  // Seconds of game time between autosaves.
  static constexpr float kAutoSaveSeconds = 5.0f;

  static inline std::unique_ptr<GameData> data;
  static inline DateTime startTime;
  static inline Event OnUpdate;
  // Raised by Bubbles::Update, the one entry point for changes of the oxygen balance.
  static inline Event OnBubblesSpent;
  static inline Event OnBubblesAdd;
  // Raised by OnApplicationQuit before its save: what is still in flight (a
  // time jump playing, an item waiting in a popup, an away period) settles
  // into the state here so that the quit-time save keeps it.
  static inline Event OnApplicationQuitting;
  // Raised last by LoadGameData, with `data` the loaded state and its boosters
  // started (the startBoosters hook of the Main being built): the earnings
  // step subscribes to OnUpdate here, before any scene object does.
  static inline Event OnStateLoaded;
  // Raised when a save could not be written after the last one had been (a
  // full or read-only disk): the writes stay pending and every later save
  // tries them again, so the player is told once per run of failures.
  static inline Event OnSaveFailing;
  static bool SaveFailing() { return saveFailing_; }

  // Less than 5 seconds from the first launch to this start (or negative).
  static bool isFirstLaunch();

  // The state: load fills `data` from the store (or the port), save writes it.
  static void LoadGameData();
  static void PortGameData();
  // Does nothing after a load that could not read a stored game (see loadRefusal).
  static void SaveGameData();
  // Why the stored game could not be read at the last load; empty when it could.
  static inline std::string loadRefusal;
  static void GDPRAccepted();

  // One frame: advance the clocks, raise OnUpdate, run due frame tasks, then
  // the after-frame callbacks (the animation driver).
  void Tick(float deltaSeconds);

  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  static const FrameClock& Clock() { return instance_ ? instance_->clock_ : idleClock_; }
  static float time() { return Clock().time; }
  static FrameTasks& Tasks();
  static bool HasTasks() { return instance_ != nullptr; }
  void SetTimeScale(float s) { clock_.timeScale = s; }
  Event& AfterFrame() { return afterFrame_; }

 private:
  void AutoSave();
  // A copy of the stored game in backups/ for every hour of play.
  void HourlyBackups();
  static void MakeHourlyBackup();

  static inline Main* instance_ = nullptr;
  static inline FrameClock idleClock_;
  static inline bool saveFailing_ = false;
  Hooks hooks_;
  FrameClock clock_;
  FrameTasks tasks_{clock_};
  Event afterFrame_;
  bool firstFrameDone_ = false;
};

}  // namespace verdelle
