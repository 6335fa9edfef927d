// What a turn of the mouse wheel or a swipe on a touchpad asks to scroll, in
// canvas units: positive scrolls towards the top of what is shown.
#pragma once

class QGraphicsSceneWheelEvent;

namespace verdelle {

class WheelDelta {
 public:
  // Canvas units for one notch of a mouse wheel (120 eighths of a degree).
  static constexpr double kCanvasPerNotch = 150;

  struct Step {
    double canvas = 0;
    // A touchpad's pixels follow the fingers and are applied as they come;
    // a wheel's notches are jumps that look better eased.
    bool precise = false;
  };
  // Horizontal turns scroll nothing here.
  static Step Of(const QGraphicsSceneWheelEvent& e);
};

}  // namespace verdelle
