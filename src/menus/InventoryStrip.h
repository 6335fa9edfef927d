// The rules of the inventory strip: stored items grouped by kind in store
// order, where each button stands, the shop entry or the empty banner, and
// using the most recently stored item of a kind.
#pragma once

#include <memory>
#include <vector>

#include "core/GameData.h"

namespace verdelle {

class InventoryStrip {
 public:
  static constexpr float startOffsetX = 5.5f;
  static constexpr float distanceX = 76.0f;
  static constexpr float kHeight = 85.0f;

  struct Button {
    InventoryItemType type = InventoryItemType::Shop;
    float x = 0;
    // The stored items of this kind, in store order.
    std::vector<std::shared_ptr<GameData_InventoryItem>> items;
    bool badgeShown() const { return items.size() > 1; }
  };

  std::vector<Button> buttons;  // the item kinds, without the shop entry
  bool shopEntry = false;
  float shopX = 0;
  bool emptyBanner = false;
  float width = 0, height = kHeight;  // the content's size

  // A null entry, the shop entry's type or an unknown type gets no button
  // and stays in the list as it is.
  static InventoryStrip Build(const GameData& data, bool ftue);
  static bool IsItemKind(InventoryItemType type);

  enum class Used { Nothing, TimeJump, Multiplier };
  // The last item of the button's kind leaves the list (a multiplier is
  // activated first); the scene shows a time jump, then rebuilds the strip.
  static Used Use(GameData& data, const Button& button);
};

}  // namespace verdelle
