// The whole game put together, without its window: the device services, Main
// with its start-up hooks, sound, the scene with its controllers and popups.
// The app shows it in a window; tests and the screenshot mode drive it frame
// by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Main.h"
#include "services/Wiring.h"

namespace verdelle {

class AlertPopup;
class AppLifecycle;
class AudioOutput;
class ConfirmationPopup;
class DesktopAdSdk;
class ExitPopup;
class FrameAnimationDriver;
class FrameLoop;
class Garden;
class GamePlay;
class GameScene;
class NowLaterPopup;
class Popup_Base;
class SoundBase;
class TipPopup;
class VideoOverlay;

struct GameOptions {
  // Play sound when the machine has an audio output; false keeps it silent.
  bool sound = true;
  // The audio output to use instead of the machine's (tests).
  AudioOutput* audio = nullptr;
  // What the wiring joins (the earnings step, the service steps).
  Wiring::Options wiring;
  // Whether the start-up and resume sequences offer their popups (off for
  // pictures of other screens).
  bool startupPopups = true;
  // Whether a game that has not finished its tutorial is guided (off for
  // scene tests that tap their way through a new game unguided).
  bool tutorial = true;

  // A copy to offer in place of the new garden the load started because the
  // stored game could not be read; `restore` runs when the player takes it.
  struct BackupOffer {
    std::string when;  // local time, for the player
    int32_t level = 1;
    std::function<void()> restore;
  };
  std::optional<BackupOffer> backupOffer;
};

class Game {
 public:
  // The clock, store and random source of Device, and the platform services,
  // are installed by the caller before.
  explicit Game(GameOptions options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Main& main() { return *main_; }
  GameScene& scene() { return *scene_; }
  FrameLoop& loop() { return *loop_; }
  AppLifecycle& lifecycle() { return *lifecycle_; }

  // Builds the game scene; its controllers start on the next frame.
  void LoadScene();
  // Takes the scene down (the garden's objects go, Main stays).
  void UnloadScene();

 private:
  void MakeClosedScreens();
  void OfferBackup();

  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<Wiring> wiring_;  // outlives Main
  std::unique_ptr<Main> main_;
  std::unique_ptr<SoundBase> sound_;
  std::unique_ptr<GameScene> scene_;
  std::unique_ptr<FrameAnimationDriver> driver_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<AppLifecycle> lifecycle_;
  std::unique_ptr<GamePlay> gamePlay_;
  std::unique_ptr<Popup_Base> popupBase_;
  std::unique_ptr<Garden> garden_;
  uint64_t sceneLoads_ = 0;
  bool startupPopups_ = true;
  bool tutorial_ = true;
  std::optional<GameOptions::BackupOffer> backupOffer_;  // asked once, on the first scene
};

}  // namespace verdelle
