// Asks before leaving the game; the back key offers it when nothing else is open.
#pragma once

#include "events/scene/Popup.h"

namespace verdelle {

class ExitPopup final : public Popup {
  Q_OBJECT
 public:
  explicit ExitPopup(QGraphicsItem* layer);
  ~ExitPopup() override;
  static ExitPopup* Instance() { return instance_; }

  // The channel's own exit dialog when it has one; nothing while another popup is open.
  void Show() override;
  void Exit();

 private:
  static inline ExitPopup* instance_ = nullptr;
};

}  // namespace verdelle
