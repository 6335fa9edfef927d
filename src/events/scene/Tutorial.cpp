// The guided first steps in the game scene.
#include "events/scene/Tutorial.h"

#include <QGraphicsItem>

#include "core/Main.h"
#include "core/scene/GamePlay.h"
#include "economy/TopBarSeams.h"
#include "events/TutorialSeams.h"
#include "events/scene/GuideScreen.h"
#include "menus/PanelSeams.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/SceneLayers.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// On screen: there, shown with all its parents, and inside the canvas.
QRectF OnScreen(const QGraphicsItem* item) {
  // An empty rectangle means "no target" to the callers. In Qt isVisible is already false when a
  // parent is hidden, so the parents need no check of their own.
  if (!item || !item->isVisible() || !item->scene()) return {};
  QRectF r = item->sceneBoundingRect();
  // An item that only groups others can have an empty rectangle itself; the area of its children
  // is used then.
  if (r.isEmpty()) r = item->mapRectToScene(item->childrenBoundingRect());
  if (!r.intersects(Canvas::Rect())) return {};
  return r;
}

// A target function that was never set counts as a missing item.
QGraphicsItem* Get(const std::function<QGraphicsItem*()>& f) { return f ? f() : nullptr; }

// The grown plant's highlighted area around where it stands (world units).
constexpr double kPlantHalfWidth = 0.8, kPlantBelow = 0.15, kPlantAbove = 1.7;
// The hand's fingertip above the plant.
constexpr double kTapHeight = 1.2;

}  // namespace

// Joins three parts: TutorialSteps decides which step is due, this object answers its questions as
// its View, and GuideScreen draws the hint. The targets are functions, not items, so buttons may
// be created or replaced later.
Tutorial::Tutorial(QGraphicsItem* overlayLayer, GuideTargets targets)
    : QGraphicsObject(overlayLayer), targets_(std::move(targets)) {
  setObjectName(QStringLiteral("Tutorial"));
  setZValue(ZOrder::Guide);
  instance_ = this;
  guideScreen_ = new GuideScreen(this);
  steps_ = std::make_unique<TutorialSteps>(static_cast<TutorialSteps::View&>(*this), Main::Tasks());

  // Each hint gets a function that measures its target when called, so the highlight can follow an
  // item that moves. The hint is captured by value, as the loop variable is gone by then.
  for (GuideHint h : {GuideHint::PlantTab, GuideHint::PlantButton, GuideHint::PlantUpgradeButton,
                      GuideHint::LevelUpButton, GuideHint::BoosterTab, GuideHint::BoosterButton})
    guideScreen_->hint(h).target = [this, h] { return TargetRect(h); };
  guideScreen_->hint(GuideHint::PlantPlace).target = [this] { return TargetRect(GuideHint::PlantPlace); };
  guideScreen_->hint(GuideHint::PlantTap).target = [this] { return PlantTapRect(); };
  // Gives the fingertip a point of its own, above the plant's base. It reads plant_, so
  // ShowPlantTap has to store the position first.
  guideScreen_->hint(GuideHint::PlantTap).point = [this] {
    GameScene* s = GameScene::Instance();
    const QPointF at(plant_.x(), plant_.y() + kTapHeight);
    return s ? s->camera().WorldToCanvas(at) : QPointF();
  };

  // The bindings are collected in seams_ so the destructor can drop them together before the steps
  // they call.
  seams_.push_back(TutorialSeams::isGuiding.Bind([] { return GuideScreen::isGuiding(); }));
  seams_.push_back(TutorialSeams::isOnStep.Bind([this](TutorialStep s) { return steps_->IsOnStep(s); }));
  seams_.push_back(TutorialSeams::activate.Bind([this](TutorialStep s) { steps_->Activate(s); }));
  seams_.push_back(
      TutorialSeams::activateAt.Bind([this](TutorialStep s, float x, float y) { steps_->Activate(s, x, y); }));
  seams_.push_back(TutorialSeams::maybeGuiding.Bind([this](bool able) { guideScreen_->SetOperateAble(able); }));
  // Only a call with true does anything; false does not hide a gesture already shown.
  seams_.push_back(TutorialSeams::listGestures.Bind([this](bool show) {
    if (show) steps_->ShowListGesturesIfNeccessary();
  }));
  seams_.push_back(TutorialSeams::deactivate.Bind([this] { guideScreen_->HideGuide(); }));
  seams_.push_back(TutorialSeams::activateAtLevel.Bind(
      [this](int32_t level) { steps_->ActivateAtLevel(level, ZarnJsonData::data.Defaults); }));
  seams_.push_back(TutorialSeams::savePlantPosition.Bind([this](float x, float y) { steps_->SavePosition(x, y); }));

  // The third world is never guided; which world is shown is known per load.
  reload_ = GamePlay::OnReloadWorld.Subscribe([this] {
    if (const GameData* data = Main::data.get()) steps_->SetOnWorld2(data->world == 2);
  });
  // The subscription above reports later reloads only, so the world already loaded is taken here.
  if (const GameData* data = Main::data.get()) steps_->SetOnWorld2(data->world == 2);
  // Objects of the scene start on its first frame.
  Main::Tasks().AfterSeconds(0, [self = QPointer<Tutorial>(this)] {
    // The pointer turns null if the tutorial is deleted before the task runs.
    if (self) self->Start();
  });
}

