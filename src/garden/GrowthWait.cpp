// Growth waits of seeds on their persistent timers.
#include "garden/GrowthWait.h"

#include <memory>

#include "core/Format.h"
#include "core/GameData.h"
#include "core/StringExtension.h"
#include "core/Timer.h"
#include "garden/GrowthTime.h"
#include "garden/PlantInfo.h"
#include "garden/PlantLevels.h"

namespace verdelle {

// Runs a seed's wait from start to level 1. StartWait makes sure the record has a timer and
// schedules it only when it is idle, and GrowNow ends the wait early. The timer is found again by
// a key built from the record's own numbers.
GrowthWait::Start GrowthWait::StartWait(PlantData& record, const GameData_World* world) {
  if (record.level != 0) return Start::NotASeed;
  if (!record.timer && record.info) PlantLevels::SetInfo(record, record.info);
  if (!record.timer) {
    // A record without a catalogue entry gets no timer from SetInfo, so its
    // completion is linked here, once.
    record.timer = std::make_shared<Timer>(TimerKey(record));
    // The handler keeps a bare pointer, so the record must stay at this address as long as its
    // timer can complete.
    PlantData* r = &record;
    record.timer->OnComplete.Add([r] { PlantLevels::IncreaseLevel(*r); });
  }
  // Scheduling an active timer again would start the seed's wait over.
  if (record.timer->isActive) return Start::Resumed;
  const int32_t rank = record.info ? record.info->valueIndex : 0;
  record.timer->ScheduleTimer(TimeSpan::FromSeconds(static_cast<double>(GrowthTime::Seconds(rank, world))));
  return Start::Scheduled;
}

bool GrowthWait::GrowNow(PlantData& record) {
  if (record.level > 0) return false;
  // The wait is dropped before the level rises, so its completion cannot raise the level a second
  // time.
  if (record.timer) record.timer->Invalidate();
  PlantLevels::IncreaseLevel(record);
  return true;
}

std::string GrowthWait::TimerKey(const PlantData& record) {
  return Format("plantWaiting{0}{1}", record.index, ShortestText(record.value));
}

std::string GrowthWait::Countdown(TimeSpan left) {
  return StringExtension::CountdownText(left < TimeSpan::Zero() ? TimeSpan::Zero() : left);
}

}  // namespace verdelle
