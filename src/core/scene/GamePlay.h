// The game scene's controller: builds the current world when the scene
// starts and again when the player comes back from the map in another world,
// reads the back key every frame, and starts the publisher layer.
#pragma once

#include <cstdint>

#include "core/Event.h"
#include "core/Seam.h"
#include "garden/PlantInfoManager.h"

namespace verdelle {

class GamePlay {
 public:
  GamePlay();
  ~GamePlay();
  GamePlay(const GamePlay&) = delete;
  GamePlay& operator=(const GamePlay&) = delete;
  static GamePlay* Instance() { return instance_; }

  int32_t worldIndex = 0;    // the world number last built
  PlantInfoList plantInfos;  // the plant kinds of that world

  // The plant list refreshes its buttons and the floors rebuild on this.
  static inline Event OnReloadWorld;

  // The scene's first frame.
  void Start();
  void ReloadWorld();
  bool started() const { return started_; }

 private:
  void OnFrame();
  static inline GamePlay* instance_ = nullptr;
  Subscription frame_;
  SeamBinding reload_;
  bool started_ = false;
};

}  // namespace verdelle
