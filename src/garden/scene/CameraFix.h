// Fitting the camera to the window: a window taller than 9:16 sees more of
// the world instead of a narrower garden, and the interface matches its width.
#pragma once

namespace verdelle {

class WorldCamera;

class CameraFix {
 public:
  static constexpr double kReferenceAspect = 0.5625;  // 9:16

  struct Fit {
    double orthographicSize;
    double match;  // canvas scaler's width-or-height match; 1 for the reference shape
  };
  // The fit for a window of `aspect` (width / height) and an authored camera size.
  static Fit For(double aspect, double orthographicSize);
  // Applies the fit to the camera; returns it.
  static Fit Apply(WorldCamera& camera, double aspect);

  // The notch room: raises CameraEvents::OnMakeSpaceForNotch.
  static void CreatePlaceForIphoneX();
};

}  // namespace verdelle
