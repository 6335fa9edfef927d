// The alpha hit threshold of buttons.
#include "platform/qt/AlphaButton.h"

#include "platform/qt/Button.h"

namespace verdelle {

AlphaButton::AlphaButton(Button& button, double alphaThreshold) : alphaThreshold_(alphaThreshold) {
  button.SetAlphaHitThreshold(alphaThreshold_);
}

}  // namespace verdelle
