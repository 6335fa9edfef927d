// Putting the game together.
#include "app/Game.h"

#include <utility>

#include "core/Main.h"
#include "core/scene/GamePlay.h"
#include "economy/scene/GardenerPopup.h"
#include "economy/scene/LevelUpPopup.h"
#include "economy/scene/OfflineEarnings.h"
#include "economy/scene/SideButtons.h"
#include "economy/scene/TimeJumpScreen.h"
#include "economy/scene/TopBar.h"
#include "economy/scene/TopBarIcons.h"
#include "events/scene/AlertPopup.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/ExitPopup.h"
#include "events/scene/NowLaterPopup.h"
#include "events/scene/Popup_Base.h"
#include "events/scene/RewardScene.h"
#include "events/scene/SettingsPopup.h"
#include "events/scene/TestMarker.h"
#include "events/scene/TipPopup.h"
#include "events/scene/Tutorial.h"
#include "garden/PlantUpgradeOffer.h"
#include "garden/scene/ArchivedPlantsPopup.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/Garden.h"
#include "garden/scene/LongPress.h"
#include "garden/scene/UpgradeButton.h"
#include "menus/scene/BoosterEffects.h"
#include "menus/scene/BoosterIcons.h"
#include "menus/scene/BoostersActivator.h"
#include "menus/scene/BoostersListSection.h"
#include "menus/scene/CustomizationButton.h"
#include "menus/scene/List.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/MapScreen.h"
#include "menus/scene/PlantButton.h"
#include "menus/scene/PlantListSection.h"
#include "menus/scene/ShopWindow.h"
#include "platform/PlatformServices.h"
#include "platform/WavWriter.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/Button.h"
#include "platform/qt/DeferredAudioOutput.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/FrameAnimationDriver.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/QtAudioOutput.h"
#include "platform/qt/VideoOverlay.h"
#include "services/SoundBank.h"
#include "services/SoundBase.h"
#include "services/SoundSynth.h"

