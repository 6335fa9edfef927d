// Button input and its pressed look.
#include "platform/qt/Button.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>

#include "core/Main.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {
namespace {

// Canvas units a press may move and still be a tap.
constexpr double kDragThreshold = 24;
// How long a key's tap shows the pressed look.
constexpr double kKeyPressSeconds = 0.08;

}  // namespace

Button::Button(QGraphicsItem* parent, const QString& name, ArtRef normal, ArtRef pressed)
    : ArtItem(normal, parent), normal_(std::move(normal)), pressed_(std::move(pressed)) {
  setObjectName(name);
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
  // The scale that SetDown() changes for the pressed look; this button is its parent and owns it.
  press_ = new QGraphicsScale(this);
  setTransformations({press_});
}

void Button::SetArt(ArtRef normal, ArtRef pressed) {
  normal_ = std::move(normal);
  pressed_ = std::move(pressed);
  // Art swapped during a press keeps the pressed state. Without valid pressed art, the normal art
  // serves for both.
  ArtItem::SetArt(down_ && pressed_.valid() ? pressed_ : normal_);
}

RichTextLabel* Button::label() {
  // Made on first use, so a button that never gets text has no label item.
  if (!label_) {
    label_ = new RichTextLabel(this, objectName() + ".Label");
    label_->SetColor(Qt::white);
    label_->SetBold(true);
    label_->SetOutline(Palette::Color(Palette::kLabelShade), 3);
    label_->setPos(0, -6);
  }
  return label_;
}

void Button::SetText(const QString& markup) { label()->SetText(markup); }

void Button::SetInteractable(bool on) {
  setEnabled(on);
  setOpacity(on ? 1.0 : 0.6);
  if (on) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
}

bool Button::Click() {
  if (!isVisible() || !isEnabled()) return false;
  // Without the task list nothing could lift the button again, so the pressed look is skipped.
  if (Main::HasTasks()) {
    SetDown(true);
    keyDown_ = true;
    // The button may be deleted before the delay is over; the QPointer is then null.
    Main::Tasks().AfterSeconds(kKeyPressSeconds, [self = QPointer<Button>(this)] {
      // A finger that pressed meanwhile owns the look now.
      if (!self || !self->keyDown_) return;
      self->keyDown_ = false;
      self->SetDown(false);
    });
  }
  emit clicked();
  return true;
}

void Button::SetDown(bool down) {
  down_ = down;
  ArtItem::SetArt(down && pressed_.valid() ? pressed_ : normal_);
  const QPointF c = boundingRect().center();
  // Scaling is about the centre, worked out anew each time because the art, and with it the
  // bounds, may have changed.
  press_->setOrigin(QVector3D(static_cast<float>(c.x()), static_cast<float>(c.y()), 0));
  const float s = down ? 0.94f : 1.0f;
  press_->setXScale(s);
  press_->setYScale(s);
  if (label_) label_->setPos(0, down ? 0 : -6);
}

void Button::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    // Lets the press go on to whatever lies beneath.
    e->ignore();
    return;
  }
  pressAt_ = e->scenePos();
  dragging_ = false;
  // Tells a Click() delay still running to leave the look to this press.
  keyDown_ = false;
  SetDown(true);
  emit pressed();
}

void Button::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
  const QPointF d = e->scenePos() - pressAt_;
  // Measured from the press point: a move of 15 by 20 is 25 units and starts a drag. It stays a
  // drag until the next press, even if the pointer comes back.
  if (!dragging_ && std::hypot(d.x(), d.y()) > kDragThreshold) {
    dragging_ = true;
    SetDown(false);
  }
  // The step since the previous move event, not the distance from the press.
  if (dragging_) emit dragged(e->scenePos() - e->lastScenePos());
}

void Button::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
  // Read first, because SetDown(false) clears it.
  const bool wasDown = down_;
  SetDown(false);
  emit released();
  // A tap needs a release inside the button with no drag since the press; released() goes out
  // either way, and before clicked().
  if (wasDown && !dragging_ && contains(e->pos())) emit clicked();
}

}  // namespace verdelle
