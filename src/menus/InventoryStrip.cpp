// The inventory strip.
#include "menus/InventoryStrip.h"

#include <algorithm>

#include "economy/MultiplierItem.h"
#include "economy/TimeJump.h"

namespace verdelle {

// Groups stored items into one button per kind and uses them up one at a time. Build shares the
// item pointers with its buttons, and Use finds the same object in the game data to erase it. The
// button's own list is not shortened, so the strip must be rebuilt after each use.
bool InventoryStrip::IsItemKind(InventoryItemType type) {
  const int v = static_cast<int>(type);
  // Depends on the enum's order: a kind outside this range gets no button.
  return v >= static_cast<int>(InventoryItemType::TimeJump1h) &&
         v <= static_cast<int>(InventoryItemType::Multiplier50_1h);
}

InventoryStrip InventoryStrip::Build(const GameData& data, bool ftue) {
  InventoryStrip strip;
  float x = startOffsetX;
  if (data.inventoryItems) {
    for (const auto& item : *data.inventoryItems) {
      if (!item || !IsItemKind(item->type)) continue;
      auto it = std::find_if(strip.buttons.begin(), strip.buttons.end(),
                             [&](const Button& b) { return b.type == item->type; });
      if (it == strip.buttons.end()) {
        strip.buttons.push_back(Button{item->type, x, {}});
        // The push may have moved the buttons, so the old iterator cannot be used.
        it = strip.buttons.end() - 1;
        x += distanceX;
      }
      it->items.push_back(item);
    }
  }
  if (!ftue || !strip.buttons.empty()) {
    strip.shopEntry = true;
    strip.shopX = x;
  } else {
    strip.emptyBanner = true;
  }
  // Two kinds stand at 5.5 and 81.5, the shop at 157.5, and the width is 233.5.
  strip.width = x + distanceX;
  return strip;
}

InventoryStrip::Used InventoryStrip::Use(GameData& data, const Button& button) {
  if (button.items.empty() || !data.inventoryItems) return Used::Nothing;
  const std::shared_ptr<GameData_InventoryItem> last = button.items.back();
  auto& list = *data.inventoryItems;
  // This very item, wherever it now stands; an item already gone changes nothing.
  auto it = std::find(list.rbegin(), list.rend(), last);
  if (it == list.rend()) return Used::Nothing;
  const bool jump = TimeJump::Is(last->type);
  if (!jump) MultiplierItem::Activate(*last);
  // A reverse iterator's base is one past its element, so stepping on first gives the item itself.
  list.erase(std::next(it).base());
  return jump ? Used::TimeJump : Used::Multiplier;
}

}  // namespace verdelle
