// Rules of the shelf column: its floors, the floor for sale and the places.
#include "garden/FloorColumn.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "economy/Bubbles.h"
#include "garden/FloorSale.h"

namespace verdelle {

// Keeps the shelf column of one world: open floors at the bottom, then one for sale, then two
// deep-locked. Reload builds empty floors from the world's floor count, and LoadRecords then puts
// the saved plants and decorations on them. Buying opens the floor for sale and shifts the pattern
// up by one. Placing takes two steps that share itemToPlace: BeginPlacing sets it, and Place puts
// it down and clears it.
FloorColumn::FloorColumn(int32_t placesPerFloor) : placesPerFloor_(placesPerFloor < 0 ? 0 : placesPerFloor) {}

// Drops all items and any placing under way. The world is kept as a plain pointer, so it must
// outlive its use here; null leaves a column without floors.
void FloorColumn::Reload(GameData_World* world, int32_t worldNumber) {
  floors_.clear();
  itemToPlace = {};
  world_ = world;
  worldNumber_ = worldNumber;
  if (!world) return;
  // A damaged save may hold no floor count worth building; one floor for sale is the least.
  const int32_t f = world->floors < 1 ? 1 : world->floors;
  for (int32_t i = 0; i < f + 2; ++i) {
    // The stored count includes the floor for sale. With 3, floors 0 and 1 are open, 2 is for
    // sale, 3 and 4 are deep-locked; with 1, none is open yet.
    AddFloor(i < f - 1 ? FloorState::Open : i == f - 1 ? FloorState::ForSale : FloorState::DeepLocked);
  }
}

// A floor's index is its position in floors_, which lookups by index rely on, so floors are only
// appended.
void FloorColumn::AddFloor(FloorState state) {
  Floor fl;
  fl.index = static_cast<int32_t>(floors_.size());
  fl.state = state;
  fl.places.resize(static_cast<size_t>(placesPerFloor_));
  floors_.push_back(std::move(fl));
}

const FloorColumn::Floor* FloorColumn::floor(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(floors_.size())) return nullptr;
  return &floors_[static_cast<size_t>(index)];
}

FloorPlaceItemData* FloorColumn::Slot(PlaceRef at) {
  if (at.floor < 0 || at.floor >= static_cast<int32_t>(floors_.size())) return nullptr;
  auto& places = floors_[static_cast<size_t>(at.floor)].places;
  if (at.place < 0 || at.place >= static_cast<int32_t>(places.size())) return nullptr;
  return &places[static_cast<size_t>(at.place)];
}

const FloorPlaceItemData* FloorColumn::ItemAt(PlaceRef at) const { return const_cast<FloorColumn*>(this)->Slot(at); }

bool FloorColumn::PutUp(const FloorPlaceItemData& item) {
  const PlaceRef at{item.floor(), item.place()};
  FloorPlaceItemData* slot = Slot(at);
  // A slot that was found proves the floor index valid, so the lookup after it can't run out of
  // range.
  if (!slot || *slot || floors_[static_cast<size_t>(at.floor)].IsLocked()) return false;
  *slot = item;
  return true;
}

// Returns just the items it put up. Plants go first, so a decoration recorded on the same place as
// a plant is left out; the skipped record itself isn't changed.
std::vector<FloorPlaceItemData> FloorColumn::LoadRecords(const std::function<bool(const FloorPlaceItemData&)>& shown) {
  std::vector<FloorPlaceItemData> up;
  if (!world_) return up;
  auto consider = [&](FloorPlaceItemData item) {
    if (!item || !item.planted() || item.floor() < 0) return;
    if (shown && !shown(item)) return;
    if (Find(item)) return;  // the same record listed twice
    if (PutUp(item)) up.push_back(std::move(item));
  };
  if (world_->plants) {
    for (auto& [kind, list] : *world_->plants) {
      if (!list) continue;
      for (auto& record : *list) {
        if (record) consider(FloorPlaceItemData(record));
      }
    }
  }
  if (world_->decorations) {
    for (auto& [index, record] : *world_->decorations) {
      if (record) consider(FloorPlaceItemData(record));
    }
  }
  return up;
}

int32_t FloorColumn::ForSaleIndex() const {
  for (const Floor& fl : floors_) {
    if (fl.state == FloorState::ForSale) return fl.index;
  }
  return -1;
}

double FloorColumn::ForSalePrice() const {
  const int32_t i = ForSaleIndex();
  return i < 0 ? 0.0 : FloorSale::Price(worldNumber_, i, world_);
}

int32_t FloorColumn::ForSaleLevelRequirement() const {
  const int32_t i = ForSaleIndex();
  return i < 0 ? 0 : FloorSale::LevelRequired(worldNumber_, i);
}

