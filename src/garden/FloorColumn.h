// The column of shelves of the shown world as rules: which floors are open,
// for sale or deep-locked, what stands on every place, buying the floor for
// sale, and the placing protocol.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "garden/FloorPlaceItemData.h"
#include "garden/FloorSeams.h"
#include "garden/FloorTemplate.h"

namespace verdelle {

struct GameData;
struct GameData_World;

enum class FloorState { Open, ForSale, DeepLocked };

struct PlaceRef {
  int32_t floor = -1;
  int32_t place = -1;
  bool operator==(const PlaceRef&) const = default;
};

class FloorColumn {
 public:
  struct Floor {
    int32_t index = 0;
    FloorState state = FloorState::DeepLocked;
    std::vector<FloorPlaceItemData> places;  // an empty holder is a free place
    bool IsLocked() const { return state != FloorState::Open; }
  };

  enum class BuyOutcome { Bought, NotEnoughLevel, NotEnoughOxygen, NotForSale };

  enum class PlaceKind {
    Refused,      // nothing waits, or the place is not a free open place
    New,          // first placement: the record becomes planted
    FromStorage,  // came back from the storage room (floor < 0); the storage room is told
    Replaced,     // planted before but standing nowhere in the column
    Moved,        // stood on another place, which was freed first
  };
  struct PlaceOutcome {
    PlaceKind kind = PlaceKind::Refused;
    FloorPlaceItemData item;
    std::optional<PlaceRef> freed;  // the old place of a moved record
  };

  explicit FloorColumn(int32_t placesPerFloor = FloorTemplate::kPlacesPerFloor);

  // Rebuilds F + 2 empty floors for `world` (F = world.floors), shown as world
  // number `worldNumber`. Forgets the item waiting to be placed.
  void Reload(GameData_World* world, int32_t worldNumber);

  // Puts the world's saved records on their places: planted plants first, then
  // decorations, in save order. A record is left where the save has it, and not
  // shown, when `shown` refuses it, when its place is outside the open floors or
  // when an earlier record took that place. Returns the records put up.
  std::vector<FloorPlaceItemData> LoadRecords(const std::function<bool(const FloorPlaceItemData&)>& shown);
  // The default filter of LoadRecords: records with a catalogue entry.
  static bool HasCatalogueEntry(const FloorPlaceItemData& item) { return item.HasInfo(); }

  GameData_World* world() const { return world_; }
  int32_t worldNumber() const { return worldNumber_; }
  int32_t placesPerFloor() const { return placesPerFloor_; }
  const std::vector<Floor>& floors() const { return floors_; }
  const Floor* floor(int32_t index) const;

  // The floor for sale (F - 1), or -1 when the column is empty.
  int32_t ForSaleIndex() const;
  // Its price now, with the power-6 discount the world holds at this moment.
  double ForSalePrice() const;
  int32_t ForSaleLevelRequirement() const;
  bool CanBuy(int32_t playerLevel) const { return playerLevel >= ForSaleLevelRequirement(); }

  // Validates buying the floor for sale against `data` without changing anything.
  BuyOutcome CheckBuy(const GameData& data) const;
  // Validates, then spends the price through Bubbles::Update, opens the
  // floor, makes the next one the floor for sale and adds a deep-locked one on top.
  BuyOutcome Buy(GameData& data);

  // The placing protocol: BeginPlacing chooses the item (it stays chosen even
  // without room) and answers whether markers can show; Place puts it down.
  FloorPlaceItemData itemToPlace;
  PlacingStart BeginPlacing(FloorPlaceItemData item);
  bool IsFreePlace(PlaceRef at) const;
  // Some open floor has a place without an item.
  bool HaveIdelPlaceHolders() const;
  // The place the tutorial points at: top floor first, from the middle outwards.
  std::optional<PlaceRef> GetPlaceHolderForGuide() const;
  // Places itemToPlace on `at` and clears it (unless refused).
  PlaceOutcome Place(PlaceRef at);

  // Where the record stands, if anywhere.
  std::optional<PlaceRef> Find(const FloorPlaceItemData& item) const;
  const FloorPlaceItemData* ItemAt(PlaceRef at) const;
  // Frees the record's place (it goes to storage or is moved by hand). The
  // record's own numbers are left to the caller.
  bool Remove(const FloorPlaceItemData& item);

 private:
  void AddFloor(FloorState state);
  FloorPlaceItemData* Slot(PlaceRef at);
  bool PutUp(const FloorPlaceItemData& item);

  int32_t placesPerFloor_;
  GameData_World* world_ = nullptr;
  int32_t worldNumber_ = 0;
  std::vector<Floor> floors_;
};

}  // namespace verdelle
