// A decoration's look, its placing and its input.
#include "garden/scene/Decoration.h"

#include <QGraphicsSceneMouseEvent>
#include <QVariantAnimation>
#include <cmath>

#include "events/TutorialSeams.h"
#include "garden/LongPressSeams.h"
#include "garden/MoverSeams.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/DecorationPainter.h"
#include "platform/qt/art/Palette.h"
#include "services/SoundBase.h"

namespace verdelle {

// Shows a stored decoration on its floor place, swaying without end, and passes drags and long
// presses on with its record. Three nested items share the movement: this one stays at its place,
// the holder drops when placed, and the mesh turns. The record and the place each point back to
// this object, and those links are cleared on removal or destruction.
Decoration::Decoration(FloorPlace* p, std::shared_ptr<DecorationData> record) : FloorPlaceItem(p) {
  place = p;
  setObjectName(QStringLiteral("Decoration.%1").arg(record->index));
  setAcceptedMouseButtons(Qt::LeftButton);
  holder_ = new LayerItem(this);
  mesh = new ArtItem(DecorationPainter::Art(record->index, Palette::kDecorationBox), holder_);
  // Puts the bottom centre of the art at the origin, so the rotation turns it about its base.
  mesh->SetAnchor({0.5, 1.0});
  mesh->SetTrimmed(true);
  // A slow sway about the base, each decoration a little out of step.
  sway_ = new QVariantAnimation(this);
  sway_->setStartValue(0.0);
  sway_->setEndValue(2 * M_PI);
  // Index 7 gives 2600 + 180 * 2 = 2960 ms; five different periods keep neighbours from swaying
  // together.
  sway_->setDuration(2600 + 180 * (record->index % 5));
  sway_->setLoopCount(-1);
  const double phase = record->index * 0.9;
  connect(sway_, &QVariantAnimation::valueChanged, this, [this, phase](const QVariant& v) {
    // In steps too small to see (a quarter pixel at the top in a small
    // window): most frames the pose holds, and nothing is redrawn.
    const double angle = std::round(kSwayDegrees * std::sin(v.toDouble() + phase) / kSwayStep) * kSwayStep;
    // The exact comparison works because the angle is already rounded to a step and the mesh holds
    // the last one set.
    if (angle != mesh->rotation() && WorldSpace::NearView(this)) mesh->setRotation(angle);
  });
  sway_->start();
  // Comes last because it moves the record away, and the lines above still read its index.
  SetData(std::move(record));
}

Decoration::~Decoration() {
  // The record or place may already belong to another item, so a link is cleared only while it
  // points here.
  if (data && data->decoration == this) data->decoration = nullptr;
  if (place && place->item == this) place->item = nullptr;
}

void Decoration::Remove() {
  // The links go at once, since deleteLater destroys the object only later from the event loop;
  // meanwhile the place can take another item.
  if (data && data->decoration == this) data->decoration = nullptr;
  if (place && place->item == this) place->item = nullptr;
  place = nullptr;
  sway_->stop();
  hide();
  if (scene()) scene()->removeItem(this);
  deleteLater();
}

void Decoration::SetData(std::shared_ptr<DecorationData> record) {
  data = std::move(record);
  // A plain back pointer that does not own this object, so it must be cleared before the object
  // goes. The record must not be null.
  data->decoration = this;
}

QRectF Decoration::boundingRect() const {
  const double s = Palette::kDecorationBox;
  // The box stands on the origin: for a side of 100 it runs from -40 to 40 across and from -100 to
  // 0 in height.
  return {-s * 0.4, -s, s * 0.8, s};
}

void Decoration::Place() {
  TutorialSeams::activate(TutorialStep::ClickOnPlaceDecoration);
  if (TutorialSeams::isOnStep(TutorialStep::ClickOnPlaceDecoration)) FloorBase::UpdateFloorLock();
  placing = true;
  // The flag outlasts the drop, which takes half a second, by another half second.
  Tween::Delay(this, 1.0, [this] { placing = false; });
  // Lifts the holder first so that the tween has a height to fall from.
  WorldSpace::SetY(holder_, 2.0);
  drop_.Start(Tween::To(holder_, "y", 0.0, 0.5, QEasingCurve::OutBounce));
  SoundBase::PlayOneShot(SoundClip::placePlant);
}

void Decoration::Highlight() { setZValue(12); }

void Decoration::UnHighlight() { setZValue(0); }

void Decoration::StartMover(QPointF w) {
  MoverSeams::startDecoration(*data, static_cast<float>(w.x()), static_cast<float>(w.y()));
}

void Decoration::StartLongPress(QPointF w) {
  LongPressSeams::start(nullptr, data.get(), static_cast<float>(w.x()), static_cast<float>(w.y()), false);
}

}  // namespace verdelle
