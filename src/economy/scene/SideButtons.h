// The side column under the top bar: the multiplier indicator, shown when
// the shop is a window and open to the player, and as the shop tutorial says.
#pragma once

#include <QGraphicsObject>
#include <vector>

#include "core/Event.h"
#include "core/Seam.h"

namespace verdelle {

class MultiplierButton;

class SideButtons final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit SideButtons(QGraphicsItem* interfaceLayer);
  ~SideButtons() override;
  static SideButtons* Instance() { return instance_; }

  static void UpdateButtonsIfNeeded();
  void UpdateButtons();
  void Hide();
  void Show();

  MultiplierButton* multiplierButton;

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  static inline SideButtons* instance_ = nullptr;
  Subscription config_, shopTab_, reload_;
  std::vector<SeamBinding> seams_;
};

}  // namespace verdelle
