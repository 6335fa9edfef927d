// The crystal bar: its label is refreshed by whoever changes the crystals;
// gains count up (several at once) or float up; a tap opens the shop.
#pragma once

#include "economy/CrystalCountUp.h"
#include "economy/scene/CurrencyBar.h"

namespace verdelle {

class CrystalsBar final : public CurrencyBar {
  Q_OBJECT
 public:
  CrystalsBar(QGraphicsItem* parent, double width);
  ~CrystalsBar() override;
  static CrystalsBar* Instance() { return instance_; }

  static void UpdateLabel();
  static void AddAnimate(double value);
  static void AddImmediately(double value);
  void ShowShop();

 private:
  static inline CrystalsBar* instance_ = nullptr;
  CrystalCountUp countUp_;
};

}  // namespace verdelle
