// The world-map button beside the tabs. The map itself joins later: until
// then a tap opens nothing and the button keeps no badge.
#pragma once

#include "platform/qt/Button.h"

namespace verdelle {

class WorldListButton final : public Button {
  Q_OBJECT
 public:
  WorldListButton(QGraphicsItem* parent, double size);

  // The badge telling that a world can be bought or has kinds to buy.
  void Check();
  // The button's look after the player's level changed.
  void CheckLevelUp();

  ArtItem* badge;
};

}  // namespace verdelle
