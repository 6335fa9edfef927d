// Puts the plant list's displays into the garden while the panel lives: the
// growth display of seeds, the choice of the plant that gets the free-levels
// offer every frame, and the offer's bubble over that plant.
#pragma once

#include <QObject>
#include <QPointer>

#include "core/Event.h"
#include "core/Seam.h"
#include "garden/scene/PlantUpgrade.h"

namespace verdelle {


class PlantDisplays final : public QObject {
  Q_OBJECT
 public:
  explicit PlantDisplays(QObject* parent = nullptr);
  ~PlantDisplays() override;

  // The bubble of the running offer; null when none runs.
  PlantUpgrade* bubble() const { return bubble_; }

 private:
  void OfferChanged();
  Subscription changed_;
  SeamBinding waiting_, check_;
  QPointer<PlantUpgrade> bubble_;
};

}  // namespace verdelle
