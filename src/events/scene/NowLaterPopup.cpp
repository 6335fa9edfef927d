// The use-now-or-later popup.
#include "events/scene/NowLaterPopup.h"

#include <array>

#include "core/Main.h"
#include "economy/MultiplierItem.h"
#include "economy/TimeJumpSeams.h"
#include "events/TutorialSeams.h"
#include "events/scene/PopupKit.h"
#include "platform/qt/Button.h"
#include "platform/qt/ButtonAnim.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/IconPainter.h"
#include "publisher/AD.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// The icon is an index for IconSprite(), not the item type: type 0, the one-hour jump, has icon 6.
struct ItemLook {
  const char* title;
  int icon;
};

// Titles and icons per item type (TimeJump1h .. Multiplier50_1h).
const std::array<ItemLook, 9> kLooks = {{
    {"1小时时间穿梭!", 6},
    {"8小时时间穿梭!", 7},
    {"3天时间穿梭!", 8},
    {"<sprite=0><b><color=#00CE9D>x2</color></b> 效果持续1时!", 0},
    {"<sprite=0><b><color=#00CE9D>x2</color></b> 效果持续12时!", 1},
    {"<sprite=0><b><color=#00CE9D>x4</color></b> 效果持续7天!", 2},
    {"<sprite=0><b><color=#00CE9D>x10</color></b> 效果持续1时!", 3},
    {"<sprite=0><b><color=#00CE9D>x10</color></b> 效果持续12时!", 4},
    {"<sprite=0><b><color=#00CE9D>x50</color></b> 效果持续1时!", 5},
}};

// The icons of the items, in the order the titles refer to them.
ArtRef IconSprite(int index, double size) {
  static const std::array<std::pair<const char*, const char*>, 6> kMultipliers = {
      {{"x2", "1小时"}, {"x2", "12小时"}, {"x4", "7天"}, {"x10", "1小时"}, {"x10", "12小时"}, {"x50", "1小时"}}};
  static const std::array<const char*, 3> kJumps = {"1小时", "8小时", "3天"};
  // Indices 0 to 5 are multipliers and 6 to 8 time jumps, so index 7 reads kJumps[1], the
  // eight-hour one. Anything else is clamped to a jump: -1 gives the first and 12 the last.
  if (index >= 0 && index < 6)
    return IconPainter::Get(Icon::Multiplier, size, QString::fromUtf8(kMultipliers[static_cast<size_t>(index)].first),
                            QString::fromUtf8(kMultipliers[static_cast<size_t>(index)].second));
  return IconPainter::Get(Icon::TimeJump, size,
                          QString::fromUtf8(kJumps[static_cast<size_t>(std::clamp(index - 6, 0, 2))]));
}

bool IsTimeJump(InventoryItemType t) {
  return t == InventoryItemType::TimeJump1h || t == InventoryItemType::TimeJump8h || t == InventoryItemType::TimeJump3d;
}

// Relies on the multiplier types being consecutive in the enum; a type inserted between the two
// ends would count as a multiplier.
bool IsMultiplier(InventoryItemType t) {
  const int v = static_cast<int>(t);
  return v >= static_cast<int>(InventoryItemType::Multiplier2_1h) &&
         v <= static_cast<int>(InventoryItemType::Multiplier50_1h);
}

}  // namespace

NowLaterPopup::NowLaterPopup(QGraphicsItem* layer) : Popup(layer, "NowLaterPopup") {
  instance_ = this;
  const QSizeF panel(900, 980);
  PopupKit::Panel(*this, panel);
  // The title stays empty and the icon is a placeholder until Show(item) sets both from kLooks.
  title_ = PopupKit::Title(*this, {}, panel);
  title_->SetFontSize(56);
  PopupKit::Message(*this, "Hint", QStringLiteral("购买成功！要现在使用吗？"), -250, 760);
  icon_ = new ArtItem(IconSprite(0, 320), popup());
  icon_->setObjectName("NowLaterPopup.Icon");
  icon_->setPos(0, -20);
  auto* later = PopupKit::MakeButton(popup(), "NowLaterPopup.UseLater", QStringLiteral("稍后使用"),
                                     Palette::ButtonStyle::Blue, QSizeF(340, 150), QPointF(-190, 300));
  auto* now = PopupKit::MakeButton(popup(), "NowLaterPopup.UseNow", QStringLiteral("立即使用"),
                                   Palette::ButtonStyle::Green, QSizeF(340, 150), QPointF(190, 300));
  defaultButton = now;
  connect(now, &Button::clicked, this, [this] { UseNow(); });
  connect(later, &Button::clicked, this, [this] { UseLater(); });
  tutorialButton_ = new ArtItem(IconPainter::Get(Icon::Hand, 150), popup());
  tutorialButton_->setObjectName("NowLaterPopup.TutorialHand");
  tutorialButton_->setPos(270, 390);
  tutorialButton_->hide();
  tutorialPulse_ = new ButtonAnim({tutorialButton_}, nullptr, this);
  // The pulse is started once, here; Show(item) only switches the hand's visibility.
  tutorialPulse_->Start();
  // Quitting with an item still offered keeps it, in the save that follows.
  quitting_ = Main::OnApplicationQuitting.Subscribe([this] {
    if (IsOpen() && !decided_) HideImmediately();
  });
}

