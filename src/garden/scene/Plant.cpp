// A plant's record link, its look and its input.
#include "garden/scene/Plant.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

#include "core/Main.h"
#include "economy/Earnings.h"
#include "economy/scene/Plus.h"
#include "events/TutorialSeams.h"
#include "garden/GrowthWait.h"
#include "garden/LongPressSeams.h"
#include "garden/MoverSeams.h"
#include "garden/PlantGrowth.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "garden/PlanterColors.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/PlantEffects.h"
#include "garden/scene/PlantSkin.h"
#include "garden/scene/PlantWaiting.h"
#include "garden/scene/WorldSpace.h"
#include "menus/CustomizationSeams.h"
#include "platform/Device.h"
#include "platform/qt/art/Palette.h"
#include "services/LogEvents.h"
#include "services/SoundBase.h"
#include "services/Vibrations.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Ties a PlantData record to its object on the shelf and turns taps into earnings. LoadSkin
// chooses between two states: at level 0 or below a seed that waits and takes no touch, above that
// a grown stage with bubbles and taps. GrownFromSeed leads from the first to the second. Changes
// of look pass through ApplySkin, where a previewed colour or pattern goes before the record's.
// Drops, jumps and bounces share motion_, and KillMotions returns the skin to rest before a jump
// or bounce begins.
const std::vector<uint32_t>& PlanterPalette() { return PlantInfoManager::Instance().planterColors; }

}  // namespace

Plant::Plant(FloorPlace* p, std::shared_ptr<PlantData> record) : FloorPlaceItem(p) {
  place = p;
  setObjectName(QStringLiteral("Plant.%1.%2").arg(record->index).arg(record->plantNumber));
  setAcceptedMouseButtons(Qt::NoButton);
  skin = new PlantSkin(this);
  squash_ = new QGraphicsScale(skin);
  skin->setTransformations({squash_});
  bubbles = new PlantEffect(PlantEffect::Kind::Bubbles, this);
  tap = new PlantEffect(PlantEffect::Kind::TapBurst, this);
  tap->setZValue(10);
  levelUp = new PlantEffect(PlantEffect::Kind::LevelUp, this);
  levelUp->setZValue(9);
  // Comes last because LoadSkin already uses the skin and the bubbles, and for a seed also starts
  // the wait.
  SetData(std::move(record));
}

Plant::~Plant() {
  // First, while this plant is whole: they may still look at it.
  for (const QPointer<QGraphicsObject>& d : adopted_) delete d.data();
  if (Main::HasTasks()) {
    for (FrameTasks::TaskId id : tasks_) Main::Tasks().Cancel(id);
  }
  // The record or the place may by now be linked to another object; only links that still point
  // here are cleared.
  if (data && data->plant == this) data->plant = nullptr;
  if (place && place->item == this) place->item = nullptr;
}

void Plant::Remove() {
  // Nothing of this object runs between now and its deletion.
  if (waiting) waiting->Hide();
  if (Main::HasTasks()) {
    for (FrameTasks::TaskId id : tasks_) Main::Tasks().Cancel(id);
  }
  tasks_.clear();
  if (data && data->plant == this) data->plant = nullptr;
  if (place && place->item == this) place->item = nullptr;
  place = nullptr;
  hide();
  // Leaving the scene also detaches the plant from its place, so the place no longer deletes it as
  // a child. deleteLater then waits for the event loop, which lets Remove be called from the
  // plant's own handlers.
  if (scene()) scene()->removeItem(this);
  deleteLater();
}

bool Plant::hanging() const { return data && data->info && data->info->hanging; }

QPointF Plant::WorldPosition() const { return WorldSpace::WorldOf(this); }

// The touch area as well: 1.2 wide and 2.3 upwards from the place, since y grows downwards in item
// coordinates.
QRectF Plant::boundingRect() const { return {-0.6, -2.3, 1.2, 2.3}; }

void Plant::SetData(std::shared_ptr<PlantData> record) {
  // The record must not be null, as the back link is written straight through it.
  data = std::move(record);
  data->plant = this;
  LoadSkin();
}

void Plant::SetTouchable(bool on) {
  // With no accepted button the plant gets no presses, so a seed can be neither tapped nor
  // long-pressed.
  setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
  // A grown plant takes a tap; the pointer says so.
  if (on) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
}

void Plant::LoadSkin() {
  WorldSpace::SetY(skin, artY());
  WorldSpace::SetY(bubbles, hanging() && data->level > 0 ? 1.8 : 0.0);
  if (data->level <= 0) {
    ChangeSkin(0, false);
    SetTouchable(false);
    bubbles->Stop();
    StartWaiting();
    return;
  }
  ChangeSkin(PlantGrowth::StageForLevel(data->level), false);
  bubbles->Play();
  SetTouchable(true);
}

