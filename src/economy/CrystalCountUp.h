// The count-up of a crystal gain on the crystal bar; several may overlap.
#pragma once

#include <functional>
#include <list>

#include "core/FrameTasks.h"
#include "economy/CountUpView.h"

namespace verdelle {

class CrystalCountUp {
 public:
  static constexpr int kSteps = 20;
  static constexpr float kStepSeconds = 0.03f;

  CrystalCountUp(CountUpView& view, std::function<bool()> popupOpen);

  // Shows a gain of `value` already in the crystal balance.
  void Start(double value);
  // Count-ups still running.
  size_t Running() const;

 private:
  FrameSequence Run(double value);

  CountUpView& view_;
  std::function<bool()> popupOpen_;
  std::list<FrameSequence> running_;
};

}  // namespace verdelle
