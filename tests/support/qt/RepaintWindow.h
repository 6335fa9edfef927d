// A plain window over a 10x10 scene at 40 pixels a unit, repainting only what
// changed, for tests of what partial repaints leave on screen: what the
// window holds after them, and what a full repaint would show.
#pragma once

#include <QBackingStore>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace verdelle {

// What a shown view's window holds, as its repaints left it (grab() would paint afresh).
inline QImage ShownIn(QGraphicsView& view) {
  QPaintDevice* device = view.backingStore()->paintDevice();
  if (device->devType() != QInternal::Image) return {};
  const QPoint at = view.viewport()->mapTo(&view, QPoint(0, 0));
  return static_cast<QImage*>(device)->copy(QRect(at, view.viewport()->size())).convertToFormat(QImage::Format_RGB32);
}

struct RepaintWindow {
  QGraphicsScene scene{0, 0, 10, 10};
  QGraphicsView view{&scene};

  RepaintWindow() {
    scene.setBackgroundBrush(Qt::white);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    view.resize(400, 400);
    view.setTransform(QTransform::fromScale(40, 40));
    view.show();
    view.centerOn(5, 5);
  }
  QImage Shown() { return ShownIn(view); }
  QImage Fresh() {
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    QPainter p(&image);
    view.render(&p, image.rect(), view.viewport()->rect());
    return image;
  }
};

}  // namespace verdelle
