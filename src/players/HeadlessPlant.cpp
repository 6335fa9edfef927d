// A plant without a picture.
#include "players/HeadlessPlant.h"

#include "core/GameData.h"
#include "garden/GrowthWait.h"

namespace verdelle {

HeadlessPlant::HeadlessPlant(std::shared_ptr<PlantData> record) : record_(std::move(record)) { record_->plant = this; }

// Replacing a record's plant builds the new one before destroying the old, so the pointer is
// cleared only while it still names this plant.
HeadlessPlant::~HeadlessPlant() {
  if (record_->plant == this) record_->plant = nullptr;
}

void HeadlessPlant::Accelerate() { GrowthWait::GrowNow(*record_); }

}  // namespace verdelle
