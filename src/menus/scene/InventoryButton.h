// One kind in the inventory strip: its item's icon, a count badge above one,
// and using the most recently stored item of the kind (or, for the shop
// entry, opening the shop).
#pragma once

#include <memory>
#include <vector>

#include "core/GameData.h"
#include "platform/qt/Button.h"

namespace verdelle {

class ArtItem;
class Inventory;
class RichTextLabel;

class InventoryButton final : public Button {
  Q_OBJECT
 public:
  static constexpr double kSize = 150;

  // `type` Shop makes the shop entry; `guided` picks its first-time look.
  InventoryButton(QGraphicsItem* parent, InventoryItemType type, bool guided = false);

  void SetItem(std::shared_ptr<GameData_InventoryItem> item, Inventory* parent);
  void Use();

  RichTextLabel* badgeLabel;
  InventoryItemType type;
  int32_t amount = 0;
  Inventory* parent = nullptr;
  std::vector<std::shared_ptr<GameData_InventoryItem>> items;
};

}  // namespace verdelle
