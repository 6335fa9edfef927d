// Asks the player to confirm a spend before it is made; the callback runs on "yes".
#pragma once

#include <functional>

#include "core/Event.h"
#include "events/scene/Popup.h"

namespace verdelle {

class Button;

class ConfirmationPopup final : public Popup {
  Q_OBJECT
 public:
  explicit ConfirmationPopup(QGraphicsItem* layer);
  ~ConfirmationPopup() override;
  static ConfirmationPopup* Instance() { return instance_; }

  // After a confirmed spend: the shop buttons, the inventory buttons and the
  // booster badge of the menu refresh themselves on this.
  static inline Event OnConfirmed;

  // The callback runs at most once: a second "yes" (a double tap, the back
  // key racing the button) finds it spent.
  void Show(std::function<void()> callback);
  // Asks on the popup if there is one; without it nothing is asked and nothing runs.
  static void Ask(std::function<void()> callback);
  void Show() override;
  void Yes();
  void No();

 private:
  static inline ConfirmationPopup* instance_ = nullptr;
  std::function<void()> callback_;
};

}  // namespace verdelle
