// Drives Qt's animations from the game's frame clock instead of the wall
// clock, so tweens advance exactly with Main::Tick (and step by step in tests).
#pragma once

#include <QAnimationDriver>

#include "core/Event.h"

namespace verdelle {

class Main;

class FrameAnimationDriver final : public QAnimationDriver {
  Q_OBJECT
 public:
  // Installs itself and advances after every frame of `main`.
  explicit FrameAnimationDriver(Main& main);
  ~FrameAnimationDriver() override;

  // Milliseconds of frame time since Qt last started the driver.
  qint64 elapsed() const override;

 protected:
  void start() override;
  void stop() override;

 private:
  void OnFrame();
  Main& main_;
  Subscription afterFrame_;
  double totalMs_ = 0;
  double startMs_ = 0;
};

}  // namespace verdelle