void Plant::StartWaiting() {
  // Created at the first wait and reused by later ones.
  if (!waiting) waiting = new PlantWaiting(*this);
  waiting->StartWait();
}

int Plant::PlanterEntry() {
  const bool customization = ZarnJsonData::data.Defaults.Customization_Enable;
  const int32_t origin = data->info ? data->info->originColorIndex : 1;
  return PlanterColors::Resolve(*data, origin, customization, static_cast<int32_t>(PlanterPalette().size()));
}

QColor Plant::PlanterColor(int oneBased) const {
  const auto& palette = PlanterPalette();
  if (palette.empty()) return Qt::white;
  return QColor::fromRgba(
      palette[static_cast<size_t>(PlanterColors::EntryFor(oneBased, static_cast<int32_t>(palette.size())))]);
}

void Plant::ApplySkin(bool animated) {
  // Without plant info there is no art to choose, so the skin stays as it is.
  if (!data->info) return;
  const int entry = PlanterEntry();
  const auto& palette = PlanterPalette();
  // A preview above 0 wins over the record's colour. With an empty palette the colour is white,
  // and entry is not used as an index.
  const QColor colour = shownColor_ > 0   ? PlanterColor(shownColor_)
                        : palette.empty() ? QColor(Qt::white)
                                          : QColor::fromRgba(palette[static_cast<size_t>(entry)]);
  const auto& patterns = PlantInfoManager::Instance().patterns;
  // Patterns count from 0, so -1 means no preview here, while for colours it is 0. With a preview
  // of 2 over a recorded 5, pattern 2 is drawn.
  int pattern = shownPattern_ >= 0 ? shownPattern_ : data->pattern;
  // A pattern the catalogue does not have is drawn as the first; the record keeps its value.
  if (pattern < 0 || pattern >= static_cast<int>(patterns.size())) pattern = 0;
  const QString name =
      patterns.empty() ? QStringLiteral("none") : QString::fromStdString(patterns[static_cast<size_t>(pattern)].name);
  // Has to come before Set, while the skin still carries the old look.
  if (animated) skin->BeginLevelUpAnimation();
  skin->Set(data->info->art, skinIndex, colour, name);
  if (animated) skin->LevelUpAnimation();
}

void Plant::ChangeSkin(int index, bool animated) {
  // Both ends are valid: 0 is the seed and the grown stages start at 1.
  skinIndex = std::clamp(index, 0, skinCount);
  ApplySkin(animated);
}

void Plant::UpdatePlanter() { ApplySkin(false); }

// A preview only: the record is untouched, and HidePlanterColor brings its colour back.
void Plant::ShowPlanterColor(int oneBased) {
  shownColor_ = oneBased;
  ApplySkin(false);
}

void Plant::HidePlanterColor() {
  shownColor_ = 0;
  ApplySkin(false);
}

void Plant::ChangePlanterColor(int oneBased) {
  data->planterColor = oneBased;
  // The preview must be cleared before ApplySkin, or it would go on covering the colour just
  // stored.
  shownColor_ = 0;
  ApplySkin(false);
}

void Plant::ShowPattern(int pattern) {
  shownPattern_ = pattern;
  ApplySkin(false);
}

void Plant::HidePattern() {
  shownPattern_ = -1;
  ApplySkin(false);
}

void Plant::ChangePattern(int pattern) {
  data->pattern = pattern;
  // As with the colour, a preview left in place would hide the new pattern.
  shownPattern_ = -1;
  ApplySkin(false);
}

void Plant::Place() {
  // Keeps Bounce away for a second; its KillMotions would otherwise cut the 0.5 s drop short.
  placing = true;
  Tween::Delay(this, 1.0, [this] { placing = false; });
  WorldSpace::SetY(skin, 2.0);
  // The tween writes the raw item y, which grows downwards, hence the minus sign on a world
  // height.
  motion_.Start(Tween::To(skin, "y", -artY(), 0.5, QEasingCurve::OutBounce));
  if (TutorialSeams::isOnStep(TutorialStep::ClickOnPlacePlant)) {
    // The first plant of the guide grows at once; the wait its object began is dropped.
    skin->PlaceAnimation();
    if (waiting) waiting->Hide();
    GrowthWait::GrowNow(*data);
    GrownFromSeed();
  } else {
    ChangeSkin(0, false);
    skin->PlaceAnimation();
    StartWaiting();
  }
  LogEvents::PlantPlanted(data->info ? data->info->title : std::string());
  SoundBase::PlayOneShot(SoundClip::placePlant);
}

