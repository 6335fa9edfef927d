// The world build, the back key and the publisher start of the game scene.
#include "core/scene/GamePlay.h"

#include "core/GamePlaySeams.h"
#include "core/Main.h"
#include "core/MyLog.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "platform/qt/BackKey.h"
#include "publisher/PublisherStartup.h"

namespace verdelle {

GamePlay::GamePlay() {
  MyLog::Log("game scene");
  if (Main::data) worldIndex = Main::data->world;
  instance_ = this;
  reload_ = GamePlaySeams::reloadWorld.Bind([this] { ReloadWorld(); });
}

GamePlay::~GamePlay() {
  if (instance_ == this) instance_ = nullptr;
}

void GamePlay::Start() {
  if (started_) return;
  started_ = true;
  ReloadWorld();
  frame_ = Main::OnUpdate.Subscribe([this] { OnFrame(); });
  PublisherStartup::Run();
}

void GamePlay::ReloadWorld() {
  if (Main::data) worldIndex = Main::data->world;
  plantInfos = PlantInfoManager::GetPlantInfos(worldIndex).value_or(PlantInfoList{});
  OnReloadWorld.Raise();
}

void GamePlay::OnFrame() {
  using Outcome = AndroidBackButtonHandler::Outcome;
  // A queued press waits out the interval rather than being lost; holding
  // the key acts again every interval, as before.
  if (BackKey::HasPress()) {
    if (AndroidBackButtonHandler::HandleLastEvent() != Outcome::TooSoon) BackKey::TakePress();
  } else if (BackKey::IsHeld()) {
    AndroidBackButtonHandler::HandleLastEvent();
  }
}

}  // namespace verdelle
