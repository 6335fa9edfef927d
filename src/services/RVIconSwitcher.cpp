// The reward icon's look: the new one, or the video look for marked switchers.
#include "services/RVIconSwitcher.h"

namespace verdelle {

RVIconSwitcher::Choice RVIconSwitcher::UpdateIcon() const {
  Choice c;
  const bool old = keepVideoLook;
  c.sprite = old ? spriteOld : spriteNew;
  c.setIcon = hasIcon;
  // A marked switcher that does not replace its old sprite only touches the image.
  c.setIconRenderer = hasIconRenderer && (!old || replaceOldSprite);
  c.localPosition = usePosition;
  c.position = old ? positionOld : positionNew;
  const Vector3& size = old ? sizeOld : sizeNew;
  c.setSize = !usePosition;
  c.width = size.x;
  c.height = size.y;
  return c;
}

}  // namespace verdelle
