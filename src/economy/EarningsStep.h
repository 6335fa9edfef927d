// Joins the earnings step to the frame event when a state has been loaded.
#pragma once

#include "core/Event.h"

namespace verdelle {

struct GameData;

class EarningsStep {
 public:
  // Subscribes Earnings::UpdateEarnings of Main::data to Main::OnUpdate; the
  // state loader calls it last, before any scene object subscribes, so the
  // step runs first in every frame. Calling it again keeps one subscription.
  static void Subscribe(GameData& loaded);
  static void Unsubscribe();
  static bool IsSubscribed();

 private:
  static inline Subscription subscription_;
};

}  // namespace verdelle
