// The floating amounts and their pools.
#include "economy/scene/Plus.h"

#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "core/StringExtension.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/WorldCamera.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {
namespace {

// The label is drawn in canvas units; one world unit is this many of them.
constexpr double kCanvasPerUnit = WorldCamera::kCanvasPerUnit;

}  // namespace

// Builds the three animations once; each Show restarts them, so a pooled label is used again
// without new ones.
Plus::Plus(QGraphicsItem* parent, PlusPool* pool, double unit) : QGraphicsObject(parent), pool_(pool), unit_(unit) {
  setObjectName(QStringLiteral("Plus"));
  setAcceptedMouseButtons(Qt::NoButton);
  text = new RichTextLabel(this, QStringLiteral("Plus.Text"));
  text->SetFontSize(54);
  text->SetBold(true);
  text->SetColor(Palette::Color(Palette::kTextLight));
  text->SetOutline(Palette::Color(Palette::kPlusOutline), 6);
  // With a unit of 1 the label shrinks by kCanvasPerUnit to fit the world; with a unit of
  // kCanvasPerUnit it keeps its size.
  text->setScale(unit / kCanvasPerUnit);
  grow_ = Tween::Make(this, "scale", 1.0, 0.5, QEasingCurve::OutBack, 0.0);
  rise_ = Tween::Make(this, "y", 0.0, 1.0, QEasingCurve::InSine, 0.0);
  fade_ = new QSequentialAnimationGroup(this);
  // A pause of 0.75 s and a fade of 0.25 s end together with the one-second rise, and then Hide
  // gives the label back.
  fade_->addPause(Tween::Ms(0.75));
  fade_->addAnimation(Tween::Make(text, "opacity", 0.0, 0.25, QEasingCurve::Linear, 1.0));
  connect(fade_, &QAbstractAnimation::finished, this, [this] { Hide(); });
}

Plus::~Plus() { StopAll(); }

void Plus::StopAll() {
  grow_->stop();
  rise_->stop();
  fade_->stop();
}

void Plus::Show(double value, int orderLayer) {
  StopAll();
  // The text is set again only for a new value.
  if (value != shownValue_) {
    text->SetText(QStringLiteral("+") + QString::fromStdString(StringExtension::ToCurrency(value)));
    shownValue_ = value;
  }
  text->SetColor(Palette::Color(Palette::kTextLight));
  text->setOpacity(1);
  setZValue(100 + orderLayer);
  setScale(0);
  grow_->start();
  // Starts at the current y, so the position must be set before Show.
  rise_->setStartValue(y());
  rise_->setEndValue(y() - unit_);
  rise_->start();
  fade_->start();
}

void Plus::Hide() {
  StopAll();
  if (pool_) {
    pool_->Release(this);
  } else {
    hide();
  }
}

PlusPool::PlusPool(QGraphicsItem* parent, double unit)
    : parent_(parent),
      unit_(unit),
      worldUnits_(unit == 1.0),
      pool_([this] { return new Plus(parent_, this, unit_); }) {}

PlusPool::~PlusPool() {
  if (world_ == this) world_ = nullptr;
  if (interface_ == this) interface_ = nullptr;
}

Plus* PlusPool::Spawn(QPointF at, double value, int orderLayer) {
  Plus* plus = pool_.Get();
  // World y points up and the scene's points down: a world y of 3 is placed at -3, and the label
  // rises to -4.
  plus->setPos(at.x(), worldUnits_ ? -at.y() : at.y());
  plus->Show(value, orderLayer);
  return plus;
}

}  // namespace verdelle
