// A layer that contains its children: the window skips it wherever a repaint
// does not reach its bounds, yet a child that moves or arrives beyond those
// bounds is painted where it went, and what it left is cleared.
#include "platform/qt/LayerItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsRectItem>

#include "platform/qt/Canvas.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/GameView.h"
#include "support/qt/RepaintWindow.h"

namespace verdelle {
namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QGraphicsRectItem* Box(QGraphicsItem* parent, QPointF at, QColor colour) {
  auto* box = new QGraphicsRectItem(0, 0, 100, 100, parent);
  box->setPen(Qt::NoPen);
  box->setBrush(colour);
  box->setPos(at);
  return box;
}

TEST(LayerItemTest, AContainedChildIsPaintedWhereverItGoes) {
  GameScene scene;
  auto* backdrop = new QGraphicsRectItem(Canvas::Rect(), scene.backdrop());
  backdrop->setPen(Qt::NoPen);
  backdrop->setBrush(Qt::white);
  GameView view(scene);
  view.resize(540, 960);
  view.show();
  auto* layer = new LayerItem(scene.interface(), "Contained");
  layer->ContainChildren(4);
  auto* box = Box(layer, {100, 100}, Qt::red);
  Settle();
  auto at = [&](QPointF scenePoint) { return ShownIn(view).pixelColor(view.mapFromScene(scenePoint)); };
  ASSERT_EQ(at({150, 150}), QColor(Qt::red));
  const QRectF before = layer->boundingRect();

  // Far beyond what the layer covered: Qt clips a child's change to its
  // layer's bounds, so they must have grown before the change was collected.
  box->setPos(700, 1500);
  Settle();
  EXPECT_EQ(at({750, 1550}), QColor(Qt::red));
  EXPECT_EQ(at({150, 150}), QColor(Qt::white));
  EXPECT_TRUE(layer->boundingRect().contains(layer->childrenBoundingRect()));
  EXPECT_FALSE(before.contains(layer->boundingRect()));

  Box(layer, {100, 1700}, Qt::blue);
  Settle();
  EXPECT_EQ(at({150, 1750}), QColor(Qt::blue));
  // Presses pass through the layer to whatever lies below it.
  EXPECT_EQ(layer->acceptedMouseButtons(), Qt::NoButton);
}

}  // namespace
}  // namespace verdelle
