// The gift for reaching the shop's level during the tutorial: 70 crystals and
// a hint where to spend them.
#pragma once

#include "core/Seam.h"
#include "events/scene/Popup.h"

namespace verdelle {

class RichTextLabel;

class StartupGiftPopup final : public Popup {
  Q_OBJECT
 public:
  static constexpr int32_t kCrystals = 70;
  static constexpr float kHintSeconds = 5;

  explicit StartupGiftPopup(QGraphicsItem* layer);
  ~StartupGiftPopup() override;
  static StartupGiftPopup* Instance() { return instance_; }

  RichTextLabel* label;

  void Show() override;
  void Collect();

 private:
  static inline StartupGiftPopup* instance_ = nullptr;
  SeamBinding show_;
};

}  // namespace verdelle
