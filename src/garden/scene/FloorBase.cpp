// Building the column, the placing protocol, selection and shelf styles.
#include "garden/scene/FloorBase.h"

#include <QLineF>
#include <QSequentialAnimationGroup>

#include "core/Main.h"
#include "economy/TopBarSeams.h"
#include "events/TutorialSeams.h"
#include "garden/FloorSeams.h"
#include "garden/MoverSeams.h"
#include "garden/PlantInfoManager.h"
#include "garden/StorageSeams.h"
#include "garden/scene/Decoration.h"
#include "garden/scene/Floor.h"
#include "garden/scene/FloorLock.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/Plant.h"
#include "garden/scene/PointerTracker.h"
#include "garden/scene/WorldSpace.h"
#include "menus/PanelSeams.h"
#include "platform/qt/SceneKeys.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/GardenPainter.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// Shows the rules kept in FloorColumn as scene objects: floors[i] stands for the column's floor i,
// and Reload rebuilds the whole set from the current world. Other screens reach it through the
// seams bound in the constructor, and the static functions go through instance_. Start has to
// follow construction, since it subscribes to the frame and builds the floors. Placing runs from
// BeginPlacing, which shows the markers, to PlaceOn, which asks the column for the outcome and
// then swaps the objects. A purchase ends in CreateNextFloor.
FloorBase::FloorBase(QGraphicsItem* worldRoot) : LayerItem(worldRoot, QStringLiteral("FloorBase")) {
  instance_ = this;
  mover = new LayerItem(this, QStringLiteral("FloorBase.Mover"));
  plantSelector = new ArtItem(GardenPainter::Selector(0.6), mover);
  plantSelector->setObjectName(QStringLiteral("FloorBase.Selector"));
  plantSelector->setZValue(20);
  plantSelector->hide();
  displays = new LayerItem(mover, QStringLiteral("FloorBase.Displays"));
  displays->setZValue(30);
  // Without a scene yet, the tracker is left for Start to create.
  if (scene()) pointer_ = std::make_unique<PointerTracker>(scene());
  seams_.push_back(
      FloorSeams::beginPlacing.Bind([this](const FloorPlaceItemData& item) { return BeginPlacing(item); }));
  seams_.push_back(FloorSeams::hidePlaceHolders.Bind([this] { HidePlaceHolders(); }));
  // dynamic_cast gives null for a null pointer or another type, so a record without a Plant object
  // is passed over here and in the seams below.
  seams_.push_back(FloorSeams::moveToPlant.Bind([this](const PlantData& record, float offset) {
    if (auto* plant = dynamic_cast<Plant*>(record.plant)) MoveFloorTo(plant->WorldPosition(), offset);
  }));
  seams_.push_back(FloorSeams::updateFloorLock.Bind([] { UpdateFloorLock(); }));
  seams_.push_back(FloorSeams::isOnTop.Bind([] { return IsOnTop(); }));
  seams_.push_back(FloorSeams::isOnBottom.Bind([] { return IsOnBottom(); }));
  seams_.push_back(FloorSeams::mover.Bind([this]() -> QGraphicsItem* { return mover; }));
  // The same sum AddFloor uses for floor 0.
  seams_.push_back(FloorSeams::firstBoardY.Bind([this] { return baseY + bannerY; }));
  seams_.push_back(FloorSeams::spacing.Bind([this] { return offsetY; }));
  // World y grows upwards and Qt's y downwards, hence the minus sign.
  seams_.push_back(FloorSeams::moveTo.Bind(
      [this](float x, float y) { MoveFloorTo(WorldSpace::WorldOf(mover, QPointF(x, -y)), 0); }));
  seams_.push_back(FloorSeams::setShelf.Bind([this](int shelfIndex) { Set(shelfIndex); }));
  seams_.push_back(FloorSeams::showShelfPreview.Bind([this](int shelfIndex) { ShowPreview(shelfIndex); }));
  seams_.push_back(FloorSeams::hideShelfPreview.Bind([this] { HidePreview(); }));
  seams_.push_back(
      FloorSeams::moveFloorBy.Bind([this](float floors, bool snapping) { MoveFloorBy(floors, snapping); }));
  seams_.push_back(FloorSeams::selectPlant.Bind([this](const PlantData* record) { SelectPlant(record); }));
  seams_.push_back(FloorSeams::shownPlant.Bind([](const PlantData& record) {
    auto* plant = dynamic_cast<Plant*>(record.plant);
    return plant ? plant->data : nullptr;
  }));
  seams_.push_back(FloorSeams::changePlanterColor.Bind([](const PlantData& record, int oneBased) {
    if (auto* plant = dynamic_cast<Plant*>(record.plant)) plant->ChangePlanterColor(oneBased);
  }));
  seams_.push_back(FloorSeams::changePattern.Bind([](const PlantData& record, int pattern) {
    if (auto* plant = dynamic_cast<Plant*>(record.plant)) plant->ChangePattern(pattern);
  }));
  seams_.push_back(FloorSeams::hidePlanterLooks.Bind([](const PlantData& record) {
    if (auto* plant = dynamic_cast<Plant*>(record.plant)) {
      plant->HidePlanterColor();
      plant->HidePattern();
    }
  }));
}

