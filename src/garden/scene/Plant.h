// A planted plant on its place: its growth stage and planter, taps and their
// yield, the production effect, the level-up presentation, and the hand-off
// of presses and drags to the plant mover.
#pragma once

#include <QGraphicsScale>
#include <QPointF>
#include <QPointer>
#include <memory>
#include <vector>

class QVariantAnimation;

#include "core/FrameTasks.h"
#include "core/SceneViews.h"
#include "garden/PlantPlus.h"
#include "garden/scene/FloorPlaceItem.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class PlantEffect;
class PlantSkin;
class PlantWaiting;

class Plant final : public FloorPlaceItem, public PlantView {
  Q_OBJECT
 public:
  static constexpr int skinCount = 5;
  static constexpr int stepsInlevel = 10;
  // Local heights of the art: standing and hanging, and the "+" above them.
  static constexpr double kArtY = 1.26, kArtYHanging = 1.36;
  static constexpr double kPlusY = 1.0, kPlusYHanging = 1.85;

  Plant(FloorPlace* place, std::shared_ptr<PlantData> data);
  ~Plant() override;

  std::shared_ptr<PlantData> data;
  PlantSkin* skin;
  PlantEffect* tap;
  PlantEffect* bubbles;
  PlantEffect* levelUp;
  PlantWaiting* waiting = nullptr;
  int skinIndex = 0;
  bool jumping = false, bouncing = false, placing = false;

  FloorPlaceItemData record() const override { return FloorPlaceItemData(data); }
  void Remove() override;

  void SetData(std::shared_ptr<PlantData> record);
  void LoadSkin();
  void ChangeSkin(int index, bool animated);
  void Place();
  void PlaceFromArchive();
  void Accelerate() override;
  void GrownFromSeed();
  // The production effect of a tick.
  void AddBubbles();
  void PlayProductionEffect(double) override { AddBubbles(); }
  void LevelIncreased() override;
  void LevelIncreasedNow() override;
  void AutoTap();
  void Jump();
  void Bounce();
  void ShowPlus(bool tapped, QPointF worldAt);
  // A tap on the plant at world point `worldAt`.
  void Click(QPointF worldAt);

  void UpdatePlanter();
  void ShowPlanterColor(int oneBased);
  void HidePlanterColor();
  void ChangePlanterColor(int oneBased);
  void ShowPattern(int pattern);
  void HidePattern();
  void ChangePattern(int pattern);

  // A display drawn elsewhere (PlantOverlay) that goes when this plant goes.
  void Adopt(QGraphicsObject* display) { adopted_.push_back(display); }

  bool hanging() const;
  double artY() const { return hanging() && data->level > 0 ? kArtYHanging : kArtY; }
  // World position of the plant (its place), y up.
  QPointF WorldPosition() const;
  const PlantPlus& plus() const { return plus_; }

  QRectF boundingRect() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  void StartMover(QPointF worldAt) override;
  void StartLongPress(QPointF worldAt) override;
  void Released(QGraphicsSceneMouseEvent* e) override;

 private:
  QColor PlanterColor(int oneBased) const;
  int PlanterEntry();
  void ApplySkin(bool animated);
  void SetTouchable(bool on);
  void LevelUpPresentation(int level, bool scroll);
  void KillMotions();
  void StartWaiting();
  void RunLater(FrameTasks::TaskId id) { tasks_.push_back(id); }

  PlantPlus plus_;
  QGraphicsScale* squash_;
  Tween::Slot motion_;
  QVariantAnimation* bounce_ = nullptr;
  double bounceRest_ = 0, bounceLow_ = 0;
  int shownColor_ = 0;  // 1-based colour on show (a preview), 0: the stored one
  int shownPattern_ = -1;
  std::vector<FrameTasks::TaskId> tasks_;
  std::vector<QPointer<QGraphicsObject>> adopted_;
};

}  // namespace verdelle
