// The floating "+" amount that rises from a plant or a currency bar, and the
// pools that reuse them: one in the world (units of the world camera), one on
// the interface canvas.
#pragma once

#include <QGraphicsObject>
#include <QPointer>
#include <cmath>
#include <memory>

class QPropertyAnimation;
class QSequentialAnimationGroup;

#include "platform/qt/ObjectPool.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class PlusPool;
class RichTextLabel;

class Plus final : public QGraphicsObject {
  Q_OBJECT
 public:
  // `unit` is the length of one world unit in the parent's coordinates.
  Plus(QGraphicsItem* parent, PlusPool* pool, double unit);
  ~Plus() override;

  RichTextLabel* text;

  // "+" and the amount: grows in, rises one unit, fades out and goes back to the pool.
  void Show(double value, int orderLayer);
  void Hide();

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void StopAll();
  QPointer<PlusPool> pool_;
  double unit_;
  // Made once and run again at every show: a tick's label costs no allocation.
  QPropertyAnimation* grow_;
  QPropertyAnimation* rise_;
  QSequentialAnimationGroup* fade_;
  double shownValue_ = std::nan("");
};

class PlusPool final : public QObject {
  Q_OBJECT
 public:
  // `parent` holds the labels; `unit` as for Plus.
  PlusPool(QGraphicsItem* parent, double unit);
  ~PlusPool() override;

  static PlusPool* World() { return world_; }
  static PlusPool* Interface() { return interface_; }
  // Registers the pools the scene uses; null unregisters.
  static void SetWorld(PlusPool* pool) { world_ = pool; }
  static void SetInterface(PlusPool* pool) { interface_ = pool; }

  // A label at `at` (parent coordinates, y up for the world pool) showing `value`.
  Plus* Spawn(QPointF at, double value, int orderLayer);
  void Release(Plus* plus) { pool_.Release(plus); }
  size_t created() const { return pool_.created(); }
  size_t available() const { return pool_.available(); }
  bool worldUnits() const { return worldUnits_; }

 private:
  QGraphicsItem* parent_;
  double unit_;
  bool worldUnits_;
  ObjectPool<Plus> pool_;
  static inline PlusPool* world_ = nullptr;
  static inline PlusPool* interface_ = nullptr;
};

}  // namespace verdelle
