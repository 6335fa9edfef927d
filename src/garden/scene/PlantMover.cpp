// Picking items up, carrying them and putting them down.
#include "garden/scene/PlantMover.h"

#include <QLineF>

#include "core/GameData.h"
#include "events/TutorialSeams.h"
#include "garden/MoverSeams.h"
#include "garden/StorageRoom.h"
#include "garden/scene/Decoration.h"
#include "garden/scene/Floor.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/Plant.h"
#include "garden/scene/PlantArchiver.h"
#include "garden/scene/PlantSkin.h"
#include "garden/scene/StorageDropZone.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/Tween.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

QGraphicsItem* WorldRoot() {
  GameScene* s = GameScene::Instance();
  return s ? s->camera().root() : nullptr;
}

// World y points up and Qt's points down, hence the changed sign: world (2, 3) is (2, -3) under
// the camera root.
QPointF ToScene(QPointF world) {
  QGraphicsItem* root = WorldRoot();
  const QPointF local(world.x(), -world.y());
  return root ? root->mapToScene(local) : local;
}

// Moves `item` under `parent` where it stands on screen now.
void Reparent(QGraphicsItem* item, QGraphicsItem* parent) {
  const QPointF scenePos = item->scenePos();
  item->setParentItem(parent);
  item->setPos(parent->mapFromScene(scenePos));
}

FloorPlaceItem* ItemOf(PlantData* plant, DecorationData* decoration) {
  // A null view, or one of another class, gives null, which BeginDrag turns away.
  if (plant) return dynamic_cast<Plant*>(plant->plant);
  return decoration ? dynamic_cast<Decoration*>(decoration->decoration) : nullptr;
}

}  // namespace

PlantMover::PlantMover(PlantArchiver* archiver, QObject* parent) : QObject(parent), archiver_(archiver) {
  instance_ = this;
  // The seams let other code drive a drag without knowing this class. Starts are ignored unless
  // the mover is active. Moves and ends pass the current item, and with no drag running that is
  // null and has no effect.
  seams_.push_back(MoverSeams::active.Bind([this] { return isActive; }));
  seams_.push_back(MoverSeams::startPlant.Bind([this](PlantData& r, float x, float y) {
    if (isActive) BeginDrag(ItemOf(&r, nullptr), {x, y});
  }));
  seams_.push_back(MoverSeams::startDecoration.Bind([this](DecorationData& r, float x, float y) {
    if (isActive) BeginDrag(ItemOf(nullptr, &r), {x, y});
  }));
  seams_.push_back(MoverSeams::drag.Bind([this](float x, float y) { Drag(draggingItem, {x, y}); }));
  seams_.push_back(MoverSeams::endDrag.Bind([this] { EndDrag(draggingItem); }));
  // A drag in progress ends when the game goes to the background.
  paused_ = AppLifecycle::OnPaused.Subscribe([this] {
    if (draggingItem) EndDrag(draggingItem);
  });
}

PlantMover::~PlantMover() {
  if (instance_ == this) instance_ = nullptr;
}

void PlantMover::Activate() {
  if (isActive) return;
  isActive = true;
  draggingItem = nullptr;
  FloorBase::UpdateFloorLock();
  TutorialSeams::listGestures(false);
}

void PlantMover::Deactivate() {
  if (!isActive) return;
  // EndDrag does not look at isActive, so a running drag is still finished properly after the flag
  // is cleared. The floor lock is updated last, once both have settled.
  isActive = false;
  if (draggingItem) EndDrag(draggingItem);
  FloorBase::UpdateFloorLock();
}

void PlantMover::DeactivateIfNeeded() {
  PlantMover* m = instance_;
  if (!m || !m->isActive) return;
  // Does the same as Deactivate but does not update the floor lock.
  m->isActive = false;
  if (m->draggingItem) m->EndDrag(m->draggingItem);
}

void PlantMover::Highlight(FloorPlaceItem* item, bool on) {
  if (auto* plant = dynamic_cast<Plant*>(item)) {
    on ? plant->skin->Highlight() : plant->skin->UnHighlight();
  } else if (auto* decoration = dynamic_cast<Decoration*>(item)) {
    on ? decoration->Highlight() : decoration->UnHighlight();
  }
}

