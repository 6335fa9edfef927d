// The time-jump screen over the garden: a fade, the jump's length bouncing
// in, a clock racing, and after 2.8 s the away earnings of that time paid at
// the rates of that moment. Each jump pays its own length, also when another
// starts before it ends; one still playing at quit is paid before the save.
#pragma once

#include <QGraphicsObject>
#include <vector>

#include "core/Event.h"
#include "core/FrameTasks.h"
#include "core/GameData.h"
#include "core/Seam.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class LayerItem;
class RichTextLabel;

class TimeJumpScreen final : public QGraphicsObject {
  Q_OBJECT
 public:
  static constexpr float kSeconds = 2.8f;

  explicit TimeJumpScreen(QGraphicsItem* layer);
  ~TimeJumpScreen() override;
  static TimeJumpScreen* Instance() { return instance_; }

  void Show(InventoryItemType jump);
  bool playing() const { return !pending_.empty(); }

  InventoryItemType type = InventoryItemType::TimeJump1h;
  LayerItem* overlay;
  RichTextLabel* label;
  ArtItem* clock;

  QRectF boundingRect() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  struct Pending {
    InventoryItemType type;
    FrameTasks::TaskId task;
  };
  void Finish();
  static void Pay(InventoryItemType jump, bool show);

  static inline TimeJumpScreen* instance_ = nullptr;
  std::vector<Pending> pending_;
  Tween::Slot fade_, bounce_, spin_;
  Subscription quitting_;
  SeamBinding show_;
};

}  // namespace verdelle
