// One day of the calendar: its tile, reward picture, lock, claimed stamp and
// number, in the past, present or future look.
#pragma once

#include <QColor>

#include "platform/qt/LayerItem.h"
#include "platform/qt/Tween.h"
#include "platform/qt/art/ArtCache.h"

namespace verdelle {

class ArtItem;
class Button;
class DailyRewardsPopup;
class RichTextLabel;

class DailyRewardsButton final : public LayerItem {
  Q_OBJECT
 public:
  static constexpr double kWidth = 172;
  static constexpr double kHeight = 200;

  // `button` is the index in the calendar, 0–24.
  DailyRewardsButton(DailyRewardsPopup& popup, int button, QGraphicsItem* parent);

  Button* bottom;
  ArtItem* icon;
  ArtItem* locked;
  ArtItem* claimed;
  RichTextLabel* label;
  RichTextLabel* caption;  // what the day pays, under its picture
  // The pictures of the later cycles; unset keeps the first cycle's.
  ArtRef swapIcon, swapLocked;
  QColor labelColorLocked, labelColorNormal;
  bool isCurrentDay = false;

  void SetPreviousDay();
  void SetCurrentDay();
  void SetFutureDay();
  // Shows `day` as its number and takes the later cycles' pictures.
  void SwapGraphics(int day);
  void Clicked();

  int index() const { return index_; }

 private:
  void SetLook(int look);
  DailyRewardsPopup& popup_;
  int index_;
  ArtRef icon_, locked_;
  Tween::Slot stampIn_;
};

}  // namespace verdelle
