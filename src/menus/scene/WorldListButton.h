// The world-map button beside the tabs. The map itself joins later: until
// then a tap opens nothing and the button keeps no badge.
#pragma once

#include <functional>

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

  // Set by the map when it exists.
  static inline std::function<void()> openMap;
  static inline std::function<bool()> hasNews;

  ArtItem* badge;
};

}  // namespace verdelle
