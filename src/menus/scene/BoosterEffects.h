// What boosters look like while they work: the fertilizer's and the
// watering's fogs and particles over the garden, the repellant's bursts, and
// their sounds. At scene start an effect still running picks up where it is.
#pragma once

#include <QGraphicsObject>

#include "core/FrameTasks.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class BoosterParticles;

class BoosterEffects final : public QGraphicsObject {
  Q_OBJECT
 public:
  static constexpr double kFogOpacity = 0.25;

  explicit BoosterEffects(QGraphicsItem* interfaceLayer);
  ~BoosterEffects() override;
  static BoosterEffects* Instance() { return instance_; }

  // `time` is the effect's whole length, `timeRemaining` what is left of it.
  void ActivateWatering(float time, float timeRemaining);
  void DeactivateWatering();
  void ActivateFertilizer(float time, float timeRemaining);
  void DeactivateFertilizer();
  void ActivateRepellant();

  ArtItem* fertilizerFog;
  ArtItem* wateringFog;
  BoosterParticles* fertilizerShine;
  BoosterParticles* wateringDrops;
  BoosterParticles* repellantSparks;
  BoosterParticles* repellantLeaves;

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void Start();
  void Fade(ArtItem* fog, Tween::Slot& slot, double to, double seconds);

  static inline BoosterEffects* instance_ = nullptr;
  Tween::Slot fertilizerFade_, wateringFade_;
  FrameTasks::TaskId fertilizerEnd_ = 0, wateringEnd_ = 0;
};

}  // namespace verdelle
