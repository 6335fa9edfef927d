// The count-up of an oxygen gain on the oxygen bar: one at a time, after the
// popups have closed, in twenty steps that read the balance afresh.
#pragma once

#include <functional>

#include "core/FrameTasks.h"
#include "economy/CountUpView.h"

namespace verdelle {

class BubbleCountUp {
 public:
  static constexpr int kSteps = 20;
  static constexpr float kStepSeconds = 0.03f;

  // `popupOpen` tells whether a popup is open; the count-up waits for it.
  BubbleCountUp(CountUpView& view, std::function<bool()> popupOpen);

  // Shows a gain of `value` already in the balance. A gain arriving while
  // another counts up is dropped (the label catches up when that one ends).
  bool Start(double value);
  bool animating() const { return animating_; }

  // The balance the label follows, or 0 without a state.
  static double Balance();

 private:
  FrameSequence Run(double value);

  CountUpView& view_;
  std::function<bool()> popupOpen_;
  bool animating_ = false;
  FrameSequence running_;
};

}  // namespace verdelle