void PlantMover::BeginDrag(FloorPlaceItem* item, QPointF position) {
  FloorBase* base = FloorBase::Instance();
  // Only one item can be carried at a time, and it must stand on a place, since that is where it
  // returns if the drop leads nowhere.
  if (draggingItem || !item || !base || !item->place) return;
  const FloorPlaceItemData waiting = base->itemToPlace();
  if (base->activePlaceholders && waiting && !(waiting == item->record())) {
    // The waiting item takes the pressed one's place; the pressed one is stored.
    FloorPlace* former = item->place;
    // The place was read beforehand because the item is on its way out after this call. Tapping
    // the freed place then lets the waiting item settle there. No drag begins in this case.
    archiver_->InUse()->Archivate(item);
    base->DeactivateFloorPlaceColliders();
    currentPlace = nullptr;
    replacingItem = nullptr;
    former->Tap();
    return;
  }
  if (ZarnJsonData::data.Defaults.Customization_Enable) archiver_->ShowButtonPlaceholder();
  Highlight(item, true);
  draggingItem = item;
  // The press point and the item's own position are both kept, so Drag can move the item by the
  // same offset without it jumping to the pointer.
  initialDragPos = position;
  initialPos = WorldSpace::WorldOf(item);
  initialPlace = item->place;
  currentPlace = nullptr;
  replacingItem = nullptr;
  // Carried in front of everything it passes, the customisation panel too.
  Reparent(item, Carrier());
  // PlaceUnder sees only places with an active collider, so without this call no place could
  // become a target.
  base->ActivateFloorPlaceColliders();
}

// Finds or creates the layer that carries items above the interface. Its transform cancels the
// interface's and applies the camera root's, so an item under it keeps its world size and
// coordinates. It is set again at each pick-up, and without a scene the floor's own mover item
// stands in. BeginDrag has already checked that the floor exists.
QGraphicsItem* PlantMover::Carrier() {
  GameScene* scene = GameScene::Instance();
  QGraphicsItem* root = WorldRoot();
  if (!scene || !root) return FloorBase::Instance()->mover;
  if (!carrier_) {
    carrier_ = new LayerItem(scene->interface(), QStringLiteral("PlantMover.Carrier"));
    carrier_->setZValue(kCarrierZ);
  }
  // World units as the camera shows them, whatever the window's shape.
  carrier_->setTransform(root->sceneTransform() * scene->interface()->sceneTransform().inverted());
  return carrier_;
}

FloorPlace* PlantMover::PlaceUnder(QPointF scenePos) const {
  FloorBase* base = FloorBase::Instance();
  if (!base) return nullptr;
  for (Floor* f : base->floors) {
    for (FloorPlace* p : f->places) {
      if (p->colliderActive() && p->contains(p->mapFromScene(scenePos))) return p;
    }
  }
  return nullptr;
}

void PlantMover::GlideHome(FloorPlaceItem* item, FloorPlace* place) {
  if (!item || !place) return;
  // The new parent is set without moving the item on screen, so the tween to (0, 0) starts from
  // where it was let go.
  Reparent(item, place);
  item->setZValue(0);
  Tween::To(item, "pos", QPointF(0, 0), kGlideSeconds, QEasingCurve::OutQuint);
}

