// Scrolling the rows of a section.
#include "menus/scene/ScrollView.h"

#include <QEasingCurve>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "platform/qt/LayerItem.h"
#include "platform/qt/WheelDelta.h"

namespace verdelle {
namespace {

// Moves a content layer inside a clipped viewport by drag, flick, wheel or a call from code. Each
// route ends in SetOffset, which clamps the offset, places the content and emits scrolled on a
// real change. The one glide_ animation is shared, so a new movement stops the running one first.
// Presses reach the same Press, Move and Release whether they land on the view itself or on a
// child.
constexpr double kDragThreshold = 24;  // as a button's: beyond it a press is a drag
constexpr int kStepMs = 160;           // a wheel's notch or a key's step

}  // namespace

ScrollView::ScrollView(QGraphicsItem* parent, const QString& name, QSizeF viewport)
    : QGraphicsObject(parent), viewport_(viewport) {
  setObjectName(name);
  setFlag(ItemClipsChildrenToShape);
  // Sends the children's events through sceneEventFilter first, so a drag that begins on a row's
  // button scrolls as well.
  setFiltersChildEvents(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  content_ = new LayerItem(this, name + ".Content");
  glide_ = new QVariantAnimation(this);
  connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { SetOffset(v.toDouble()); });
}

QRectF ScrollView::boundingRect() const { return {QPointF(0, 0), viewport_}; }

QPainterPath ScrollView::shape() const {
  QPainterPath p;
  p.addRect(boundingRect());
  return p;
}

void ScrollView::SetContentHeight(double height) {
  contentHeight_ = std::max(0.0, height);
  // Setting the same offset again clamps it to the new range, so content that became shorter does
  // not leave the view past its end.
  SetOffset(offset_);
}

double ScrollView::maxOffset() const { return std::max(0.0, contentHeight_ - viewport_.height()); }

void ScrollView::SetOffset(double offset) {
  const double o = std::clamp(offset, 0.0, maxOffset());
  const bool changed = o != offset_;
  offset_ = o;
  content_->setPos(0, -offset_);
  if (changed) emit scrolled();
}

double ScrollView::normalizedPosition() const {
  const double m = maxOffset();
  return m <= 0 ? 1.0 : 1.0 - offset_ / m;
}

void ScrollView::ScrollTo(double normalized, double seconds) {
  glide_->stop();
  // 1 is the top and 0 the bottom: with a maxOffset of 1000, 0.25 leads to an offset of 750.
  const double target = (1.0 - std::clamp(normalized, 0.0, 1.0)) * maxOffset();
  if (seconds <= 0) {
    SetOffset(target);
    return;
  }
  glide_->setStartValue(offset_);
  glide_->setEndValue(target);
  glide_->setDuration(static_cast<int>(seconds * 1000));
  glide_->setEasingCurve(QEasingCurve::OutQuad);
  glide_->start();
}

void ScrollView::Press(QPointF scenePos) {
  glide_->stop();
  pressAt_ = scenePos;
  dragging_ = false;
  velocity_ = 0;
}

void ScrollView::Move(QPointF scenePos, QPointF lastScenePos) {
  const QPointF d = scenePos - pressAt_;
  // Only vertical travel from the press point counts. Once it passes the threshold the drag lasts
  // until release, even if the pointer comes back. Scrolling uses the step since the last event,
  // so the distance spent reaching the threshold causes no jump.
  if (!dragging_ && std::abs(d.y()) > kDragThreshold) dragging_ = true;
  if (!dragging_) return;
  // Scene units are canvas units here: the interface is not scaled inside the scene.
  const double dy = mapFromScene(scenePos).y() - mapFromScene(lastScenePos).y();
  // This is the distance of the latest move event, not a speed over time; Glide multiplies it to
  // get its reach.
  velocity_ = dy;
  SetOffset(offset_ - dy);
}

void ScrollView::Release() {
  if (dragging_) Glide();
  dragging_ = false;
}

void ScrollView::Glide() {
  // A flick carries on for a short while, slowing down.
  if (std::abs(velocity_) < 2) return;
  glide_->stop();
  glide_->setStartValue(offset_);
  // With an offset of 500 and a last step of -10, the glide heads for 500 + 140 = 640. The clamp
  // makes it slow down at the end of the list rather than run into it.
  glide_->setEndValue(std::clamp(offset_ - velocity_ * 14, 0.0, maxOffset()));
  glide_->setDuration(450);
  glide_->setEasingCurve(QEasingCurve::OutCubic);
  glide_->start();
}

bool ScrollView::sceneEventFilter(QGraphicsItem*, QEvent* event) {
  // Rows' buttons keep their own handling; the view only watches the drag.
  switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: Press(static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos()); break;
    case QEvent::GraphicsSceneMouseMove: {
      auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
      Move(e->scenePos(), e->lastScenePos());
      break;
    }
    case QEvent::GraphicsSceneMouseRelease: Release(); break;
    default: break;
  }
  // Returning false lets the event go on to the child, so buttons still get their presses.
  return false;
}

void ScrollView::mousePressEvent(QGraphicsSceneMouseEvent* e) { Press(e->scenePos()); }
void ScrollView::mouseMoveEvent(QGraphicsSceneMouseEvent* e) { Move(e->scenePos(), e->lastScenePos()); }
void ScrollView::mouseReleaseEvent(QGraphicsSceneMouseEvent*) { Release(); }

void ScrollView::ScrollBy(double canvas) {
  const bool gliding = glide_->state() == QAbstractAnimation::Running;
  // Steps made during a glide add up from its target, not from where the content is now. At 100 on
  // the way to 220, another step of -120 aims for 340. The end value is read before the new one
  // replaces it.
  const double from = gliding ? glide_->endValue().toDouble() : offset_;
  const double target = std::clamp(from - canvas, 0.0, maxOffset());
  glide_->stop();
  if (target == offset_) return;
  glide_->setStartValue(offset_);
  glide_->setEndValue(target);
  glide_->setDuration(kStepMs);
  glide_->setEasingCurve(QEasingCurve::OutCubic);
  glide_->start();
}

void ScrollView::wheelEvent(QGraphicsSceneWheelEvent* e) {
  // Taken even at the ends, so the turn never scrolls what lies behind the list.
  e->accept();
  const WheelDelta::Step step = WheelDelta::Of(*e);
  if (step.canvas == 0) return;
  // A wheel turn during a drag is dropped, so the content stays with the pointer.
  if (dragging_) return;
  if (step.precise) {
    // Precise steps are applied directly, and a glide left running would overwrite them with its
    // next value.
    glide_->stop();
    SetOffset(offset_ - step.canvas);
  } else {
    ScrollBy(step.canvas);
  }
}

}  // namespace verdelle
