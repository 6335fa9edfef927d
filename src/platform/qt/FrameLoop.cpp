// The 60 Hz frame timer.
#include "platform/qt/FrameLoop.h"

#include <algorithm>

#include "core/Main.h"

namespace verdelle {

FrameLoop::FrameLoop(Main& main, QObject* parent) : QObject(parent), main_(main) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(1000 / kTargetFrameRate);
  connect(&timer_, &QTimer::timeout, this, &FrameLoop::OnTimer);
}

void FrameLoop::Start() {
  if (timer_.isActive()) return;
  since_.start();
  timer_.start();
}

void FrameLoop::Stop() { timer_.stop(); }

void FrameLoop::OnTimer() {
  const float dt = static_cast<float>(since_.nsecsElapsed()) / 1e9f;
  since_.start();
  main_.Tick(std::clamp(dt, 0.0f, kMaximumDeltaTime));
}

}  // namespace verdelle
