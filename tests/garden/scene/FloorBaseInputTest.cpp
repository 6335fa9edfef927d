// The shelves with a mouse and a keyboard: the wheel and the touchpad scroll
// them, as do the arrow, Page, Home and End keys, within the column's
// bounds, and not while the panel or a popup is open.
#include "events/scene/ConfirmationPopup.h"
#include "garden/scene/GardenSceneFixture.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/WheelDelta.h"

namespace verdelle {
namespace {

constexpr QPointF kShelves{540, 1000};  // a point over the shelves, below the top bar

class FloorBaseInputTest : public GardenSceneTest {
 protected:
  FloorBaseInputTest() {
    world().floors = 8;  // five floors above the three shown: the top bound is -12.5
    base().Reload();
    H().Step();
  }
  // Lets an eased step run its course.
  void Settle() { H().StepSeconds(0.5); }
};

TEST_F(FloorBaseInputTest, AWheelNotchScrollsTowardsTheUpperFloorsAndBack) {
  const float notch = static_cast<float>(WheelDelta::kCanvasPerNotch / WorldSpace::kCanvasPerUnit);
  H().WheelAt(kShelves, 120);
  H().Step();
  // Eased: under way after a frame, not there yet.
  EXPECT_LT(base().position(), 0.0f);
  EXPECT_GT(base().position(), -notch);
  Settle();
  EXPECT_NEAR(base().position(), -notch, 1e-3);
  // Notches in a row add up.
  for (int i = 0; i < 3; ++i) H().WheelAt(kShelves, 120);
  Settle();
  EXPECT_NEAR(base().position(), -4 * notch, 1e-3);
  H().WheelAt(kShelves, -240);
  Settle();
  EXPECT_NEAR(base().position(), -2 * notch, 1e-3);
}

TEST_F(FloorBaseInputTest, TheWheelStopsAtBothEndsOfTheColumn) {
  H().WheelAt(kShelves, -120);
  Settle();
  EXPECT_EQ(base().position(), 0.0f);
  for (int i = 0; i < 40; ++i) H().WheelAt(kShelves, 120);
  Settle();
  EXPECT_EQ(base().position(), base().TopBound());
  // What the far end swallowed is not owed afterwards: one notch back moves one notch.
  H().WheelAt(kShelves, -120);
  Settle();
  EXPECT_NEAR(base().position(), base().TopBound() + WheelDelta::kCanvasPerNotch / WorldSpace::kCanvasPerUnit, 1e-3);
}

TEST_F(FloorBaseInputTest, ATouchpadMovesTheShelvesWithTheFingersAtOnce) {
  // 96 screen pixels at the window's scale are this many canvas units.
  const double scale = H().view().transform().m11();
  H().WheelAt(kShelves, 0, QPoint(0, 96));
  H().Step();
  EXPECT_NEAR(base().position(), -96 / scale / WorldSpace::kCanvasPerUnit, 1e-3);
}

TEST_F(FloorBaseInputTest, TheKeysScrollByFloorsAndPagesAndToTheEnds) {
  struct Case {
    int key;
    float to;
  };
  const float f = base().offsetY;
  for (const Case c : {Case{Qt::Key_Up, -f}, Case{Qt::Key_Up, -2 * f}, Case{Qt::Key_Down, -f},
                       Case{Qt::Key_PageUp, -4 * f}, Case{Qt::Key_PageUp, base().TopBound()}, Case{Qt::Key_Home, 0},
                       Case{Qt::Key_End, base().TopBound()}, Case{Qt::Key_PageDown, -2 * f}}) {
    H().Key(c.key);
    Settle();
    EXPECT_NEAR(base().position(), c.to, 1e-3) << c.key;
  }
}

TEST_F(FloorBaseInputTest, NothingScrollsTheShelvesWhileThePanelOrAPopupIsOpen) {
  ASSERT_TRUE(H().Tap("List.Plants.Button"));
  H().StepSeconds(0.9);
  const float open = base().position();
  H().WheelAt(kShelves - QPointF(0, 500), 120);
  H().Key(Qt::Key_PageUp);
  Settle();
  EXPECT_EQ(base().position(), open);
  H().PressBack();
  H().ReleaseBack();
  H().StepSeconds(0.9);
  ConfirmationPopup::Instance()->Show([] {});
  H().StepSeconds(0.6);
  const float before = base().position();
  H().WheelAt(kShelves, 120);
  H().Key(Qt::Key_Up);
  Settle();
  EXPECT_EQ(base().position(), before);
}

}  // namespace
}  // namespace verdelle
