// The guided first steps in the game scene: binds what the screens ask of the
// tutorial, shows the hints of its steps through the guide screen, and finds
// their targets on screen.
#pragma once

#include <QGraphicsObject>
#include <QPointF>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "events/TutorialSteps.h"
#include "events/scene/GuideTargets.h"

namespace verdelle {

class GuideScreen;

class Tutorial final : public QGraphicsObject, private TutorialSteps::View {
  Q_OBJECT
 public:
  // Made only while the game's tutorial is on (`tutorialShowed` false).
  Tutorial(QGraphicsItem* overlayLayer, GuideTargets targets);
  ~Tutorial() override;
  static Tutorial* Instance() { return instance_; }

  static constexpr bool isOnMapScene = false;
  bool isOnWorld2() const { return steps_->onWorld2(); }
  GuideScreen* guideScreen() const { return guideScreen_; }
  TutorialSteps& steps() { return *steps_; }

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void Start();
  QRectF TargetRect(GuideHint hint) const;
  QRectF PlantTapRect() const;

  // TutorialSteps::View
  bool Guiding() const override;
  bool HasTarget(GuideHint hint) const override;
  void Show(GuideHint hint, TutorialStep step) override;
  bool ShowPlacePlant(TutorialStep step) override;
  void ShowPlantTap(float x, float y, TutorialStep step) override;
  void MovePlantTapGesture(float x, float y) override;
  void HideLevelUpGesture() override {}
  bool PlantBadgeShown() const override;
  bool LevelUpButtonShown() const override;

  static inline Tutorial* instance_ = nullptr;
  GuideTargets targets_;
  GuideScreen* guideScreen_;
  std::unique_ptr<TutorialSteps> steps_;
  QPointF plant_;  // world units, y up
  Subscription reload_;
  std::vector<SeamBinding> seams_;  // TutorialSeams
};

}  // namespace verdelle
