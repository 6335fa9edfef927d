// The offer's choice of plant and its bubble.
#include "garden/scene/PlantDisplays.h"

#include "garden/PlantUpgradeOffer.h"
#include "garden/scene/Plant.h"
#include "garden/scene/PlantUpgrade.h"

namespace verdelle {

PlantDisplays::PlantDisplays(QObject* parent) : QObject(parent) {
  changed_ = PlantUpgradeOffer::OnChanged.Subscribe([this] { OfferChanged(); });
}

PlantDisplays::~PlantDisplays() { delete bubble_; }

void PlantDisplays::OfferChanged() {
  // An ended offer's bubble hides itself; it goes when the next one starts.
  if (!PlantUpgradeOffer::isWaitingUpgrade) return;
  const auto& offered = PlantUpgradeOffer::offered();
  if (bubble_ && bubble_->record() == offered) return;
  delete bubble_;
  auto* plant = offered ? dynamic_cast<Plant*>(offered->plant) : nullptr;
  if (!plant) {
    // Nothing on screen to carry the bubble.
    PlantUpgradeOffer::StopWait();
    return;
  }
  bubble_ = new PlantUpgrade(*plant);
}

}  // namespace verdelle
