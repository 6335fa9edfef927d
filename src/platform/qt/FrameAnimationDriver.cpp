// The frame-clock animation driver.
#include "platform/qt/FrameAnimationDriver.h"

#include <cmath>

#include "core/Main.h"
#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {

// Adds up unscaled frame time in totalMs_ after each frame, then has Qt advance its running
// animations, which read that time through elapsed(), counted from the total noted in start(). The
// art caches move on with every frame, whether or not an animation runs.
FrameAnimationDriver::FrameAnimationDriver(Main& main) : main_(main) {
  afterFrame_ = main_.AfterFrame().Subscribe([this] { OnFrame(); });
  install();
}

FrameAnimationDriver::~FrameAnimationDriver() { uninstall(); }

void FrameAnimationDriver::OnFrame() {
  // Unscaled time: the interface keeps moving whatever the game's time scale.
  totalMs_ += static_cast<double>(Main::Clock().unscaledDeltaTime) * 1000.0;
  if (isRunning()) advance();
  ArtCache::NextFrame();
  ArtItem::NextFrame();
}

// Rounded only here, so fractions of a millisecond are kept from frame to frame.
qint64 FrameAnimationDriver::elapsed() const { return static_cast<qint64>(std::llround(totalMs_ - startMs_)); }

void FrameAnimationDriver::start() {
  startMs_ = totalMs_;
  QAnimationDriver::start();
}

void FrameAnimationDriver::stop() { QAnimationDriver::stop(); }

}  // namespace verdelle
