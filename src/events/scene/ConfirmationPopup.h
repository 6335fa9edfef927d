// Asks the player to confirm a spend before it is made; the callback runs on "yes".
// AskQuestion puts another question in the same popup, with its own buttons.
#pragma once

#include <functional>

#include "core/Event.h"
#include "events/scene/Popup.h"

namespace verdelle {

class Button;
class RichTextLabel;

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
  // Another question in the same popup, with its own buttons; `onNo` also
  // runs when the popup is closed.
  void AskQuestion(const QString& title, const QString& message, const QString& yes, const QString& no,
                   std::function<void()> onYes, std::function<void()> onNo);
  void Yes();
  void No();

 private:
  void SetTexts(const QString& title, const QString& message, const QString& yes, const QString& no);
  static inline ConfirmationPopup* instance_ = nullptr;
  std::function<void()> callback_;
  std::function<void()> onNo_;
  bool asking_ = false;
  RichTextLabel* title_ = nullptr;
  RichTextLabel* message_ = nullptr;
  Button* yes_ = nullptr;
  Button* no_ = nullptr;
};

}  // namespace verdelle
