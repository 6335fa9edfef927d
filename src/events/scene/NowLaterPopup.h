// Offered after buying a time jump or a timed multiplier in the shop: use it
// now, or keep it in the inventory for later.
#pragma once

#include <QString>
#include <memory>

#include "core/Event.h"
#include "core/GameData.h"
#include "events/scene/Popup.h"

namespace verdelle {

class ArtItem;
class ButtonAnim;
class RichTextLabel;

class NowLaterPopup final : public Popup {
  Q_OBJECT
 public:
  explicit NowLaterPopup(QGraphicsItem* layer);
  ~NowLaterPopup() override;
  static NowLaterPopup* Instance() { return instance_; }

  // Used now: the multiplier labels refresh and the shop closes itself on this.
  static inline Event OnUsedNow;
  // Stored for later: the inventory buttons refresh on this.
  static inline Event OnStoredForLater;

  void Show(std::shared_ptr<GameData_InventoryItem> item);
  void Show() override;
  // Offers the item on the popup; without one the item goes to the inventory.
  static void Offer(std::shared_ptr<GameData_InventoryItem> item);
  void UseNow();
  void UseLater();
  // Closed by anything but its two buttons (another popup, the tutorial's
  // guide), the bought item is kept for later rather than lost.
  void HideImmediately() override;

  const std::shared_ptr<GameData_InventoryItem>& item() const { return item_; }
  QString title() const;
  int iconIndex() const { return iconIndex_; }
  bool tutorialButtonShown() const;

 protected:
  // Backing out keeps the bought item.
  void OnBack() override { UseLater(); }

 private:
  static inline NowLaterPopup* instance_ = nullptr;
  std::shared_ptr<GameData_InventoryItem> item_;
  RichTextLabel* title_;
  ArtItem* icon_;
  ArtItem* tutorialButton_;
  ButtonAnim* tutorialPulse_;
  int iconIndex_ = 0;
  bool decided_ = true;  // no item waits for a choice
  Subscription quitting_;
};

}  // namespace verdelle