// Level is tested before oxygen, so a player short of both hears about the level. Oxygen equal to
// the price is enough.
FloorColumn::BuyOutcome FloorColumn::CheckBuy(const GameData& data) const {
  if (ForSaleIndex() < 0 || !world_) return BuyOutcome::NotForSale;
  if (data.level < ForSaleLevelRequirement()) return BuyOutcome::NotEnoughLevel;
  if (!data.currentIsland || data.currentIsland->bubbles < ForSalePrice()) return BuyOutcome::NotEnoughOxygen;
  return BuyOutcome::Bought;
}

FloorColumn::BuyOutcome FloorColumn::Buy(GameData& data) {
  const BuyOutcome outcome = CheckBuy(data);
  if (outcome != BuyOutcome::Bought) return outcome;
  const int32_t sold = ForSaleIndex();
  // Has to come before the floor opens: ForSalePrice looks for the floor on sale and would return
  // 0 once there is none.
  Bubbles::Update(data.currentIsland->bubbleType, -ForSalePrice());
  floors_[static_cast<size_t>(sold)].state = FloorState::Open;
  // The next floor: a new deep-locked one on top, and the lower deep-locked
  // one (count - 3 once the new one is there) goes on sale.
  AddFloor(FloorState::DeepLocked);
  ++world_->floors;
  // With five floors and floor 2 sold, the new one makes six, and 6 - 3 puts floor 3 on sale below
  // deep-locked 4 and 5. Reload would build the same from the raised count.
  floors_[floors_.size() - 3].state = FloorState::ForSale;
  return outcome;
}

bool FloorColumn::IsFreePlace(PlaceRef at) const {
  const FloorPlaceItemData* slot = ItemAt(at);
  return slot && !*slot && !floors_[static_cast<size_t>(at.floor)].IsLocked();
}

// The item stays pending even when no place is free.
PlacingStart FloorColumn::BeginPlacing(FloorPlaceItemData item) {
  itemToPlace = std::move(item);
  return HaveIdelPlaceHolders() ? PlacingStart::MarkersShown : PlacingStart::NoFreePlace;
}

bool FloorColumn::HaveIdelPlaceHolders() const {
  for (const Floor& fl : floors_) {
    if (fl.IsLocked()) continue;
    for (const auto& item : fl.places) {
      if (!item) return true;
    }
  }
  return false;
}

std::optional<PlaceRef> FloorColumn::GetPlaceHolderForGuide() const {
  // Starts from the top, so the highest unlocked floor with a free place wins.
  for (auto it = floors_.rbegin(); it != floors_.rend(); ++it) {
    const Floor& fl = *it;
    const int32_t n = static_cast<int32_t>(fl.places.size());
    if (fl.IsLocked() || n < 2) continue;
    const int32_t h = n / 2;
    // h-1, h, h-2, h+1, h-3, h+2, ...: the middle pair, then outwards, left first.
    for (int32_t step = 0; step < 2 * n; ++step) {
      const int32_t k = step / 2;
      // With five places h is 2, and the order is 1, 2, 0, 3, 4; the step that would give -1 is
      // skipped.
      const int32_t p = step % 2 == 0 ? h - 1 - k : h + k;
      if (p < 0 || p >= n) continue;
      if (!fl.places[static_cast<size_t>(p)]) return PlaceRef{fl.index, p};
    }
  }
  return std::nullopt;
}

std::optional<PlaceRef> FloorColumn::Find(const FloorPlaceItemData& item) const {
  // An empty item must not be compared, as it could match an empty place.
  if (!item) return std::nullopt;
  for (const Floor& fl : floors_) {
    for (size_t p = 0; p < fl.places.size(); ++p) {
      if (fl.places[p] == item) return PlaceRef{fl.index, static_cast<int32_t>(p)};
    }
  }
  return std::nullopt;
}

bool FloorColumn::Remove(const FloorPlaceItemData& item) {
  const auto at = Find(item);
  if (!at) return false;
  *Slot(*at) = {};
  return true;
}

FloorColumn::PlaceOutcome FloorColumn::Place(PlaceRef at) {
  PlaceOutcome out;
  // A refused place leaves itemToPlace set, so another one can be tried. An item's own current
  // place is refused too, being occupied.
  if (!itemToPlace || !IsFreePlace(at)) return out;
  out.item = itemToPlace;
  if (const auto old = Find(out.item)) {
    // One place per record: a record that already stands somewhere is moved.
    *Slot(*old) = {};
    out.freed = old;
    out.kind = PlaceKind::Moved;
  } else if (out.item.planted()) {
    // Planted but not standing in the column: a negative floor means storage, otherwise the
    // recorded place is given up for the new one.
    out.kind = out.item.floor() < 0 ? PlaceKind::FromStorage : PlaceKind::Replaced;
  } else {
    out.kind = PlaceKind::New;
    out.item.SetPlanted(true);
  }
  // Only now may the place be overwritten, since the case above is chosen by the old floor.
  out.item.SetPlace(at.floor, at.place);
  *Slot(at) = out.item;
  itemToPlace = {};
  return out;
}

}  // namespace verdelle
