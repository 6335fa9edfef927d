// The top bar's level bar follows the state every frame, as the oxygen bar
// does, whatever changed the progress (a tap, a production tick, a reward).
#include "economy/scene/TopBar.h"

#include "economy/scene/ProgressBar.h"
#include "garden/scene/GardenSceneFixture.h"

namespace verdelle {
namespace {

class TopBarTest : public GardenSceneTest {};

TEST_F(TopBarTest, TheLevelBarFollowsTheStateEveryFrame) {
  ASSERT_DOUBLE_EQ(data().levelValueMax, 500);
  data().levelValue = 250;
  H().Step();
  EXPECT_NEAR(TopBar::Instance()->progressBar->amount(), 0.5, 1e-6);
  EXPECT_TRUE(H().IsShown("TopBar.Progress"));
  data().levelValue = 500;
  EXPECT_FALSE(H().IsShown("TopBar.LevelUp")) << "not before the next frame";
  H().Step();
  EXPECT_TRUE(H().IsShown("TopBar.LevelUp"));
  EXPECT_FALSE(H().IsShown("TopBar.Progress"));
}

}  // namespace
}  // namespace verdelle
