// The oxygen count-up sequence.
#include "economy/BubbleCountUp.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "core/StringExtension.h"

namespace verdelle {

// Plays the gain as a frame sequence: Start sets animating_ and keeps the sequence in running_,
// and Run clears the flag at its end so that the next gain is accepted.
BubbleCountUp::BubbleCountUp(CountUpView& view, std::function<bool()> popupOpen)
    : view_(view), popupOpen_(std::move(popupOpen)) {}

double BubbleCountUp::Balance() {
  return Main::data && Main::data->currentIsland ? Main::data->currentIsland->bubbles : 0.0;
}

bool BubbleCountUp::Start(double value) {
  if (animating_) return false;
  animating_ = true;
  running_ = Run(value);
  return true;
}

FrameSequence BubbleCountUp::Run(double value) {
  if (popupOpen_) co_await WaitUntil{[this] { return !popupOpen_(); }};
  view_.StartParticles();
  // The gain is taken off first: with a steady balance of 500 and a gain of 100 the label opens at
  // 400, shows 405 at step 1 and 500 at step 20.
  view_.SetText(StringExtension::ToCurrency(Balance() - value));
  view_.ScaleLabel(1.2f, 0.2f);
  co_await WaitSeconds{0.2f};
  view_.PulseIcon();
  for (int i = 1; i <= kSteps; ++i) {
    // Read afresh: production during the count-up shows as well.
    view_.SetText(StringExtension::ToCurrency(Balance() - value + i * value / kSteps));
    co_await WaitSeconds{kStepSeconds};
  }
  view_.ScaleLabel(1.0f, 0.2f);
  animating_ = false;
}

}  // namespace verdelle
