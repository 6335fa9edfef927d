// Running a seed's growth timer.
#include "garden/scene/SeedWait.h"

#include "core/Main.h"
#include "core/Timer.h"
#include "garden/GrowthTime.h"
#include "garden/PlantInfo.h"
#include "garden/scene/Plant.h"

namespace verdelle {

SeedWait::SeedWait(Plant& plant) : QObject(&plant), plant_(plant) {}

void SeedWait::StartWait() {
  PlantData& record = *plant_.data;
  // The record prepares its timer (and the link that raises its level) for seeds.
  if (!record.timer && record.info) record.SetInfo(record.info);
  if (!record.timer) return;
  if (!record.timer->isActive) {
    const int32_t rank = record.info ? record.info->valueIndex : 0;
    record.timer->ScheduleTimer(TimeSpan::FromSeconds(static_cast<double>(GrowthTime::Seconds(rank, Main::data ? Main::data->currentWorld : nullptr))));
  }
  // After the record's own handler, which raises the level.
  complete_ = record.timer->OnComplete.Subscribe([this] { plant_.GrownFromSeed(); });
}

void SeedWait::Hide() { complete_.Reset(); }

}  // namespace verdelle
