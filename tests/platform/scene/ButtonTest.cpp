// Buttons: taps, drags, transparent pixels with AlphaButton, and ButtonAnim's pulse.
#include "platform/qt/Button.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGraphicsScale>

#include "platform/qt/AlphaButton.h"
#include "platform/qt/ButtonAnim.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/art/UiPainter.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// A round button on the scene's interface layer, with its signals gathered in two tallies: taps
// counts clicked, and dragged sums the offsets of each dragged signal.
class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    round = new Button(h.scene().interface(), "Round", UiPainter::CloseButton(400));
    round->setPos(540, 1200);
    QObject::connect(round, &Button::clicked, [this] { ++taps; });
    QObject::connect(round, &Button::dragged, [this](QPointF d) { dragged += d; });
    // The scene gets two frames with the new button before a test touches it.
    h.Step(2);
  }
  GameHarness h;
  Button* round;
  int taps = 0;
  QPointF dragged;
};

TEST_F(ButtonTest, AKeysClickShowsThePressForAMomentAndNeedsAnInteractableShownButton) {
  EXPECT_TRUE(round->Click());
  EXPECT_EQ(taps, 1);
  // Click() emits clicked at once but leaves the button down, so that the press can be seen; frame
  // time releases it, within 0.2 seconds here.
  EXPECT_TRUE(round->isDown());
  h.StepSeconds(0.2);
  EXPECT_FALSE(round->isDown());
  round->SetInteractable(false);
  EXPECT_FALSE(round->Click());
  // Made interactable again before hiding, so the next refusal can come only from the button being
  // hidden.
  round->SetInteractable(true);
  round->hide();
  EXPECT_FALSE(round->Click());
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonTest, ThePointerIsAHandOverAButtonThatTakesATap) {
  ASSERT_TRUE(round->hasCursor());
  EXPECT_EQ(round->cursor().shape(), Qt::PointingHandCursor);
  round->SetInteractable(false);
  EXPECT_FALSE(round->hasCursor());
  round->SetInteractable(true);
  EXPECT_EQ(round->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ButtonTest, ATapIsAPressAndReleaseThatStaysPut) {
  ASSERT_TRUE(h.Tap("Round"));
  EXPECT_EQ(taps, 1);
  // The drag also ends in a release, but it must not count as a tap: taps stays at 1 while the
  // movement goes to dragged.
  ASSERT_TRUE(h.Drag("Round", QPointF(0, 150)));
  EXPECT_EQ(taps, 1);
  EXPECT_GT(dragged.y(), 100);
  round->SetInteractable(false);
  h.Tap("Round");
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonTest, AlphaButtonLetsTapsOnTransparentPixelsThrough) {
  // The round button's corner is transparent.
  const QPointF corner = round->mapToScene(round->boundingRect().topLeft() + QPointF(8, 8));
  const QPointF centre = round->mapToScene(round->boundingRect().center());
  // Without AlphaButton the clear corner belongs to the button, so the change seen below is
  // AlphaButton's doing.
  EXPECT_TRUE(round->contains(round->mapFromScene(corner)));
  AlphaButton alpha(*round);
  EXPECT_DOUBLE_EQ(alpha.alphaThreshold(), 0.1);
  EXPECT_FALSE(round->contains(round->mapFromScene(corner)));
  EXPECT_TRUE(round->contains(round->mapFromScene(centre)));
}

TEST_F(ButtonTest, ButtonAnimBreathesAndPulsesForever) {
  auto* ring = new ArtItem(UiPainter::Badge(100), round);
  ButtonAnim anim({round}, ring);
  anim.Start();
  h.Step(1);
  double maxY = 0, minOpacity = 1;
  for (int i = 0; i < 180; ++i) {  // three seconds
    h.Step(1);
    // The button carries more than one scale, so the largest vertical one over all frames is kept.
    // It is compared with scale1 to within 0.02, because frames sample the pulse and may step past
    // its exact peak.
    for (QGraphicsTransform* t : round->transformations())
      if (auto* s = qobject_cast<QGraphicsScale*>(t)) maxY = std::max(maxY, s->yScale());
    minOpacity = std::min(minOpacity, ring->opacity());
  }
  EXPECT_NEAR(maxY, anim.scale1.y(), 0.02);
  EXPECT_LT(minOpacity, 0.05);
  anim.Stop();
  // Stop() has to take its own transformation off the button again; one left behind would make the
  // count 2.
  EXPECT_EQ(round->transformations().size(), 1);  // only the press scale is left
}

}  // namespace
}  // namespace verdelle
