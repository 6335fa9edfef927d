// The countdown icons of running boosters.
#include "menus/scene/BoosterIcons.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {
namespace {

// Draws a shrinking ring around each running booster's icon and stacks the visible icons.
// BoosterIcons turns the remaining time into a starting fraction, and CountdownIcon animates its
// fill property from there to 0 and then hides. Every change of visibility comes back to Arrange
// through a signal, which closes or opens the gap.
constexpr double kSize = 120;
constexpr double kX = 84;
constexpr double kFirstY = 520, kStepY = 140;
constexpr int kSteps = 360;  // ring positions that are drawn apart

}  // namespace

CountdownIcon::CountdownIcon(QGraphicsItem* parent, const QString& name, ArtRef icon, double size)
    : QGraphicsObject(parent), icon_(std::move(icon)), size_(size) {
  setObjectName(name);
  // Presses pass through the icon to whatever lies beneath it.
  setAcceptedMouseButtons(Qt::NoButton);
  setVisible(false);
}

void CountdownIcon::Start(double from, double seconds) {
  // The old countdown is stopped before the new fill is set, so it cannot overwrite the value or
  // hide the icon later.
  countdown_.Kill();
  // The tween is given only its end value, so the current fill set here is where it begins.
  SetFill(from);
  setVisible(true);
  auto* a = Tween::Make(this, "fill", 0.0, std::max(seconds, 0.0));
  Tween::OnFinished(a, this, [this] { setVisible(false); });
  a->start(QAbstractAnimation::DeleteWhenStopped);
  countdown_.Start(a);
}

void CountdownIcon::Stop() {
  countdown_.Kill();
  setVisible(false);
}

void CountdownIcon::SetFill(double fill) {
  fill_ = std::clamp(fill, 0.0, 1.0);
  const int steps = static_cast<int>(std::lround(fill_ * kSteps));
  // The animation calls this far more often than the ring visibly moves. At 360 steps, 0.5 and
  // 0.501 both round to 180, and the second call skips the repaint.
  if (steps == shownSteps_) return;
  shownSteps_ = steps;
  update();
}

QRectF CountdownIcon::boundingRect() const { return {-size_ / 2, -size_ / 2, size_, size_}; }

void CountdownIcon::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF r = boundingRect();
  // The square root of the determinant gives the painter's overall scale, so the pixmap is fetched
  // at screen resolution and stays sharp when the view is scaled.
  const double lod = std::sqrt(std::fabs(painter->worldTransform().determinant()));
  const double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const QPixmap pm = ArtCache::Get(icon_, lod * dpr * size_ / icon_.size.width());
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(Palette::Color(Palette::kIconGloss));
  painter->drawEllipse(r);
  if (!pm.isNull())
    painter->drawPixmap(r.adjusted(size_ * 0.12, size_ * 0.12, -size_ * 0.12, -size_ * 0.12), pm, QRectF(pm.rect()));
  const double w = size_ * 0.09;
  // A pen is centred on its path, so the ring is inset by half its width to stay inside
  // boundingRect: at size 120 the width is 10.8 and the inset 5.4.
  const QRectF ring = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(Palette::Color(Palette::kIconShade), w));
  painter->drawEllipse(ring);
  painter->setPen(QPen(Palette::Color(Palette::kCountdownRing), w, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arcs in sixteenths of a degree, with 90 * 16 at the top and positive spans running
  // anticlockwise. A half-full ring has 180 steps and spans 2880, or 180 degrees.
  painter->drawArc(ring, 90 * 16, static_cast<int>(std::lround(shownSteps_ * 16.0 * 360.0 / kSteps)));
  painter->restore();
}

BoosterIcons::BoosterIcons(QGraphicsItem* interfaceLayer) : QGraphicsObject(interfaceLayer) {
  setObjectName("BoosterIcons");
  setAcceptedMouseButtons(Qt::NoButton);
  instance_ = this;
  fertilizer = new CountdownIcon(this, "BoosterIcons.Fertilizer",
                                 BoosterPainter::Icon(BoosterArt::Fertilizer, kSize, false), kSize);
  watering =
      new CountdownIcon(this, "BoosterIcons.Watering", BoosterPainter::Icon(BoosterArt::Watering, kSize, false), kSize);
  Arrange();
  connect(fertilizer, &QGraphicsObject::visibleChanged, this, &BoosterIcons::Arrange);
  connect(watering, &QGraphicsObject::visibleChanged, this, &BoosterIcons::Arrange);
}

BoosterIcons::~BoosterIcons() {
  // The icons are stopped while both still exist, since hiding one triggers Arrange, which touches
  // the two of them.
  fertilizer->Stop();
  watering->Stop();
  if (instance_ == this) instance_ = nullptr;
}

void BoosterIcons::Arrange() {
  // The shown icons stand one under the other from the top.
  double y = kFirstY;
  for (CountdownIcon* icon : {fertilizer, watering}) {
    icon->setPos(kX, y);
    // A hidden icon takes no room. With both shown they stand at 520 and 660; with watering alone
    // it moves up to 520.
    if (icon->isVisible()) y += kStepY;
  }
}

void BoosterIcons::ActivateFertilizer(float time, float timeRemaining) {
  // With 45 of 60 seconds left the ring starts at 0.75 and empties over 45 seconds, the same pace
  // as a full one. A zero time gives an empty ring instead of a division by zero.
  fertilizer->Start(time > 0 ? timeRemaining / time : 0.0, timeRemaining);
}

void BoosterIcons::ActivateWatering(float time, float timeRemaining) {
  watering->Start(time > 0 ? timeRemaining / time : 0.0, timeRemaining);
}

}  // namespace verdelle
