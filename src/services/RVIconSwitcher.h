// Chooses the sprite, position and size of a reward button's icon; the view
// applies the choice to the parts it has.
#pragma once

#include <string>

#include "core/GameData.h"

namespace verdelle {

struct RVIconSwitcher {
  bool hasIcon = false;          // an interface image
  bool hasIconRenderer = false;  // a scene sprite
  std::string spriteOld, spriteOldAD, spriteNew;
  Vector3 positionOld, sizeOld, positionNew, sizeNew;
  bool replaceOldSprite = true;
  bool usePosition = false;
  bool keepVideoLook = false;  // the authored mark of switchers that keep the video look

  struct Choice {
    std::string sprite;
    bool setIcon = false;
    bool setIconRenderer = false;
    // With usePosition the local position; otherwise the anchored position of
    // the rectangle together with the size (x and y of the size vector).
    bool localPosition = false;
    Vector3 position;
    bool setSize = false;
    float width = 0, height = 0;
  };

  // Run when the switcher becomes enabled.
  Choice UpdateIcon() const;
};

}  // namespace verdelle
