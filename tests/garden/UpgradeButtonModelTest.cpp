// The looks of the plant row's action button and when SetState changes it.
#include "garden/UpgradeButtonModel.h"

#include <gtest/gtest.h>

namespace verdelle {
namespace {

using S = UpgradeButtonState;
using C = UpgradeButtonColor;
using D = UpgradeButtonDecoration;

TEST(UpgradeButtonModel, EveryStateHasItsLabelColourAndDecoration) {
  const std::string given = "升级\n<sprite=0> 37";
  const struct {
    S state;
    UpgradeButtonLook look;
  } cases[] = {
      {S::PlantFree, {"种植", C::Green, D::None}},
      {S::PlantBuyAvailable, {given, C::Orange, D::None}},
      {S::PlantBuyNotAvailable, {given, C::Grey, D::None}},
      {S::AccelerateFree, {"加速", C::Green, D::None}},
      {S::AccelerateAvailable, {"", C::Orange, D::Accelerate}},
      {S::AccelerateNotAvailable, {"", C::Grey, D::Accelerate}},
      {S::UpgradeAvailable, {given, C::Blue, D::None}},
      {S::UpgradeNotAvailable, {given, C::Grey, D::None}},
      {S::WatchToUnlockAvailable, {"", C::Green, D::WatchToUnlock}},
      {S::WatchToUnlockNotAvailable, {"", C::Grey, D::WatchToUnlock}},
      {S::RequireLevel, {given, C::Grey, D::None}},
      {S::MaxLevel, {"满级", C::Grey, D::None}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    EXPECT_EQ(UpgradeButtonModel::LookOf(c.state, given), c.look);
  }
}

TEST(UpgradeButtonModel, TheFirstCallAlwaysAppliesAndARepeatChangesNothing) {
  UpgradeButtonModel m;
  EXPECT_TRUE(m.initialState());
  // The very first call applies although it names the state the button starts in.
  EXPECT_TRUE(m.SetState(S::PlantFree, "种植"));
  EXPECT_FALSE(m.initialState());
  EXPECT_FALSE(m.SetState(S::PlantFree, "种植"));
  EXPECT_TRUE(m.SetState(S::UpgradeAvailable, "升级\n<sprite=0> 37"));
  EXPECT_FALSE(m.SetState(S::UpgradeAvailable, "升级\n<sprite=0> 37"));
  EXPECT_TRUE(m.SetState(S::UpgradeAvailable, "升级\n<sprite=0> 41"));
  EXPECT_EQ(m.look().label, "升级\n<sprite=0> 41");
  EXPECT_TRUE(m.SetState(S::UpgradeNotAvailable, "升级\n<sprite=0> 41"));
  EXPECT_EQ(m.look().color, C::Grey);
}

TEST(UpgradeButtonModel, AStateWithItsOwnLabelIsComparedByThatLabel) {
  UpgradeButtonModel m;
  m.SetState(S::PlantFree, "");
  // The label shown is "种植", not the empty text passed, so the look is set again.
  EXPECT_TRUE(m.SetState(S::PlantFree, ""));
  EXPECT_FALSE(m.SetState(S::PlantFree, "种植"));
}

}  // namespace
}  // namespace verdelle
