// Short messages for refused actions ("氧气不足"...), with static shortcuts
// that do nothing while no tip popup exists.
#pragma once

#include <QString>

#include "events/scene/Popup.h"

namespace verdelle {

class RichTextLabel;

class TipPopup final : public Popup {
  Q_OBJECT
 public:
  explicit TipPopup(QGraphicsItem* layer);
  ~TipPopup() override;
  static TipPopup* Instance() { return instance_; }

  void Show(const QString& text);
  QString text() const;

  static void NeedOxygen();
  static void NeedCrystal();
  static void NeedLevel();
  static void NeedFloorPlace();
  static void UnlockWorldNeedLevel();
  static void UnlockWorldNeedOxygen();
  static void NeedUnlockWorld(int worldIndex);
  static void UnlockWorldNeedWorld(int worldIndex);

 private:
  static void Tip(const QString& text);
  static inline TipPopup* instance_ = nullptr;
  RichTextLabel* message_;
};

}  // namespace verdelle
