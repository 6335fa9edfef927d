// The long-press indicator over a plant or decoration: a ring that fills over
// 1.5 s; when full, move mode picks the item up (or, without the first-time
// flow, the plant's row is pointed out in the plant list).
#pragma once

#include <QGraphicsObject>
#include <QPointF>
#include <memory>

#include "core/Seam.h"

class QVariantAnimation;

namespace verdelle {

struct DecorationData;
struct PlantData;

class LongPress final : public QGraphicsObject {
  Q_OBJECT
 public:
  static constexpr double kSeconds = 1.5;
  explicit LongPress(QGraphicsItem* worldRoot);
  ~LongPress() override;
  static LongPress* Instance() { return instance_; }

  QPointF position, plantPosition, touchPosition;  // world units, y up

  void Show(PlantData& record, QPointF touch, QPointF at, bool isHanging);
  void Show(DecorationData& record, QPointF touch, QPointF at);
  void Hide();
  bool pressing() const;
  double fill() const { return fill_; }

  QRectF boundingRect() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  void Begin(QPointF at, double raise);
  void Activate();
  static inline LongPress* instance_ = nullptr;
  // Held weakly: the record can be stored or dropped while the ring fills.
  std::weak_ptr<PlantData> plantRecord_;
  std::weak_ptr<DecorationData> decorationRecord_;
  QVariantAnimation* fillAnim_;
  double fill_ = 0;
  SeamBinding start_, hide_;
};

}  // namespace verdelle
