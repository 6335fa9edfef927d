// What a currency bar shows while a gain counts up on it.
#pragma once

#include <string>

namespace verdelle {

class CountUpView {
 public:
  virtual ~CountUpView() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void StartParticles() = 0;
  // Scales the label to `scale` over `seconds`.
  virtual void ScaleLabel(float scale, float seconds) = 0;
  // The icon pulses to 1.2 over 0.15 s, six times there and back.
  virtual void PulseIcon() = 0;
};

}  // namespace verdelle
