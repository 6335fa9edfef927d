// The bird's schedule, flight and arrows.
#include "events/scene/FlyingBonus.h"

#include "core/Main.h"
#include "events/scene/FlyingBird.h"
#include "events/scene/FlyingBonusPopup.h"
#include "events/scene/RewardScreens.h"
#include "platform/Device.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/art/BirdPainter.h"
#include "services/Ads.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Runs the bonus bird from its schedule to its reward. Updates ask the schedule whether a bird is
// due, DropPackage sends one to a shelf, and after a wait it flies off unless it is tapped. A tap
// removes the bird and opens the bonus popup. The methods share bird_, and when it is null the
// later steps of the flight return at once and the edge arrows stay hidden. At most one wait is
// pending, held in wait_.
constexpr double kArrow = 150;
constexpr double kArrowMargin = 130;  // from the canvas edge, clear of the bars

DateTime Now() { return Device::clock().UtcNow(); }

// The bird leaves after its flight whether or not its scheduler is still there.
void DeleteAfter(QObject* item, double seconds) {
  // With no task queue the delay cannot be timed, so the item goes at once.
  if (!Main::HasTasks()) {
    delete item;
    return;
  }
  // The mover may delete the bird before the delay ends. The guard is then null, and deleting null
  // does nothing.
  Main::Tasks().AfterSeconds(static_cast<float>(seconds), [guard = QPointer<QObject>(item)] { delete guard.data(); });
}

}  // namespace

FlyingBonus::FlyingBonus(QGraphicsItem* interfaceLayer)
    : LayerItem(interfaceLayer, QStringLiteral("FlyingBonus")), schedule(Now()) {
  instance_ = this;
  setZValue(-1);
  buttonUp = new Button(this, QStringLiteral("FlyingBonus.Up"), BirdPainter::EdgeArrow(kArrow, false));
  buttonUp->setPos(Canvas::kWidth / 2, kArrowMargin + 120);
  buttonDown = new Button(this, QStringLiteral("FlyingBonus.Down"), BirdPainter::EdgeArrow(kArrow, true));
  buttonDown->setPos(Canvas::kWidth / 2, Canvas::kHeight - kArrowMargin - 170);
  for (Button* b : {buttonUp, buttonDown}) {
    b->hide();
    connect(b, &Button::clicked, this, [this] { MoveToBird(); });
  }
  // The subscription below reports later changes, so the first values are read directly.
  UpdateValues();
  config_ = ZarnJsonData::onValueChange.Subscribe([this] { UpdateValues(); });
  update_ = Main::OnUpdate.Subscribe([this] { OnUpdate(); });
  resumed_ = AppLifecycle::OnResumed.Subscribe([this] { Resumed(); });
}

FlyingBonus::~FlyingBonus() {
  // The waiting task captures this object, so it must be cancelled before the object goes.
  CancelWait();
  delete bird_.data();
  if (instance_ == this) instance_ = nullptr;
}

void FlyingBonus::CancelWait() {
  if (wait_ && Main::HasTasks()) Main::Tasks().Cancel(wait_);
  wait_ = 0;
}

FlyingBird* FlyingBonus::bird() const { return bird_; }

void FlyingBonus::UpdateValues() { schedule.UpdateValues(ZarnJsonData::data.Defaults); }

void FlyingBonus::OnUpdate() {
  const int32_t level = Main::data ? Main::data->level : 0;
  if (schedule.Due(Now(), ZarnJsonData::data.Defaults, bird_ != nullptr, level)) DropPackage();
  CheckBirdPosition();
}

void FlyingBonus::DropPackage() {
  QGraphicsItem* mover = RewardScreens::FloorsMover();
  if (!mover) return;
  // Restarted before the remaining checks, so a drop given up for want of an ad or a landing place
  // waits a full turn instead of being tried again on the next update. Only a missing mover leaves
  // the schedule as it was.
  schedule.Restart(Now());
  if (!Ads::CanShowRewarded(AdRewardSource::FlyingBonus, false)) return;
  const GameData_World* world = Main::data ? Main::data->currentWorld : nullptr;
  const auto drop = FlyingBonusSchedule::PlanDrop(world ? world->floors : 0, RewardScreens::FloorSpacing(),
                                                  RewardScreens::FirstLandingLine());
  if (!drop) return;
  auto* b = new FlyingBird(mover, true);
  b->SetWorldPos({FlyingBonusSchedule::kStartX, drop->startY});
  b->onTap = [this] { HitBird(); };
  bird_ = b;
  const QPointF landing(drop->landingX, drop->landingY);
  // Fly takes a distance and not a target, so the start is subtracted from the landing point.
  b->Fly(landing - b->worldPos(), kFlyInSeconds, QEasingCurve::OutQuad, [this] { BirdEndedFlying(); });
}

