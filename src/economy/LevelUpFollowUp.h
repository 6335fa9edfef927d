// Which popup follows a collected level-up reward.
#pragma once

#include <cstdint>

namespace verdelle {

class LevelUpFollowUp {
 public:
  enum class Popup { None, StartupGift, Valentine, Christmas, Halloween };

  struct EventPopup {
    bool exists = false;    // the popup is part of the scene
    bool appeared = false;  // it has been shown before
    bool enabled = false;   // its event switch is on
  };
  struct Inputs {
    bool tutorialOnShowShopTab = false;
    int32_t level = 1;
    int32_t shopLevelUnlock = 5;
    double minutesSinceStart = 0;
    EventPopup valentine, christmas, halloween;
  };

  // The first rule that applies: the start-up gift on the shop step at the
  // shop level, then, a minute into the session, the first event popup that
  // exists, has not appeared and is switched on.
  static Popup Choose(const Inputs& in);
};

}  // namespace verdelle
