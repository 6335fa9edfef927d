// Joins the game's services to the start-up, pause, resume and quit steps of Main.
#pragma once

#include "core/Main.h"

namespace verdelle {

struct GameHooks {
  // The hooks of a full game; also points Main::onStateLoaded at the earnings
  // step. Call before constructing Main.
  static Main::Hooks Create();
};

}  // namespace verdelle
