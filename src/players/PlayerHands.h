// What a player can do in the garden, as presses: the scene's hands press
// its buttons, the simulator's hands call the rules those buttons run. The
// players decide; the hands only act.
#pragma once

#include <vector>

#include "garden/FloorColumn.h"
#include "menus/PlantRow.h"

namespace verdelle {

struct PlantData;

class PlayerHands {
 public:
  virtual ~PlayerHands() = default;

  // The shelves as the rules hold them: the floor for sale, its price and level.
  virtual const FloorColumn& Column() const = 0;
  // The plant list's rows, in list order.
  virtual const std::vector<PlantRow*>& Rows() = 0;
  // The row's action button, as the panel presses it (with the refresh it asks for).
  virtual void Press(PlantRow& row) = 0;
  // Some open floor has a place without an item.
  virtual bool HasFreePlace() const = 0;
  // The record waiting to be placed goes on the first free place, floor by floor.
  virtual bool PlaceWaiting() = 0;
  // The padlock panel of the floor for sale; true when the floor was bought.
  virtual bool BuyFloor() = 0;
  // The level-up button, then the plain reward; false when the bar is not full.
  virtual bool LevelUp() = 0;
  // A tap on the plant of a grown record that stands on a shelf.
  virtual bool Tap(PlantData& record) = 0;
  // The plants standing on the shelves, grown or not.
  virtual std::vector<PlantData*> Standing() const = 0;
  // Away earnings waiting on return, taken plainly; false when nothing waits.
  virtual bool CollectAwayEarnings() { return false; }
  // The use button of a booster (fertiliser, watering, repellant); false
  // when it is cooling down or the boosters are not open yet.
  virtual bool UseBooster(BoosterType type) = 0;
  // The first time jump or multiplier waiting in the inventory, used; false
  // when there is none.
  virtual bool UseStoredItem() = 0;
  // Today's day of the calendar, when it is due; a special plant goes to the
  // world played. False when nothing was due.
  virtual bool ClaimDailyReward() = 0;
  // Tips and notices a press left on screen are closed.
  virtual void CloseNotices() {}
};

}  // namespace verdelle