// The column takes the item first; the markers then appear whatever start it reports.
PlacingStart FloorBase::BeginPlacing(const FloorPlaceItemData& item) {
  const PlacingStart start = column_.BeginPlacing(item);
  ShowPlaceHolders();
  return start;
}

FloorBase::~FloorBase() {
  // The callbacks capture this, so they are dropped before the members they use go away.
  update_.Reset();
  configChanged_.Reset();
  // A newer FloorBase may already have taken the slot; it must not be cleared then.
  if (instance_ == this) instance_ = nullptr;
}

void FloorBase::Start() {
  if (!pointer_ && scene()) pointer_ = std::make_unique<PointerTracker>(scene());
  if (!keys_ && scene())
    keys_ = new SceneKeys(
        scene(), [this](const QKeyEvent& e) { return OnKey(e); }, this);
  update_ = Main::OnUpdate.Subscribe([this] { OnUpdate(); });
  Reload();
}

// Must be called in index order, because the floor is appended and later looked up as
// floors[index]. With the default baseY -4, bannerY 0 and offsetY 2.5, floor 0 stands at -4, floor
// 1 at -1.5 and floor 2 at 1.
Floor* FloorBase::AddFloor(int index) {
  auto* floor = new Floor(this, mover, index);
  WorldSpace::SetPos(floor, 0, baseY + bannerY + offsetY * static_cast<float>(index));
  floor->SetShelf(ShownShelf());
  floors.push_back(floor);
  return floor;
}

void FloorBase::Reload() {
  for (Floor* f : floors) {
    for (FloorPlace* p : f->places) {
      // Items are taken down while their places still exist; the floor is deleted after that.
      if (p->item) p->item->Remove();
    }
    delete f;
  }
  floors.clear();
  activePlaceholders = false;
  plantSelector->hide();
  GameData* data = Main::data.get();
  // Without game data the column is reloaded with no world and number 0.
  column_.Reload(data ? data->currentWorld : nullptr, data ? data->world : 0);
  for (const auto& f : column_.floors()) AddFloor(f.index);
  // The floors were all created open; this gives them the states of the column.
  SyncLocks();
  configChanged_ = ZarnJsonData::onValueChange.Subscribe([] { UpdateFloorLock(); });
  UpdateFloorLock();
  UpdateShelf();
  // Comes last, as PlaceAt can find a place only once its floor has been built.
  LoadRecords();
}

void FloorBase::SyncLocks() {
  for (const auto& f : column_.floors()) {
    // The index is not checked, so every floor of the column needs its scene floor before this
    // runs. Both callers add the floors first.
    Floor* floor = floors[static_cast<size_t>(f.index)];
    if (floor->state() == f.state) continue;
    if (f.state == FloorState::DeepLocked) {
      floor->LockDeep();
    } else if (f.state == FloorState::ForSale) {
      floor->Lock();
    } else {
      floor->Open();
    }
  }
}

void FloorBase::LoadRecords() {
  for (const FloorPlaceItemData& item : column_.LoadRecords(FloorColumn::HasCatalogueEntry)) {
    FloorPlace* place = PlaceAt(item.floor(), item.place());
    // A record whose floor or place lies outside the built column is left out of the scene.
    if (!place) continue;
    if (item.IsPlant()) {
      place->LoadPlant(item.plant());
    } else {
      place->LoadDecoration(item.decoration());
    }
  }
}

void FloorBase::CreateNextFloor() {
  // The rules added the floor and moved the sale up; the scene follows.
  while (floors.size() < column_.floors().size()) AddFloor(static_cast<int>(floors.size()));
  SyncLocks();
  // The floor just opened has free places without markers; showing them again adds those.
  if (activePlaceholders) ShowPlaceHolders();
  UpdateFloorLock();
  // The upper scroll bound depends on the world's floor count: 3 floors give 0, 4 give -2.5. A
  // column that stood at its top may therefore have room to scroll after a purchase.
  TopBarSeams::setArrows(IsOnTop(), IsOnBottom());
}

