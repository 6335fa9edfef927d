// The vibration switch in front of the haptics layer.
#include "services/Vibrations.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Main.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

// Vibrations::DoHaptic turns a haptic into a pattern for the installed Haptics, and this one
// records the patterns instead of playing them. The switch it obeys is in Main::data, so the test
// builds a Main before the first call.
struct RecordingHaptics final : Haptics {
  std::vector<HapticPattern> played;
  void Play(HapticPattern p) override { played.push_back(p); }
};

TEST(VibrationsTest, PlaysThePatternOfEachHapticOnlyWhileSwitchedOn) {
  TestDevice device;
  RecordingHaptics haptics;
  Vibrations::Install(&haptics);
  Main m;
  ASSERT_TRUE(Main::data->hasVibrations);  // a fresh install vibrates
  for (auto h : {VibrationsHaptic::Light, VibrationsHaptic::Medium, VibrationsHaptic::Heavy, VibrationsHaptic::Error})
    Vibrations::DoHaptic(h);
  EXPECT_EQ(haptics.played, (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::MediumImpact,
                                                        HapticPattern::HeavyImpact, HapticPattern::Failure}));
  Main::data->hasVibrations = false;
  Vibrations::DoHaptic(VibrationsHaptic::Light);
  // Still the four from before, so the call made while switched off was dropped.
  EXPECT_EQ(haptics.played.size(), 4u);
  // haptics is a local, so the static pointer to it is cleared before it goes out of scope.
  Vibrations::Install(nullptr);
}

}  // namespace
}  // namespace verdelle