void Plant::PlaceFromArchive() {
  placing = true;
  Tween::Delay(this, 1.0, [this] { placing = false; });
  // An archived plant may already be grown, so its state comes from the record. This has to
  // precede the next line, because LoadSkin puts the skin at its resting height and would undo the
  // start of the drop.
  LoadSkin();
  WorldSpace::SetY(skin, 2.0);
  motion_.Start(Tween::To(skin, "y", -artY(), 0.5, QEasingCurve::OutBounce));
  skin->PlaceAnimation();
  SoundBase::PlayOneShot(SoundClip::placePlant);
  const QPointF at = WorldPosition();
  TutorialSeams::savePlantPosition(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void Plant::Accelerate() {
  // A grown plant is left alone, as there is no wait to skip.
  if (data->level > 0) return;
  if (waiting) waiting->Hide();
  GrowthWait::GrowNow(*data);
  GrownFromSeed();
}

void Plant::GrownFromSeed() {
  if (waiting) waiting->Hide();
  levelUp->Play();
  bubbles->Play();
  SetTouchable(true);
  WorldSpace::SetY(skin, artY());
  WorldSpace::SetY(bubbles, hanging() ? 1.8 : 0.0);
  ChangeSkin(1, true);
  const QPointF at = WorldPosition();
  TutorialSeams::savePlantPosition(static_cast<float>(at.x()), static_cast<float>(at.y()));
  TutorialSeams::activateAt(TutorialStep::ClickOnPlantTap, static_cast<float>(at.x()), static_cast<float>(at.y()));
  SoundBase::PlayOneShot(SoundClip::upgrade, 0.2f);
  Vibrations::DoHaptic(VibrationsHaptic::Medium);
}

void Plant::AddBubbles() {
  // Shows income without crediting any; a seed shows nothing.
  if (data->level <= 0) return;
  ShowPlus(false, WorldPosition());
  Bounce();
}

void Plant::LevelIncreased() { LevelUpPresentation(data->level, true); }

void Plant::LevelIncreasedNow() { LevelUpPresentation(data->level, false); }

void Plant::LevelUpPresentation(int level, bool scroll) {
  // The level is captured by value, so a further rise during the wait does not change which stage
  // this run shows.
  auto run = [this, level, scroll] {
    Jump();
    const auto change = PlantGrowth::StageChangeAt(level);
    // Most of the effects belong to a stage change; at other levels the jump is all there is.
    if (!change) return;
    ChangeSkin(change->stage, change->crossFade);
    levelUp->Play();
    if (scroll) {
      if (FloorBase* base = FloorBase::Instance()) base->MoveFloorTo(WorldPosition(), 0);
    }
    SoundBase::PlayOneShot(SoundClip::upgrade, 0.2f);
    Vibrations::DoHaptic(VibrationsHaptic::Medium);
  };
  if (!scroll || !Main::HasTasks()) {
    run();
    return;
  }
  // The upgrade paths start a scroll to the plant just before the level rises;
  // a rise without one (a seed growing) does not wait for ever.
  const float started = Main::time();
  // Polls until the floor scrolls or 0.5 s have passed, then waits 0.05 s more. A scroll seen at
  // 0.1 s shows the change at about 0.15 s; without one it comes at about 0.55 s.
  RunLater(Main::Tasks().When(
      [started] {
        const FloorBase* base = FloorBase::Instance();
        return (base && base->scrolling()) || Main::time() - started >= 0.5f;
      },
      [this, run] { RunLater(Main::Tasks().AfterSeconds(0.05f, run)); }));
}

void Plant::KillMotions() {
  motion_.Complete();
  // Ending a motion can leave the skin off its rest, so squash and height are set back explicitly;
  // the next motion then starts from a known pose.
  squash_->setYScale(1);
  WorldSpace::SetY(skin, artY());
}

void Plant::Jump() {
  KillMotions();
  jumping = true;
  const double rest = artY();
  const double power = hanging() ? -0.1 : 0.1;
  auto* jump = new QVariantAnimation(this);
  jump->setStartValue(0.0);
  jump->setEndValue(1.0);
  jump->setDuration(Tween::Ms(0.2));
  connect(jump, &QVariantAnimation::valueChanged, this, [this, rest, power](const QVariant& v) {
    // Half a sine wave: 0.1 from rest at the middle of the 0.2 s and back at the end. A hanging
    // plant dips instead of rising.
    WorldSpace::SetY(skin, rest + power * std::sin(M_PI * v.toDouble()));
  });
  connect(jump, &QAbstractAnimation::finished, this, [this] { jumping = false; });
  // A jump stopped early emits no finished but is still deleted, so the flag is cleared this way
  // too.
  connect(jump, &QObject::destroyed, this, [this] { jumping = false; });
  jump->start(QAbstractAnimation::DeleteWhenStopped);
  motion_.Start(jump);
}

void Plant::Bounce() {
  // A plant bounces at every tick; off screen nobody would see it.
  if (jumping || bouncing || placing || !WorldSpace::NearView(this)) return;
  KillMotions();
  bouncing = true;
  // Kept in members because the handler below is connected once and must read the values of the
  // current bounce.
  bounceRest_ = artY();
  bounceLow_ = hanging() ? 1.425 : 1.195;
  squash_->setOrigin(QVector3D(0, 0, 0));
  if (!bounce_) {
    // Made once: a plant bounces at every tick.
    bounce_ = new QVariantAnimation(this);
    bounce_->setStartValue(0.0);
    bounce_->setEndValue(1.0);
    bounce_->setDuration(Tween::Ms(0.3));
    connect(bounce_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
      const double t = v.toDouble();
      // Rises to 1 at half time and falls again: t 0.25 gives k 0.5 and a height scale of 0.97, t
      // 0.5 gives k 1 and 0.94, t 0.75 is back at 0.97.
      const double k = t < 0.5 ? t * 2 : (1 - t) * 2;  // there and back
      squash_->setYScale(1.0 - 0.06 * k);
      WorldSpace::SetY(skin, bounceRest_ + (bounceLow_ - bounceRest_) * k);
    });
    // Finished or stopped by another motion.
    connect(bounce_, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State now) {
      if (now != QAbstractAnimation::Stopped) return;
      bouncing = false;
      squash_->setYScale(1);
    });
  }
  bounce_->start();
  motion_.Start(bounce_);
}

