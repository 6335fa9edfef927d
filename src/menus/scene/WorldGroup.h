// The map's group of the three worlds: their entries, recomputed from the
// rules every frame while the map shows, and the coming-soon cover.
#pragma once

#include <QGraphicsItem>
#include <QObject>

namespace verdelle {

class Button;
class RichTextLabel;
class World;

class WorldGroup final : public QObject {
  Q_OBJECT
 public:
  // The entries stand along the map's path, world 0 at the bottom.
  WorldGroup(QGraphicsItem* parent, QObject* owner);

  World* world1;  // world 0
  World* world2;  // world 1
  World* world3;  // world 2
  Button* lockButton;
  Button* comingSoonButton;
  RichTextLabel* toUnlockLabel;
  bool comingSoon = false;

  void UpdateWorlds();
  void WorldUpdated() { UpdateWorlds(); }
  // The map opens: the marker on the current world, the entries as they are.
  void Opened();
  // The map closes: the counters stop.
  void Closed();
  World* entry(int world) const;
};

}  // namespace verdelle
