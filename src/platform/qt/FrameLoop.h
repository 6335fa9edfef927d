// The desktop's frame callback: a timer paced at exactly 60 frames a second
// (deadlines on one clock, so 16 and 17 ms intervals alternate), which
// measures the real time since the last frame and calls Main::Tick with it.
// Stopped while the game is in the background.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

namespace verdelle {

class Main;

class FrameLoop final : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr int64_t kFrameNs = 1'000'000'000 / kTargetFrameRate;
  // Longest frame step: after a stall the game catches up at most this much at once.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  explicit FrameLoop(Main& main, QObject* parent = nullptr);
  void Start();
  void Stop();
  bool running() const { return timer_.isActive(); }

  // Whole milliseconds from `elapsedNs` (since the loop started) to the next
  // frame deadline; deadlines already missed are skipped, not run late.
  static int MillisecondsToNextFrame(int64_t elapsedNs);

 private:
  void OnTimer();
  void Schedule();
  Main& main_;
  QTimer timer_;
  QElapsedTimer clock_;
  int64_t lastFrameNs_ = 0;
};

}  // namespace verdelle
