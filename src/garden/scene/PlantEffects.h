// The small effects around a plant, drawn from one animated phase each:
// bubbles rising from a grown plant, the burst at a tap and the sparkle
// ring of a level-up.
#pragma once

#include <QGraphicsObject>
#include <QVariantAnimation>

namespace verdelle {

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
  Kind kind_;
  double phase_ = 0;
  QVariantAnimation anim_;
};

}  // namespace verdelle
