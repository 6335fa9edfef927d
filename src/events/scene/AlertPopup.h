// A plain notice with one button: the network failure by default, or a text
// it is given (the privacy policy on the desktop, a save that failed).
#pragma once

#include "core/Event.h"
#include "events/scene/Popup.h"

namespace verdelle {

class RichTextLabel;

class AlertPopup final : public Popup {
  Q_OBJECT
 public:
  explicit AlertPopup(QGraphicsItem* layer);
  ~AlertPopup() override;
  static AlertPopup* Instance() { return instance_; }

  static const QString kNetworkFailed;
  static const QString kPrivacyPolicy;
  static const QString kSaveFailed;

  // The network failure notice.
  void Show() override;
  void Show(const QString& title, const QString& text);
  QString text() const;

 private:
  static inline AlertPopup* instance_ = nullptr;
  RichTextLabel* title_;
  RichTextLabel* message_;
  Subscription privacy_;
  Subscription saveFailing_;
};

}  // namespace verdelle