// Null when nothing is for sale or the scene has no floor at that index yet.
Floor* FloorBase::ForSaleFloor() const {
  const int i = column_.ForSaleIndex();
  return i >= 0 && i < static_cast<int>(floors.size()) ? floors[static_cast<size_t>(i)] : nullptr;
}

FloorPlace* FloorBase::PlaceAt(int floor, int place) const {
  if (floor < 0 || floor >= static_cast<int>(floors.size())) return nullptr;
  const auto& places = floors[static_cast<size_t>(floor)]->places;
  if (place < 0 || place >= static_cast<int>(places.size())) return nullptr;
  return places[static_cast<size_t>(place)];
}

FloorPlace* FloorBase::GetFloorPlace(const PlantData& record) const { return PlaceAt(record.floor, record.place); }

// May run again while placing is already on, as CreateNextFloor does. Locked floors and occupied
// places get no marker.
void FloorBase::ShowPlaceHolders() {
  activePlaceholders = true;
  placingBack_.SetEnabled(true);
  for (Floor* f : floors) {
    if (f->isLocked) continue;
    for (FloorPlace* p : f->places) {
      if (!p->item) p->ShowPlaceholder();
    }
  }
  // Placing is one of the conditions that show the padlock panel, so its visibility is worked out
  // again after the flag changes.
  UpdateFloorLock();
}

void FloorBase::HidePlaceHolders() {
  // The back key, the seam and PlaceOn all end here; when placing is already over, nothing is
  // touched.
  if (!activePlaceholders) return;
  activePlaceholders = false;
  placingBack_.SetEnabled(false);
  for (Floor* f : floors) {
    for (FloorPlace* p : f->places) {
      if (!p->item && p->placeholderShown()) p->HidePlaceholder();
    }
  }
  UpdateFloorLock();
}

void FloorBase::ActivateFloorPlaceColliders() {
  for (Floor* f : floors) {
    if (f->isLocked) continue;
    for (FloorPlace* p : f->places) p->ActivateCollider();
  }
}

void FloorBase::DeactivateFloorPlaceColliders() {
  for (Floor* f : floors) {
    // Locked floors are included here, unlike in ActivateFloorPlaceColliders, so no collider stays
    // active on them.
    for (FloorPlace* p : f->places) p->DeactivateCollider();
  }
}

FloorPlace* FloorBase::GetPlaceHolderForGuide() const {
  const auto at = column_.GetPlaceHolderForGuide();
  return at ? PlaceAt(at->floor, at->place) : nullptr;
}

void FloorBase::PlaceOn(FloorPlace& place) {
  TutorialSeams::deactivate();
  // Has to come before the item is loaded: HidePlaceHolders skips occupied places, so the marker
  // of the chosen place would otherwise stay up.
  HidePlaceHolders();
  const FloorColumn::PlaceOutcome out = column_.Place({place.parent->index, place.index});
  // On a refusal the markers are already gone, but no object has been removed or created.
  if (out.kind == FloorColumn::PlaceKind::Refused) return;
  if (out.freed) {
    // One object per record: the old one goes with its old place.
    if (FloorPlace* old = PlaceAt(out.freed->floor, out.freed->place); old && old->item) old->item->Remove();
  }
  if (out.item.IsPlant()) {
    PlantData& record = *out.item.plant();
    if (record.plant) {
      // An object of the record elsewhere (a drag in progress) is replaced too.
      if (auto* existing = dynamic_cast<Plant*>(record.plant)) existing->Remove();
    }
    Plant* plant = place.LoadPlant(out.item.plant());
    // Only a new plant gets Place(). One from storage or moved from another place goes through
    // PlaceFromArchive, and storage is told only in the first of these cases.
    if (out.kind == FloorColumn::PlaceKind::New) {
      plant->Place();
    } else {
      if (out.kind == FloorColumn::PlaceKind::FromStorage) StorageSeams::plantUnarchived(record);
      plant->PlaceFromArchive();
    }
  } else {
    DecorationData& record = *out.item.decoration();
    if (record.decoration) {
      if (auto* existing = dynamic_cast<Decoration*>(record.decoration)) existing->Remove();
    }
    Decoration* decoration = place.LoadDecoration(out.item.decoration());
    if (out.kind == FloorColumn::PlaceKind::FromStorage) StorageSeams::decorationUnarchived(record);
    decoration->Place();
  }
  // Refreshed last, when the record and its object are both in their new place.
  PanelSeams::refreshPlantList();
}

