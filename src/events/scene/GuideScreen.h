// Drives the guide: which hint shows over which target, and the input
// blocker that keeps taps from the game while a panel slides in.
#pragma once

#include <QGraphicsObject>
#include <QRectF>
#include <array>
#include <functional>

#include "core/Event.h"
#include "core/GameData.h"
#include "events/TutorialSteps.h"

namespace verdelle {

class GuideOverlay;
class GuideTip;

// One hint: where its target is now (scene coordinates; empty when it is not
// on screen), where the hand points, and its pictures.
struct GuideObjects {
  std::function<QRectF()> target;
  // The fingertip's place; the target's centre when unset.
  std::function<QPointF()> point;
  GuideTip* tips = nullptr;
};

class GuideScreen final : public QGraphicsObject {
  Q_OBJECT
 public:
  static constexpr int kHints = 8;

  explicit GuideScreen(QGraphicsItem* parent);
  ~GuideScreen() override;
  static GuideScreen* Instance() { return instance_; }

  GuideObjects& hint(GuideHint h) { return hints_[static_cast<size_t>(h)]; }
  GuideOverlay* overlay() const { return overlay_; }
  QGraphicsObject* mask() const { return mask_; }

  // A hint is showing, or the blocker is up.
  static bool isGuiding();
  static bool haveMask() { return haveMask_; }

  void ShowGuide(GuideHint hint, TutorialStep step);
  void HideGuide();
  void SetOperateAble(bool able);
  TutorialStep currStep() const { return currStep_; }
  const GuideObjects* currGuideObj() const { return current_; }

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  // The hole and the hand follow the target; a target gone from the screen
  // takes the hint down rather than leave the screen dark with no way on.
  void Follow();

  static inline GuideScreen* instance_ = nullptr;
  static inline bool haveMask_ = false;
  GuideOverlay* overlay_;
  QGraphicsObject* mask_;
  std::array<GuideObjects, kHints> hints_;
  GuideObjects* current_ = nullptr;
  TutorialStep currStep_ = TutorialStep::None;
  Subscription frame_;
};

}  // namespace verdelle
