// A sprite put somewhere else inside its room repaints only the squares it
// leaves and enters, and the window then shows what a full repaint would.
#include "garden/scene/EffectSprite.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QPaintEvent>
#include <QPainter>

#include "support/qt/RepaintWindow.h"

namespace verdelle {
namespace {

// Gathers the regions of the paint events sent to one widget, as an event filter. Qt drops the
// filter when the object is destroyed, so a recorder made inside the loop covers just its own
// step.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget* w) { w->installEventFilter(this); }
  QRegion painted;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    // Returning false lets the event go on to the widget, which still paints as usual.
    return false;
  }
};

// A plain ellipse without an outline, so the drawing stays inside its 0.4 by 0.4 square.
const ArtRef& Drop() {
  static const ArtRef drop{QStringLiteral("test/sprite/drop"), QSizeF(0.4, 0.4), [](QPainter& p, const QRectF& r) {
                             p.setPen(Qt::NoPen);
                             p.setBrush(QColor(40, 120, 200));
                             p.drawEllipse(r);
                           }};
  return drop;
}

TEST(EffectSpriteTest, ItRepaintsOnlyWhereItWasAndIsAndLeavesNothingBehind) {
  RepaintWindow w;
  QGraphicsScene& scene = w.scene;
  QGraphicsView& view = w.view;
  const ArtRef& drop = Drop();
  auto* parent = new QGraphicsRectItem(0, 0, 0, 0);
  parent->setPen(Qt::NoPen);
  scene.addItem(parent);
  parent->setPos(5, 5);
  // The room spans x from -2 to 2 and y from -3 to 2 around the parent, so the squares at (-1.5,
  // -2.5) and (1.5, 1.5) still lie fully inside.
  const QRectF room(-2, -3, 4, 5);
  auto* sprite = new EffectSprite(drop, 0.4, room, parent);
  // Shown and painted once, and moved once: Qt repaints the whole room the
  // first time an item changes after its first paint.
  for (const QPointF at : {QPointF(0, 0), QPointF(0, 0.1), QPointF(0, 0)}) {
    sprite->Place(at, 1.0);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // The sprite's square around a centre point, carried from the parent's coordinates through the
  // scene to viewport pixels, the units in which paint regions arrive.
  const auto square = [&](QPointF at) {
    return view.mapFromScene(parent->mapToScene(QRectF(at.x() - 0.2, at.y() - 0.2, 0.4, 0.4))).boundingRect();
  };
  struct Step {
    QPointF at;
    double alpha;
  };
  // Besides plain moves, the steps fade the sprite out on the spot, move it while invisible, bring
  // it back without moving, and return it to the start.
  const Step steps[] = {{{0.1, -0.3}, 1.0}, {{0.15, -0.6}, 0.5}, {{-1.5, -2.5}, 0.2}, {{-1.5, -2.5}, 0.0},
                        {{1.5, 1.5}, 0.0},  {{1.5, 1.5}, 0.8},   {{0, 0}, 1.0}};
  // Matches the last position of the warm-up above, so the first step knows which square is being
  // left.
  QPointF was(0, 0);
  for (const Step& s : steps) {
    PaintRecorder paints(view.viewport());
    sprite->Place(s.at, s.alpha);
    // Place only asks for a repaint; the paint events arrive once the event loop has run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // For two QRects, | gives the one rectangle around both: from (0, 0) to (0.1, -0.3) it spans x
    // -0.2 to 0.3 and y -0.5 to 0.2. The 3 pixels on each side leave room for rounding and soft
    // edges.
    const QRegion allowed((square(was) | square(s.at)).adjusted(-3, -3, 3, 3));
    EXPECT_TRUE(paints.painted.subtracted(allowed).isEmpty())
        << s.at.x() << "," << s.at.y() << " painted " << paints.painted.boundingRect().x() << ","
        << paints.painted.boundingRect().y() << " " << paints.painted.boundingRect().width() << "x"
        << paints.painted.boundingRect().height() << " allowed " << allowed.boundingRect().x() << ","
        << allowed.boundingRect().y() << " " << allowed.boundingRect().width() << "x"
        << allowed.boundingRect().height();
    const QImage shown = w.Shown();
    const QImage fresh = w.Fresh();
    // A small repaint could still leave traces of the old drawing; comparing the image with a full
    // repaint catches those.
    EXPECT_TRUE(shown == fresh) << s.at.x() << "," << s.at.y() << " alpha " << s.alpha;
    was = s.at;
  }
}

}  // namespace
}  // namespace verdelle
