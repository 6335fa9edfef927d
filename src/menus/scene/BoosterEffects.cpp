// The booster effects over the garden.
#include "menus/scene/BoosterEffects.h"

#include <QPointer>
#include <cmath>

#include "core/Main.h"
#include "economy/Boosters.h"
#include "menus/scene/BoosterIcons.h"
#include "menus/scene/BoosterParticles.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BoosterPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Runs the timed looks of fertilizer and watering and the one-off bursts of the repellant. Each
// timed effect fades its fog in, plays its particles and schedules its own end through Main's
// tasks; the Deactivate methods undo this. Activating also starts the matching countdown in
// BoosterIcons, if that object exists. Start uses the same path to bring back effects already
// running when the scene opens.
constexpr double kFresh = 0.1;  // seconds: a use, not a resume

ArtItem* MakeFog(QGraphicsItem* parent, BoosterArt kind, const QString& name) {
  auto* fog = new ArtItem(BoosterPainter::Fog(kind, QSizeF(Canvas::kWidth, Canvas::kHeight)), parent);
  fog->setObjectName(name);
  fog->SetAnchor(QPointF(0, 0));
  // The fog starts transparent and hidden, so the first Fade rises from 0 and an idle fog costs no
  // painting.
  fog->setOpacity(0);
  fog->setVisible(false);
  return fog;
}

}  // namespace

BoosterEffects::BoosterEffects(QGraphicsItem* interfaceLayer) : QGraphicsObject(interfaceLayer) {
  setObjectName("BoosterEffects");
  // Over the garden, under the bars and the panel.
  setZValue(-10);
  setAcceptedMouseButtons(Qt::NoButton);
  instance_ = this;
  fertilizerFog = MakeFog(this, BoosterArt::Fertilizer, "BoosterEffects.FertilizerFog");
  wateringFog = MakeFog(this, BoosterArt::Watering, "BoosterEffects.WateringFog");
  // The area leaves 60 at each side and 300 at the top, and ends 400 above the canvas bottom.
  const QRectF garden(60, 300, Canvas::kWidth - 120, Canvas::kHeight - 700);
  fertilizerShine =
      new BoosterParticles(this, "BoosterEffects.FertilizerShine", BoosterPainter::Spark(Particle::Shine, 64),
                           {garden, {0, -30}, {20, 20}, 0, 1.4f, 14, 56, 40});
  wateringDrops =
      new BoosterParticles(this, "BoosterEffects.WateringDrops", BoosterPainter::Spark(Particle::Drop, 48),
                           {QRectF(40, 220, Canvas::kWidth - 80, 60), {0, 700}, {30, 120}, 300, 1.6f, 30, 40, 0});
  repellantSparks = new BoosterParticles(
      this, "BoosterEffects.RepellantSparks", BoosterPainter::Spark(Particle::Spark, 90),
      {QRectF(Canvas::kWidth / 2 - 200, 1150, 400, 80), {0, -600}, {420, 260}, 500, 1.2f, 0, 80, 0});
  repellantLeaves = new BoosterParticles(
      this, "BoosterEffects.RepellantLeaves", BoosterPainter::Spark(Particle::Leaf, 70),
      {QRectF(Canvas::kWidth / 2 - 300, 1100, 600, 120), {0, -420}, {380, 200}, 380, 1.6f, 0, 60, 240});
  if (Main::HasTasks()) {
    // Start is put off because activating looks for BoosterIcons, which may not have been built
    // yet. The QPointer covers this object being destroyed first, as the destructor does not
    // cancel this task.
    Main::Tasks().AfterSeconds(0, [alive = QPointer<BoosterEffects>(this)] {
      if (alive) alive->Start();
    });
  }
}

BoosterEffects::~BoosterEffects() {
  if (Main::HasTasks()) {
    Main::Tasks().Cancel(fertilizerEnd_);
    Main::Tasks().Cancel(wateringEnd_);
  }
  // The pointer is cleared only if it still refers to this object, so destroying an old instance
  // does not unregister a newer one.
  if (instance_ == this) instance_ = nullptr;
}

