// The bubble over a grown plant that offers free levels for a video. It is
// made for the plant the shared offer (PlantUpgradeOffer) chose, hides when
// the offer ends, and ends the offer when its plant leaves the scene.
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <memory>

#include "core/Event.h"
#include "garden/scene/PlantOverlay.h"

namespace verdelle {

class ArtItem;
class Button;
class Plant;
class PlantProgressBar;
class RichTextLabel;
struct PlantData;

class PlantUpgrade final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit PlantUpgrade(Plant& plant);
  ~PlantUpgrade() override;

  // Offers the levels for this plant, if a video is ready.
  void StartWait();
  void StopWait();
  void Hide();
  // The tap on the bubble.
  void Upgrade();

  const std::shared_ptr<PlantData>& record() const { return record_; }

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
  void Refresh();
  void ShowTexts();
  bool Mine() const;
  Plant* plant_;
  std::shared_ptr<PlantData> record_;
  Subscription changed_;
  Subscription frame_;
  PlantOverlay overlay_;
  int32_t shownLevel_ = -1;
  double shownSecond_ = -1;
};

}  // namespace verdelle
