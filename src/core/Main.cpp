// Start-up order, the frame step, autosave, pause, resume and quit.
#include "core/Main.h"

#include <cassert>

#include "core/MyLog.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

constexpr float kBackupSeconds = 3600.0f;

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

Main::Main(Hooks hooks) : hooks_(std::move(hooks)) {
  assert(instance_ == nullptr && "only one Main at a time");
  // Set before LoadGameData(), which reaches the startBoosters hook through instance_ and would
  // skip it while this is null.
  instance_ = this;
  saveFailing_ = false;
  Run(hooks_.loadConfigurationBackup);
  LoadGameData();
  Run(hooks_.loadPlantInfoPositions);
  // MinValue marks a state with no recorded launch. The stamp precedes startTime below, so on a
  // first start both lie moments apart and isFirstLaunch() holds.
  if (data->firstLaunchTime == DateTime::MinValue()) data->firstLaunchTime = Device::clock().UtcNow();
  Run(hooks_.attachServices);
  AutoSave();
  HourlyBackups();
  startTime = Device::clock().UtcNow();
}

Main::~Main() {
  instance_ = nullptr;
  data.reset();
  OnUpdate.Clear();
  OnBubblesSpent.Clear();
  OnBubblesAdd.Clear();
}

// Every resume moves startTime, so returning 60 seconds after the first launch compares 60 with 5
// and gives false within the same run.
bool Main::isFirstLaunch() { return !data || (startTime - data->firstLaunchTime).TotalSeconds() < 5.0; }

FrameTasks& Main::Tasks() {
  assert(instance_ && "frame tasks need a Main");
  return instance_->tasks_;
}

void Main::AutoSave() {
  // The callback books its own successor after saving, so the constructor's single call keeps the
  // cycle going.
  tasks_.AfterSeconds(kAutoSaveSeconds, [this] {
    SaveGameData();
    AutoSave();
  });
}

void Main::HourlyBackups() {
  tasks_.AfterSeconds(kBackupSeconds, [this] {
    MakeHourlyBackup();
    HourlyBackups();
  });
}

void Main::Tick(float deltaSeconds) {
  clock_.Advance(deltaSeconds);
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    Run(hooks_.checkClock);
  }
  OnUpdate.Raise();
  tasks_.Update();
  afterFrame_.Raise();
}

void Main::OnApplicationPause(bool paused) {
  if (paused) {
    Run(hooks_.reportCrystals);
    Run(hooks_.scheduleNotifications);
    return;
  }
  Run(hooks_.cancelNotifications);
  startTime = Device::clock().UtcNow();
  data->crystals_difference = data->crystals;
  Run(hooks_.checkClock);
}

void Main::OnApplicationQuit() {
  OnApplicationQuitting.Raise();
  // Cancelling comes first, so that what an earlier pause scheduled is cleared before the new set
  // is made.
  Run(hooks_.cancelNotifications);
  Run(hooks_.scheduleNotifications);
  SaveGameData();
}

void Main::GDPRAccepted() {
  if (data) data->GDPRAccepted = true;
}

}  // namespace verdelle
