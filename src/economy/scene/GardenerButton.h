// The gardener's button of the top bar: the straw hat with a switch that
// shows the gardener at work; a tap tells about the gardener.
#pragma once

#include "platform/qt/Button.h"

namespace verdelle {

class GardenerButton final : public Button {
  Q_OBJECT
 public:
  GardenerButton(QGraphicsItem* parent, double size);
  ~GardenerButton() override;
  static GardenerButton* Instance() { return instance_; }

  ArtItem* switcher;

  void ShowPopup();
  // The switches of the button and of the gardener popup show the gardener
  // as it is now (at work while the feature is on).
  static void UpdateSwitcher();
  static bool Active();

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  static inline GardenerButton* instance_ = nullptr;
  int shown_ = -1;
};

}  // namespace verdelle
