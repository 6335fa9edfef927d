// The garden screen put together: the background, the column of shelves,
// the floating amounts and the free-levels offer over the plants. It starts
// with the game scene and rebuilds when the world changes. The top bar and
// the level-up popup beside it are the economy's, made by the game.
#pragma once

#include <QObject>
#include <memory>

#include "core/Event.h"
#include "core/Seam.h"

namespace verdelle {

class Background;
class FloorBase;
class GameScene;
class PlantDisplays;
class PlusPool;

class Garden final : public QObject {
  Q_OBJECT
 public:
  explicit Garden(GameScene& scene);
  ~Garden() override;
  static Garden* Instance() { return instance_; }

  Background* background;
  FloorBase* floorBase;
  // The upgrade offer's choice of plant and its bubble.
  PlantDisplays* displays;

  // The scene's start: subscriptions in frame order, then the world's build.
  void Start();
  // The world shown has changed (or is built for the first time).
  void ReloadWorld();
  bool started() const { return started_; }

 private:
  static inline Garden* instance_ = nullptr;
  std::unique_ptr<PlusPool> worldPlus_;
  std::unique_ptr<PlusPool> interfacePlus_;
  Subscription reload_;
  SeamBinding storageRoom_;
  bool started_ = false;
};

}  // namespace verdelle
