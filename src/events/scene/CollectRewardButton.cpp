// The video bonus button.
#include "events/scene/CollectRewardButton.h"

namespace verdelle {

// Sets the caption once and afterwards changes only the colour: GreyOut turns the button grey and
// the next OnEnable restores it.
CollectRewardButton::CollectRewardButton(QGraphicsItem* parent, const QString& name, const QString& text, QSizeF size)
    : RewardButton(parent, name, size) {
  SetText(text);
  SetStyle(kAvailable);
}

void CollectRewardButton::OnEnable() { SetStyle(kAvailable); }

void CollectRewardButton::GreyOut() { SetStyle(kNotAvailable); }

}  // namespace verdelle
