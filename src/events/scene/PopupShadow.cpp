// The shared popup shadow.
#include "events/scene/PopupShadow.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "platform/qt/Canvas.h"
#include "platform/qt/SceneLayers.h"

namespace verdelle {

// A canvas-sized item paints one colour behind the popups, which reach it through the static
// instance pointer set here. Direct changes and the ticks of the fade both go through SetColor, so
// a running fade overwrites a colour set by hand unless StopFade comes first. It starts hidden and
// leaves showing and hiding to the popups.
PopupShadow::PopupShadow(QGraphicsItem* layer) : QGraphicsObject(layer) {
  instance_ = this;
  setObjectName("PopupShadow");
  setZValue(ZOrder::PopupShadow);
  setAcceptedMouseButtons(Qt::AllButtons);
  fade_ = new QVariantAnimation(this);
  connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { SetColor(v.value<QColor>()); });
  hide();
}

PopupShadow::~PopupShadow() {
  // A later shadow may have taken over the pointer, which must then survive this one's end.
  if (instance_ == this) instance_ = nullptr;
}

void PopupShadow::SetColor(const QColor& c) {
  color_ = c;
  update();
}

void PopupShadow::FadeTo(const QColor& c, double seconds) {
  fade_->stop();
  // Starting from the colour now on screen lets a fade cut short continue without a jump.
  fade_->setStartValue(color_);
  fade_->setEndValue(c);
  fade_->setDuration(static_cast<int>(seconds * 1000));
  fade_->start();
}

void PopupShadow::StopFade() { fade_->stop(); }

QRectF PopupShadow::boundingRect() const { return Canvas::Rect(); }

void PopupShadow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (color_.alpha() == 0) return;
  painter->fillRect(Canvas::Rect(), color_);
}

void PopupShadow::mousePressEvent(QGraphicsSceneMouseEvent* e) { e->accept(); }

}  // namespace verdelle
