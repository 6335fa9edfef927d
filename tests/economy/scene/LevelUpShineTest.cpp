// The shining level-up button shares the painter with everything drawn after
// it: the plant list opened over the garden is drawn whole while it shines,
// and no item's paint leaves the painter changed for the next one.
#include <QAbstractAnimation>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "economy/scene/LoopAnimations.h"
#include "menus/scene/PlantListSceneFixture.h"
#include "platform/qt/Button.h"
#include "platform/qt/GameScene.h"

namespace verdelle {
namespace {

class LevelUpShineTest : public PlantListSceneTest {
 protected:
  void Shine() {
    data().levelValue = data().levelValueMax;
    TopBar::UpdateProgress();
    H().StepSeconds(0.5);
    ASSERT_TRUE(H().IsShown("TopBar.LevelUp"));
    ASSERT_TRUE(TopBar::Instance()->levelUpShine->isVisible());
  }
};

int RunningLoops(const QObject& o) {
  int n = 0;
  for (const QAbstractAnimation* a : o.findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly))
    n += a->state() == QAbstractAnimation::Running ? 1 : 0;
  return n;
}

TEST_F(LevelUpShineTest, TheShineRunsOnlyWhileTheButtonShows) {
  // Made under the hidden button, it was told "shown" as the scene took it in.
  const ShineAnimation& shine = *TopBar::Instance()->levelUpShine;
  ASSERT_FALSE(H().IsShown("TopBar.LevelUp"));
  EXPECT_EQ(RunningLoops(shine), 0);
  Shine();
  EXPECT_EQ(RunningLoops(shine), 2);  // the sweep and the pulse
  TopBar::Instance()->levelUpButton->hide();
  EXPECT_EQ(RunningLoops(shine), 0);
}

TEST_F(LevelUpShineTest, TheOpenListIsDrawnWhileTheButtonShines) {
  Shine();
  OpenPlants();
  const QImage shining = H().Screenshot();
  // The same frame without the shine: only the button's own area may differ.
  TopBar::Instance()->levelUpShine->hide();
  const QImage plain = H().Screenshot();
  const QGraphicsObject* button = TopBar::Instance()->levelUpButton;
  const QRect buttonArea =
      H().view().mapFromScene(button->mapToScene(button->boundingRect())).boundingRect().adjusted(-12, -12, 12, 12);
  const QRect listArea = H().view().mapFromScene(list().mapToScene(list().childrenBoundingRect())).boundingRect() &
                         QRect(QPoint(0, 0), plain.size());
  ASSERT_FALSE(listArea.isEmpty());
  int differing = 0, listed = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (buttonArea.contains(x, y)) continue;
      if (listArea.contains(x, y)) ++listed;
      if (plain.pixel(x, y) != shining.pixel(x, y)) ++differing;
    }
  }
  EXPECT_GT(listed, 10000);
  EXPECT_EQ(differing, 0);
}

TEST_F(LevelUpShineTest, EveryPaintLeavesThePainterAsItFoundIt) {
  Shine();
  OpenPlants();
  QImage target(H().view().viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&target);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QStyleOptionGraphicsItem option;
  int painted = 0;
  for (QGraphicsItem* item : H().scene().items()) {
    if (!item->isVisible() || (item->flags() & QGraphicsItem::ItemHasNoContents)) continue;
    p.setWorldTransform(item->deviceTransform(H().view().viewportTransform()));
    const QTransform transform = p.worldTransform();
    const QPen pen = p.pen();
    const QBrush brush = p.brush();
    const auto hints = p.renderHints();
    const double opacity = p.opacity();
    const auto mode = p.compositionMode();
    option.exposedRect = item->boundingRect();
    item->paint(&p, &option, nullptr);
    ++painted;
    const QGraphicsObject* o = item->toGraphicsObject();
    const std::string name = o ? (o->metaObject()->className() + (" " + o->objectName())).toStdString() : "item";
    EXPECT_FALSE(p.hasClipping()) << name;
    EXPECT_EQ(p.worldTransform(), transform) << name;
    EXPECT_EQ(p.pen(), pen) << name;
    EXPECT_EQ(p.brush(), brush) << name;
    EXPECT_EQ(p.renderHints(), hints) << name;
    EXPECT_EQ(p.opacity(), opacity) << name;
    EXPECT_EQ(p.compositionMode(), mode) << name;
    if (HasFailure()) break;
  }
  EXPECT_GT(painted, 50);
}

}  // namespace
}  // namespace verdelle