void FloorBase::SelectPlant(const PlantData* record) {
  // A glide or pulse still running would go on changing the marker's position and scale.
  selectorTween_.Kill();
  FloorPlace* place = record ? GetFloorPlace(*record) : nullptr;
  if (!place) {
    plantSelector->hide();
    return;
  }
  // The point lies 1.25 above the place. It is mapped into the mover, the marker's parent, so the
  // marker scrolls along with the column.
  const QPointF target = place->mapToItem(mover, QPointF(0, -1.25));
  if (plantSelector->isVisible()) {
    const double distance = QLineF(plantSelector->pos(), target).length();
    auto* seq = new QSequentialAnimationGroup(plantSelector);
    seq->addAnimation(Tween::Make(plantSelector, "pos", target, distance / 0.2));
    // Two pulses after the glide, 1.0 to 1.1 and back, four steps of 0.2 seconds or 0.8 seconds in
    // all.
    seq->addAnimation(Tween::Make(plantSelector, "scale", 1.1, 0.2, QEasingCurve::Linear, 1.0));
    seq->addAnimation(Tween::Make(plantSelector, "scale", 1.0, 0.2, QEasingCurve::Linear, 1.1));
    seq->addAnimation(Tween::Make(plantSelector, "scale", 1.1, 0.2, QEasingCurve::Linear, 1.0));
    seq->addAnimation(Tween::Make(plantSelector, "scale", 1.0, 0.2, QEasingCurve::Linear, 1.1));
    seq->start(QAbstractAnimation::DeleteWhenStopped);
    selectorTween_.Start(seq);
  } else {
    // A hidden marker has no useful position to glide from, so it appears at the target. The scale
    // is reset because a killed pulse can leave it between 1.0 and 1.1.
    plantSelector->setPos(target);
    plantSelector->setScale(1);
    plantSelector->show();
    selectorTween_.Start(Tween::Yoyo(plantSelector, "scale", 1.1, 0.2, 2));
  }
}

int FloorBase::ShownShelf() const {
  // A preview wins over the stored style; -1 means there is none.
  if (preview_ >= 0) return preview_;
  const GameData* data = Main::data.get();
  const int stored = data && data->currentWorld ? data->currentWorld->shelf : 0;
  // A style the catalogue does not have is drawn as the first one; the record keeps its value.
  const int count = static_cast<int>(PlantInfoManager::Instance().shelves.size());
  // With 5 styles, a stored 4 is used as it is, while 5 or -1 gives 0.
  return stored >= 0 && stored < count ? stored : 0;
}

void FloorBase::UpdateShelf() {
  const int style = ShownShelf();
  for (Floor* f : floors) f->SetShelf(style);
}

// The index is stored unchecked, as ShownShelf does the range check when drawing. Clearing the
// preview lets the stored style show.
void FloorBase::Set(int shelfIndex) {
  if (Main::data && Main::data->currentWorld) Main::data->currentWorld->shelf = shelfIndex;
  preview_ = -1;
  UpdateShelf();
}

// Leaves the world record alone, so HidePreview can return to the stored style.
void FloorBase::ShowPreview(int shelfIndex) {
  preview_ = shelfIndex;
  UpdateShelf();
}

void FloorBase::HidePreview() {
  preview_ = -1;
  UpdateShelf();
}

void FloorBase::UpdateFloorLockVisibility() {
  FloorBase* base = instance_;
  if (!base) return;
  Floor* floor = base->ForSaleFloor();
  if (!floor || !floor->isLocked) return;
  bool shown = true;
  // With this setting on, the panel shows only during placing, while a mover is active or once the
  // level suffices; with it off, it always shows. OnUpdate repeats this each frame, so visibility
  // set elsewhere on the panel for sale does not last.
  if (ZarnJsonData::data.Defaults.FTUE_Enable) {
    shown = base->activePlaceholders || MoverSeams::active() || floor->CanBuy();
  }
  floor->floorLock->setVisible(shown);
}

void FloorBase::UpdateFloorLock() {
  FloorBase* base = instance_;
  if (!base) return;
  UpdateFloorLockVisibility();
  if (Floor* floor = base->ForSaleFloor()) floor->floorLock->UpdateLabels();
}

void FloorBase::HideBanner() {
  // Floors added from now on leave out the banner at once, while those already standing slide down
  // by 0.75 in half a second. The two agree only if bannerY was 0.75 before.
  bannerY = 0;
  for (Floor* f : floors) Tween::To(f, "y", f->y() + 0.75, 0.5);
}

}  // namespace verdelle
