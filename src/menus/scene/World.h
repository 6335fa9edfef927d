// One world entry of the map: its state and price from the rules, the
// button's look for them, the marker on the current world, a tap that buys
// or enters it, and while owned its oxygen earned elsewhere, counted each
// second while the map is open.
#pragma once

#include <QGraphicsItem>
#include <QObject>

#include "core/FrameTasks.h"
#include "garden/WorldState.h"

namespace verdelle {

class ArtItem;
class WorldButton;
class WorldGroup;

class World final : public QObject {
  Q_OBJECT
 public:
  World(WorldGroup* group, QGraphicsItem* parent, int index, const QString& title, const QString& toUnlock);
  ~World() override;

  int index;
  double price = 0;
  WorldState state = WorldState::LockedAll;
  ArtItem* marker;
  ArtItem* icon;
  WorldGroup* group;
  WorldButton* button;

  void SetPrice(double value);
  void SetState(WorldState value);
  void OpenWorld();
  // The marker on the world the player is in.
  void ShowMarker();
  void StopCounting();
  bool counting() const { return !counting_.Done(); }
  // Counting tasks started since the entry was made.
  int countingStarts() const { return countingStarts_; }

 private:
  FrameSequence OutOfWorldCounting();
  void SetIcon(int look);
  FrameSequence counting_;
  int countingStarts_ = 0;
  int iconShown_ = -1;
  bool priceShown_ = false;
};

}  // namespace verdelle
