// The small effects around a plant, drawn from one animated phase each:
// bubbles rising from a grown plant, the burst at a tap and the sparkle
// ring of a level-up. Bubbles and burst drops are pre-drawn sprites; each
// bubble is an item of its own, so the loop repaints only the bubbles.
#pragma once

#include <QGraphicsObject>
#include <QPixmap>
#include <QVariantAnimation>

namespace verdelle {

class EffectSprite;

class PlantEffect final : public QGraphicsObject {
  Q_OBJECT
 public:
  enum class Kind { Bubbles, TapBurst, LevelUp };
  PlantEffect(Kind kind, QGraphicsItem* parent);

  // Starts from the beginning (bubbles loop until Stop).
  void Play();
  void Stop();
  bool playing() const { return anim_.state() == QAbstractAnimation::Running; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  void DrawSprite(QPainter& p, int sprite, QPointF centre, double radius, double alpha);
  void PlaceBubbles();
  Kind kind_;
  double phase_ = 0;
  QPixmap held_;  // the burst's drop as last drawn
  EffectSprite* bubbles_[3] = {nullptr, nullptr, nullptr};
  QVariantAnimation anim_;
};

}  // namespace verdelle
