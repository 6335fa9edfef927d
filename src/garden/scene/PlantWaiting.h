// The growth display of a seed: the time left, a bar that fills, and the
// button that makes the seed grow at once (for free).
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <functional>
#include <memory>

#include "core/Event.h"

class QParallelAnimationGroup;
class QSequentialAnimationGroup;

namespace verdelle {

class ArtItem;
class Button;
class PlantProgressBar;
class RichTextLabel;
struct GameData_World;
struct PlantData;

class PlantWaiting final : public QGraphicsObject {
  Q_OBJECT
 public:
  // `grownFromSeed` is the plant's presentation when the wait ends on time.
  PlantWaiting(QGraphicsItem* plant, std::shared_ptr<PlantData> record, std::function<void()> grownFromSeed);
  ~PlantWaiting() override;

  // The seed's wait starts, or goes on when it was running (a restart, a world switch).
  void StartWait(const GameData_World* world);
  // The wait ended: the display fades out and the plant shows it grew.
  void TimeOut();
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

  std::shared_ptr<PlantData> record_;
  std::function<void()> grownFromSeed_;
  Subscription timerUpdate_;
  Subscription timerComplete_;
  Subscription frame_;
  QParallelAnimationGroup* appear_ = nullptr;
  QParallelAnimationGroup* fadeOut_ = nullptr;
};

}  // namespace verdelle
