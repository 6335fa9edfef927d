// The slim bar over a plant that fills as a wait goes on.
#pragma once

#include <QGraphicsObject>

namespace verdelle {

class ArtItem;

class PlantProgressBar final : public QGraphicsObject {
  Q_OBJECT
 public:
  // Canvas units: the displays around a plant are drawn at the canvas's
  // scale and shrunk into the world as a whole.
  static constexpr double kWidth = 208;
  static constexpr double kHeight = 26;

  PlantProgressBar(QGraphicsItem* parent, const QString& name);

  // The fill's share of the bar, clamped to [0, 1].
  void SetAmount(float fraction);
  float amount() const { return amount_; }

  ArtItem* bg;
  ArtItem* fill;
  // Steps the fill is drawn in over the bar's length.
  static constexpr int kSteps = 160;
  // Where the fill's left end rests: the bar's left edge.
  float minMaskX = static_cast<float>(-kWidth / 2);

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  float amount_ = 0;
};

}  // namespace verdelle