void BoosterEffects::Start() {
  // The effects themselves were resumed with the state; these are their looks.
  GameData* data = Main::data.get();
  if (!data || !data->currentIsland) return;
  // The repellant is left out because its look is a single burst with nothing to resume.
  for (BoosterType type : {BoosterType::Fertilizer, BoosterType::Watering}) {
    auto b = data->currentIsland->GetBooster(type);
    if (!b) continue;
    const float e = Boosters::GetTimeLeft(*b);
    if (!(e > 0 && e < b->value)) continue;
    const float value = static_cast<float>(b->value);
    if (type == BoosterType::Fertilizer) {
      ActivateFertilizer(value, value - e);
    } else {
      ActivateWatering(value, value - e);
    }
  }
}

void BoosterEffects::Fade(ArtItem* fog, Tween::Slot& slot, double to, double seconds) {
  // The fog must be visible before the tween starts, or a fade-in would run unseen.
  fog->setVisible(true);
  auto* a = Tween::Make(fog, "opacity", to, seconds);
  // Only a fade to 0 hides the fog at its end; the exact comparison works because the callers pass
  // a literal 0.
  if (to == 0) Tween::OnFinished(a, fog, [fog] { fog->setVisible(false); });
  a->start(QAbstractAnimation::DeleteWhenStopped);
  slot.Start(a);
}

void BoosterEffects::ActivateFertilizer(float time, float timeRemaining) {
  // Without tasks nothing could end the effect later, so it is not begun at all.
  if (!Main::HasTasks()) return;
  // The earlier end is cancelled first; otherwise, using the booster again would let the old timer
  // switch the new effect off too soon.
  Main::Tasks().Cancel(fertilizerEnd_);
  // A new use fades in over half a second, while a resumed effect appears almost at once. With a
  // time of 60, a remainder of 60 gives 0.5 and a remainder of 45 gives 0.01.
  Fade(fertilizerFog, fertilizerFade_, kFogOpacity, std::fabs(time - timeRemaining) < kFresh ? 0.5 : 0.01);
  fertilizerShine->Play();
  fertilizerEnd_ = Main::Tasks().AfterSeconds(timeRemaining, [alive = QPointer<BoosterEffects>(this)] {
    if (alive) alive->DeactivateFertilizer();
  });
  if (BoosterIcons* icons = BoosterIcons::Instance()) icons->ActivateFertilizer(time, timeRemaining);
  SoundBase::PlayBoosterFor(timeRemaining);
}

void BoosterEffects::DeactivateFertilizer() {
  // The end task has run or is no longer wanted, so its id is forgotten before the fade-out.
  fertilizerEnd_ = 0;
  Fade(fertilizerFog, fertilizerFade_, 0, 0.5);
  fertilizerShine->Stop();
}

void BoosterEffects::ActivateWatering(float time, float timeRemaining) {
  if (!Main::HasTasks()) return;
  // As with fertilizer, a repeated use replaces the pending end, so the drops last for the newest
  // remaining time.
  Main::Tasks().Cancel(wateringEnd_);
  Fade(wateringFog, wateringFade_, kFogOpacity, std::fabs(time - timeRemaining) < kFresh ? 0.5 : 0.01);
  wateringDrops->Play();
  wateringEnd_ = Main::Tasks().AfterSeconds(timeRemaining, [alive = QPointer<BoosterEffects>(this)] {
    if (alive) alive->DeactivateWatering();
  });
  if (BoosterIcons* icons = BoosterIcons::Instance()) icons->ActivateWatering(time, timeRemaining);
}

void BoosterEffects::DeactivateWatering() {
  wateringEnd_ = 0;
  Fade(wateringFog, wateringFade_, 0, 0.5);
  wateringDrops->Stop();
}

void BoosterEffects::ActivateRepellant() {
  // Bursts need no end task or fade, so this works without Main's tasks and may be repeated
  // freely.
  repellantSparks->Burst(36);
  repellantLeaves->Burst(18);
  SoundBase::PlayOneShot(SoundClip::collect);
  SoundBase::PlayOneShot(SoundClip::repellant);
}

}  // namespace verdelle
