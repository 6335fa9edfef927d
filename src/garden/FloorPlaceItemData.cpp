// Field access of a floor item record, whichever kind it holds.
#include "garden/FloorPlaceItemData.h"

namespace verdelle {

// Reads and writes go through to whichever record the holder shares, so the setters can be const:
// the record changes, the holder does not. An empty holder reads as floor -1, place -1 and not
// planted, and setting it does nothing.
int32_t FloorPlaceItemData::floor() const {
  if (plant_) return plant_->floor;
  return decoration_ ? decoration_->floor : -1;
}

int32_t FloorPlaceItemData::place() const {
  if (plant_) return plant_->place;
  return decoration_ ? decoration_->place : -1;
}

bool FloorPlaceItemData::planted() const {
  if (plant_) return plant_->planted;
  return decoration_ && decoration_->planted;
}

void FloorPlaceItemData::SetPlace(int32_t floor, int32_t place) const {
  if (plant_) {
    plant_->floor = floor;
    plant_->place = place;
  } else if (decoration_) {
    decoration_->floor = floor;
    decoration_->place = place;
  }
}

// Touches the flag alone; floor and place stay as they are.
void FloorPlaceItemData::SetPlanted(bool planted) const {
  if (plant_) plant_->planted = planted;
  if (decoration_) decoration_->planted = planted;
}

bool FloorPlaceItemData::HasInfo() const {
  if (plant_) return plant_->info != nullptr;
  return decoration_ && decoration_->info != nullptr;
}

}  // namespace verdelle
