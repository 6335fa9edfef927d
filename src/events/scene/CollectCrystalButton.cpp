// The crystal bonus button.
#include "events/scene/CollectCrystalButton.h"

#include "core/Main.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// Works out label and colour together in OnEnable, which the constructor calls once so that the
// button is complete before it is first shown.
CollectCrystalButton::CollectCrystalButton(QGraphicsItem* parent, const QString& name, const QString& caption,
                                           QSizeF size)
    : RewardButton(parent, name, size), caption_(caption) {
  CollectCrystalButton::OnEnable();
}

void CollectCrystalButton::OnEnable() {
  const int price = ZarnJsonData::data.Defaults.HC_Multiply;
  // The label is rebuilt only when the price has changed.
  if (price != shownPrice_) {
    SetText(caption_ + QStringLiteral(" <sprite=1> ") + QString::number(price));
    shownPrice_ = price;
  }
  // Holding exactly the price is enough; without game data the button is grey.
  const bool affordable = Main::data && Main::data->crystals >= price;
  SetStyle(affordable ? kAvailable : kNotAvailable);
}

}  // namespace verdelle
