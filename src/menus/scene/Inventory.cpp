// The inventory strip.
#include "menus/scene/Inventory.h"

#include <algorithm>

#include "core/Main.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/NowLaterPopup.h"
#include "menus/InventoryStrip.h"
#include "menus/ShopSeams.h"
#include "menus/scene/InventoryButton.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/Palette.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// Turns the stored items in the save into a row of buttons. UpdateButtons takes a layout from
// InventoryStrip::Build, makes the buttons and scales the row to fit; it runs at construction, on
// both subscribed popup events, and through the static UpdateButtonsIfNeeded, which reaches the
// newest strip or does nothing.
Inventory::Inventory(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setObjectName("Inventory");
  instance_ = this;
  content = new LayerItem(this, "Inventory.Content");
  emptyBanner = new RichTextLabel(this, "Inventory.Empty");
  emptyBanner->SetFontSize(38);
  emptyBanner->SetColor(Palette::Color(Palette::kNoteText));
  emptyBanner->SetText(QStringLiteral("在商店购买的道具会放在这里"));
  emptyBanner->setPos(kWidth / 2, 85 * kUnit / 2);
  stored_ = NowLaterPopup::OnStoredForLater.Subscribe([this] { UpdateButtons(); });
  confirmed_ = ConfirmationPopup::OnConfirmed.Subscribe([this] { UpdateButtons(); });
  UpdateButtons();
}

Inventory::~Inventory() {
  // A newer strip may hold the pointer by now, and it must stay reachable.
  if (instance_ == this) instance_ = nullptr;
}

void Inventory::UpdateButtonsIfNeeded() {
  if (instance_) instance_->UpdateButtons();
}

void Inventory::UpdateButtons() {
  // Deleted after the frame: the pressed button may be one of them.
  for (InventoryButton* b : buttons) {
    // The old button lives on until the event loop deletes it, so it is hidden now or it would be
    // drawn under its replacement.
    b->setVisible(false);
    b->deleteLater();
  }
  buttons.clear();
  if (!Main::data) return;
  const bool ftue = ZarnJsonData::data.Defaults.FTUE_Enable;
  const InventoryStrip strip = InventoryStrip::Build(*Main::data, ftue);
  const double y = 85 * kUnit / 2;
  for (const InventoryStrip::Button& b : strip.buttons) {
    auto* button = new InventoryButton(content, b.type);
    button->setPos((b.x + InventoryStrip::distanceX / 2) * kUnit, y);
    for (const auto& item : b.items) button->SetItem(item, this);
    buttons.push_back(button);
  }
  emptyBanner->setVisible(strip.emptyBanner);
  if (strip.shopEntry) {
    auto* shop = new InventoryButton(content, InventoryItemType::Shop, ftue);
    // SetItem is what sets the parent of the other buttons. This one gets no items, and Use needs
    // the parent to open the shop.
    shop->parent = this;
    shop->setPos((strip.shopX + InventoryStrip::distanceX / 2) * kUnit, y);
    buttons.push_back(shop);
  }
  // A strip wider than the panel is drawn smaller to fit.
  const double width = strip.width * kUnit;
  // A strip 500 units wide takes 1100 canvas units, so it is scaled by 1000 / 1100, about 0.91.
  const double fit = std::min(1.0, kWidth / width);
  content->setScale(fit);
  // Scaling pulls the row upwards, and this shift puts its centre line back: 93.5 shrinks to 85
  // and moves down by 8.5.
  content->setPos(0, y * (1 - fit));
}

void Inventory::ShowShop() { ShopSeams::show(0.25f, true); }

}  // namespace verdelle
