// The 60 Hz frame timer.
#include "platform/qt/FrameLoop.h"

#include <algorithm>

#include "core/Main.h"

namespace verdelle {

FrameLoop::FrameLoop(Main& main, QObject* parent) : QObject(parent), main_(main) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &FrameLoop::OnTimer);
}

int FrameLoop::MillisecondsToNextFrame(int64_t elapsedNs) {
  const int64_t next = (std::max<int64_t>(0, elapsedNs) / kFrameNs + 1) * kFrameNs;
  // Rounded up: a timer that fires early would make a frame with no deadline passed.
  return static_cast<int>((next - elapsedNs + 999'999) / 1'000'000);
}

void FrameLoop::Start() {
  if (timer_.isActive()) return;
  clock_.start();
  lastFrameNs_ = 0;
  Schedule();
}

void FrameLoop::Stop() { timer_.stop(); }

void FrameLoop::Schedule() { timer_.start(MillisecondsToNextFrame(clock_.nsecsElapsed())); }

void FrameLoop::OnTimer() {
  // The step is the time measured since the last frame, whatever the timer did.
  const int64_t now = clock_.nsecsElapsed();
  const float dt = static_cast<float>(now - lastFrameNs_) / 1e9f;
  lastFrameNs_ = now;
  main_.Tick(std::clamp(dt, 0.0f, kMaximumDeltaTime));
  Schedule();
}

}  // namespace verdelle
