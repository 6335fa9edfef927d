// The looks of the plant row's action button.
#include "garden/scene/UpgradeButton.h"

#include <QPropertyAnimation>

#include "menus/scene/ListArt.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {

// Paints a button from the look its model gives. SetState hands the state and text to the model
// and repaints only if the model reports a change; both decorations exist from the start and are
// merely shown or hidden. Visibility is separate: Show and Disable share isShowed and one fade
// animation.
UpgradeButton::UpgradeButton(QGraphicsItem* parent, const QString& name, QSizeF size)
    : Button(parent, name, UiPainter::Button(size, Palette::ButtonStyle::Grey),
             UiPainter::Button(size, Palette::ButtonStyle::Grey, true)),
      size_(size) {
  const double glyph = size.height() * 0.62;
  accelerate = new ArtItem(ListArt::Glyph(ButtonGlyph::Accelerate, glyph), this);
  accelerate->setObjectName(name + ".Accelerate");
  accelerate->setPos(0, -6);
  accelerate->setVisible(false);
  watchToUnlock = new ArtItem(ListArt::Glyph(ButtonGlyph::WatchVideo, glyph), this);
  watchToUnlock->setObjectName(name + ".WatchToUnlock");
  watchToUnlock->setPos(0, -6);
  watchToUnlock->setVisible(false);
  label()->SetFontSize(size.height() * 0.27);
  // One animation is reused for each Show. Its fixed start and end values make a run go from 0 to
  // 1 even if the last one was stopped halfway.
  fade_ = new QPropertyAnimation(this, "opacity", this);
  fade_->setDuration(500);
  fade_->setStartValue(0.0);
  fade_->setEndValue(1.0);
}

// The styles are public fields that can be reassigned; a new value is seen at the next SetState
// that changes something.
Palette::ButtonStyle UpgradeButton::StyleOf(UpgradeButtonColor c) const {
  switch (c) {
    case UpgradeButtonColor::Green: return greenColor;
    case UpgradeButtonColor::Orange: return orangeColor;
    case UpgradeButtonColor::Blue: return blueColor;
    case UpgradeButtonColor::Grey: break;
  }
  return greyColor;
}

void UpgradeButton::SetState(UpgradeButtonState newState, const QString& text) {
  if (!model_.SetState(newState, text.toStdString())) return;
  const UpgradeButtonLook& look = model_.look();
  isAccelerateActive = look.decoration == UpgradeButtonDecoration::Accelerate;
  isWatchToUnlockActive = look.decoration == UpgradeButtonDecoration::WatchToUnlock;
  accelerate->setVisible(isAccelerateActive);
  watchToUnlock->setVisible(isWatchToUnlockActive);
  const Palette::ButtonStyle style = StyleOf(look.color);
  SetArt(UiPainter::Button(size_, style), UiPainter::Button(size_, style, true));
  SetText(QString::fromStdString(look.label));
  const Palette::ButtonColors colours = Palette::Button(style);
  label()->SetColor(Palette::Color(colours.text));
  // The test is on the resolved style, not the look's colour, so a colour field set to Grey also
  // loses its outline. Other styles get a black outline of width 3 at alpha 60 of 255.
  label()->SetOutline(style == Palette::ButtonStyle::Grey ? QColor(0, 0, 0, 0) : QColor(0, 0, 0, 60),
                      style == Palette::ButtonStyle::Grey ? 0 : 3);
}

void UpgradeButton::Show() {
  // Repeated calls stop here, so refreshing a visible row does not restart its fade.
  if (isShowed) return;
  isShowed = true;
  setVisible(true);
  fade_->stop();
  setOpacity(0);
  fade_->start();
}

void UpgradeButton::Disable() {
  fade_->stop();
  setVisible(false);
  isShowed = false;
}

}  // namespace verdelle
