// A plain notice with one button; what it says is fixed by its layout.
#pragma once

#include "events/scene/Popup.h"

namespace verdelle {

class AlertPopup final : public Popup {
  Q_OBJECT
 public:
  explicit AlertPopup(QGraphicsItem* layer);
  ~AlertPopup() override;
  static AlertPopup* Instance() { return instance_; }

 private:
  static inline AlertPopup* instance_ = nullptr;
};

}  // namespace verdelle
