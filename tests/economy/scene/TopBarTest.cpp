// The top bar's layout: the bars and icons side by side, none over another.
#include "economy/scene/BubbleBar.h"
#include "economy/scene/CrystalsBar.h"
#include "garden/scene/GardenSceneFixture.h"
#include "platform/qt/Button.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

class TopBarTest : public GardenSceneTest {};

// With customisation on, its icon stands beside the settings icon, in the
// bar's row, and nothing in the row overlaps, with or without the crystals.
TEST_F(TopBarTest, TheCustomisationIconStandsBesideTheSettingsIcon) {
  for (bool shop : {true, false}) {
    SCOPED_TRACE(shop ? "with the crystal bar" : "without it");
    config().Customization_Enable = true;
    data().level = shop ? config().Shop_Lvl_Unlock : 1;
    TopBar& bar = *TopBar::Instance();
    bar.SwitchTopBars();
    ASSERT_TRUE(H().IsShown("TopBar.CustomizationIcon"));
    const QRectF settings = bar.settingsButton->sceneBoundingRect();
    const QRectF customisation = bar.customizationButton->sceneBoundingRect();
    EXPECT_NEAR(customisation.center().y(), settings.center().y(), 1);
    EXPECT_LT(customisation.right(), settings.left());
    std::vector<QRectF> row = {bar.levelBadge->sceneBoundingRect(), bar.bubbleBar->sceneBoundingRect(),
                               customisation, settings};
    if (shop) row.insert(row.begin() + 2, bar.crystalsBar->sceneBoundingRect());
    for (size_t i = 0; i + 1 < row.size(); ++i) {
      EXPECT_LT(row[i].right(), row[i + 1].left()) << "item " << i << " runs into the next";
    }
    EXPECT_LE(row.back().right(), 1080);
  }
  // Without customisation the settings icon keeps its place and the icon goes.
  config().Customization_Enable = false;
  TopBar::Instance()->SwitchTopBars();
  EXPECT_FALSE(H().IsShown("TopBar.CustomizationIcon"));
  EXPECT_TRUE(H().IsShown("TopBar.Settings"));
}

}  // namespace
}  // namespace verdelle
