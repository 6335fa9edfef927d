// Reading wheel and touchpad turns.
#include "platform/qt/WheelDelta.h"

#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>

namespace verdelle {

WheelDelta::Step WheelDelta::Of(const QGraphicsSceneWheelEvent& e) {
  Step s;
  if (e.orientation() != Qt::Vertical) return s;
  if (!e.pixelDelta().isNull()) {
    // Screen pixels: the view's scale turns them into canvas units, so the content follows the fingers.
    double scale = 1;
    if (const QWidget* viewport = e.widget()) {
      if (const auto* view = qobject_cast<const QGraphicsView*>(viewport->parentWidget()))
        scale = view->transform().m11();
    }
    s.canvas = e.pixelDelta().y() / (scale > 0 ? scale : 1);
    s.precise = true;
    return s;
  }
  s.canvas = e.delta() / 120.0 * kCanvasPerNotch;
  return s;
}

}  // namespace verdelle
