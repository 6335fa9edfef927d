// The earnings step's place in the frame event.
#include "economy/EarningsStep.h"

#include "core/Main.h"
#include "economy/Earnings.h"

namespace verdelle {

void EarningsStep::Subscribe(GameData&) {
  // The step always works on the state in force, so a state replaced later
  // never leaves the frame event pointing at a destroyed record.
  subscription_ = Main::OnUpdate.Subscribe([] {
    if (Main::data) Earnings::UpdateEarnings(*Main::data);
  });
}

void EarningsStep::Unsubscribe() { subscription_.Reset(); }

bool EarningsStep::IsSubscribed() { return subscription_.Active(); }

}  // namespace verdelle
