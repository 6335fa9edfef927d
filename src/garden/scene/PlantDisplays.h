// The free-levels offer over the garden: the choice of the plant that gets it
// every frame, and the offer's bubble over that plant. The garden owns it.
#pragma once

#include <QObject>
#include <QPointer>

#include "core/Event.h"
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
  QPointer<PlantUpgrade> bubble_;
};

}  // namespace verdelle
