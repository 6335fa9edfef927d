// The inventory strip of the boosters section: a button per stored kind in
// store order, the shop entry at its end, or the empty banner. Rebuilt when
// it is shown, when an item is stored for later and after a confirmed buy.
#pragma once

#include <QGraphicsObject>
#include <vector>

#include "core/Event.h"

namespace verdelle {

class InventoryButton;
class LayerItem;
class RichTextLabel;

class Inventory final : public QGraphicsObject {
  Q_OBJECT
 public:
  // Canvas units per unit of the strip's layout (5.5 + 76k).
  static constexpr double kUnit = 2.2;
  static constexpr double kWidth = 1000;

  explicit Inventory(QGraphicsItem* parent);
  ~Inventory() override;
  static Inventory* Instance() { return instance_; }
  static void UpdateButtonsIfNeeded();

  void UpdateButtons();
  void ShowShop();

  RichTextLabel* emptyBanner;
  LayerItem* content;
  std::vector<InventoryButton*> buttons;

  QRectF boundingRect() const override { return {0, 0, kWidth, 85 * kUnit}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  static inline Inventory* instance_ = nullptr;
  Subscription stored_, confirmed_;
};

}  // namespace verdelle
