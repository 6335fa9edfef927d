// The two countdown icons of a running fertilizer and watering, under the
// top bar: each shows its booster with a ring that empties as the effect runs
// out, and goes when it is empty.
#pragma once

#include <QGraphicsObject>

#include "platform/qt/Tween.h"
#include "platform/qt/art/ArtCache.h"

namespace verdelle {

// One icon: the booster's art and the ring of what is left.
class CountdownIcon final : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double fill READ fill WRITE SetFill)
 public:
  CountdownIcon(QGraphicsItem* parent, const QString& name, ArtRef icon, double size);

  // Shows the icon at `from` and empties it linearly over `seconds`; an earlier countdown stops.
  void Start(double from, double seconds);
  void Stop();
  double fill() const { return fill_; }
  void SetFill(double fill);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  ArtRef icon_;
  double size_;
  double fill_ = 0;
  int shownSteps_ = -1;  // the ring is drawn again only when it moved visibly
  Tween::Slot countdown_;
};

class BoosterIcons final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit BoosterIcons(QGraphicsItem* interfaceLayer);
  ~BoosterIcons() override;
  static BoosterIcons* Instance() { return instance_; }

  void ActivateFertilizer(float time, float timeRemaining);
  void ActivateWatering(float time, float timeRemaining);

  CountdownIcon* fertilizer;
  CountdownIcon* watering;

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void Arrange();
  static inline BoosterIcons* instance_ = nullptr;
};

}  // namespace verdelle
