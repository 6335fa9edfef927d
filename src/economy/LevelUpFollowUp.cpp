// The order of the popups after a level-up.
#include "economy/LevelUpFollowUp.h"

namespace verdelle {

// Picks one popup by testing the rules in order and returning at the first match, so the start-up
// gift is not held back by the session time.
LevelUpFollowUp::Popup LevelUpFollowUp::Choose(const Inputs& in) {
  if (in.tutorialOnShowShopTab && in.level == in.shopLevelUnlock) return Popup::StartupGift;
  // Exactly 1 minute still gives None.
  if (in.minutesSinceStart <= 1) return Popup::None;
  const auto due = [](const EventPopup& e) { return e.exists && !e.appeared && e.enabled; };
  if (due(in.valentine)) return Popup::Valentine;
  if (due(in.christmas)) return Popup::Christmas;
  if (due(in.halloween)) return Popup::Halloween;
  return Popup::None;
}

}  // namespace verdelle
