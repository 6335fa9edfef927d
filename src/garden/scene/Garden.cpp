// Building and starting the garden screen.
#include "garden/scene/Garden.h"

#include "core/scene/GamePlay.h"
#include "economy/scene/Plus.h"
#include "garden/GardenSeams.h"
#include "garden/scene/Background.h"
#include "garden/scene/CameraFix.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/PlantDisplays.h"
#include "garden/scene/StorageRoomScreen.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {

// Assembles the garden on the scene's layers and connects it to the game's events. Construction
// only builds the pieces; the first OnReloadWorld, or a direct call, runs Start, and later events
// run ReloadWorld. The two PlusPools are owned here but reached through PlusPool's static
// pointers, which the destructor takes back.
Garden::Garden(GameScene& scene) {
  instance_ = this;
  // The view keeps the canvas at 9:16, so the fit leaves the camera as authored.
  CameraFix::Apply(scene.camera(), Canvas::kWidth / Canvas::kHeight);
  background = new Background(scene.backdrop());
  floorBase = new FloorBase(scene.camera().root());
  auto* worldPlus = new LayerItem(scene.camera().root(), QStringLiteral("Garden.WorldPlus"));
  worldPlus->setZValue(50);
  worldPlus_ = std::make_unique<PlusPool>(worldPlus, 1.0);
  PlusPool::SetWorld(worldPlus_.get());
  auto* interfacePlus = new LayerItem(scene.interface(), QStringLiteral("Garden.InterfacePlus"));
  interfacePlus->setZValue(50);
  interfacePlus_ = std::make_unique<PlusPool>(interfacePlus, WorldSpace::kCanvasPerUnit);
  PlusPool::SetInterface(interfacePlus_.get());
  displays = new PlantDisplays(this);
  reload_ = GamePlay::OnReloadWorld.Subscribe([this] { started_ ? ReloadWorld() : Start(); });
  storageRoom_ = GardenSeams::makeStorageRoom.Bind(
      [](QGraphicsItem* list, QGraphicsItem* lowered, QObject* owner) -> StorageRoomView* {
        return new StorageRoomScreen(list, lowered, owner);
      });
}

// The event and the seam are released first, so neither calls into a garden being torn down. Each
// shared pointer is cleared only if it still names this garden's object, which leaves a
// successor's registration alone.
Garden::~Garden() {
  reload_.Reset();
  storageRoom_.Reset();
  if (PlusPool::World() == worldPlus_.get()) PlusPool::SetWorld(nullptr);
  if (PlusPool::Interface() == interfacePlus_.get()) PlusPool::SetInterface(nullptr);
  if (instance_ == this) instance_ = nullptr;
}

void Garden::Start() {
  if (started_) return;
  // Set before the builds, so a second call returns early and a reload event raised meanwhile
  // takes the ReloadWorld path.
  started_ = true;
  background->Start();
  floorBase->Start();
}

void Garden::ReloadWorld() {
  background->Start();
  floorBase->Reload();
}

}  // namespace verdelle
