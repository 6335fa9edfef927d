// Tab availability of the bottom panel.
#include "menus/ListTabs.h"

#include "core/GameData.h"
#include "services/ZarnJsonData_Defaults.h"

namespace verdelle {
namespace {

// Turns the player's level, the configured unlock levels and the state of world 0 into a set of
// flags for the bottom panel. Each flag starts false, so a tab below its unlock level needs no
// branch of its own. The one value written back to the game data is the time the shop was first
// shown.
bool StarterStillSeed(const GameData& data) {
  if (data.world != 0) return false;
  const GameData_World* world = data.World(0);
  if (!world || !world->plants) return false;
  const auto* list = world->plants->get(0);
  if (!list || !*list || (*list)->empty() || !(*list)->front()) return false;
  return (*list)->front()->level == 0;
}

}  // namespace

bool ListTabs::BoostersOpen(int32_t level, const ZarnJsonData_Defaults& config) {
  return level >= config.Boosters_Lvl_Unlock;
}

ListTabs ListTabs::CheckButtonsAvailable(GameData& data, const ZarnJsonData_Defaults& config, DateTime now) {
  ListTabs tabs;
  tabs.starterBadge = StarterStillSeed(data);
  if (data.level >= config.Shop_Lvl_Unlock) {
    tabs.shopTab = true;
    // MinValue() stands for "never shown", so shopFirstRevealed comes out true on the call that
    // stamps the time and false on later ones.
    if (data.shopRevealedTime == DateTime::MinValue()) {
      data.shopRevealedTime = now;
      tabs.shopFirstRevealed = true;
    }
    tabs.shopAfterWorld = config.FTUE_Enable;
  }
  tabs.boostersTab = BoostersOpen(data.level, config);
  tabs.decorationsTab = config.Decoration_Enable && data.level >= config.Decoration_Lvl_Unlock;
  return tabs;
}

}  // namespace verdelle
