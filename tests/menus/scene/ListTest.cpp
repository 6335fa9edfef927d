// The bottom panel: sliding open and closed with its overshooting ease,
// switching sections, the tabs the level allows, closing by button, drag and
// back key, and the badges with their sounds.
#include "garden/scene/CameraFix.h"
#include "menus/scene/List.h"
#include "menus/scene/ListCustomization.h"

#include "menus/ShopSeams.h"
#include "menus/scene/ListSection.h"
#include "menus/scene/PlantListSceneFixture.h"
#include "menus/scene/ScrollView.h"
#include "menus/scene/ShopWindow.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

class ListTest : public PlantListSceneTest {};

TEST_F(ListTest, OpensWithAnOvershootingSlideAndClosesByItsButton) {
  EXPECT_FALSE(list().isActive);
  EXPECT_EQ(list().position(), 0);
  EXPECT_FALSE(H().IsShown("List.Close"));
  const int whoosh = Played(SoundClip::whoosh);
  ASSERT_TRUE(H().Tap("List.Plants.Button"));
  EXPECT_TRUE(list().isActive);
  EXPECT_TRUE(list().animating);
  EXPECT_EQ(Played(SoundClip::whoosh), whoosh + 1);
  double highest = 0;
  for (int i = 0; i < 50; ++i) {
    H().Step();
    highest = std::max(highest, list().position());
  }
  EXPECT_GT(highest, 400.5) << "the ease overshoots and settles back";
  EXPECT_FALSE(list().animating);
  EXPECT_DOUBLE_EQ(list().position(), 400);
  EXPECT_TRUE(H().IsShown("List.Close"));
  EXPECT_TRUE(H().IsShown("List.Plants.ActiveBackground"));
  EXPECT_TRUE(plants().isActive);

  ASSERT_TRUE(H().Tap("List.Close"));
  EXPECT_FALSE(list().isActive);
  EXPECT_TRUE(list().animating);
  H().StepSeconds(0.9);
  EXPECT_FALSE(list().animating);
  EXPECT_DOUBLE_EQ(list().position(), 0);
  EXPECT_FALSE(H().IsShown("List.Close"));
  // The content stays; only the tab is unmarked.
  EXPECT_TRUE(plants().section->isVisible());
  EXPECT_FALSE(plants().isActive);
  EXPECT_FALSE(H().IsShown("List.Plants.ActiveBackground"));

  const int sounds = Played(SoundClip::whoosh);
  list().Hide();
  EXPECT_EQ(Played(SoundClip::whoosh), sounds) << "hiding a closed panel does nothing";
  EXPECT_FALSE(list().animating);
}

TEST_F(ListTest, SwitchingSectionsOnAnOpenPanelDoesNotSlide) {
  OpenPlants();
  const int whoosh = Played(SoundClip::whoosh);
  const int clicks = Played(SoundClip::click);
  ASSERT_TRUE(H().Tap("List.Boosters.Button"));
  EXPECT_FALSE(list().animating);
  EXPECT_EQ(list().currentSection, list().boosters);
  EXPECT_TRUE(H().IsShown("List.Boosters.Section"));
  EXPECT_FALSE(H().IsShown("List.Plants.Section"));
  EXPECT_EQ(Played(SoundClip::whoosh), whoosh);
  EXPECT_EQ(Played(SoundClip::click), clicks + 1);
  // The same tab again: shown again, clicked, still no slide.
  list().Set(list().boosters);
  EXPECT_FALSE(list().animating);
  EXPECT_EQ(Played(SoundClip::click), clicks + 2);
  EXPECT_TRUE(list().boosters->isActive);
}

TEST_F(ListTest, TheBackKeyAndADragOnThePanelClose) {
  OpenPlants();
  H().PressBack();
  H().Step();
  H().ReleaseBack();
  EXPECT_FALSE(list().isActive);
  H().StepSeconds(0.9);
  OpenPlants();
  ASSERT_TRUE(H().Drag("List.Boosters.Button", QPointF(0, 160)));
  EXPECT_FALSE(list().isActive) << "a drag on the panel's tabs closes it";
  H().StepSeconds(0.9);
  OpenPlants();
  // A drag inside the rows scrolls them instead.
  DragAcrossFrames(QPointF(540, 1600), QPointF(0, -300), 6);
  EXPECT_TRUE(list().isActive);
  EXPECT_GT(plants().scrollRect->offset(), 100);
}

