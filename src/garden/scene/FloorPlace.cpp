// A place's marker, its input, and putting objects on it.
#include "garden/scene/FloorPlace.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>

#include "core/Main.h"
#include "garden/scene/Decoration.h"
#include "garden/scene/Floor.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlaceItem.h"
#include "garden/scene/Plant.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/GardenPainter.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {

// Shows the marker of one place, takes its taps and holds the plant or decoration put on it.
// ShowPlaceholder and HidePlaceholder run the marker's tweens and switch the touch area along with
// them. A press records its time and position, the first move past the tap slop may turn it into a
// drag, and a release that is still a tap goes to FloorBase::PlaceOn with this place.
FloorPlace::FloorPlace(Floor* p, int i) : QGraphicsObject(p), parent(p), index(i) {
  setObjectName(QStringLiteral("FloorPlace.%1.%2").arg(p->index).arg(i));
  setAcceptedMouseButtons(Qt::NoButton);
  placeholder = new ArtItem(GardenPainter::Marker(Palette::kMarkerSize), this);
  WorldSpace::SetPos(placeholder, 0, Palette::kMarkerSize * 0.55);
  // Markers start fully transparent and come in with ShowPlaceholder.
  placeholder->setOpacity(0);
  placeholder->hide();
}

// Child items are deleted by the base destructor, after this body, and a plant's destructor writes
// to its place, so the link is cut here first.
FloorPlace::~FloorPlace() {
  // The item goes with this place as its child; it must not reach back.
  if (item) item->place = nullptr;
  item = nullptr;
}

// Also the touch area, since paint draws nothing and contains() works from this rectangle. It
// reaches 1.1 s above the origin and 0.1 s below it.
QRectF FloorPlace::boundingRect() const {
  const double s = Palette::kMarkerSize * 1.2;
  return {-s / 2, -s * 1.1, s, s * 1.2};
}

Plant* FloorPlace::LoadPlant(const std::shared_ptr<PlantData>& data) {
  auto* plant = new Plant(this, data);
  item = plant;
  return plant;
}

Decoration* FloorPlace::LoadDecoration(const std::shared_ptr<DecorationData>& data) {
  auto* decoration = new Decoration(this, data);
  item = decoration;
  return decoration;
}

void FloorPlace::ShowPlaceholder() {
  shown_ = true;
  placeholder->show();
  placeholder->setScale(0.5);
  auto* grow = Tween::To(placeholder, "scale", 1.0, 0.4, QEasingCurve::OutBack);
  scale_.Start(grow);
  fade_.Start(Tween::To(placeholder, "opacity", 1.0, 0.4));
  ActivateCollider();
}

// Touches end at once, while the marker still needs 0.4 s to fade.
void FloorPlace::HidePlaceholder() {
  shown_ = false;
  DeactivateCollider();
  scale_.Start(Tween::To(placeholder, "scale", 0.5, 0.4, QEasingCurve::InBack));
  auto* fade = Tween::To(placeholder, "opacity", 0.0, 0.4);
  Tween::OnFinished(fade, this, [this] {
    // ShowPlaceholder may have run again before the fade ended; then the marker must stay visible.
    if (!shown_) placeholder->hide();
  });
  fade_.Start(fade);
}

void FloorPlace::ActivateCollider() {
  collider_ = true;
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
}

void FloorPlace::DeactivateCollider() {
  collider_ = false;
  setAcceptedMouseButtons(Qt::NoButton);
  unsetCursor();
}

void FloorPlace::TouchDown() {
  dragging = false;
  touchedTime = Main::time();
}

void FloorPlace::StartDragging() {
  // Asked once per press, when the slop is crossed: at 0.1 s the touch remains a tap, at 0.4 s it
  // becomes a drag and Tap ignores it.
  if (Main::time() - touchedTime > 0.25f) dragging = true;
}

void FloorPlace::Tap() {
  if (dragging) return;
  if (FloorBase* base = FloorBase::Instance()) base->PlaceOn(*this);
}

void FloorPlace::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  if (!collider_ || e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  pressAt_ = e->scenePos();
  moved_ = false;
  TouchDown();
  e->accept();
}

void FloorPlace::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
  if (!moved_ && QLineF(pressAt_, e->scenePos()).length() > WorldSpace::kTapSlop) {
    moved_ = true;
    StartDragging();
  }
}

void FloorPlace::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
  // The collider is checked again because the marker can be hidden between press and release.
  if (collider_ && contains(e->pos())) Tap();
}

}  // namespace verdelle
