// The growth display of a seed, and the one path of its wait: the growth
// timer (GrowthWait), the time left, a bar that fills, and the button that
// makes the seed grow at once (for free), usable once it has appeared.
#pragma once

#include <QColor>
#include <QGraphicsObject>

#include "core/Event.h"
#include "garden/scene/PlantOverlay.h"

class QParallelAnimationGroup;
class QSequentialAnimationGroup;

namespace verdelle {

class ArtItem;
class Button;
class Plant;
class PlantProgressBar;
class RichTextLabel;

class PlantWaiting final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit PlantWaiting(Plant& plant);
  ~PlantWaiting() override;

  // The seed's wait starts, or goes on when it was running (a restart, a
  // world switch). A display already waiting is left as it is.
  void StartWait();
  // The wait ended: the display fades out and the plant shows it grew.
  void TimeOut();
  // At once, unless it is fading out after the wait ended.
  void Hide();
  // The accelerate button: the seed grows at once.
  void Accelerate();

  RichTextLabel* label;
  RichTextLabel* timeLabel;
  Button* button;
  ArtItem* RVIcon;
  PlantProgressBar* progress;
  QColor availableColor{255, 255, 255};
  QColor notAvailableColor{170, 170, 170};
  bool collEnabled() const;

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void OnTimerUpdate();
  void Appear();
  void SetCollider(bool on);

  Plant& parent_;
  Subscription timerUpdate_;
  Subscription timerComplete_;
  int64_t shownSecond_ = -1;  // the whole second the countdown shows; written again only when it changes
  QParallelAnimationGroup* appear_ = nullptr;
  QParallelAnimationGroup* fadeOut_ = nullptr;
  PlantOverlay overlay_;
};

}  // namespace verdelle
