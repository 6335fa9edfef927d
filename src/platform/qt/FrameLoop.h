// The desktop's frame callback: a 60 Hz timer that measures real time and
// calls Main::Tick with it. Stopped while the game is in the background.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace verdelle {

class Main;

class FrameLoop final : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTargetFrameRate = 60;
  // Longest frame step: after a stall the game catches up at most this much at once.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  explicit FrameLoop(Main& main, QObject* parent = nullptr);
  void Start();
  void Stop();
  bool running() const { return timer_.isActive(); }

 private:
  void OnTimer();
  Main& main_;
  QTimer timer_;
  QElapsedTimer since_;
};

}  // namespace verdelle
