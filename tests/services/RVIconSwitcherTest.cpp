// The look of a reward button's icon.
#include "services/RVIconSwitcher.h"

#include <gtest/gtest.h>

#include "services/RVIcon.h"

namespace verdelle {
namespace {

// UpdateIcon turns the switcher's settings into a set of changes to apply, and the test reads that
// result without any real icon. One switcher is reused throughout, so each step builds on the
// flags set before it.
TEST(RVIconSwitcherTest, TheNewLookUnlessMarkedToKeepTheVideoLook) {
  RVIconSwitcher s;
  s.hasIcon = true;
  s.hasIconRenderer = true;
  s.spriteOld = "rv_old";
  s.spriteNew = "rv_new";
  s.positionOld = {1, 2, 0};
  s.positionNew = {3, 4, 0};
  s.sizeOld = {10, 20, 0};
  s.sizeNew = {30, 40, 0};

  auto c = s.UpdateIcon();
  EXPECT_EQ(c.sprite, "rv_new");
  EXPECT_TRUE(c.setIcon && c.setIconRenderer);
  EXPECT_EQ(c.position, (Vector3{3, 4, 0}));
  EXPECT_TRUE(c.setSize);
  EXPECT_EQ(c.width, 30);
  EXPECT_EQ(c.height, 40);

  s.keepVideoLook = true;
  // With this set the position is reported as local. The old look leaves the size alone, although
  // sizeOld is filled in.
  s.usePosition = true;
  c = s.UpdateIcon();
  EXPECT_EQ(c.sprite, "rv_old");
  EXPECT_TRUE(c.localPosition);
  EXPECT_FALSE(c.setSize);
  EXPECT_EQ(c.position, (Vector3{1, 2, 0}));

  // This affects only the renderer; the icon is still set.
  s.replaceOldSprite = false;
  c = s.UpdateIcon();
  EXPECT_TRUE(c.setIcon);
  EXPECT_FALSE(c.setIconRenderer);

  s.hasIcon = false;
  EXPECT_FALSE(s.UpdateIcon().setIcon) << "only the parts that exist";
}

TEST(RVIconTest, ShowsTheVideoSpriteWhenEnabled) {
  RVIcon icon{"rv_old", "rv_new"};
  EXPECT_EQ(icon.SpriteOnEnable(), "rv_old");
}

}  // namespace
}  // namespace verdelle
