// Makes a button's nearly transparent pixels let taps through, for buttons
// whose art is not a rectangle.
#pragma once

namespace verdelle {

class Button;

class AlphaButton {
 public:
  static constexpr double kDefaultThreshold = 0.1;
  // Applies at once, as the object starts.
  explicit AlphaButton(Button& button, double alphaThreshold = kDefaultThreshold);
  double alphaThreshold() const { return alphaThreshold_; }

 private:
  double alphaThreshold_;
};

}  // namespace verdelle
