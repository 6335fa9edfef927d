// The world-map button beside the tabs: shown from level 20 with the map
// switched on, it opens the map (the world being left starts counting its
// away time) and marks a world to buy or kinds to buy in another world.
#pragma once

#include "core/Event.h"
#include "platform/qt/Button.h"

namespace verdelle {

class WorldListButton final : public Button {
  Q_OBJECT
 public:
  WorldListButton(QGraphicsItem* parent, double size);

  ArtItem* badge;
  ArtItem* badgeNew;  // the marker while the first-time flow is on
  bool wasHidden = false;
  bool linesAvailable = false;

  void OpenWorlds();
  // After a level-up, at start and when the configuration changes.
  void CheckLevelUp();
  // On every change of the balance.
  void CheckLinesAvailable();
  // Every frame.
  void Check();

 private:
  void ShowMarkers(bool badgeOn, bool badgeNewOn);
  Subscription added_, spent_;
};

}  // namespace verdelle
