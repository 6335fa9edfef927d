// A floor: locking, pricing and buying.
#include "garden/scene/Floor.h"

#include "core/Main.h"
#include "events/scene/TipPopup.h"
#include "garden/FloorColumn.h"
#include "garden/FloorSale.h"
#include "garden/FloorTemplate.h"
#include "garden/PlantInfoManager.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorLock.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/GardenPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/ShelfPainter.h"
#include "services/LogEvents.h"
#include "services/SoundBase.h"

namespace verdelle {

namespace G = Palette;

// Builds one shelf of the column with its places and its padlock panel, and switches it between
// open, for sale and deep-locked. The panel turns the mouse into TouchDown, StartDragging and
// Unlock. Unlock leaves the decision to the base's FloorColumn and changes the scene after the
// column reports the purchase, then has the base show the next floor.
Floor::Floor(FloorBase* base, QGraphicsItem* mover, int i) : LayerItem(mover), index(i), base_(base) {
  setObjectName(QStringLiteral("Floor.%1").arg(i));
  shelf = new ArtItem({}, this);
  // The shelf's top face is where the places stand.
  shelf->SetAnchor({0.5, ShelfPainter::kStandY / ShelfPainter::kHeight});
  for (int p = 0; p < FloorTemplate::kPlacesPerFloor; ++p) {
    auto* place = new FloorPlace(this, p);
    WorldSpace::SetPos(place, FloorTemplate::kPlaceX[p], FloorTemplate::kPlaceY);
    places.push_back(place);
  }
  floorLock = new FloorLock(this);
  WorldSpace::SetPos(floorLock, 0, 1.05);
  // state_ starts as Open and FloorBase::SyncLocks skips a floor whose state already matches, so a
  // new floor has to look open from here: panel hidden, places left visible.
  floorLock->hide();
  // A tall garden has many floors; a repaint then walks only the ones it reaches.
  ContainChildren(kRoom);
}

Floor::~Floor() = default;

void Floor::SetShelf(int style) {
  const auto& shelves = PlantInfoManager::Instance().shelves;
  if (style < 0 || style >= static_cast<int>(shelves.size())) return;
  shelf->SetArt(ShelfPainter::Shelf(shelves[static_cast<size_t>(style)],
                                    {G::kShelfWidth, G::kShelfWidth * ShelfPainter::kHeight / ShelfPainter::kWidth}));
}

void Floor::ShowPlaces(bool shown) {
  for (FloorPlace* p : places) p->setVisible(shown);
}

void Floor::Open() {
  state_ = FloorState::Open;
  isLocked = false;
  decorationAdded_.Reset();
  ShowPlaces(true);
  shelf->setOpacity(1);
}

void Floor::Lock() {
  state_ = FloorState::ForSale;
  isLocked = true;
  UpdatePrice();
  floorLock->show();
  floorLock->setScale(1);
  floorLock->setAcceptedMouseButtons(Qt::LeftButton);
  ShowPlaces(false);
  shelf->setOpacity(1);
  // An added decoration can change the price, so the panel follows while the floor is for sale.
  // Other price changes are caught by the comparison in FloorBase::OnUpdate.
  if (GameData_World* world = base_->column().world()) {
    decorationAdded_ = world->onDecorationAdded.Subscribe([this] { UpdatePrice(); });
  }
}

void Floor::LockDeep() {
  state_ = FloorState::DeepLocked;
  isLocked = true;
  ShowPlaces(false);
  floorLock->hide();
  shelf->setOpacity(G::kDeepLockOpacity);
  decorationAdded_.Reset();
}

// The panel holds the results: CanBuy reads levelReq from it, and OnUpdate compares its price with
// the column's.
void Floor::UpdatePrice() {
  const FloorColumn& column = base_->column();
  floorLock->price = FloorSale::Price(column.worldNumber(), index, column.world());
  floorLock->levelReq = FloorSale::LevelRequired(column.worldNumber(), index);
  floorLock->UpdateLabels();
}

// Tests the level alone, not the oxygen, and is false without game data.
bool Floor::CanBuy() const { return Main::data && Main::data->level >= floorLock->levelReq; }

void Floor::TouchDown() {
  dragging = false;
  floorLock->PressTo(0.95);
}

void Floor::StartDragging() {
  if (dragging) return;
  dragging = true;
  floorLock->PressTo(1.0);
}

void Floor::Unlock() {
  // The press is undone before any return below, so a refused tap also leaves the panel at full
  // size.
  floorLock->StopPress();
  floorLock->PressTo(1.0);
  if (!Main::data) return;
  FloorColumn& column = base_->column();
  // The refusals are told first, even after a drag, as the player expects to
  // learn what is missing.
  const FloorColumn::BuyOutcome check = column.CheckBuy(*Main::data);
  if (check == FloorColumn::BuyOutcome::NotEnoughLevel) {
    TipPopup::NeedLevel();
    return;
  }
  if (check == FloorColumn::BuyOutcome::NotEnoughOxygen) {
    TipPopup::NeedOxygen();
    return;
  }
  if (dragging || !isLocked || column.ForSaleIndex() != index) return;
  decorationAdded_.Reset();
  if (column.Buy(*Main::data) != FloorColumn::BuyOutcome::Bought) return;
  // Set before CreateNextFloor, whose SyncLocks then finds this floor already Open and moves on to
  // the others.
  state_ = FloorState::Open;
  isLocked = false;
  floorLock->Unlock();
  ShowPlaces(true);
  base_->CreateNextFloor();
  LogEvents::ShelfBought();
  SoundBase::PlayOneShot(SoundClip::unlockFloor);
}

}  // namespace verdelle
