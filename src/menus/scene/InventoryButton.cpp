// A kind of the inventory strip.
#include "menus/scene/InventoryButton.h"

#include <array>

#include "core/Main.h"
#include "economy/MultiplierSeams.h"
#include "economy/TimeJumpSeams.h"
#include "menus/InventoryStrip.h"
#include "menus/scene/Inventory.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Draws one kind of the strip and acts on its click. ArtOf picks the picture from the type's
// number, the constructor adds a hidden count badge, and SetItem gathers the items one by one. Use
// hands them to InventoryStrip::Use, sets off the follow-up that its result names and has the
// strip rebuilt, while the shop entry just calls its parent.
ArtRef ArtOf(InventoryItemType type, bool guided) {
  static const std::array<std::pair<const char*, const char*>, 6> kMultipliers = {
      {{"x2", "1小时"}, {"x2", "12小时"}, {"x4", "7天"}, {"x10", "1小时"}, {"x10", "12小时"}, {"x50", "1小时"}}};
  static const std::array<const char*, 3> kJumps = {"1小时", "8小时", "3天"};
  const int v = static_cast<int>(type);
  // Types 0 to 2 index kJumps, and 3 to 8 index kMultipliers less 3, so type 5 takes entry 2, the
  // x4 one. The enum's order has to match both tables; other values get the shop picture.
  if (v >= 0 && v < 3)
    return IconPainter::Get(Icon::TimeJump, InventoryButton::kSize, QString::fromUtf8(kJumps[static_cast<size_t>(v)]));
  if (v >= 3 && v < 9) {
    const auto& m = kMultipliers[static_cast<size_t>(v - 3)];
    return IconPainter::Get(Icon::Multiplier, InventoryButton::kSize, QString::fromUtf8(m.first),
                            QString::fromUtf8(m.second));
  }
  // The shop entry: its tab's bag, on a glowing plate the first time round.
  return guided ? ListArt::Tab(TabIcon::Shop, InventoryButton::kSize) : UiPainter::Badge(InventoryButton::kSize);
}

}  // namespace

InventoryButton::InventoryButton(QGraphicsItem* parent, InventoryItemType t, bool guided)
    : Button(parent, QStringLiteral("Inventory.Button%1").arg(static_cast<int>(t)), ArtOf(t, guided)), type(t) {
  if (type == InventoryItemType::Shop) {
    setObjectName("Inventory.Shop");
    // Without guidance the entry is a bare badge plate, so the plus sign is written on it as text.
    // The guided look already has the bag.
    if (!guided) SetText(QStringLiteral("<b>+</b>"));
    if (!guided) label()->SetFontSize(90);
    if (!guided) label()->SetColor(Palette::Color(Palette::kTextLight));
  }
  auto* badge = new ArtItem(UiPainter::Badge(64), this);
  // 150 * 0.36 puts the badge 54 units right of and above the button's origin.
  badge->setPos(kSize * 0.36, -kSize * 0.36);
  badge->setZValue(2);
  badgeLabel = new RichTextLabel(badge, objectName() + ".Badge");
  badgeLabel->SetFontSize(36);
  badgeLabel->SetBold(true);
  badgeLabel->SetColor(Palette::Color(Palette::kTextLight));
  badge->setVisible(false);
  connect(this, &Button::clicked, this, &InventoryButton::Use);
}

void InventoryButton::SetItem(std::shared_ptr<GameData_InventoryItem> item, Inventory* inventory) {
  parent = inventory;
  items.push_back(std::move(item));
  // The label is a child of the badge plate, so showing or hiding the plate takes the number with
  // it.
  QGraphicsItem* badge = badgeLabel->parentItem();
  if (items.size() > 1) {
    badgeLabel->SetText(QString::number(items.size()));
    badge->setVisible(true);
  } else {
    badge->setVisible(false);
  }
}

void InventoryButton::Use() {
  if (type == InventoryItemType::Shop) {
    if (parent) parent->ShowShop();
    return;
  }
  if (!Main::data) return;
  InventoryStrip::Button kind{type, 0, items};
  const InventoryStrip::Used used = InventoryStrip::Use(*Main::data, kind);
  // When nothing was used there is no sound and no rebuild, and the button stays as it is.
  if (used == InventoryStrip::Used::Nothing) return;
  if (used == InventoryStrip::Used::TimeJump) TimeJumpSeams::show(type);
  if (used == InventoryStrip::Used::Multiplier) MultiplierSeams::updateLabels();
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  // Rebuilding destroys this button: it goes last, after the frame.
  Inventory::UpdateButtonsIfNeeded();
}

}  // namespace verdelle