void PlantMover::Drag(FloorPlaceItem* item, QPointF position) {
  if (!item || item != draggingItem) return;
  // Worked out from the starting points each time, so no error builds up. An item at (2, 5)
  // pressed at (2.3, 5.2) stands at (3, 4) when the pointer reaches (3.3, 4.2).
  const QPointF world = initialPos - initialDragPos + position;
  if (QGraphicsItem* root = WorldRoot())
    item->setPos(item->parentItem()->mapFromItem(root, QPointF(world.x(), -world.y())));
  if (TutorialSeams::isOnStep(TutorialStep::ClickedOnCustomizationIcon) && QLineF(world, initialPos).length() > 0.5) {
    TutorialSeams::activate(TutorialStep::CustomizationDragPlant);
  }
  // Drop targets are tested at the pointer, not at the item's own position.
  const QPointF scenePos = ToScene(position);
  StorageDropZone* room = archiver_->InUse();
  // The storage room's drop zone lies over the column and is tested first.
  if (room->HitsDropZone(scenePos)) {
    room->Highlight();
    // Bound for the storage room: a swap shown on the way there is undone.
    if (replacingItem) Tween::To(replacingItem.data(), "pos", QPointF(0, 0), kGlideSeconds, QEasingCurve::OutQuint);
    replacingItem = nullptr;
    currentPlace = nullptr;
    return;
  }
  FloorPlace* place = PlaceUnder(scenePos);
  room->Unhighlight();
  // Over a gap the last place stays the target, so letting go there still drops the item into it.
  // Staying over the same place returns early too, which keeps the swap tween from restarting.
  if (!place || place == currentPlace) return;
  currentPlace = place;
  if (replacingItem) {
    Tween::To(replacingItem.data(), "pos", QPointF(0, 0), kGlideSeconds, QEasingCurve::OutQuint);
    replacingItem = nullptr;
  }
  if (place->item && place->item != item) {
    replacingItem = place->item;
    // The other item is still a child of its place, so the starting place is expressed in that
    // place's coordinates. This only previews the swap: the records and place pointers change in
    // SwitchPlaces.
    const QPointF target = place->mapFromItem(initialPlace, QPointF(0, 0));
    Tween::To(replacingItem.data(), "pos", target, kGlideSeconds, QEasingCurve::OutQuint);
  }
}

void PlantMover::EndDrag(FloorPlaceItem* item) {
  FloorBase* base = FloorBase::Instance();
  if (!item || item != draggingItem || !base) return;
  Highlight(item, false);
  if (currentPlace) {
    const QPointF at = WorldSpace::WorldOf(currentPlace);
    TutorialSeams::savePlantPosition(static_cast<float>(at.x()), static_cast<float>(at.y()));
  }
  StorageDropZone* room = archiver_->InUse();
  // A lit storage room wins over any place. Otherwise a swap needs a target other than the start.
  if (currentPlace && currentPlace != initialPlace && !room->Highlighted()) {
    SwitchPlaces();
  } else {
    GlideHome(item, initialPlace);
    if (replacingItem) Tween::To(replacingItem.data(), "pos", QPointF(0, 0), kGlideSeconds, QEasingCurve::OutQuint);
  }
  // Cleared before the item is stored, so nothing can go on dragging an item that is being taken
  // away.
  draggingItem = nullptr;
  // Read before Archivate, which clears the highlight itself.
  if (room->Highlighted()) {
    TutorialSeams::deactivate();
    room->Archivate(item);
  } else if (ZarnJsonData::data.Defaults.Customization_Enable) {
    archiver_->HideButtonPlaceholder();
  }
  base->DeactivateFloorPlaceColliders();
  Unset();
}

void PlantMover::Unset() {
  initialPlace = nullptr;
  currentPlace = nullptr;
  replacingItem = nullptr;
}

void PlantMover::SwitchPlaces() {
  FloorBase* base = FloorBase::Instance();
  FloorPlaceItem* item = draggingItem;
  if (!base || !item || !initialPlace || !currentPlace) return;
  const PlaceRef from{initialPlace->parent->index, initialPlace->index};
  const PlaceRef to{currentPlace->parent->index, currentPlace->index};
  // The stored column is changed first. If it refuses, the item glides home and the place pointers
  // stay as they were.
  if (!StorageRoom::Switch(base->column(), from, to)) {
    GlideHome(item, initialPlace);
    return;
  }
  // Read before the pointers are overwritten. For an empty target it is null, which leaves the
  // starting place empty. Afterwards each place and its item must point at each other: dragging A
  // from place 1 onto B in place 2 leaves B in 1 and A in 2.
  FloorPlaceItem* other = currentPlace->item == item ? nullptr : currentPlace->item;
  initialPlace->item = other;
  currentPlace->item = item;
  item->place = currentPlace;
  GlideHome(item, currentPlace);
  if (other) {
    other->place = initialPlace;
    GlideHome(other, initialPlace);
  }
  replacingItem = nullptr;
}

}  // namespace verdelle
