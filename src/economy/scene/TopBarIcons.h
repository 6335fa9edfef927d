// The round icons of the top bar that the game's icon set lacks: the
// customisation palette (and the older one's arrows) and the gardener's
// straw hat.
#pragma once

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

struct TopBarIcons {
  static ArtRef Customization(double size);
  static ArtRef CustomizationOld(double size);
  static ArtRef Gardener(double size);
};

}  // namespace verdelle
