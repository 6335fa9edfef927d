// The bird's popup: twenty minutes of away earnings, or every third time 15
// crystals, collected once; closed without collecting, the bird flies off.
#pragma once

#include "events/FlyingBonusOffer.h"
#include "events/scene/Popup.h"

namespace verdelle {

class Button;
class RichTextLabel;

class FlyingBonusPopup final : public Popup {
  Q_OBJECT
 public:
  explicit FlyingBonusPopup(QGraphicsItem* layer);
  ~FlyingBonusPopup() override;
  static FlyingBonusPopup* Instance() { return instance_; }

  RichTextLabel* earningsLabel;
  RichTextLabel* collectLabel;
  Button* collectButton;
  FlyingBonusOffer offer;

  void Show() override;
  // The collect button.
  void WatchAd();
  void Collectx2AnimationComplete();
  // The close button.
  void ClickOnHide();

 protected:
  void OnBack() override { ClickOnHide(); }

 private:
  static inline FlyingBonusPopup* instance_ = nullptr;
};

}  // namespace verdelle