TEST_F(ListTest, TabsFollowTheLevelAndTheConfiguration) {
  EXPECT_TRUE(H().IsShown("List.Plants.Button"));
  EXPECT_TRUE(H().IsShown("List.Boosters.Button"));
  EXPECT_FALSE(H().IsShown("List.World")) << "the map opens at level 20";
  EXPECT_FALSE(H().IsShown("List.Shop.Button"));
  EXPECT_FALSE(H().IsShown("List.Decorations.Button"));
  data().level = 5;
  list().CheckButtonsAvailable();
  EXPECT_TRUE(H().IsShown("List.Shop.Button"));
  const DateTime revealed = data().shopRevealedTime;
  EXPECT_NE(revealed, DateTime::MinValue());
  config().Decoration_Enable = true;
  data().level = 20;
  H().StepSeconds(1);
  ZarnJsonData::onValueChange.Raise();
  EXPECT_TRUE(H().IsShown("List.Decorations.Button"));
  EXPECT_EQ(data().shopRevealedTime, revealed);
  // Shown tabs share the bar from left to right.
  EXPECT_LT(H().Find("List.Plants.Button")->scenePos().x(), H().Find("List.Boosters.Button")->scenePos().x());
}

// The shop tab stands left of the world button; the first-time variant swaps them.
TEST_F(ListTest, TheShopAndTheWorldButtonSwapWithTheFirstTimeVariant) {
  data().level = 20;  // the shop from level 5, the world button from 20
  for (bool firstTime : {false, true, false}) {
    SCOPED_TRACE(firstTime);
    config().FTUE_Enable = firstTime;
    list().CheckButtonsAvailable();
    const double shop = H().Find("List.Shop.Button")->scenePos().x();
    const double world = H().Find("List.World")->scenePos().x();
    if (firstTime) {
      EXPECT_GT(shop, world);
    } else {
      EXPECT_LT(shop, world);
    }
    // Either way the two are the last two tabs, side by side.
    EXPECT_LT(H().Find("List.Boosters.Button")->scenePos().x(), std::min(shop, world));
  }
}

TEST_F(ListTest, TheShopOpensItsOwnWindowAndLeavesThePanelAsItWas) {
  data().level = 5;
  list().CheckButtonsAvailable();
  float opened = -1;
  delete ShopWindow::Instance();  // a fake takes the shop screen's place
  SeamBinding shop = ShopSeams::show.Bind([&](float position, bool) { opened = position; });
  ASSERT_TRUE(H().Tap("List.Shop.Button"));
  EXPECT_EQ(opened, 0.0f);
  EXPECT_FALSE(list().isActive);
  EXPECT_EQ(list().currentSection, list().plants);
}

TEST_F(ListTest, BadgesSoundOnlyWhenTheyAppear) {
  const int before = Played(SoundClip::notification);
  list().ShowBoosterBadge();
  EXPECT_TRUE(H().IsShown("List.Boosters.Badge"));
  EXPECT_EQ(Played(SoundClip::notification), before + 1);
  list().ShowBoosterBadge();
  EXPECT_EQ(Played(SoundClip::notification), before + 1) << "already shown";
  ASSERT_TRUE(H().Tap("List.Boosters.Button"));
  EXPECT_FALSE(H().IsShown("List.Boosters.Badge"));
  list().ShowBoosterBadge();
  EXPECT_FALSE(H().IsShown("List.Boosters.Badge")) << "its section is shown";
  EXPECT_EQ(Played(SoundClip::notification), before + 1);

  // With the first-time switch the coloured badge is used.
  list().Hide();
  H().StepSeconds(0.9);
  config().FTUE_Enable = true;
  list().ShowBoosterBadge();
  EXPECT_TRUE(H().IsShown("List.Boosters.BadgeNew"));
  EXPECT_FALSE(H().IsShown("List.Boosters.Badge"));
}

TEST_F(ListTest, ThePlantBadgeWaitsForAPanelAndIsQuietWhenAlreadyShown) {
  // A new game's seed marks the tab from the start.
  EXPECT_TRUE(plants().BadgeVisible());
  plants().HideBadge();
  const int before = Played(SoundClip::notification);
  List::ShowPlantBadge(false);
  EXPECT_TRUE(H().IsShown("List.Plants.Badge"));
  EXPECT_EQ(Played(SoundClip::notification), before + 1);
  List::ShowPlantBadge(true);
  EXPECT_EQ(Played(SoundClip::notification), before + 1);
  H().game().UnloadScene();
  ASSERT_EQ(List::Instance(), nullptr);
  List::ShowPlantBadge(true);  // no panel: nothing
}

TEST_F(ListTest, ANotchMovesBothPanelsDown) {
  ListCustomization& custom = *ListCustomization::Instance();
  ASSERT_EQ(list().bannerOffsetHidden, 0);
  CameraFix::CreatePlaceForIphoneX();
  EXPECT_EQ(list().bannerOffsetHidden, 30);
  EXPECT_EQ(list().bannerOffsetShowed, 15);
  EXPECT_DOUBLE_EQ(list().position(), 30);
  EXPECT_EQ(custom.bannerOffsetHidden, 30);
  EXPECT_EQ(custom.bannerOffsetShowed, 30);
  EXPECT_DOUBLE_EQ(custom.position(), 30);
}

}  // namespace
}  // namespace verdelle
