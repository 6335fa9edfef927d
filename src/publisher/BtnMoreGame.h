// The more-games button: kept only when the channel offers the catalogue.
#pragma once

#include "platform/PlatformServices.h"

namespace verdelle {

struct BtnMoreGame {
  // Asked when the button's view starts; false means remove the button.
  static bool KeepButton() { return PlatformServices::adSdk().IsMoreGamesButton(); }
  static void OnClick() { PlatformServices::adSdk().OpenMoreGames(); }
};

}  // namespace verdelle
