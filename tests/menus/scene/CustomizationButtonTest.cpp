// The top bar's customisation icon: its look and when it is shrunk away,
// entering customisation from it, and the shelves badge asked for before or
// after the icon exists.
#include "garden/scene/GardenSceneFixture.h"

#include "economy/scene/TopBarIcons.h"
#include "menus/CustomizationSeams.h"
#include "menus/scene/CustomizationButton.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/MapScreen.h"
#include "menus/scene/StyleListSection.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {
namespace {

class CustomizationButtonTest : public GardenSceneTest {
 protected:
  ~CustomizationButtonTest() override { CustomizationButton::waitForInstance = false; }
  static CustomizationButton& button() { return *CustomizationButton::Instance(); }
  static ListSection& shelves() { return *ListCustomization::Instance()->shelvesSection; }
  static bool BadgeShown() { return shelves().BadgeVisible(); }
  // The top bar's icon goes and a new one is made, as when the scene is built again.
  void MakeAnother() {
    delete CustomizationButton::Instance();
    ASSERT_EQ(CustomizationButton::Instance(), nullptr);
    new CustomizationButton(TopBar::Instance()->customizationHolder, TopBarIcons::CustomizationOld(96),
                            TopBarIcons::Customization(96));
  }
};

// The shipped document, read as the game starts, switches customisation on.
TEST_F(CustomizationButtonTest, TheIconFollowsTheDocumentReadAtStart) {
  ASSERT_TRUE(config().Customization_Enable);
  EXPECT_EQ(button().art().key, TopBarIcons::Customization(96).key);
}

TEST_F(CustomizationButtonTest, TheLookFollowsTheSwitchAndTheScaleTheLevelAndTheMap) {
  struct Case {
    bool enable;
    int32_t level;
    bool map;
    bool newIcon;
    double scale;
  } cases[] = {
      {false, 10, false, false, 1}, {true, 10, false, true, 1}, {true, 9, false, true, 0},
      {false, 1, false, false, 0},  {true, 12, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "enable " << c.enable << ", level " << c.level << ", map " << c.map);
    config().Customization_Enable = c.enable;
    data().level = c.level;
    if (c.map) MapScreen::Instance()->Show(0, false);
    ZarnJsonData::onValueChange.Raise();  // the configuration changed
    EXPECT_EQ(button().art().key, (c.newIcon ? TopBarIcons::Customization(96) : TopBarIcons::CustomizationOld(96)).key);
    EXPECT_EQ(button().scale(), c.scale);
    if (c.map) {
      MapScreen::Instance()->Close();
      EXPECT_EQ(button().scale(), 1) << "the map's closing shows it again";
    }
  }
}

TEST_F(CustomizationButtonTest, TheLevelUpToTheUnlockLevelShowsTheIcon) {
  data().level = config().Customization_Lvl_Unlock - 1;
  CustomizationSeams::refreshButton();
  ASSERT_EQ(button().scale(), 0);
  data().levelValue = data().levelValueMax;
  H().Step();
  ASSERT_TRUE(H().Tap("TopBar.LevelUp"));
  EXPECT_EQ(data().level, config().Customization_Lvl_Unlock);
  EXPECT_EQ(button().scale(), 1);
}

TEST_F(CustomizationButtonTest, APressEntersCustomisationAndClearsABadgeMeantToGoOnClick) {
  config().Customization_Enable = true;
  data().level = 12;
  CustomizationSeams::refreshButton();
  CustomizationSeams::showBadge();  // a world bought while the icon exists
  EXPECT_TRUE(button().shouldHideOnClick);
  CustomizationButton::waitForInstance = true;
  ASSERT_TRUE(H().Tap("TopBar.CustomizationIcon"));
  H().Step();
  EXPECT_TRUE(ListCustomization::isActive());
  EXPECT_FALSE(CustomizationButton::waitForInstance);
}

// A request made before the icon exists shows on the shelves tab once the next
// icon starts (the new badge with the first-time flow); one made while the
// icon exists shows nothing unless an earlier one is pending; the shelves
// section clears it.
TEST_F(CustomizationButtonTest, TheShelvesBadgeIsKeptForTheNextIcon) {
  config().Customization_Enable = true;
  CustomizationButton::ShowBadge(true);
  EXPECT_FALSE(BadgeShown()) << "the icon exists and nothing was pending";
  EXPECT_FALSE(CustomizationButton::waitForInstance);

  for (bool ftue : {false, true}) {
    SCOPED_TRACE(ftue ? "with the first-time flow" : "without it");
    config().FTUE_Enable = ftue;
    delete CustomizationButton::Instance();
    CustomizationButton::ShowBadge(true);
    EXPECT_TRUE(CustomizationButton::waitForInstance);
    MakeAnother();
    EXPECT_FALSE(BadgeShown()) << "not before the icon's first frame";
    H().Step();
    EXPECT_EQ(shelves().badge->isVisibleTo(shelves().badge->parentItem()), !ftue);
    EXPECT_EQ(shelves().badgeNew->isVisibleTo(shelves().badgeNew->parentItem()), ftue);
    EXPECT_FALSE(button().shouldHideOnClick) << "the icon's own start asks with false";
    CustomizationButton::ShowBadge(true);  // pending still: shown again, now cleared by a press
    EXPECT_TRUE(button().shouldHideOnClick);

    data().level = 12;
    ListCustomization::Instance()->Activate();
    ListCustomization::Instance()->Set(ListCustomization::Instance()->shelvesSection);
    EXPECT_FALSE(CustomizationButton::waitForInstance);
    EXPECT_FALSE(BadgeShown());
    ListCustomization::Instance()->Deactivate();
    H().StepSeconds(1);
  }
}

// The map covers the garden, icon included: a world bought there asks for the
// badge as if the icon were gone, and the map's closing shows it.
TEST_F(CustomizationButtonTest, AWorldBoughtOnTheMapShowsTheBadgeOnceTheMapCloses) {
  config().Customization_Enable = true;
  config().FTUE_Enable = false;
  data().level = 25;
  MapScreen::Instance()->Show(0, false);
  CustomizationSeams::showBadge();
  EXPECT_TRUE(CustomizationButton::waitForInstance);
  EXPECT_FALSE(BadgeShown()) << "not while the map shows";
  MapScreen::Instance()->Close();
  EXPECT_TRUE(BadgeShown());
  EXPECT_FALSE(button().shouldHideOnClick) << "shown as on the icon's first frame";
}

TEST_F(CustomizationButtonTest, WithCustomisationOffAPendingBadgeWaits) {
  config().Customization_Enable = false;
  delete CustomizationButton::Instance();
  CustomizationButton::ShowBadge(true);
  MakeAnother();
  H().Step();
  EXPECT_FALSE(BadgeShown());
  EXPECT_TRUE(CustomizationButton::waitForInstance);
}

}  // namespace
}  // namespace verdelle
