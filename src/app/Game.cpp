// Putting the game together.
#include "app/Game.h"

#include "core/Main.h"
#include "core/scene/GamePlay.h"
#include "events/scene/AlertPopup.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/ExitPopup.h"
#include "events/scene/NowLaterPopup.h"
#include "events/scene/Popup_Base.h"
#include "events/scene/TipPopup.h"
#include "garden/PlantUpgradeOffer.h"
#include "garden/scene/Garden.h"
#include "menus/scene/List.h"
#include "platform/PlatformServices.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/FrameAnimationDriver.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/QtAudioOutput.h"
#include "platform/qt/VideoOverlay.h"
#include "services/SoundBank.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

std::unique_ptr<AudioOutput> MachineAudio() {
  // No sound to make without a device, so nothing is synthesised either.
  if (!QtAudioOutput::Available()) return std::make_unique<SilentAudioOutput>("no audio output on this machine");
  std::vector<QtAudioOutput::Clip> clips;
  for (int32_t i = 0; i < kSoundClipCount; ++i) {
    const auto clip = static_cast<SoundClip>(i);
    clips.push_back({i, &SoundBank::Wav(clip), clip == SoundClip::music || clip == SoundClip::boosterFertilizer});
  }
  if (auto qt = QtAudioOutput::Create(clips)) return qt;
  return std::make_unique<SilentAudioOutput>("no audio output on this machine");
}

}  // namespace

Game::Game(GameOptions options) : startupPopups_(options.startupPopups) {
  // A new run: the back key's clock starts again with the frame clock.
  AndroidBackButtonHandler::ResetForNewRun();
  // The free-levels offer is not saved: a run starts with its first wait.
  PlantUpgradeOffer::Reset();
  Popup_Base::initialCheck = false;
  wiring_ = std::make_unique<Wiring>(options.wiring);
  main_ = std::make_unique<Main>(wiring_->Hooks());

  AudioOutput* audio = options.audio;
  if (!audio) {
    audio_ = options.sound ? MachineAudio() : std::make_unique<SilentAudioOutput>("sound switched off for this run");
    audio = audio_.get();
  }
  sound_ = std::make_unique<SoundBase>(*audio);

  scene_ = std::make_unique<GameScene>();
  driver_ = std::make_unique<FrameAnimationDriver>(*main_);
  loop_ = std::make_unique<FrameLoop>(*main_);
  lifecycle_ = std::make_unique<AppLifecycle>(*main_, loop_.get());
}

Game::~Game() {
  UnloadScene();
  lifecycle_.reset();
  loop_.reset();
  driver_.reset();
  scene_.reset();
  sound_.reset();
  main_.reset();
  wiring_.reset();
}

void Game::LoadScene() {
  UnloadScene();
  gamePlay_ = std::make_unique<GamePlay>();
  garden_ = std::make_unique<Garden>(*scene_);
  new List(scene_->interface());
  QGraphicsItem* layer = scene_->popups();
  new ConfirmationPopup(layer);
  new NowLaterPopup(layer);
  new TipPopup(layer);
  new ExitPopup(layer);
  new AlertPopup(layer);
  if (auto* sdk = dynamic_cast<DesktopAdSdk*>(&PlatformServices::adSdk())) new VideoOverlay(scene_->overlay(), *sdk);
  popupBase_ = std::make_unique<Popup_Base>(startupPopups_);
  // Scene objects start on the first frame after they are made, unless the
  // scene has been replaced by then.
  Main::Tasks().AfterSeconds(0, [this, load = ++sceneLoads_] {
    if (load != sceneLoads_) return;
    gamePlay_->Start();
    popupBase_->Start();
  });
}

void Game::UnloadScene() {
  ++sceneLoads_;
  popupBase_.reset();
  garden_.reset();
  gamePlay_.reset();
  if (!scene_) return;
  for (QGraphicsItem* layer : {static_cast<QGraphicsItem*>(scene_->popups()), static_cast<QGraphicsItem*>(scene_->overlay()),
                               static_cast<QGraphicsItem*>(scene_->interface()), static_cast<QGraphicsItem*>(scene_->backdrop()),
                               static_cast<QGraphicsItem*>(scene_->camera().root())})
    qDeleteAll(layer->childItems());
}

}  // namespace verdelle