namespace verdelle {
namespace {

// Game time from the start to opening the audio: the scene has started and shown by then.
constexpr float kAudioOpensAfter = 0.25f;

// The machine's audio, opened after the first frames: finding the device and
// synthesising every clip would otherwise hold the window back.
std::unique_ptr<DeferredAudioOutput> MachineAudio() {
  DeferredAudioOutput::Options o;
  // Effects first, so the loops (the music the longest) are the ones that wait.
  for (int32_t i = 0; i < kSoundClipCount; ++i) {
    const auto clip = static_cast<SoundClip>(i);
    if (clip != SoundClip::music && clip != SoundClip::boosterFertilizer) o.clips.push_back({i, false});
  }
  o.clips.push_back({static_cast<int32_t>(SoundClip::boosterFertilizer), true});
  o.clips.push_back({static_cast<int32_t>(SoundClip::music), true});
  // Not kept once the device has the file.
  o.synthesise = [](int32_t clip) {
    return WavWriter::Write(SoundBank::Samples(static_cast<SoundClip>(clip)), SoundSynth::kSampleRate);
  };
  // No sound to make without a device, so nothing is synthesised either.
  o.openDevice = []() -> std::unique_ptr<ClipOutput> { return QtAudioOutput::Create(); };
  return std::make_unique<DeferredAudioOutput>(std::move(o));
}

// The guide's targets, looked up each time: the screens come and go with the scene.
GuideTargets GuideTargetsOfScene() {
  GuideTargets t;
  auto plants = []() -> PlantListSection* { return List::Instance() ? List::Instance()->plants : nullptr; };
  t.plantTab = [plants]() -> QGraphicsItem* { return plants() ? plants()->button : nullptr; };
  t.firstPlantBuy = [plants]() -> QGraphicsItem* {
    PlantListSection* p = plants();
    return p && !p->rows().empty() ? p->rows().front()->buyButton : nullptr;
  };
  t.levelUpButton = []() -> QGraphicsItem* { return TopBar::Instance() ? TopBar::Instance()->levelUpButton : nullptr; };
  t.boosterTab = []() -> QGraphicsItem* {
    return List::Instance() && List::Instance()->boosters ? List::Instance()->boosters->button : nullptr;
  };
  t.fertilizer = []() -> QGraphicsItem* {
    auto* boosters = List::Instance() ? dynamic_cast<BoostersListSection*>(List::Instance()->boosters) : nullptr;
    return boosters && boosters->activators[0] ? boosters->activators[0]->icon : nullptr;
  };
  t.freePlace = []() -> QGraphicsItem* {
    return FloorBase::Instance() ? FloorBase::Instance()->GetPlaceHolderForGuide() : nullptr;
  };
  t.plantBadge = [plants] { return plants() && plants()->BadgeVisible(); };
  return t;
}

}  // namespace

Game::Game(GameOptions options) : startupPopups_(options.startupPopups), tutorial_(options.tutorial) {
  // A new run: the back key's clock starts again with the frame clock.
  AndroidBackButtonHandler::ResetForNewRun();
  // The free-levels offer is not saved: a run starts with its first wait.
  PlantUpgradeOffer::Reset();
  RewardScene::NewRun();
  Popup_Base::initialCheck = false;
  wiring_ = std::make_unique<Wiring>(options.wiring);
  main_ = std::make_unique<Main>(wiring_->Hooks());
  backupOffer_ = std::move(options.backupOffer);

  AudioOutput* audio = options.audio;
  if (!audio) {
    if (options.sound) {
      auto machine = MachineAudio();
      Main::Tasks().AfterSeconds(kAudioOpensAfter, [machine = machine.get()] { machine->Open(); });
      audio_ = std::move(machine);
    } else {
      audio_ = std::make_unique<SilentAudioOutput>("sound switched off for this run");
    }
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
  // The scene's texts, and painters that take the application's font.
  Fonts::Install();
  gamePlay_ = std::make_unique<GamePlay>();
  // Made before the garden: the oxygen bar follows the balance before the
  // floors take their frame step.
  new TopBar(scene_->interface());
  garden_ = std::make_unique<Garden>(*scene_);
  new LevelUpPopup(scene_->popups());
  new List(scene_->interface());
  new TestMarker(scene_->interface());
  new CustomizationButton(TopBar::Instance()->customizationHolder, TopBarIcons::CustomizationOld(96),
                          TopBarIcons::Customization(96));
  new LongPress(scene_->camera().root());
  // Under the bars: the booster fogs over the garden.
  new BoosterEffects(scene_->interface());
  new BoosterIcons(scene_->interface());
  new SideButtons(scene_->interface());
  QGraphicsItem* layer = scene_->popups();
  new TimeJumpScreen(layer);
  new ConfirmationPopup(layer);
  new NowLaterPopup(layer);
  new TipPopup(layer);
  new ExitPopup(layer);
  new AlertPopup(layer);
  new OfflineEarnings(layer);
  new GardenerPopup(layer);
  new ArchivedPlantsPopup(layer);
  new SettingsPopup(layer);
  RewardScene::Build(*scene_);
  if (auto* sdk = dynamic_cast<DesktopAdSdk*>(&PlatformServices::adSdk())) new VideoOverlay(scene_->overlay(), *sdk);
  if (tutorial_ && Main::data && !Main::data->tutorialShowed) new Tutorial(scene_->overlay(), GuideTargetsOfScene());
  popupBase_ = std::make_unique<Popup_Base>(startupPopups_);
  // Scene objects start on the first frame after they are made, unless the
  // scene has been replaced by then.
  Main::Tasks().AfterSeconds(0, [this, load = ++sceneLoads_] {
    if (load != sceneLoads_) return;
    MakeClosedScreens();
    gamePlay_->Start();
    // Before every other popup of the start: they wait for it to close.
    OfferBackup();
    popupBase_->Start();
  });
}

// Screens that open only at a press (customisation, the shop window over the
// panel, the map), made on the first frame rather than before the first
// paint. Their depths set their stacking, and they are in place before
// anything starts that might open them.
void Game::MakeClosedScreens() {
  new ListCustomization(scene_->interface());
  new ShopWindow(scene_->interface());
  new MapScreen(scene_->interface());
  // What the first frame makes (these screens, the panel's rows, the garden:
  // a few thousand parts) is shown by one whole-scene repaint.
  scene_->RepaintAnew();
}

void Game::UnloadScene() {
  ++sceneLoads_;
  popupBase_.reset();
  garden_.reset();
  gamePlay_.reset();
  if (!scene_) return;
  for (QGraphicsItem* layer :
       {static_cast<QGraphicsItem*>(scene_->popups()), static_cast<QGraphicsItem*>(scene_->overlay()),
        static_cast<QGraphicsItem*>(scene_->interface()), static_cast<QGraphicsItem*>(scene_->backdrop()),
        static_cast<QGraphicsItem*>(scene_->camera().root())})
    qDeleteAll(layer->childItems());
}

void Game::OfferBackup() {
  if (!backupOffer_ || !ConfirmationPopup::Instance()) return;
  const GameOptions::BackupOffer offer = *std::exchange(backupOffer_, std::nullopt);
  ConfirmationPopup::Instance()->AskQuestion(QStringLiteral("存档无法读取"),
                                             QStringLiteral("你的花园存档无法读取。\n要恢复 %1 的备份（等级 %2）吗？")
                                                 .arg(QString::fromStdString(offer.when))
                                                 .arg(offer.level),
                                             QStringLiteral("恢复备份"), QStringLiteral("新的花园"), offer.restore,
                                             nullptr);
}

}  // namespace verdelle