Tutorial::~Tutorial() {
  // The bound functions use steps_, so they go first; the steps go next, while the View they refer
  // to is still whole.
  seams_.clear();
  steps_.reset();
  if (instance_ == this) instance_ = nullptr;
}

void Tutorial::Start() {
  if (!steps_->Start()) return;
  // Read now and handed over by value, so Begin gets the answer from the start and not the one a
  // tenth of a second later.
  const bool firstLaunch = Main::isFirstLaunch();
  Main::Tasks().AfterRealtimeSeconds(0.1, [self = QPointer<Tutorial>(this), firstLaunch] {
    if (self) self->steps_->Begin(firstLaunch);
  });
}

QRectF Tutorial::TargetRect(GuideHint hint) const {
  switch (hint) {
    case GuideHint::PlantTab: return OnScreen(Get(targets_.plantTab));
    case GuideHint::PlantButton:
    // Both hints point at the same item, the first plant's buy button.
    case GuideHint::PlantUpgradeButton: return OnScreen(Get(targets_.firstPlantBuy));
    case GuideHint::PlantPlace: return OnScreen(Get(targets_.freePlace));
    case GuideHint::PlantTap: return PlantTapRect();
    case GuideHint::LevelUpButton: return OnScreen(Get(targets_.levelUpButton));
    case GuideHint::BoosterTab: return OnScreen(Get(targets_.boosterTab));
    case GuideHint::BoosterButton: return OnScreen(Get(targets_.fertilizer));
  }
  return {};
}

QRectF Tutorial::PlantTapRect() const {
  GameScene* s = GameScene::Instance();
  if (!s) return {};
  // Takes two opposite corners in world units and converts them. A plant at (2, 1) gives (1.2,
  // 2.7) and (2.8, 0.85). The normalizing below keeps the size positive when the two axes run in
  // different directions.
  const QPointF a = s->camera().WorldToCanvas({plant_.x() - kPlantHalfWidth, plant_.y() + kPlantAbove});
  const QPointF b = s->camera().WorldToCanvas({plant_.x() + kPlantHalfWidth, plant_.y() - kPlantBelow});
  return QRectF(a, b).normalized();
}

bool Tutorial::Guiding() const { return GuideScreen::isGuiding(); }

bool Tutorial::HasTarget(GuideHint hint) const { return !TargetRect(hint).isEmpty(); }

void Tutorial::Show(GuideHint hint, TutorialStep step) { guideScreen_->ShowGuide(hint, step); }

// Returns false without touching the guide when no free place is on screen, so the caller learns
// that the step was not shown.
bool Tutorial::ShowPlacePlant(TutorialStep step) {
  if (!HasTarget(GuideHint::PlantPlace)) return false;
  guideScreen_->ShowGuide(GuideHint::PlantPlace, step);
  return true;
}

void Tutorial::ShowPlantTap(float x, float y, TutorialStep step) {
  // Stored before the guide is shown, because the tap hint's area and fingertip are both worked
  // out from it.
  plant_ = {x, y};
  TopBarSeams::switchTopBars();
  guideScreen_->ShowGuide(GuideHint::PlantTap, step);
}

// Moves nothing by itself; the hint's functions use the new position the next time they are asked.
void Tutorial::MovePlantTapGesture(float x, float y) { plant_ = {x, y}; }

// A badge does not count while the panels are animating, nor when no badge function was given.
bool Tutorial::PlantBadgeShown() const {
  return targets_.plantBadge && targets_.plantBadge() && !PanelSeams::animating();
}

bool Tutorial::LevelUpButtonShown() const { return !OnScreen(Get(targets_.levelUpButton)).isEmpty(); }

}  // namespace verdelle
