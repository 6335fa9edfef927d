// Which tabs of the bottom panel exist for the player's level and the
// configuration, and the first appearance of the shop.
#pragma once

#include <cstdint>

#include "core/DateTime.h"

namespace verdelle {

struct GameData;
struct ZarnJsonData_Defaults;

struct ListTabs {
  bool starterBadge = false;  // the starter plant of world 0 is still a seed
  bool shopTab = false;
  bool shopFirstRevealed = false;  // the shop appeared now for the first time
  bool shopAfterWorld = false;     // the shop tab and the world button swap places
  bool boostersTab = false;
  bool decorationsTab = false;

  // The boosters tab (and so the boosters) at this level.
  static bool BoostersOpen(int32_t level, const ZarnJsonData_Defaults& config);
  // Decides the tabs; stamps `shopRevealedTime` with `now` the first time the shop shows.
  static ListTabs CheckButtonsAvailable(GameData& data, const ZarnJsonData_Defaults& config, DateTime now);
};

}  // namespace verdelle
