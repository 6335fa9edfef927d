// Colouring the reward buttons.
#include "events/scene/RewardButton.h"

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {

RewardButton::RewardButton(QGraphicsItem* parent, const QString& name, QSizeF size)
    : Button(parent, name, {}), size_(size) {
  label()->SetFontSize(Palette::kButtonFont);
}

void RewardButton::SetStyle(Palette::ButtonStyle style) {
  if (styled_ && style == style_) return;
  styled_ = true;
  style_ = style;
  SetArt(UiPainter::Button(size_, style), UiPainter::Button(size_, style, true));
  label()->SetColor(Palette::Color(Palette::Button(style).text));
  // Dark text on grey keeps a light rim, as the popups' grey buttons have.
  if (style == Palette::ButtonStyle::Grey) {
    label()->SetOutline(Palette::Color(Palette::kRewardOutlineLight), 3);
  } else {
    label()->SetOutline(Palette::Color(Palette::kLabelShade), 3);
  }
}

QVariant RewardButton::itemChange(GraphicsItemChange change, const QVariant& value) {
  // Shown again: the colour follows the state as it is now.
  if (change == ItemVisibleHasChanged && value.toBool()) OnEnable();
  return Button::itemChange(change, value);
}

}  // namespace verdelle
