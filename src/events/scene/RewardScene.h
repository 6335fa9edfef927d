// Puts the reward screens into a game scene: the calendar and its world
// choice, the crystal gift, the shop-unlock gift, the three seasonal popups
// and the flying bonus with its popup. They go with the scene's layers.
#pragma once

namespace verdelle {

class GameScene;

namespace RewardScene {

void Build(GameScene& scene);
// A new run of the game: counters that are not saved start again.
void NewRun();

}  // namespace RewardScene
}  // namespace verdelle
