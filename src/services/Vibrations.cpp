// The vibration switch in front of the device's haptics.
#include "services/Vibrations.h"

#include "core/Main.h"

namespace verdelle {
namespace {

// Translates the game's haptic kinds into device patterns and plays them through one shared
// pointer. That pointer does not own its target, so an installed layer must stay alive until it is
// replaced.
LoggingHaptics logging;
Haptics* current = &logging;

Haptics* Current() { return current; }

}  // namespace

void Vibrations::Install(Haptics* haptics) { current = haptics ? haptics : &logging; }

void Vibrations::DoHaptic(VibrationsHaptic haptic) {
  // Before a state is loaded there is no switch to read, so nothing plays.
  if (!Main::data || !Main::data->hasVibrations) return;
  switch (haptic) {
    case VibrationsHaptic::Light: Current()->Play(HapticPattern::LightImpact); break;
    case VibrationsHaptic::Medium: Current()->Play(HapticPattern::MediumImpact); break;
    case VibrationsHaptic::Heavy: Current()->Play(HapticPattern::HeavyImpact); break;
    case VibrationsHaptic::Error: Current()->Play(HapticPattern::Failure); break;
  }
}

}  // namespace verdelle
