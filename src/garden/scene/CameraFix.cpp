// The camera fit.
#include "garden/scene/CameraFix.h"

#include "garden/CameraEvents.h"
#include "platform/qt/WorldCamera.h"

namespace verdelle {

// Widens the camera's view for windows narrower than the reference shape, and leaves it alone for
// others.
CameraFix::Fit CameraFix::For(double aspect, double orthographicSize) {
  if (aspect > 0 && aspect < kReferenceAspect) {
    // At aspect 0.5 a size of 10 becomes 11.25, which keeps the visible width, and the match is
    // about 0.89.
    return {orthographicSize * kReferenceAspect / aspect, aspect / kReferenceAspect};
  }
  return {orthographicSize, 1.0};
}

CameraFix::Fit CameraFix::Apply(WorldCamera& camera, double aspect) {
  const Fit fit = For(aspect, WorldCamera::kOrthographicSize);
  camera.SetOrthographicSize(fit.orthographicSize);
  return fit;
}

void CameraFix::CreatePlaceForIphoneX() { CameraEvents::OnMakeSpaceForNotch.Raise(); }

}  // namespace verdelle
