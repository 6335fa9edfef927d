// The tip popup's shortcuts and their texts.
#include "events/scene/TipPopup.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/Game.h"
#include "services/SoundClip.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

TEST(TipPopupTest, EveryShortcutShowsItsMessageWithTheErrorSound) {
  GameHarness h;
  h.Step(3);
  struct Case {
    // A std::function holds both the shortcuts that need no argument and the lambdas that pass a
    // world number.
    std::function<void()> shortcut;
    const char* text;  // empty: nothing opens
  };
  // World 2 and world 1 have names of their own in NeedUnlockWorld, and world 0 opens nothing.
  // UnlockWorldNeedWorld(2) names the world before it, so world 1 has no message there.
  const Case cases[] = {
      {TipPopup::NeedOxygen, "氧气不足"},
      {TipPopup::NeedCrystal, "水晶不足"},
      {TipPopup::NeedLevel, "等级不足"},
      {TipPopup::NeedFloorPlace, "没有空位啦，\n多余植物可移至储存室"},
      {TipPopup::UnlockWorldNeedLevel, "未满足解锁条件，等级不足"},
      {TipPopup::UnlockWorldNeedOxygen, "未满足解锁条件，氧气不足"},
      {[] { TipPopup::NeedUnlockWorld(2); }, "请先解锁花园"},
      {[] { TipPopup::NeedUnlockWorld(1); }, "请先解锁蔬菜果园"},
      {[] { TipPopup::NeedUnlockWorld(0); }, ""},
      {[] { TipPopup::UnlockWorldNeedWorld(2); }, "未满足解锁条件，\n请先解锁蔬菜果园"},
      {[] { TipPopup::UnlockWorldNeedWorld(1); }, ""},
  };
  TipPopup& tip = *TipPopup::Instance();
  for (const Case& c : cases) {
    // Closes the popup of the row before. Otherwise a row that should open nothing would find it
    // still open.
    tip.HideImmediately();
    const int errors = h.Played(static_cast<int32_t>(SoundClip::error));
    c.shortcut();
    const bool opens = *c.text != '\0';
    EXPECT_EQ(tip.IsOpen(), opens) << c.text;
    if (opens) {
      // The popup's own text and the label on screen are compared separately, so a message that is
      // stored but not drawn fails.
      EXPECT_EQ(tip.text(), QString::fromUtf8(c.text));
      EXPECT_EQ(h.Label("TipPopup.Message"), QString::fromUtf8(c.text));
    }
    // The sound goes with the popup: one more error sound when it opens and none when it does not.
    EXPECT_EQ(h.Played(static_cast<int32_t>(SoundClip::error)), errors + (opens ? 1 : 0)) << c.text;
  }
}

TEST(TipPopupTest, ShortcutsDoNothingWithoutATipPopup) {
  GameHarness h;
  // Unloading the scene removes the popup's instance, and the shortcuts must then return without
  // touching it or playing the sound.
  h.game().UnloadScene();
  ASSERT_EQ(TipPopup::Instance(), nullptr);
  TipPopup::NeedOxygen();
  TipPopup::NeedUnlockWorld(2);
  EXPECT_EQ(h.Played(static_cast<int32_t>(SoundClip::error)), 0);
}

}  // namespace
}  // namespace verdelle
