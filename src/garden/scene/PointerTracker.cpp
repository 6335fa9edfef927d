// Watching the scene's mouse and touch input.
#include "garden/scene/PointerTracker.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QTouchEvent>

#include "platform/qt/Canvas.h"
#include "platform/qt/WheelDelta.h"

namespace verdelle {

// Watches the scene's events and folds them into values that a frame loop polls. Presses and wheel
// turns pile up until EndFrame clears them, while the held flag, height and touch count last until
// another event changes them. Mouse and touch events both write the touch count, so it follows
// whichever came last.
PointerTracker::PointerTracker(QGraphicsScene* scene, QObject* parent) : QObject(parent), scene_(scene) {
  if (scene) scene->installEventFilter(this);
}

PointerTracker::~PointerTracker() {
  // The guarded pointer is null once the scene is destroyed, so either object may go first.
  if (scene_) scene_->removeEventFilter(this);
}

bool PointerTracker::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
      auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) break;
      pressed_ = true;
      held_ = true;
      // A press may arrive while touches are already counted: a count of 2 stays 2, and 0 becomes
      // 1.
      touches_ = std::max(touches_, 1);
      y_ = static_cast<float>(Canvas::kHeight - e->scenePos().y());
      break;
    }
    case QEvent::GraphicsSceneMouseMove: {
      auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
      if (held_) y_ = static_cast<float>(Canvas::kHeight - e->scenePos().y());
      break;
    }
    case QEvent::GraphicsSceneMouseRelease: {
      auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) break;
      // The pressed flag is left alone, so a press and release within one frame still reach the
      // reader.
      held_ = false;
      touches_ = 0;
      y_ = static_cast<float>(Canvas::kHeight - e->scenePos().y());
      break;
    }
    case QEvent::GraphicsSceneWheel: {
      const WheelDelta::Step step = WheelDelta::Of(*static_cast<QGraphicsSceneWheelEvent*>(event));
      (step.precise ? wheelPrecise_ : wheel_) += step.canvas;
      break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: touches_ = static_cast<int>(static_cast<QTouchEvent*>(event)->points().size()); break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: touches_ = 0; break;
    default: break;
  }
  return false;  // items still get every event
}

}  // namespace verdelle
