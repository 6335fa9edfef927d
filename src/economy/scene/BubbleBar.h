// The oxygen bar: follows the balance every frame, counts gains up, shows
// floating amounts, and its plus button leads to the shop's oxygen packs.
#pragma once

#include <memory>

#include "core/Event.h"
#include "economy/BubbleCountUp.h"
#include "economy/scene/CurrencyBar.h"

namespace verdelle {

class Button;

class BubbleBar final : public CurrencyBar {
  Q_OBJECT
 public:
  BubbleBar(QGraphicsItem* parent, double width);
  ~BubbleBar() override;
  static BubbleBar* Instance() { return instance_; }

  Button* plusButton;

  void Start();
  void Refresh();
  bool animating() const { return countUp_.animating(); }

  static void AddAnimate(double value);
  static void AddImmediately(double value);
  void ShowShop();

 private:
  static inline BubbleBar* instance_ = nullptr;
  BubbleCountUp countUp_;
  double shown_ = -1;  // the amount the label was last set from, refreshed every frame
  Subscription update_;
};

}  // namespace verdelle
