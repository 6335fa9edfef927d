// The top bar: the bars and icons side by side, none over another, and the
// level bar that follows the state every frame, as the oxygen bar does.
#include "economy/scene/BubbleBar.h"
#include "economy/scene/CrystalsBar.h"
#include "economy/scene/ProgressBar.h"
#include "economy/scene/TopBar.h"
#include "garden/scene/GardenSceneFixture.h"
#include "menus/CustomizationSeams.h"
#include "platform/qt/Button.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

class TopBarTest : public GardenSceneTest {};

// With customisation on, its icon stands beside the settings icon, in the
// bar's row, and nothing in the row overlaps, with or without the crystals.
// With it off the older icon hangs below the settings icon, which keeps its place.
TEST_F(TopBarTest, TheCustomisationIconStandsBesideTheSettingsIconOrBelowIt) {
  TopBar& bar = *TopBar::Instance();
  const auto icon = [this] { return H().Find("TopBar.CustomizationIcon")->sceneBoundingRect(); };
  data().level = config().Customization_Lvl_Unlock;
  for (bool shop : {true, false}) {
    SCOPED_TRACE(shop ? "with the crystal bar" : "without it");
    config().Customization_Enable = true;
    config().Shop_Lvl_Unlock = shop ? 1 : 99;
    bar.SwitchTopBars();
    CustomizationSeams::refreshButton();
    ASSERT_TRUE(H().IsShown("TopBar.CustomizationIcon"));
    const QRectF settings = bar.settingsButton->sceneBoundingRect();
    const QRectF customisation = icon();
    ASSERT_GT(customisation.width(), 50);
    EXPECT_NEAR(customisation.center().y(), settings.center().y(), 1);
    EXPECT_LT(customisation.right(), settings.left());
    std::vector<QRectF> row = {bar.levelBadge->sceneBoundingRect(), bar.bubbleBar->sceneBoundingRect(), customisation,
                               settings};
    if (shop) row.insert(row.begin() + 2, bar.crystalsBar->sceneBoundingRect());
    for (size_t i = 0; i + 1 < row.size(); ++i) {
      EXPECT_LT(row[i].right(), row[i + 1].left()) << "item " << i << " runs into the next";
    }
    EXPECT_LE(row.back().right(), 1080);
  }
  const QPointF settingsAlone(1020, bar.settingsButton->y());
  config().Customization_Enable = false;
  bar.SwitchTopBars();
  CustomizationSeams::refreshButton();
  EXPECT_EQ(bar.settingsButton->pos(), settingsAlone);
  ASSERT_TRUE(H().IsShown("TopBar.CustomizationIcon"));
  const QRectF settings = bar.settingsButton->sceneBoundingRect();
  EXPECT_GT(icon().width(), 50);
  EXPECT_GT(icon().top(), settings.bottom());
  EXPECT_NEAR(icon().center().x(), settings.center().x(), 1);
  EXPECT_LE(icon().right(), 1080);
}

TEST_F(TopBarTest, TheLevelBarFollowsTheStateEveryFrame) {
  // Whatever changed the progress (a tap, a production tick, a reward).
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

TEST_F(TopBarTest, TheCustomisationHintShowsUntilHidden) {
  TopBar::ShowInfoCustomizationText(QStringLiteral("长按植物可进行移动"));
  H().Step();
  EXPECT_TRUE(
      TopBar::Instance()->infoCustomizationText->isVisibleTo(TopBar::Instance()->infoCustomizationText->parentItem()));
  TopBar::HideInfoCustomizationText();
  H().Step();
  EXPECT_FALSE(
      TopBar::Instance()->infoCustomizationText->isVisibleTo(TopBar::Instance()->infoCustomizationText->parentItem()));
}

}  // namespace
}  // namespace verdelle
