// A world entry's button.
#include "menus/scene/WorldButton.h"

#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/MapPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// Draws a map entry as a card with two exchangeable groups of children: padlock and unlock text,
// or the oxygen amount. SetState picks the group and the colours, and does so only when the state
// differs from the one last shown. Between state changes the owner may write the oxygen text and
// colour itself, and those values stay. The colour setters remember what they last applied and
// return early on a repeat.
constexpr double kTextX = 90;  // the texts' centre, right of the world's picture

}  // namespace

WorldButton::WorldButton(QGraphicsItem* parent, int world, const QString& title, const QString& toUnlock)
    : Button(parent, QStringLiteral("Map.World%1").arg(world),
             MapPainter::Card({kWidth, kHeight}, Palette::kWorldLocked)) {
  using Palette::Color;
  lockedColor = Color(Palette::kWorldLocked);
  availableColor = Color(Palette::kWorldAvailable);
  unlockedColor = Color(Palette::kWorldUnlocked);
  titleLockedColor = Color(Palette::kWorldTitleLocked);
  titleAvailableColor = Color(Palette::kWorldTitleAvailable);
  titleUnlockedColor = Color(Palette::kWorldTitleUnlocked);
  oxygenLockedColor = Color(Palette::kWorldOxygenLocked);
  oxygenAvailableColor = Color(Palette::kWorldOxygenAvailable);
  oxygenUnlockedColor = Color(Palette::kWorldOxygenUnlocked);
  // Must match the colour the base constructor drew the card in. SetButtonColor skips equal
  // colours, so a wrong value here could leave the wrong card on screen.
  buttonColor_ = lockedColor;

  titleLabel = new RichTextLabel(this, objectName() + ".Title");
  titleLabel->SetFontSize(Palette::kTitleFont);
  titleLabel->SetBold(true);
  titleLabel->SetText(title);
  // The two locked states set only the card's colour, so a new entry that is locked shows its
  // title in this one.
  titleColor_ = titleUnlockedColor;
  titleLabel->SetColor(titleColor_);
  titleLabel->setPos(kTextX, -62);

  lockedObjects = new LayerItem(this, objectName() + ".Locked");
  auto* padlock = new ArtItem(MapPainter::Padlock(78), lockedObjects);
  // The padlock sits at 90 - 150 = -60 and the text at 130, so the pair lies on both sides of the
  // text centre.
  padlock->setPos(kTextX - 150, 52);
  toUnlockLabel = new RichTextLabel(lockedObjects, objectName() + ".ToUnlock");
  toUnlockLabel->SetFontSize(Palette::kBodyFont);
  toUnlockLabel->SetBold(true);
  toUnlockLabel->SetColor(titleLockedColor);
  toUnlockLabel->SetText(toUnlock);
  toUnlockLabel->setPos(kTextX + 40, 52);

  unlockedObjects = new LayerItem(this, objectName() + ".Unlocked");
  // The starting look is the locked one, with the oxygen group hidden until a state asks for it.
  unlockedObjects->hide();
  oxygenLabel = new RichTextLabel(unlockedObjects, objectName() + ".Oxygen");
  oxygenLabel->SetFontSize(56);
  oxygenLabel->SetBold(true);
  oxygenColor_ = oxygenUnlockedColor;
  oxygenLabel->SetColor(oxygenColor_);
  oxygenLabel->SetText(QStringLiteral("<sprite=0> 0"));
  oxygenLabel->setPos(kTextX, 52);

  badge = new ArtItem(UiPainter::Badge(64), this);
  badge->setObjectName(objectName() + ".Badge");
  // This is the upper right corner: x is 450 - 50 = 400 and y is -165 + 36 = -129. SetState never
  // touches the badge, its visibility belongs to the owner.
  badge->setPos(kWidth / 2 - 50, -kHeight / 2 + 36);
  badge->hide();
}

void WorldButton::SetButtonColor(const QColor& c) {
  if (c == buttonColor_) return;
  buttonColor_ = c;
  // A new colour means painting the whole card again, which the test above avoids on repeats.
  SetArt(MapPainter::Card({kWidth, kHeight}, c.rgba()));
}

void WorldButton::SetTitleColor(const QColor& c) {
  if (c == titleColor_) return;
  titleColor_ = c;
  titleLabel->SetColor(c);
}

void WorldButton::SetOxygenColor(const QColor& c) {
  // The counter passes a colour every second, mostly the one already shown.
  if (c == oxygenColor_) return;
  oxygenColor_ = c;
  oxygenLabel->SetColor(c);
}

void WorldButton::SetOxygen(const QString& text) { oxygenLabel->SetText(text); }

void WorldButton::SetState(WorldState state) {
  // Set again every frame while the map shows: the look changes with the
  // state only, so the counter's colour of an owned world stays.
  if (state == shownState_) return;
  // shownState_ starts empty, so the first call always gets through, even with the state the entry
  // begins in.
  shownState_ = state;
  // Brings back an entry that an earlier state had hidden. The two hiding states below undo it and
  // return, leaving colours and groups as they were.
  show();
  const bool locked = state == WorldState::LockedUnknown || state == WorldState::LockedKnown;
  switch (state) {
    case WorldState::LockedAll:
    case WorldState::ComingSoon: hide(); return;
    case WorldState::LockedUnknown:
    case WorldState::LockedKnown: SetButtonColor(lockedColor); break;
    case WorldState::BuyNotAvailable:
      SetButtonColor(lockedColor);
      SetTitleColor(titleLockedColor);
      SetOxygenColor(oxygenLockedColor);
      break;
    case WorldState::BuyAvailable:
      SetButtonColor(availableColor);
      SetTitleColor(titleAvailableColor);
      SetOxygenColor(oxygenAvailableColor);
      break;
    case WorldState::Unlocked:
      SetButtonColor(unlockedColor);
      SetTitleColor(titleUnlockedColor);
      SetOxygenColor(oxygenUnlockedColor);
      break;
  }
  // An entry that cannot be bought yet does not count as locked here: its card has the locked
  // colour, but it shows the oxygen amount instead of the padlock.
  lockedObjects->setVisible(locked);
  unlockedObjects->setVisible(!locked);
}

}  // namespace verdelle