// A null item is dropped. With a popup in existence the player chooses; without one the item goes
// straight to the inventory, provided game data is loaded.
void NowLaterPopup::Offer(std::shared_ptr<GameData_InventoryItem> item) {
  if (!item) return;
  if (instance_) {
    instance_->Show(std::move(item));
    return;
  }
  if (!Main::data) return;
  // The inventory is optional and may not exist yet, so it is created before the first item is
  // added, here and wherever else an item is stored.
  if (!Main::data->inventoryItems) Main::data->inventoryItems.emplace();
  Main::data->inventoryItems->push_back(std::move(item));
  OnStoredForLater.Raise();
}

NowLaterPopup::~NowLaterPopup() {
  if (instance_ == this) instance_ = nullptr;
}

void NowLaterPopup::Show(std::shared_ptr<GameData_InventoryItem> item) {
  // The hand shows only on this tutorial step and only until UseNow() has set the flag, so it does
  // not come back after an item was used.
  tutorialButton_->setVisible(TutorialSeams::isOnStep(TutorialStep::ClickedOnShopButton) && Main::data &&
                              !Main::data->tutorialShopItemUseNow);
  // An item still waiting for its choice is kept, not replaced.
  if (IsOpen() && !decided_ && item_ && Main::data) {
    if (!Main::data->inventoryItems) Main::data->inventoryItems.emplace();
    Main::data->inventoryItems->push_back(item_);
    OnStoredForLater.Raise();
  }
  // Overwritten only after the previous undecided item has been stored above; the other way round,
  // that item would be lost.
  item_ = std::move(item);
  const int type = item_ ? static_cast<int>(item_->type) : -1;
  // A null item gives -1 and fails this check, as does a type beyond the table; the previous title
  // and icon then remain. The check also keeps a negative value out of the cast to size_t.
  if (type >= 0 && type < static_cast<int>(kLooks.size())) {
    title_->SetText(QString::fromUtf8(kLooks[static_cast<size_t>(type)].title));
    iconIndex_ = kLooks[static_cast<size_t>(type)].icon;
    icon_->SetArt(IconSprite(iconIndex_, 320));
  }
  Show();
  // With a null item there is nothing to decide, so closing the popup later stores nothing.
  decided_ = !item_;
}

// This overload leaves item_ and decided_ untouched; offering a new item goes through Show(item).
void NowLaterPopup::Show() {
  Popup::Show();
  AD::OpenLoadMsg();
}

QString NowLaterPopup::title() const { return title_->text(); }

bool NowLaterPopup::tutorialButtonShown() const { return tutorialButton_->isVisible(); }

void NowLaterPopup::HideImmediately() {
  if (IsOpen() && !decided_) {
    // Set before the item is stored and the event raised, so a listener that closes the popup
    // again cannot store it twice.
    decided_ = true;
    if (item_ && Main::data) {
      if (!Main::data->inventoryItems) Main::data->inventoryItems.emplace();
      Main::data->inventoryItems->push_back(item_);
      OnStoredForLater.Raise();
    }
  }
  Popup::HideImmediately();
}

void NowLaterPopup::UseNow() {
  // Marked as decided first, so that no later HideImmediately() puts the used item into the
  // inventory as well.
  decided_ = true;
  if (Main::data) Main::data->tutorialShopItemUseNow = true;
  if (item_) {
    // A time jump is handed on by its type alone, while a multiplier is activated from the item
    // itself. Other types have no effect here, yet the popup still closes and the event is still
    // raised.
    if (IsTimeJump(item_->type)) {
      TimeJumpSeams::show(item_->type);
    } else if (IsMultiplier(item_->type)) {
      MultiplierItem::Activate(*item_);
    }
  }
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  Hide();
  // Raised after the item has been applied, since listeners refresh their multiplier labels on it.
  OnUsedNow.Raise();
}

// Also reached by backing out, so leaving the popup that way keeps the item just as the button
// does.
void NowLaterPopup::UseLater() {
  decided_ = true;
  if (item_ && Main::data) {
    if (!Main::data->inventoryItems) Main::data->inventoryItems.emplace();
    Main::data->inventoryItems->push_back(item_);
  }
  // Comes after the item is added, so the inventory buttons that refresh on it already find it
  // there. It is raised even when there was no item to store.
  OnStoredForLater.Raise();
  TutorialSeams::activate(TutorialStep::ShowShopTab2);
  Hide();
}

}  // namespace verdelle
