// The bottom panel with a mouse and a keyboard: the wheel and the touchpad
// scroll the open list, keys 1 to 5 press the tabs shown from left to right,
// and the arrow, Page, Home and End keys scroll the open list.
#include "core/Seam.h"
#include "events/scene/ConfirmationPopup.h"
#include "menus/MapSeams.h"
#include "menus/ShopSeams.h"
#include "menus/scene/MapScreen.h"
#include "menus/scene/PlantListSceneFixture.h"
#include "menus/scene/ShopWindow.h"
#include "platform/qt/WheelDelta.h"

namespace verdelle {
namespace {

class ListInputTest : public PlantListSceneTest {
 protected:
  ScrollView& scroll() { return *plants().scrollRect; }
  void Settle() { H().StepSeconds(0.4); }
  // Every tab on the bar: plants, boosters, decorations, the shop, the map.
  void AllTabs() {
    config().Decoration_Enable = true;
    data().level = 20;
    list().CheckButtonsAvailable();
    ASSERT_EQ(list().ShownTabs().size(), 5u);
  }
};

TEST_F(ListInputTest, TheWheelScrollsTheOpenListAndNotTheShelves) {
  OpenPlants();
  ASSERT_GT(scroll().maxOffset(), 1000);
  const float shelves = base().position();
  ASSERT_TRUE(H().Wheel("List.Plants.Scroll", -120));
  Settle();
  EXPECT_NEAR(scroll().offset(), WheelDelta::kCanvasPerNotch, 1e-6);
  // Notches in quick succession add up, even while the first is still gliding.
  H().Wheel("List.Plants.Scroll", -120);
  H().Step();
  H().Wheel("List.Plants.Scroll", -120);
  Settle();
  EXPECT_NEAR(scroll().offset(), 3 * WheelDelta::kCanvasPerNotch, 1e-6);
  H().Wheel("List.Plants.Scroll", 360);
  Settle();
  EXPECT_EQ(scroll().offset(), 0);
  // Past the top nothing moves, the shelves behind included.
  H().Wheel("List.Plants.Scroll", 120);
  Settle();
  EXPECT_EQ(scroll().offset(), 0);
  EXPECT_EQ(base().position(), shelves);
  // A touchpad moves the rows with the fingers at once.
  const double scale = H().view().transform().m11();
  H().Wheel("List.Plants.Scroll", 0, QPoint(0, -50));
  EXPECT_NEAR(scroll().offset(), 50 / scale, 1e-6);
}

TEST_F(ListInputTest, NumberKeysPressTheTabsShownFromLeftToRight) {
  // A new garden shows the plants and the boosters (the map from level 20).
  ASSERT_EQ(list().ShownTabs().size(), 2u);
  int maps = 0;
  // The map and the shop screens are the seams' providers; fakes take their place.
  delete MapScreen::Instance();
  delete ShopWindow::Instance();
  SeamBinding map = MapSeams::open.Bind([&] { ++maps; });
  H().Key(Qt::Key_2);
  H().StepSeconds(0.9);
  EXPECT_TRUE(list().isActive);
  EXPECT_EQ(list().currentSection, list().boosters);
  H().Key(Qt::Key_3);  // there is no third tab yet
  H().Key(Qt::Key_1);
  EXPECT_EQ(list().currentSection, list().plants);
  EXPECT_EQ(maps, 0);

  AllTabs();
  float shop = -1;
  SeamBinding shopWindow = ShopSeams::show.Bind([&](float position, bool) { shop = position; });
  struct Case {
    int key;
    ListSection* section;
  };
  for (const Case c :
       {Case{Qt::Key_1, list().plants}, Case{Qt::Key_2, list().boosters}, Case{Qt::Key_3, list().decorations}}) {
    H().Key(c.key);
    EXPECT_EQ(list().currentSection, c.section) << c.key;
  }
  // The shop stands left of the map.
  H().Key(Qt::Key_4);
  EXPECT_EQ(shop, 0.0f);
  EXPECT_EQ(maps, 0);
  H().Key(Qt::Key_5);
  EXPECT_EQ(maps, 1);
}

TEST_F(ListInputTest, TabKeysWaitWhileAPopupIsOpenAndIgnoreRepeatsAndModifiers) {
  ConfirmationPopup::Instance()->Show([] {});
  H().StepSeconds(0.6);
  H().Key(Qt::Key_1);
  H().StepSeconds(0.9);
  EXPECT_FALSE(list().isActive);
  ConfirmationPopup::Instance()->No();
  H().Key(Qt::Key_1, Qt::ControlModifier);
  H().Key(Qt::Key_1, Qt::NoModifier, true);
  H().StepSeconds(0.9);
  EXPECT_FALSE(list().isActive);
  H().Key(Qt::Key_1, Qt::KeypadModifier);
  H().StepSeconds(0.9);
  EXPECT_TRUE(list().isActive);
}

TEST_F(ListInputTest, KeysScrollTheOpenListByRowsAndPages) {
  OpenPlants();
  const double row = PlantListSection::deltaY;
  const double page = scroll().viewport().height() - row;
  struct Case {
    int key;
    double offset;
  };
  for (const Case c : {Case{Qt::Key_Down, row}, Case{Qt::Key_Down, 2 * row}, Case{Qt::Key_Up, row},
                       Case{Qt::Key_PageDown, row + page}, Case{Qt::Key_End, scroll().maxOffset()},
                       Case{Qt::Key_PageUp, scroll().maxOffset() - page}, Case{Qt::Key_Home, 0}}) {
    H().Key(c.key);
    Settle();
    EXPECT_NEAR(scroll().offset(), c.offset, 1e-6) << c.key;
  }
}

}  // namespace
}  // namespace verdelle
