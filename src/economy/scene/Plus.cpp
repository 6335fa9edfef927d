// The floating amounts and their pools.
#include "economy/scene/Plus.h"

#include "core/StringExtension.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/WorldCamera.h"

namespace verdelle {
namespace {

// The label is drawn in canvas units; one world unit is this many of them.
constexpr double kCanvasPerUnit = WorldCamera::kCanvasPerUnit;

}  // namespace

Plus::Plus(QGraphicsItem* parent, PlusPool* pool, double unit) : QGraphicsObject(parent), pool_(pool), unit_(unit) {
  setObjectName(QStringLiteral("Plus"));
  setAcceptedMouseButtons(Qt::NoButton);
  text = new RichTextLabel(this, QStringLiteral("Plus.Text"));
  text->SetFontSize(54);
  text->SetBold(true);
  text->SetColor(Qt::white);
  text->SetOutline(QColor(40, 90, 50, 200), 6);
  text->setScale(unit / kCanvasPerUnit);
}

Plus::~Plus() {
  move_.Kill();
  scale_.Kill();
  fade_.Kill();
}

void Plus::Show(double value, int orderLayer) {
  move_.Kill();
  scale_.Kill();
  fade_.Kill();
  text->SetText(QStringLiteral("+") + QString::fromStdString(StringExtension::ToCurrency(value)));
  text->SetColor(Qt::white);
  text->setOpacity(1);
  setZValue(100 + orderLayer);
  setScale(0);
  scale_.Start(Tween::To(this, "scale", 1.0, 0.5, QEasingCurve::OutBack, 0.0));
  move_.Start(Tween::To(this, "y", y() - unit_, 1.0, QEasingCurve::InSine));
  auto* fade = Tween::Make(text, "opacity", 0.0, 0.25);
  Tween::OnFinished(fade, this, [this] { Hide(); });
  fade_.Start(Tween::After(0.75, fade));
}

void Plus::Hide() {
  move_.Kill();
  scale_.Kill();
  fade_.Kill();
  if (pool_) {
    pool_->Release(this);
  } else {
    hide();
  }
}

PlusPool::PlusPool(QGraphicsItem* parent, double unit)
    : parent_(parent), unit_(unit), worldUnits_(unit == 1.0),
      pool_([this] { return new Plus(parent_, this, unit_); }) {}

PlusPool::~PlusPool() {
  if (world_ == this) world_ = nullptr;
  if (interface_ == this) interface_ = nullptr;
}

Plus* PlusPool::Spawn(QPointF at, double value, int orderLayer) {
  Plus* plus = pool_.Get();
  plus->setPos(at.x(), worldUnits_ ? -at.y() : at.y());
  plus->Show(value, orderLayer);
  return plus;
}

}  // namespace verdelle