void Plant::ShowPlus(bool tapped, QPointF worldAt) {
  const QPointF at = WorldPosition();
  // When the limiter refuses, the tap burst is skipped along with the amount.
  if (!plus_.TryShow(Main::time(), static_cast<float>(at.y()))) return;
  if (PlusPool* pool = PlusPool::World()) {
    pool->Spawn({at.x(), at.y() + (hanging() ? kPlusYHanging : kPlusY)}, PlantPlus::Amount(*data), 0);
  }
  if (tapped) {
    // The touch is in world units with y up, so y is negated before mapping from the camera root
    // into the plant's coordinates: (1, 2) becomes (1, -2). Without a scene instance the null item
    // makes Qt map from scene coordinates.
    tap->setPos(mapFromItem(GameScene::Instance() ? GameScene::Instance()->camera().root() : nullptr,
                            QPointF(worldAt.x(), -worldAt.y())));
    tap->Play();
  }
}

void Plant::AutoTap() {
  const QPointF at = WorldPosition();
  Random& r = Device::effectsRandom();
  // Picks a point up to 0.25 to either side of the plant and 0.5 to 1.0 above its place, so
  // repeated bursts do not all land on one spot.
  ShowPlus(true, {at.x() + r.Range(-0.25f, 0.25f), at.y() + r.Range(0.5f, 1.0f)});
  Bounce();
  SoundBase::PlayOneShotTimeLock(SoundBase::tapPlant, 0.1f);
}

void Plant::Click(QPointF worldAt) {
  // Order matters: an open planter section takes the tap as a selection, any other customization
  // swallows it, and only then does it earn.
  if (CustomizationSeams::planterSectionOpen()) {
    CustomizationSeams::selectPlanter(*data);
    return;
  }
  if (CustomizationSeams::isActive()) return;
  // Credited before anything is shown, so a tap whose amount ShowPlus holds back still earns.
  Earnings::AddBubbles(*data);
  ShowPlus(true, worldAt);
  Jump();
  SoundBase::PlayOneShotTimeLock(SoundBase::tapPlant, 0.1f);
  Vibrations::DoHaptic(VibrationsHaptic::Light);
  TutorialSeams::deactivate();
  TutorialSeams::activate(TutorialStep::ClickOnPlant);
}

void Plant::StartMover(QPointF w) {
  MoverSeams::startPlant(*data, static_cast<float>(w.x()), static_cast<float>(w.y()));
}

void Plant::StartLongPress(QPointF w) {
  // The null is the decoration argument; LongPress takes whichever record is set.
  LongPressSeams::start(data.get(), nullptr, static_cast<float>(w.x()), static_cast<float>(w.y()), hanging());
}

void Plant::Released(QGraphicsSceneMouseEvent* e) {
  // A release outside the plant's bounds is not a tap, even if the pointer hardly moved.
  if (contains(e->pos())) Click(WorldSpace::PointerWorld(e));
}

}  // namespace verdelle
