// Time jumps by kind.
#include "economy/TimeJump.h"

#include "core/Main.h"
#include "economy/Bubbles.h"
#include "economy/Earnings.h"

namespace verdelle {

// Maps each time-jump kind to its seconds and label and works out what that time is worth. Amount
// looks up the seconds and hands them to AmountFor, so an item and a bare length go through the
// same formula. Any other kind has 0 seconds and therefore an amount of 0.
bool TimeJump::Is(InventoryItemType type) {
  return type == InventoryItemType::TimeJump1h || type == InventoryItemType::TimeJump8h ||
         type == InventoryItemType::TimeJump3d;
}

double TimeJump::Seconds(InventoryItemType type) {
  switch (type) {
    case InventoryItemType::TimeJump1h: return 3600;
    case InventoryItemType::TimeJump8h: return 28800;
    case InventoryItemType::TimeJump3d: return 259200;
    default: return 0;
  }
}

std::string TimeJump::Label(InventoryItemType type) {
  switch (type) {
    case InventoryItemType::TimeJump1h: return "+1 小时";
    case InventoryItemType::TimeJump8h: return "+8 小时";
    case InventoryItemType::TimeJump3d: return "+3 天";
    default: return {};
  }
}

double TimeJump::AmountFor(const GameData& data, double seconds) {
  const double rate = data.currentIsland ? Earnings::GetWorldsEarningsPerSecond(*data.currentIsland) : 0.0;
  // With a rate of 10 and no factor running, GetMultiplier gives 2, so one hour is worth 3600 * 10
  // * 2 = 72000.
  return seconds * rate * Earnings::GetMultiplier(data);
}

double TimeJump::Amount(const GameData& data, InventoryItemType type) { return AmountFor(data, Seconds(type)); }

double TimeJump::Pay(GameData& data, InventoryItemType type) {
  if (!data.currentIsland) return 0;
  const double amount = Amount(data, type);
  Bubbles::Update(data.currentIsland->bubbleType, amount);
  return amount;
}

}  // namespace verdelle
