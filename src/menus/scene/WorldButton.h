// The button of one world entry on the map: a card coloured by the entry's
// state, the world's title, the padlock and unlock text while locked, the
// oxygen amount (price or earnings) once for sale or owned, and a badge.
#pragma once

#include <QColor>
#include <optional>

#include "garden/WorldState.h"
#include "platform/qt/Button.h"

namespace verdelle {

class LayerItem;
class RichTextLabel;

class WorldButton final : public Button {
  Q_OBJECT
 public:
  static constexpr double kWidth = 900;
  static constexpr double kHeight = 330;

  WorldButton(QGraphicsItem* parent, int world, const QString& title, const QString& toUnlock);

  QColor lockedColor, availableColor, unlockedColor;
  QColor titleLockedColor, titleAvailableColor, titleUnlockedColor;
  QColor oxygenLockedColor, oxygenAvailableColor, oxygenUnlockedColor;
  LayerItem* lockedObjects;
  LayerItem* unlockedObjects;
  RichTextLabel* toUnlockLabel;
  RichTextLabel* titleLabel;
  RichTextLabel* oxygenLabel;
  ArtItem* badge;

  void SetState(WorldState state);
  // The oxygen label's text and colour (the entry writes it).
  void SetOxygen(const QString& text);
  void SetOxygenColor(const QColor& c);
  QColor oxygenColor() const { return oxygenColor_; }
  QColor buttonColor() const { return buttonColor_; }

 private:
  void SetButtonColor(const QColor& c);
  void SetTitleColor(const QColor& c);
  QColor buttonColor_, titleColor_, oxygenColor_;
  std::optional<WorldState> shownState_;
};

}  // namespace verdelle