void FlyingBonus::BirdEndedFlying() {
  if (!bird_) return;
  bird_->CompleteFlight();
  bird_->LandedOnShelf();
  CancelWait();
  if (Main::HasTasks())
    wait_ = Main::Tasks().AfterSeconds(static_cast<float>(ZarnJsonData::data.Defaults.Flying_Bonus_Time), [this] {
      // This task has already run, so its handle is dropped before FlyAway, and a later CancelWait
      // has nothing stale to cancel.
      wait_ = 0;
      FlyAway();
    });
}

void FlyingBonus::FlyAway() {
  if (!bird_) return;
  bird_->FlyAway();
  bird_->Fly(kFlyOff, kFlyOffSeconds, QEasingCurve::InSine, [this] { DestroyBird(); });
}

void FlyingBonus::DestroyBird() {
  if (!bird_) return;
  CancelWait();
  FlyingBird* b = bird_;
  bird_ = nullptr;
  // The bird outlives bird_ by kDestroyDelay, so the handler, which captures this object, is
  // removed first.
  b->onTap = nullptr;
  DeleteAfter(b, kDestroyDelay);
  buttonUp->hide();
  buttonDown->hide();
}

void FlyingBonus::HitBird() {
  if (!bird_) return;
  // Read before DestroyBird clears bird_. FlyAwayNotCollected starts its own bird from this place.
  collectedPosition = bird_->worldPos();
  bird_->Shrink();
  DestroyBird();
  OpenPopup();
}

void FlyingBonus::OpenPopup() {
  buttonUp->hide();
  buttonDown->hide();
  schedule.Restart(Now());
  if (FlyingBonusPopup* p = FlyingBonusPopup::Instance()) p->Show();
}

void FlyingBonus::CheckBirdPosition() {
  if (!bird_) {
    if (buttonUp->isVisible()) buttonUp->hide();
    if (buttonDown->isVisible()) buttonDown->hide();
    return;
  }
  // The visible screen is the canvas; viewport y runs upwards from its bottom.
  const QPointF canvas = bird_->mapToScene(QPointF());
  const double vx = canvas.x() / Canvas::kWidth;
  // Scene y grows downwards, so it is turned over: a quarter of the way down the canvas gives
  // 0.75, and a point below the bottom edge gives a negative value.
  const double vy = 1.0 - canvas.y() / Canvas::kHeight;
  const bool inX = vx > 0 && vx<1, inY = vy> 0 && vy < 1;
  // An arrow helps only when scrolling up or down can bring the bird into view, so it must be
  // inside the canvas sideways and outside it vertically. At vy of 0 or less it is below and the
  // down arrow is chosen.
  if (inX && !inY && !RewardScreens::CustomizationActive()) {
    Button* shown = vy <= 0 ? buttonDown : buttonUp;
    Button* other = shown == buttonDown ? buttonUp : buttonDown;
    // Only x follows the bird; the height stays as the constructor set it.
    shown->setX(canvas.x());
    shown->show();
    other->hide();
    return;
  }
  buttonUp->hide();
  buttonDown->hide();
}

void FlyingBonus::MoveToBird() {
  if (!bird_) return;
  RewardScreens::MoveFloorsTo(bird_->worldPos());
}

void FlyingBonus::Resumed() {
  // A resume starts the interval afresh and removes a bird at once, without the delay DestroyBird
  // allows.
  schedule.Restart(Now());
  CancelWait();
  delete bird_.data();
  buttonUp->hide();
  buttonDown->hide();
}

void FlyingBonus::FlyAwayNotCollected() {
  QGraphicsItem* mover = RewardScreens::FloorsMover();
  if (!instance_ || !mover) return;
  // This bird is not stored in bird_, so the schedule and the arrows ignore it. It grows from
  // nothing where the tapped one shrank, then leaves along the same path as in FlyAway.
  auto* b = new FlyingBird(mover, false);
  b->SetWorldPos(instance_->collectedPosition);
  b->setScale(0);
  Tween::To(b, "scale", 1.0, 0.1);
  QPointer<FlyingBird> guard(b);
  b->Fly(kFlyOff, kFlyOffSeconds, QEasingCurve::InSine, [guard] {
    // Called at the end of the bird's own animation, so deletion is left to the event loop instead
    // of destroying the bird in the middle of that call.
    if (guard) guard->deleteLater();
  });
}

}  // namespace verdelle
