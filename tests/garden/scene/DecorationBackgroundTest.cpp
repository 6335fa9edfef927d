// Decorations on their places, the background scenes and the camera fit.
#include "garden/scene/Background.h"
#include "garden/scene/CameraFix.h"
#include "garden/scene/Decoration.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/GardenSceneFixture.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

// Adds one helper to the garden scene fixture: a decoration that is owned but not yet standing
// anywhere.
class DecorationBackgroundTest : public GardenSceneTest {
 protected:
  // Links the record to its catalogue entry and hands it to the world, returning the shared
  // pointer so the test sees what the scene writes into it. The index must lie within the
  // catalogue, as operator[] does not check it.
  std::shared_ptr<DecorationData> Bought(int32_t index) {
    auto d = std::make_shared<DecorationData>();
    d->index = index;
    d->info = &PlantInfoManager::Instance().decorations[static_cast<size_t>(index)];
    world().AddDecorationData(d);
    return d;
  }
};

// Placing runs from itemToPlace through the markers to a tap, which writes floor and place into
// the record and creates the scene object that both the record and the place then point to.
TEST_F(DecorationBackgroundTest, ADecorationIsPlacedLikeAPlantAndDropsIn) {
  auto d = Bought(9);
  EXPECT_TRUE(world().HasPower(9));  // bought: floor 0 counts
  base().itemToPlace() = d;
  base().ShowPlaceHolders();
  ASSERT_TRUE(H().Tap("FloorPlace.0.2"));
  EXPECT_TRUE(d->planted);
  EXPECT_EQ(d->floor, 0);
  EXPECT_EQ(d->place, 2);
  auto* decoration = dynamic_cast<Decoration*>(d->decoration);
  ASSERT_NE(decoration, nullptr);
  EXPECT_EQ(base().PlaceAt(0, 2)->item, decoration);
  EXPECT_TRUE(decoration->placing);
  // Longer than the drop-in, so the placing flag has been cleared by the time it is read.
  H().StepSeconds(1.1);
  EXPECT_FALSE(decoration->placing);
  EXPECT_TRUE(H().IsShown("Decoration.9"));
  // Its sway keeps it moving.
  const double r0 = decoration->mesh->rotation();
  H().StepSeconds(0.4);
  EXPECT_NE(decoration->mesh->rotation(), r0);
}

// Reload builds the scene from the records, so editing floor and place and reloading stands in for
// a saved game. A floor of -1 means stored away.
TEST_F(DecorationBackgroundTest, SavedDecorationsComeBackAndStoredOnesEndTheirPower) {
  auto d = Bought(9);
  d->planted = true;
  d->floor = 1;
  d->place = 0;
  base().Reload();
  ASSERT_NE(d->decoration, nullptr);
  // Ticks every 0.95 s while the metronome stands.
  auto p = PutPlant(0, 1, 0, 0);
  H().StepSeconds(2.5);
  // The interval is a float, and 0.95f differs from the double 0.95, so the expected value has to
  // be a float too.
  EXPECT_EQ(p->interval, static_cast<float>(0.95f));
  d->floor = -1;
  d->place = -1;
  base().Reload();
  EXPECT_EQ(d->decoration, nullptr);
  // The plant needs time to tick again before its interval shows that the metronome's effect has
  // gone.
  H().StepSeconds(1.5);
  EXPECT_EQ(p->interval, 1.0f);
  // A decoration of an unknown kind is not shown and left as saved.
  auto odd = std::make_shared<DecorationData>();
  odd->index = 77;
  odd->planted = true;
  odd->floor = 1;
  odd->place = 1;
  world().AddDecorationData(odd);
  base().Reload();
  EXPECT_EQ(odd->decoration, nullptr);
  EXPECT_EQ(odd->floor, 1);
}

TEST_F(DecorationBackgroundTest, OneBackgroundIsShownAndPreviewsKeepTheStoredOne) {
  Background& bg = *Background::Instance();
  ASSERT_GE(bg.backgrounds.size(), 2u);
  // Gives the index of the visible background only when exactly one is visible; none or several
  // both give -1.
  auto shown = [&] {
    int n = 0, which = -1;
    for (size_t i = 0; i < bg.backgrounds.size(); ++i)
      if (bg.backgrounds[i]->isVisible()) ++n, which = static_cast<int>(i);
    return n == 1 ? which : -1;
  };
  EXPECT_EQ(shown(), 0);
  // Set stores the choice as well as showing it. ShowPreview changes the picture alone, which is
  // why HidePreview can return to the stored index 1.
  bg.Set(1);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(world().background, 1);
  bg.ShowPreview(0);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(world().background, 1);
  bg.HidePreview();
  EXPECT_EQ(shown(), 1);
  bg.ShowFullBlack();
  EXPECT_EQ(shown(), -1);
  bg.HidePreview();
  // An index the catalogue lacks shows the first and keeps the stored value.
  world().background = 999;
  bg.Start();
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(world().background, 999);
}

// The reference aspect is 0.5625. A narrower window enlarges the view by the ratio: 0.5625 / (9 /
// 19.5) = 1.21875, and match is its inverse, about 0.8205. At 0.5625 or wider the size stays 5.
TEST(CameraFix, TallWindowsSeeMoreAndWideOnesKeepTheCamera) {
  const auto tall = CameraFix::For(9.0 / 19.5, 5.0);
  EXPECT_NEAR(tall.orthographicSize / 5.0, 1.21875, 1e-9);
  EXPECT_NEAR(tall.match, 0.8205, 1e-4);
  const auto wide = CameraFix::For(3.0 / 4.0, 5.0);
  EXPECT_EQ(wide.orthographicSize, 5.0);
  EXPECT_EQ(wide.match, 1.0);
  const auto exact = CameraFix::For(0.5625, 5.0);
  EXPECT_EQ(exact.orthographicSize, 5.0);
}

TEST_F(DecorationBackgroundTest, TheCameraFitAppliesToTheWorldCamera) {
  WorldCamera& camera = H().scene().camera();
  CameraFix::Apply(camera, 9.0 / 19.5);
  EXPECT_NEAR(camera.orthographicSize(), 5.0 * 1.21875, 1e-9);
  // The fit starts from the camera's base size rather than its current one; otherwise the
  // enlargement from the first call would remain here.
  CameraFix::Apply(camera, 0.5625);
  EXPECT_EQ(camera.orthographicSize(), WorldCamera::kOrthographicSize);
}

}  // namespace
}  // namespace verdelle
